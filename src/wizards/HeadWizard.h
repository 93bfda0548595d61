#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/HeadMarkup.h"

class QCheckBox;
class QLineEdit;

// `headwizfrm`: a whole head element in place of the selection. OK and
// Cancel only hide it, so it keeps its fields (and the date of its first
// opening) for the rest of the run.
class HeadWizard : public FieldsWizard<HeadFields, buildHeadMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"headwizfrm", "Heading Wizard", WizardTraits::Hide,
                                          WizardTraits::Hide, "Tavelo/Head.html"};

    HeadWizard(DialogContext &context, QWidget *parent);

private:
    // Today's date, in the system's short format, goes into the date box.
    void onLoad() override;
    HeadFields fields() const override;
    void showFields(const HeadFields &fields) override;

    QLineEdit *title_;        // Text1
    QCheckBox *isIndex_;      // Check1
    QLineEdit *keywords_;     // Text2
    QLineEdit *description_;  // Text4
    QLineEdit *creationDate_; // Text6
    QLineEdit *baseUrl_;      // Text7
    QLineEdit *target_;       // Text8
};
