#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;

// Select list wizard: a list's description, name, size and multiple
// switch, and up to twelve options, each with its value and its
// "selected" and "disabled" ticks. The list goes in front of the
// selected text.
class SelectListWizard : public FieldsWizard<SelectListFields, buildSelectListMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FormList", "Input Select List Wizard", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/FormsIn.html"};

    SelectListWizard(DialogContext &context, QWidget *parent);

private:
    SelectListFields fields() const override;
    void showFields(const SelectListFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    struct OptionRow {
        QLineEdit *text = nullptr;     // Text1(i)
        QLineEdit *value = nullptr;    // Text2(i)
        QCheckBox *selected = nullptr; // Check2(i)
        QCheckBox *disabled = nullptr; // Check3(i)
    };

    QLineEdit *description_ = nullptr; // Text3
    QLineEdit *name_ = nullptr;        // Text4
    QCheckBox *multiple_ = nullptr;    // Check1
    QLineEdit *size_ = nullptr;        // Text5
    std::array<OptionRow, SelectListFields::Options> options_;
};
