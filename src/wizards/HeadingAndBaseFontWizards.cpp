#include "wizards/HeadingAndBaseFontWizards.h"

#include "services/Prompts.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using WizardLayout::Enter;

HeadingsWizard::HeadingsWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *grid = new QGridLayout;
    grid->addWidget(Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Level")), 0, 1);
    grid->addWidget(Controls::label(this, QStringLiteral("Label2"),
                                    QStringLiteral("Click on each heading to add. Leave text "
                                                   "blank to add tags only.")),
                    0, 2);
    // Row by row, so Tab walks each row from left to right.
    const int levelWidth = fontMetrics().averageCharWidth() * 5;
    for (int i = 0; i < kHeadingRows; ++i) {
        const QString number = QString::number(i + 1);
        Check1[size_t(i)] = Controls::checkBox(this, Controls::arrayName(QStringLiteral("Check1"), i),
                                               number);
        Text1[size_t(i)] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text1"), i),
                                             number);
        Text1[size_t(i)]->setFixedWidth(levelWidth);
        BodyHeadNumtxt[size_t(i)] = Controls::textBox(
            this, Controls::arrayName(QStringLiteral("BodyHeadNumtxt"), i));
        BodyHeadNumtxt[size_t(i)]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        grid->addWidget(Check1[size_t(i)], i + 1, 0);
        grid->addWidget(Text1[size_t(i)], i + 1, 1);
        grid->addWidget(BodyHeadNumtxt[size_t(i)], i + 1, 2);
        Controls::onLostFocus(Text1[size_t(i)], [this, i] { checkLevel(i); });
    }
    grid->setColumnStretch(2, 1);

    // Resizable: what it gains goes below the rows.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2"}, Enter::PressesNothing);
}

void HeadingsWizard::checkLevel(int row)
{
    QLineEdit *box = Text1[size_t(row)];
    if (const std::optional<QString> level = acceptedHeadingLevel(box->text())) {
        if (*level != box->text())
            box->setText(*level);
        return;
    }
    box->setText(QString::number(row + 1));
    workspace().prompts().inform(QStringLiteral(" Value must be between 1 and 6"));
}

HeadingsFields HeadingsWizard::fields() const
{
    HeadingsFields f;
    for (int i = 0; i < kHeadingRows; ++i) {
        HeadingRow &row = f.rows[size_t(i)];
        row.ticked = Controls::ticked(Check1[size_t(i)]);
        row.level = Controls::value(Text1[size_t(i)]);
        row.text = Controls::value(BodyHeadNumtxt[size_t(i)]);
    }
    return f;
}

BaseFontWizard::BaseFontWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Text1 = Controls::textBox(this, QStringLiteral("Text1"), QStringLiteral("4"));
    Text1->setMaximumWidth(fontMetrics().averageCharWidth() * 8);

    auto *field = new QHBoxLayout;
    field->addWidget(
        WizardLayout::label(this, QStringLiteral("Label1"), QStringLiteral("Size (1-7)"), Text1));
    field->addWidget(Text1);
    field->addStretch();
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(field);
    // A one-field dialog: Enter takes it.
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2"}, Enter::PressesOk);
}

BaseFontFields BaseFontWizard::fields() const
{
    return {Controls::value(Text1)};
}
