#include "wizards/BackgroundSoundWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BackgroundSoundWizard::BackgroundSoundWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    const WizardLayout::PathPairControls sound = WizardLayout::pathPair(
        workspace, Controls::comboBox(this, "Combo1"),
        {"Label1", "Source", "Command4", "Browse", "Check1", "Use RelPath", "Text2"});
    source_ = sound.pair;
    const int row = WizardLayout::addPathPair(grid, 0, sound);
    loop_ = Controls::textBox(this, "Text1", "-1");
    WizardLayout::setTextWidth(loop_, 6);
    grid->addWidget(WizardLayout::label(this, "Label2", "Loop (-1 = infinite)", loop_), row, 0);
    grid->addWidget(loop_, row, 1, Qt::AlignLeft);

    bgsound_ = Controls::checkBox(this, "Check2", "Microsoft BGSOUND", true);
    embed_ = Controls::checkBox(this, "Check3", "NetScape EMBED ", true);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(bgsound_);
    kinds->addWidget(embed_);
    kinds->addStretch(1);
    layout->addLayout(kinds);
    QLabel *note = Controls::label(this, "Label3",
                                   "Both Boxes may be checked. The EMBED allows netscape "
                                   "browsers to play background sounds with a plugin.");
    note->setWordWrap(true);
    layout->addWidget(note);

    const WizardLayout::CommandButtons buttons = WizardLayout::addCommandRow(
        layout, this, {"Command1", "Command2", "Command3"}, WizardLayout::Enter::PressesOk);
    WizardLayout::setTabOrder({sound.pathBox, sound.button, sound.useRelative, sound.relativeBox,
                               loop_, bgsound_, embed_, buttons.ok, buttons.cancel, buttons.help});
}

BackgroundSoundFields BackgroundSoundWizard::fields() const
{
    BackgroundSoundFields f;
    f.source = source_->value();
    f.loop = Controls::value(loop_);
    f.bgsound = Controls::ticked(bgsound_);
    f.embed = Controls::ticked(embed_);
    return f;
}

Markup BackgroundSoundWizard::buildMarkup()
{
    return buildBackgroundSoundMarkup(fields());
}
