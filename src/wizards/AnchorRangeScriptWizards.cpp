#include "wizards/AnchorRangeScriptWizards.h"

#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using WizardLayout::label;

namespace {

// OK, Cancel and Help of all three, none of them the default button.
void addOkCancelHelp(QVBoxLayout *layout, WizardDialog *dialog)
{
    WizardLayout::addCommandRow(layout, dialog, {"Command1", "Command2", "Command3"},
                                WizardLayout::Enter::PressesNothing);
}

} // namespace

AnchorWizard::AnchorWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Text1 = Controls::textBox(this, QStringLiteral("Text1"));
    Text1->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addWidget(label(this, "Label1", QStringLiteral("Name This Anchor"), Text1));
    layout->addWidget(Text1);
    addOkCancelHelp(layout, this);
}

AnchorFields AnchorWizard::fields() const
{
    return {Controls::value(Text1)};
}

RangeWizard::RangeWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Text1 = Controls::textBox(this, QStringLiteral("Text1"));
    Text2 = Controls::textBox(this, QStringLiteral("Text2"));
    Text3 = Controls::textBox(this, QStringLiteral("Text3"));
    Text4 = Controls::textBox(this, QStringLiteral("Text4"));
    for (QLineEdit *box : {Text1, Text2, Text3, Text4})
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 24);

    auto *grid = new QGridLayout;
    WizardLayout::addFieldRows(grid, 0, this,
                               {{"Label1", "ID", Text1},
                                {"Label2", "Class", Text2},
                                {"Label3", "From", Text3},
                                {"Label4", "To", Text4}});
    // From and To lead by a bracket line to the word "mandatory".
    grid->addWidget(WizardLayout::line(this, Qt::Vertical), 2, 2, 2, 1);
    grid->addWidget(Controls::label(this, QStringLiteral("Label5"), QStringLiteral("mandatory")), 2, 3,
                    2, 1, Qt::AlignVCenter);

    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(grid);
    addOkCancelHelp(layout, this);
}

RangeFields RangeWizard::fields() const
{
    return {Controls::value(Text1), Controls::value(Text2), Controls::value(Text3),
            Controls::value(Text4)};
}

ScriptBlockWizard::ScriptBlockWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    List1 = Controls::listBox(this, QStringLiteral("List1"));
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addWidget(label(this, "Label1", QStringLiteral("Script Language"), List1));
    layout->addWidget(List1);
    addOkCancelHelp(layout, this);
}

void ScriptBlockWizard::onLoad()
{
    Controls::addEntries(List1, {QStringLiteral("VBScript"), QString(), QStringLiteral("JavaScript")});
    // Room for every entry without scrolling.
    Controls::showRows(List1, List1->count());
}

ScriptBlockFields ScriptBlockWizard::fields() const
{
    return {Controls::value(List1)};
}
