#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// Textarea wizard: a description, the text area's name, size and wrap
// mode, and the text it starts with. The element goes in front of the
// selected text.
class TextAreaWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "FormTextAreaWiz";

    TextAreaWizard(Workspace &workspace, QWidget *parent);

    TextAreaFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override;

private:
    QLineEdit *description_ = nullptr; // Text5
    QLineEdit *name_ = nullptr;        // Text2
    QLineEdit *columns_ = nullptr;     // Text3
    QLineEdit *rows_ = nullptr;        // Text4
    QListWidget *wrap_ = nullptr;      // List1
    QPlainTextEdit *text_ = nullptr;   // Text1
};
