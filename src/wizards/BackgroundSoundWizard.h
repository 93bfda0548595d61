#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/BackgroundSoundMarkup.h"

class PathPair;
class QCheckBox;
class QLineEdit;

// Puts a background sound in front of the selection, as a BGSOUND element,
// an EMBED element or both, for one sound file (relative to the document
// while "Use RelPath" is ticked). Has a close box.
class BackgroundSoundWizard : public FieldsWizard<BackgroundSoundFields, buildBackgroundSoundMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"BackSoundfrm", "Background Sound (MS)",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/bgsound.html", true};

    BackgroundSoundWizard(DialogContext &context, QWidget *parent);

private:
    BackgroundSoundFields fields() const override;
    void showFields(const BackgroundSoundFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    PathPair *source_;   // Combo1 / Text2 / Check1
    QLineEdit *loop_;    // Text1
    QCheckBox *bgsound_; // Check2
    QCheckBox *embed_;   // Check3
};
