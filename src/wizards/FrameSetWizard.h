#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FrameMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;

// Frame set wizard: row heights and column widths in percent, each set
// switched on or off, and the text for browsers without frames, wrapped
// around the selected text (so a selected frame set ends up nested).
class FrameSetWizard : public FieldsWizard<FrameSetFields, buildFrameSetMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FrameSetOnlyWiz", "FrameSet", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Frames.html"};

    FrameSetWizard(DialogContext &context, QWidget *parent);

private:
    FrameSetFields fields() const override;
    void showFields(const FrameSetFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    QCheckBox *writeRows_ = nullptr;                       // Check1
    std::array<QLineEdit *, FrameSetFields::Sizes> rows_{}; // Text1(0..4)
    QCheckBox *writeColumns_ = nullptr;                    // Check2
    std::array<QLineEdit *, FrameSetFields::Sizes> columns_{}; // Text2(0..4)
    QLineEdit *noFramesText_ = nullptr;                    // Text3
};
