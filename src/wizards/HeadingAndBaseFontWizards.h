#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/HeadingAndBaseFontMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;

// `BHeadingsfrm`: up to six headings after the selection, one per ticked
// row, each with its level and text. A level box that loses the focus to
// another control of the dialog must hold a level from 1 to 6, or it goes
// back to its row number with a message. OK and Cancel only hide it.
class HeadingsWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "BHeadingsfrm";

    HeadingsWizard(Workspace &workspace, QWidget *parent);

    HeadingsFields fields() const;

protected:
    Markup buildMarkup() override { return buildHeadingsMarkup(fields()); }

private:
    void checkLevel(int row);

    std::array<QCheckBox *, kHeadingRows> Check1{};
    std::array<QLineEdit *, kHeadingRows> Text1{};
    std::array<QLineEdit *, kHeadingRows> BodyHeadNumtxt{};
};

// `BaseFontWiz`: the base font size in front of the selection. OK hides
// it; Cancel unloads it.
class BaseFontWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "BaseFontWiz";

    BaseFontWizard(Workspace &workspace, QWidget *parent);

    BaseFontFields fields() const;

protected:
    Markup buildMarkup() override { return buildBaseFontMarkup(fields()); }

private:
    QLineEdit *Text1;
};
