#include "wizards/FormWizard.h"

#include "markup/Markup.h"
#include "services/WizardControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FormWizard::FormWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    // Its Load fills both lists, then makes the opening step.
    fillListsBeforeOpeningStep();
    const FormFields design;

    action_ = Controls::textBox(this, "Text1", design.action);
    action_->setMinimumWidth(action_->fontMetrics().averageCharWidth() * 40);
    method_ = Controls::listBox(this, "List1");
    encodeType_ = Controls::listBox(this, "List2");
    QLabel *actionLabel = Controls::label(this, QString(), QStringLiteral("Action URL"));
    actionLabel->setBuddy(action_);
    QLabel *methodLabel = Controls::label(this, QString(), QStringLiteral("Method"));
    methodLabel->setBuddy(method_);
    QLabel *encodeLabel = Controls::label(this, QString(), QStringLiteral("Encode Type"));
    encodeLabel->setBuddy(encodeType_);
    QLabel *note = Controls::label(
        this, "Label2", QStringLiteral("Use the Input, Select List, Wizards for each input item."));

    auto *grid = new QGridLayout;
    grid->addWidget(actionLabel, 0, 0);
    grid->addWidget(action_, 0, 1, 1, 2);
    grid->addWidget(methodLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(method_, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(encodeLabel, 2, 0, Qt::AlignTop);
    grid->addWidget(encodeType_, 2, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(2, 1);

    auto *okButton = Controls::commandButton(this, "Command1", QStringLiteral("OK"), true);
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
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FormWizard::onLoad()
{
    Controls::addEntries(method_, {QString(), QStringLiteral("Get"), QStringLiteral("Post")});
    Controls::addEntries(encodeType_, {QString(), QStringLiteral("application/x-www-form-urlencoded"),
                                       QStringLiteral("multipart/form-data")});
    Controls::fitToEntries(method_);
    Controls::fitToEntries(encodeType_);
}

FormFields FormWizard::fields() const
{
    return {Controls::value(action_), Controls::value(method_), Controls::value(encodeType_)};
}

Markup FormWizard::buildMarkup()
{
    return buildFormMarkup(fields());
}
