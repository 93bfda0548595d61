/*
 * Collects a sound file, a loop count and the choice of elements for a background sound. The
 * constructor builds the controls, fields() gathers them into a BackgroundSoundFields for the
 * markup builder named in the base template, and showFields() puts such a struct back. The file
 * path and its relative form travel as one value through the PathPair, so neither method handles
 * the two text boxes itself.
 */
#include "wizards/BackgroundSoundWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BackgroundSoundWizard::BackgroundSoundWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    const Controls::PathPairControls sound = Controls::pathPair(
        context, Controls::comboBox(this, "Combo1"),
        {"Label1", "Source", "Command4", "Browse", "Check1", "Use RelPath", "Text2"});
    source_ = sound.pair;
    const int row = Controls::addPathPair(grid, 0, sound);
    loop_ = Controls::textBox(this, "Text1");
    Controls::setTextWidth(loop_, 6);
    // Placed by hand in the row after the path pair, so that the box can be aligned left and keep
    // its narrow width instead of filling the column.
    grid->addWidget(Controls::label(this, "Label2", "Loop (-1 = infinite)", loop_), row, 0);
    grid->addWidget(loop_, row, 1, Qt::AlignLeft);

    bgsound_ = Controls::checkBox(this, "Check2", "Microsoft BGSOUND");
    embed_ = Controls::checkBox(this, "Check3", "NetScape EMBED ");
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(bgsound_);
    kinds->addWidget(embed_);
    // The stretch takes the spare width, which keeps the two check boxes together at the left.
    kinds->addStretch(1);
    layout->addLayout(kinds);
    QLabel *note = Controls::label(this, "Label3",
                                   "Both Boxes may be checked. The EMBED allows netscape "
                                   "browsers to play background sounds with a plugin.");
    note->setWordWrap(true);
    layout->addWidget(note);

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command1", "Command2", "Command3"});
    Controls::setTabOrder({sound.pathBox, sound.button, sound.useRelative, sound.relativeBox,
                               loop_, bgsound_, embed_, buttons.ok, buttons.cancel, buttons.help});
}

BackgroundSoundFields BackgroundSoundWizard::fields() const
{
    BackgroundSoundFields f;
    f.source = source_->value();
    f.loop = Controls::value(loop_);
    // The two ticks are independent, so the builder can receive either one, both or neither.
    f.bgsound = Controls::ticked(bgsound_);
    f.embed = Controls::ticked(embed_);
    return f;
}

void BackgroundSoundWizard::showFields(const BackgroundSoundFields &f)
{
    source_->showValue(f.source);
    // The loop count is kept as text in both directions; -1 is not turned into a number or checked
    // here.
    loop_->setText(f.loop);
    bgsound_->setChecked(f.bgsound);
    embed_->setChecked(f.embed);
}

QList<QWidget *> BackgroundSoundWizard::controlsBesideTheTag() const
{
    // Whether there is a BGSOUND, and an EMBED beside it: elements of
    // their own.
    return {bgsound_, embed_};
}
