#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/BackgroundSoundMarkup.h"

class PathPair;
class QCheckBox;
class QLineEdit;

// Puts a background sound in front of the selection, as a BGSOUND element,
// an EMBED element or both, for one sound file (relative to the document
// while "Use RelPath" is ticked). Has a close box.
class BackgroundSoundWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "BackSoundfrm";

    BackgroundSoundWizard(Workspace &workspace, QWidget *parent);

protected:
    Markup buildMarkup() override;

private:
    BackgroundSoundFields fields() const;

    PathPair *source_;   // Combo1 / Text2 / Check1
    QLineEdit *loop_;    // Text1
    QCheckBox *bgsound_; // Check2
    QCheckBox *embed_;   // Check3
};
