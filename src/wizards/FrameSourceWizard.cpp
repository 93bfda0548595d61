#include "wizards/FrameSourceWizard.h"

#include "markup/Markup.h"
#include "services/PathPair.h"
#include "services/WizardControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *labelFor(QWidget *parent, const QString &caption, QWidget *box)
{
    QLabel *label = Controls::label(parent, QString(), caption);
    label->setBuddy(box);
    return label;
}

} // namespace

FrameSourceWizard::FrameSourceWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    // Its Load fills the scrolling list, then makes the opening step.
    fillListsBeforeOpeningStep();
    const FrameSourceFields design;
    const int character = fontMetrics().averageCharWidth();

    QLineEdit *path = Controls::textBox(this, "Text1");
    path->setMinimumWidth(character * 40);
    QPushButton *find = Controls::commandButton(this, "Command1", QStringLiteral("Find"));
    QCheckBox *useRelative = Controls::checkBox(this, "Check1", QStringLiteral("Use Relative"), true);
    QLineEdit *relative = Controls::textBox(this, "Text2");
    relative->setAccessibleName(QStringLiteral("Relative source"));
    source_ = new PathPair(workspace, path, relative, useRelative);
    connect(find, &QPushButton::clicked, source_, [this] { source_->browse(); });

    name_ = Controls::textBox(this, "Text3", design.name);
    scrolling_ = Controls::listBox(this, "List1");
    noResize_ = Controls::checkBox(this, "Check3", QStringLiteral("No Resize"), design.noResize);
    QGroupBox *margin = Controls::frame(this, "Frame1", QStringLiteral("Margin"));
    marginWidth_ = Controls::textBox(margin, "Text4", design.marginWidth);
    marginHeight_ = Controls::textBox(margin, "Text5", design.marginHeight);
    marginWidth_->setFixedWidth(character * 6);
    marginHeight_->setFixedWidth(character * 6);
    auto *marginLayout = new QGridLayout(margin);
    marginLayout->addWidget(labelFor(margin, QStringLiteral("Width"), marginWidth_), 0, 0);
    marginLayout->addWidget(marginWidth_, 0, 1);
    marginLayout->addWidget(labelFor(margin, QStringLiteral("Height"), marginHeight_), 1, 0);
    marginLayout->addWidget(marginHeight_, 1, 1);

    auto *grid = new QGridLayout;
    grid->addWidget(labelFor(this, QStringLiteral("Source URL"), path), 0, 0);
    grid->addWidget(path, 0, 1, 1, 3);
    grid->addWidget(find, 0, 4);
    grid->addWidget(useRelative, 1, 0);
    grid->addWidget(relative, 1, 1, 1, 3);
    grid->addWidget(labelFor(this, QStringLiteral("Frame Name"), name_), 2, 0);
    grid->addWidget(name_, 2, 1, 1, 3);
    grid->addWidget(labelFor(this, QStringLiteral("Scrolling"), scrolling_), 3, 0, Qt::AlignTop);
    grid->addWidget(scrolling_, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(noResize_, 3, 2, Qt::AlignTop);
    grid->addWidget(margin, 3, 3, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(10);

    auto *okButton = Controls::commandButton(this, "OK", QStringLiteral("OK"), true);
    auto *cancelButton = Controls::commandButton(this, "Command2", QStringLiteral("Cancel"));
    auto *helpButton = Controls::commandButton(this, "Command3", QStringLiteral("Help"));
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrameSourceWizard::onLoad()
{
    Controls::addEntries(scrolling_, {QStringLiteral("yes"), QStringLiteral("no"),
                                      QStringLiteral("auto")});
    Controls::fitToEntries(scrolling_);
}

FrameSourceFields FrameSourceWizard::fields() const
{
    FrameSourceFields f;
    f.source = source_->value();
    f.scrolling = Controls::value(scrolling_);
    f.noResize = Controls::ticked(noResize_);
    f.marginWidth = Controls::value(marginWidth_);
    f.marginHeight = Controls::value(marginHeight_);
    f.name = Controls::value(name_);
    return f;
}

Markup FrameSourceWizard::buildMarkup()
{
    return buildFrameSourceMarkup(fields());
}
