#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FrameMarkup.h"

class PathPair;
class QCheckBox;
class QLineEdit;
class QListWidget;

// Frame source wizard: one frame's source address (as picked or relative
// to the document), scrolling, resizing, margins and name, wrapped around
// the selected text.
class FrameSourceWizard : public FieldsWizard<FrameSourceFields, buildFrameSourceMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FrameSourceWiz", "Frame Source Item", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Frames.html"};

    FrameSourceWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    FrameSourceFields fields() const override;
    void showFields(const FrameSourceFields &fields) override;

    PathPair *source_ = nullptr;        // Text1, Text2 and Check1
    QLineEdit *name_ = nullptr;         // Text3
    QListWidget *scrolling_ = nullptr;  // List1
    QCheckBox *noResize_ = nullptr;     // Check3
    QLineEdit *marginWidth_ = nullptr;  // Text4
    QLineEdit *marginHeight_ = nullptr; // Text5
};
