#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/FrameMarkup.h"

class PathPair;
class QCheckBox;
class QLineEdit;
class QListWidget;

// Frame source wizard: one frame's source address (as picked or relative
// to the document), scrolling, resizing, margins and name, wrapped around
// the selected text.
class FrameSourceWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "FrameSourceWiz";

    FrameSourceWizard(Workspace &workspace, QWidget *parent);

    FrameSourceFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override;

private:
    PathPair *source_ = nullptr;        // Text1, Text2 and Check1
    QLineEdit *name_ = nullptr;         // Text3
    QListWidget *scrolling_ = nullptr;  // List1
    QCheckBox *noResize_ = nullptr;     // Check3
    QLineEdit *marginWidth_ = nullptr;  // Text4
    QLineEdit *marginHeight_ = nullptr; // Text5
};
