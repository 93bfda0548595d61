#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/HeadingAndBaseFontMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

// `BHeadingsfrm`: up to six headings after the selection, one per ticked
// row, each with its level and text. A level box that loses the focus to
// another control of the dialog must hold a level from 1 to 6, or it goes
// back to its row number with a message; Enter in a level box checks it
// the same way first, and presses OK only when the level stands. OK,
// however it is pressed, checks the level of every ticked row first:
// each refused one goes back to its row number, and after the message
// the dialog stays open. A ticked row's box that loses the focus to OK is
// left to that check, so its message comes once. OK and Cancel only hide
// it.
class HeadingsWizard : public FieldsWizard<HeadingsFields, buildHeadingsMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"BHeadingsfrm", "Body Headings (H1 to H6 Allowed)",
                                          WizardTraits::Hide, WizardTraits::Hide, nullptr};

    HeadingsWizard(DialogContext &context, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HeadingsFields fields() const override;
    void showFields(const HeadingsFields &fields) override;
    bool fieldsStand() override;
    // The row's level as it may stay, or its row number again; false when
    // the level was refused.
    bool keepLevel(int row);
    // The level check with its message; false when the level was refused.
    bool checkLevel(int row);

    std::array<QCheckBox *, kHeadingRows> ticked_{}; // Check1(0..5)
    std::array<QLineEdit *, kHeadingRows> levels_{}; // Text1(0..5)
    std::array<QLineEdit *, kHeadingRows> texts_{};  // BodyHeadNumtxt(0..5)
    QPushButton *ok_ = nullptr;                      // Command1
};

// `BaseFontWiz`: the base font size in front of the selection. OK hides
// it; Cancel unloads it.
class BaseFontWizard : public FieldsWizard<BaseFontFields, buildBaseFontMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"BaseFontWiz", "Select BaseFont", WizardTraits::Hide,
                                          WizardTraits::Unload, nullptr};

    BaseFontWizard(DialogContext &context, QWidget *parent);

private:
    BaseFontFields fields() const override;
    void showFields(const BaseFontFields &fields) override;

    QLineEdit *size_; // Text1
};
