#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

class QLineEdit;
class QListWidget;

// Form wizard: the action address, method and encoding type of a form,
// wrapped around the selected text.
class FormWizard : public FieldsWizard<FormFields, buildFormMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FormWiz", "FormWizard", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/FormsIn.html"};

    FormWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    FormFields fields() const override;
    void showFields(const FormFields &fields) override;

    QLineEdit *action_ = nullptr;      // Text1
    QListWidget *method_ = nullptr;    // List1
    QListWidget *encodeType_ = nullptr; // List2
};
