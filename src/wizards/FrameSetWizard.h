#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/FrameMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;

// Frame set wizard: row heights and column widths in percent, each set
// switched on or off, and the text for browsers without frames, wrapped
// around the selected text (so a selected frame set ends up nested).
class FrameSetWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "FrameSetOnlyWiz";

    FrameSetWizard(Workspace &workspace, QWidget *parent);

    FrameSetFields fields() const;

protected:
    Markup buildMarkup() override;

private:
    QCheckBox *writeRows_ = nullptr;                       // Check1
    std::array<QLineEdit *, FrameSetFields::Sizes> rows_{}; // Text1(0..4)
    QCheckBox *writeColumns_ = nullptr;                    // Check2
    std::array<QLineEdit *, FrameSetFields::Sizes> columns_{}; // Text2(0..4)
    QLineEdit *noFramesText_ = nullptr;                    // Text3
};
