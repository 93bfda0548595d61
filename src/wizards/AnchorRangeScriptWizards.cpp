#include "wizards/AnchorRangeScriptWizards.h"

#include "services/WizardControls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// OK, Cancel and Help, none of them the default button, on the dialog's
// slots; laid out in a row at the right.
QHBoxLayout *okCancelHelp(WizardDialog *dialog)
{
    QPushButton *ok = Controls::commandButton(dialog, QStringLiteral("Command1"), QStringLiteral("OK"));
    QPushButton *cancel = Controls::commandButton(dialog, QStringLiteral("Command2"),
                                                  QStringLiteral("Cancel"));
    QPushButton *help = Controls::commandButton(dialog, QStringLiteral("Command3"),
                                                QStringLiteral("Help"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &WizardDialog::ok);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &WizardDialog::cancel);
    QObject::connect(help, &QPushButton::clicked, dialog, &WizardDialog::help);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    return row;
}

QLabel *labelFor(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    QLabel *label = Controls::label(parent, QLatin1String(name), caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

AnchorWizard::AnchorWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Text1 = Controls::textBox(this, QStringLiteral("Text1"));
    Text1->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(labelFor(this, "Label1", QStringLiteral("Name This Anchor"), Text1));
    layout->addWidget(Text1);
    layout->addLayout(okCancelHelp(this));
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

    // From and To lead by a bracket line to the word "mandatory".
    auto *bracket = new QFrame(this);
    bracket->setFrameShape(QFrame::VLine);
    bracket->setFrameShadow(QFrame::Sunken);

    auto *grid = new QGridLayout;
    grid->addWidget(labelFor(this, "Label1", QStringLiteral("ID"), Text1), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(labelFor(this, "Label2", QStringLiteral("Class"), Text2), 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(labelFor(this, "Label3", QStringLiteral("From"), Text3), 2, 0);
    grid->addWidget(Text3, 2, 1);
    grid->addWidget(labelFor(this, "Label4", QStringLiteral("To"), Text4), 3, 0);
    grid->addWidget(Text4, 3, 1);
    grid->addWidget(bracket, 2, 2, 2, 1);
    grid->addWidget(Controls::label(this, QStringLiteral("Label5"), QStringLiteral("mandatory")), 2, 3,
                    2, 1, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(okCancelHelp(this));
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
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(labelFor(this, "Label1", QStringLiteral("Script Language"), List1));
    layout->addWidget(List1);
    layout->addLayout(okCancelHelp(this));
}

void ScriptBlockWizard::onLoad()
{
    Controls::addEntries(List1, {QStringLiteral("VBScript"), QString(), QStringLiteral("JavaScript")});
    // Room for every entry without scrolling.
    List1->setFixedHeight(List1->sizeHintForRow(0) * List1->count() + 2 * List1->frameWidth());
}

ScriptBlockFields ScriptBlockWizard::fields() const
{
    return {Controls::value(List1)};
}
