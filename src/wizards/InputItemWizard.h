#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FormMarkup.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

// Input item wizard: a description and one form input element, whose
// fields follow the chosen type (the others are hidden). The item goes
// after the selected text.
class InputItemWizard : public FieldsWizard<InputItemFields, buildInputItemMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FormInputWiz", "Form Input Item Wizard",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/FormsIn.html"};

    InputItemWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    InputItemFields fields() const override;
    void showFields(const InputItemFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;
    // Shows the fields of the chosen type and hides, empties or keeps the
    // others.
    void showFieldsFor(const QString &type);
    void setSizeGroupVisible(bool visible);
    void setImageGroupVisible(bool visible);

    QLineEdit *description_ = nullptr;    // Text4
    QListWidget *type_ = nullptr;         // List1
    QCheckBox *checkboxChecked_ = nullptr; // Check1
    QCheckBox *radioDefaultOn_ = nullptr;  // Check2
    QLabel *sizeLabel_ = nullptr;         // Label5
    QLineEdit *size_ = nullptr;           // Text5
    QLabel *maxLengthLabel_ = nullptr;    // Label6
    QLineEdit *maxLength_ = nullptr;      // Text6
    QLabel *radioNote_ = nullptr;         // Label4
    QLineEdit *name_ = nullptr;           // Text1
    QLineEdit *value_ = nullptr;          // Text2
    QLabel *imageHeading_ = nullptr;      // Label1(3)
    QLabel *sourceLabel_ = nullptr;       // Label2(0)
    QLineEdit *source_ = nullptr;         // Text3
    QLabel *alignLabel_ = nullptr;        // Label2(1)
    QListWidget *align_ = nullptr;        // List2
};
