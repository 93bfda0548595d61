#include "wizards/TabStopWizards.h"

#include "services/WizardControls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}
} // namespace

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
        QLabel *named = Controls::label(this, Controls::arrayName(QStringLiteral("Label1"), i),
                                        QStringLiteral("Preset position named"));
        named->setBuddy(Text1[r]);
        QLabel *indent = Controls::label(this, Controls::arrayName(QStringLiteral("Label3"), i),
                                         QStringLiteral(" and Indent"));
        indent->setBuddy(Text2[r]);
        grid->addWidget(Check1[r], i + 1, 0);
        grid->addWidget(named, i + 1, 1);
        grid->addWidget(Text1[r], i + 1, 2);
        grid->addWidget(indent, i + 1, 3);
        grid->addWidget(Text2[r], i + 1, 4);
        connect(Check1[r], &QCheckBox::toggled, this, [this, i] { enableRow(i); });
    }
    // Below the check boxes, joined to their column by a line.
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(fontMetrics().height());
    grid->addWidget(line, kTabSetRows + 1, 0, Qt::AlignHCenter);
    grid->addWidget(Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Check To Set")),
                    kTabSetRows + 2, 0, 1, 2, Qt::AlignLeft);

    QPushButton *ok = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    QPushButton *cancel = Controls::commandButton(this, QStringLiteral("Command2"),
                                                  QStringLiteral("Cancel"));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({ok, cancel}));

    connect(ok, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &WizardDialog::cancel);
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
    QLabel *name = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Tab To (Tab Name)"));
    name->setBuddy(Text1);
    QLabel *align = Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Align"));
    align->setBuddy(List1);
    // A one-field dialog: Enter takes it.
    QPushButton *ok = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"),
                                              true);
    QPushButton *cancel = Controls::commandButton(this, QStringLiteral("Command2"),
                                                  QStringLiteral("Cancel"));

    auto *grid = new QGridLayout;
    grid->addWidget(name, 0, 0);
    grid->addWidget(Text1, 1, 0, Qt::AlignTop);
    grid->addWidget(align, 0, 1);
    grid->addWidget(List1, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(buttonRow({ok, cancel}));

    connect(ok, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &WizardDialog::cancel);
}

void TabToWizard::onLoad()
{
    Controls::addEntries(List1, {QStringLiteral("left"), QString(), QStringLiteral("center"),
                                 QStringLiteral("right"), QStringLiteral("char")});
    // Room for every entry without scrolling.
    List1->setFixedHeight(List1->sizeHintForRow(0) * List1->count() + 2 * List1->frameWidth());
}

TabToFields TabToWizard::fields() const
{
    return {Controls::value(Text1), Controls::value(List1)};
}
