#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/HyperLinkMarkup.h"

class PathPair;
class QComboBox;
class QLineEdit;

// Wraps the selection in a link to an address, typed, chosen from the
// addresses used before or picked with Browse (written relative to the
// document while "Use Relative" is ticked). Its four combo boxes remember
// every text they held when the focus left them, for as long as the
// dialog stays loaded.
class HyperLinkWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "HyperLinkTxtfrm";

    HyperLinkWizard(Workspace &workspace, QWidget *parent);

protected:
    void onLoad() override;
    Markup buildMarkup() override;

private:
    HyperLinkFields fields() const;

    QComboBox *address_;  // Combo1
    QLineEdit *title_;    // Text4
    QLineEdit *name_;     // Text1
    QComboBox *rel_;      // Combo4
    QComboBox *rev_;      // Combo5
    QComboBox *target_;   // Combo3
    PathPair *pair_;      // Combo1 / Text2 / Check1
};
