#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// Textarea wizard: a description, the text area's name, size and wrap
// mode, and the text it starts with. The element goes in front of the
// selected text.
class TextAreaWizard : public FieldsWizard<TextAreaFields, buildTextAreaMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FormTextAreaWiz", "Form Textarea Wizard",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/FormsIn.html"};

    TextAreaWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    TextAreaFields fields() const override;
    void showFields(const TextAreaFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    QLineEdit *description_ = nullptr; // Text5
    QLineEdit *name_ = nullptr;        // Text2
    QLineEdit *columns_ = nullptr;     // Text3
    QLineEdit *rows_ = nullptr;        // Text4
    QListWidget *wrap_ = nullptr;      // List1
    QPlainTextEdit *text_ = nullptr;   // Text1
};
