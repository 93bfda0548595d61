#include "wizards/DynamicImageWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DynamicImageWizard::DynamicImageWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    QLineEdit *clipPath = Controls::textBox(this, "Text1");
    QLabel *clipLabel = WizardRows::label(this, "Label1", "Dynamic Source URL", clipPath);
    QPushButton *findClip = Controls::commandButton(this, "Command1", "Find");
    QCheckBox *clipRelative = Controls::checkBox(this, "Check1", "Use Relative", true);
    QLineEdit *clipRelativeBox = Controls::textBox(this, "Text2");
    int row = WizardRows::addPathPair(grid, 0, clipLabel, clipPath, findClip, clipRelative,
                                      clipRelativeBox);

    start_ = Controls::comboBox(this, "Combo1");
    grid->addWidget(WizardRows::label(this, "Label2", "Start On", start_), row, 0);
    grid->addWidget(start_, row++, 1);
    loop_ = Controls::textBox(this, "Text3", "-1");
    grid->addWidget(WizardRows::label(this, "Label3", "Loop", loop_), row, 0);
    grid->addWidget(loop_, row, 1);
    grid->addWidget(Controls::label(this, "Label4", "Infinite=-1"), row++, 2);
    loopDelay_ = Controls::textBox(this, "Text4");
    grid->addWidget(WizardRows::label(this, "Label5", "Loop Delay", loopDelay_), row, 0);
    grid->addWidget(loopDelay_, row++, 1);
    controls_ = Controls::checkBox(this, "Check2", "Controls");
    grid->addWidget(controls_, row++, 1);

    QLineEdit *stillPath = Controls::textBox(this, "Text5");
    QLabel *stillLabel = WizardRows::label(this, "Label6", "Image SouRCe URL", stillPath);
    QPushButton *findStill = Controls::commandButton(this, "Command2", "Find");
    QCheckBox *stillRelative = Controls::checkBox(this, "Check3", "Use Relative", true);
    QLineEdit *stillRelativeBox = Controls::textBox(this, "Text6");
    row = WizardRows::addPathPair(grid, row, stillLabel, stillPath, findStill, stillRelative,
                                  stillRelativeBox);
    alt_ = Controls::textBox(this, "Text7");
    grid->addWidget(WizardRows::label(this, "Label7", "Alternate Text", alt_), row, 0);
    grid->addWidget(alt_, row++, 1);
    layout->addStretch(1);

    QPushButton *okButton = Controls::commandButton(this, "Command3", "OK");
    QPushButton *cancelButton = Controls::commandButton(this, "Command4", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command5", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));
    WizardRows::setTabOrder({clipPath, findClip, clipRelative, clipRelativeBox, start_, loop_,
                             loopDelay_, controls_, stillPath, findStill, stillRelative,
                             stillRelativeBox, alt_, okButton, cancelButton, helpButton});

    clip_ = new PathPair(workspace, clipPath, clipRelativeBox, clipRelative);
    still_ = new PathPair(workspace, stillPath, stillRelativeBox, stillRelative);
    connect(findClip, &QPushButton::clicked, this, [this] { clip_->browse(); });
    connect(findStill, &QPushButton::clicked, this, [this] { still_->browse(); });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
}

void DynamicImageWizard::onLoad()
{
    Controls::addEntries(start_, {"", "fileopen", "mouseover", "fileopen,mouseover"});
}

DynamicImageFields DynamicImageWizard::fields() const
{
    DynamicImageFields f;
    f.clip = clip_->value();
    f.start = Controls::value(start_);
    f.loop = Controls::value(loop_);
    f.loopDelay = Controls::value(loopDelay_);
    f.controls = Controls::ticked(controls_);
    f.still = still_->value();
    f.alt = Controls::value(alt_);
    return f;
}

Markup DynamicImageWizard::buildMarkup()
{
    return buildDynamicImageMarkup(fields());
}
