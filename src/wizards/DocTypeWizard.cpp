#include "wizards/DocTypeWizard.h"

#include "services/WizardControls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DocTypeWizard::DocTypeWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Combo1 = Controls::comboBox(this, QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(28);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Command1 = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = Controls::commandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(Command2, &QPushButton::clicked, this, &WizardDialog::cancel);
}

void DocTypeWizard::onLoad()
{
    Controls::addEntries(Combo1, docTypeEntries());
}

DocTypeFields DocTypeWizard::fields() const
{
    return {Controls::value(Combo1)};
}
