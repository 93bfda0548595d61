#include "wizards/BackgroundSoundWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardRows.h"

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
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    QComboBox *path = Controls::comboBox(this, "Combo1");
    QLabel *pathLabel = WizardRows::label(this, "Label1", "Source", path);
    QPushButton *browse = Controls::commandButton(this, "Command4", "Browse");
    QCheckBox *useRelative = Controls::checkBox(this, "Check1", "Use RelPath", true);
    QLineEdit *relative = Controls::textBox(this, "Text2");
    int row = WizardRows::addPathPair(grid, 0, pathLabel, path, browse, useRelative, relative);
    loop_ = Controls::textBox(this, "Text1", "-1");
    WizardRows::setTextWidth(loop_, 6);
    grid->addWidget(WizardRows::label(this, "Label2", "Loop (-1 = infinite)", loop_), row, 0);
    grid->addWidget(loop_, row++, 1, Qt::AlignLeft);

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

    QPushButton *okButton = Controls::commandButton(this, "Command1", "OK", true);
    QPushButton *cancelButton = Controls::commandButton(this, "Command2", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command3", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));
    WizardRows::setTabOrder({path, browse, useRelative, relative, loop_, bgsound_, embed_,
                             okButton, cancelButton, helpButton});

    source_ = new PathPair(workspace, path, relative, useRelative);
    connect(browse, &QPushButton::clicked, this, [this] { source_->browse(); });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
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
