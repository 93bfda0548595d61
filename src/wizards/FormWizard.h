#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

class QLineEdit;
class QListWidget;

// Form wizard: the action address, method and encoding type of a form,
// wrapped around the selected text.
class FormWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "FormWiz";

    FormWizard(Workspace &workspace, QWidget *parent);

    FormFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override;

private:
    QLineEdit *action_ = nullptr;      // Text1
    QListWidget *method_ = nullptr;    // List1
    QListWidget *encodeType_ = nullptr; // List2
};
