#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/HyperLinkMarkup.h"

class PathPair;
class QComboBox;
class QLineEdit;

// Wraps the selection in a link to an address, typed, chosen from the
// addresses used before or picked with Browse (written relative to the
// document while "Use Relative" is ticked). Its four combo boxes remember
// every text they held when the focus left them, for as long as the
// dialog stays loaded.
class HyperLinkWizard : public FieldsWizard<HyperLinkFields, buildHyperLinkMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"HyperLinkTxtfrm", " Create HyperLink", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Hyper.html"};

    HyperLinkWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    HyperLinkFields fields() const override;
    // The address goes into the relative box; the address box keeps what
    // it shows (at first a web address that no field holds).
    void showFields(const HyperLinkFields &fields) override;

    QComboBox *address_;  // Combo1
    QLineEdit *title_;    // Text4
    QLineEdit *name_;     // Text1
    QComboBox *rel_;      // Combo4
    QComboBox *rev_;      // Combo5
    QComboBox *target_;   // Combo3
    PathPair *pair_;      // Combo1 / Text2 / Check1
};
