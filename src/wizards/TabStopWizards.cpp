#include "wizards/TabStopWizards.h"

#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using WizardLayout::Enter;

TabSetWizard::TabSetWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *grid = new QGridLayout;
    grid->addWidget(Controls::label(this, QStringLiteral("Label2"), QStringLiteral("en")), 0, 4);
    const int indentWidth = fontMetrics().averageCharWidth() * 6;
    // Row by row, so Tab walks each row from left to right. A row reads as
    // a sentence: [tick] Preset position named [name] and Indent [indent].
    for (int i = 0; i < kTabSetRows; ++i) {
        const auto r = size_t(i);
        Check1[r] = Controls::checkBox(this, Controls::arrayName(QStringLiteral("Check1"), i),
                                       QString(), i < 2);
        Check1[r]->setAccessibleName(QStringLiteral("Set tab %1").arg(i + 1));
        // Without a caption the style draws no focus mark of its own.
        Check1[r]->setStyleSheet(QStringLiteral(
            "QCheckBox { border: 1px solid transparent; padding: 1px; }"
            "QCheckBox:focus { border: 1px dotted palette(highlight); }"));
        Text1[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text1"), i),
                                     QStringLiteral("tab-%1").arg(i + 1));
        Text2[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text2"), i),
                                     QString::number((i + 1) * 10));
        Text2[r]->setFixedWidth(indentWidth);
        grid->addWidget(Check1[r], i + 1, 0);
        grid->addWidget(WizardLayout::label(this, Controls::arrayName(QStringLiteral("Label1"), i),
                                            QStringLiteral("Preset position named"), Text1[r]),
                        i + 1, 1);
        grid->addWidget(Text1[r], i + 1, 2);
        grid->addWidget(WizardLayout::label(this, Controls::arrayName(QStringLiteral("Label3"), i),
                                            QStringLiteral(" and Indent"), Text2[r]),
                        i + 1, 3);
        grid->addWidget(Text2[r], i + 1, 4);
        connect(Check1[r], &QCheckBox::toggled, this, [this, i] { enableRow(i); });
    }
    // Below the check boxes, joined to their column by a line.
    QFrame *line = WizardLayout::line(this, Qt::Vertical);
    line->setFixedHeight(fontMetrics().height());
    grid->addWidget(line, kTabSetRows + 1, 0, Qt::AlignHCenter);
    grid->addWidget(Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Check To Set")),
                    kTabSetRows + 2, 0, 1, 2, Qt::AlignLeft);

    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(grid);
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2"}, Enter::PressesNothing);
}

void TabSetWizard::onLoad()
{
    for (int i = 0; i < kTabSetRows; ++i)
        enableRow(i);
}

void TabSetWizard::enableRow(int row)
{
    const bool ticked = Controls::ticked(Check1[size_t(row)]);
    Text1[size_t(row)]->setEnabled(ticked);
    Text2[size_t(row)]->setEnabled(ticked);
}

TabSetFields TabSetWizard::fields() const
{
    TabSetFields f;
    for (int i = 0; i < kTabSetRows; ++i) {
        TabSetRow &row = f.rows[size_t(i)];
        row.ticked = Controls::ticked(Check1[size_t(i)]);
        row.name = Controls::value(Text1[size_t(i)]);
        row.indent = Controls::value(Text2[size_t(i)]);
    }
    return f;
}

TabToWizard::TabToWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    Text1 = Controls::textBox(this, QStringLiteral("Text1"), QStringLiteral("tab-1"));
    List1 = Controls::listBox(this, QStringLiteral("List1"));

    auto *grid = new QGridLayout;
    grid->addWidget(WizardLayout::label(this, "Label1", "Tab To (Tab Name)", Text1), 0, 0);
    grid->addWidget(Text1, 1, 0, Qt::AlignTop);
    grid->addWidget(WizardLayout::label(this, "Label2", "Align", List1), 0, 1);
    grid->addWidget(List1, 1, 1);
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(grid);
    // A one-field dialog: Enter takes it.
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2"}, Enter::PressesOk);
}

void TabToWizard::onLoad()
{
    Controls::addEntries(List1, {QStringLiteral("left"), QString(), QStringLiteral("center"),
                                 QStringLiteral("right"), QStringLiteral("char")});
    // Room for every entry without scrolling.
    Controls::showRows(List1, List1->count());
}

TabToFields TabToWizard::fields() const
{
    return {Controls::value(Text1), Controls::value(List1)};
}
