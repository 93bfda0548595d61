#include "wizards/DocTypeWizard.h"

#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QComboBox>
#include <QVBoxLayout>

DocTypeWizard::DocTypeWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Combo1 = Controls::comboBox(this, QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(28);
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Resizable: what it gains goes below the combo box.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Combo1);
    layout->addStretch();
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2"},
                                WizardLayout::Enter::PressesNothing);
}

void DocTypeWizard::onLoad()
{
    Controls::addEntries(Combo1, docTypeEntries());
}

DocTypeFields DocTypeWizard::fields() const
{
    return {Controls::value(Combo1)};
}
