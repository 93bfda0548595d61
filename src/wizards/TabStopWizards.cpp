/*
 * Provides two forms for tab stops: one sets up named positions row by row, the other jumps to a
 * position by name. Each builds its controls in the constructor, finishes their starting state in
 * onLoad(), and exchanges its contents through fields() and showFields(). In the first form the
 * check box of a row governs its two text boxes through enableRow(), which runs both on loading
 * and on each change of the tick. In the second the alignment list is filled only in onLoad(), so
 * its entries are not there until that has run.
 */
#include "wizards/TabStopWizards.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

TabSetWizard::TabSetWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    auto *grid = new QGridLayout;
    // The unit stands once above the indent boxes, in grid row 0 and column 4, which is why the
    // rows below start at i + 1.
    grid->addWidget(Controls::label(this, QStringLiteral("Label2"), QStringLiteral("en")), 0, 4);
    const int indentWidth = fontMetrics().averageCharWidth() * 6;
    // Row by row, so Tab walks each row from left to right. A row reads as
    // a sentence: [tick] Preset position named [name] and Indent [indent].
    for (int i = 0; i < kTabSetRows; ++i) {
        // The arrays are indexed with an unsigned type, while i stays an int for the control
        // names, the grid and enableRow().
        const auto r = size_t(i);
        ticked_[r] = Controls::checkBox(this, Controls::arrayName(QStringLiteral("Check1"), i),
                                        QString());
        ticked_[r]->setAccessibleName(QStringLiteral("Set tab %1").arg(i + 1));
        // Without a caption the style draws no focus mark of its own.
        ticked_[r]->setStyleSheet(QStringLiteral(
            "QCheckBox { border: 1px solid transparent; padding: 1px; }"
            "QCheckBox:focus { border: 1px dotted palette(highlight); }"));
        names_[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text1"), i));
        indents_[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text2"), i));
        indents_[r]->setFixedWidth(indentWidth);
        grid->addWidget(ticked_[r], i + 1, 0);
        grid->addWidget(Controls::label(this, Controls::arrayName(QStringLiteral("Label1"), i),
                                        QStringLiteral("Preset position named"), names_[r]),
                        i + 1, 1);
        grid->addWidget(names_[r], i + 1, 2);
        grid->addWidget(Controls::label(this, Controls::arrayName(QStringLiteral("Label3"), i),
                                        QStringLiteral(" and Indent"), indents_[r]),
                        i + 1, 3);
        grid->addWidget(indents_[r], i + 1, 4);
        // The row number is captured by value because the loop variable is gone by the time a box
        // is toggled. Passing this as the context object ends the connection when the wizard is
        // destroyed.
        connect(ticked_[r], &QCheckBox::toggled, this, [this, i] { enableRow(i); });
    }
    // Below the check boxes, joined to their column by a line.
    QFrame *line = Controls::line(this, Qt::Vertical);
    line->setFixedHeight(fontMetrics().height());
    // The rows fill grid rows 1 to kTabSetRows. With five rows the line lands in grid row 6 and
    // the caption in row 7.
    grid->addWidget(line, kTabSetRows + 1, 0, Qt::AlignHCenter);
    grid->addWidget(Controls::label(this, QStringLiteral("Label4"), QStringLiteral("Check To Set")),
                    kTabSetRows + 2, 0, 1, 2, Qt::AlignLeft);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    Controls::addCommandRow(layout, this, {"Command1", "Command2"});
}

// The toggled signal fires only when a tick changes, so a box that starts out unticked would never
// disable its text boxes by itself. Running enableRow() for each row brings them into step.
void TabSetWizard::onLoad()
{
    for (int i = 0; i < kTabSetRows; ++i)
        enableRow(i);
}

void TabSetWizard::enableRow(int row)
{
    const bool ticked = Controls::ticked(ticked_[size_t(row)]);
    names_[size_t(row)]->setEnabled(ticked);
    indents_[size_t(row)]->setEnabled(ticked);
}

// Reads the name and indent of unticked rows as well. The tick travels with them, so a reader of
// the struct must look at it to tell whether a row counts.
TabSetFields TabSetWizard::fields() const
{
    TabSetFields f;
    for (int i = 0; i < kTabSetRows; ++i) {
        const auto r = size_t(i);
        f.rows[r] = {Controls::ticked(ticked_[r]), Controls::value(names_[r]),
                     Controls::value(indents_[r])};
    }
    return f;
}

void TabSetWizard::showFields(const TabSetFields &f)
{
    for (int i = 0; i < kTabSetRows; ++i) {
        const auto r = size_t(i);
        // A changed tick emits toggled, which enables or disables the row's boxes through
        // enableRow(). An unchanged tick emits nothing, and the boxes are already right. The texts
        // below can be set in either state, since disabling a box only blocks the user.
        ticked_[r]->setChecked(f.rows[r].ticked);
        names_[r]->setText(f.rows[r].name);
        indents_[r]->setText(f.rows[r].indent);
    }
}

TabToWizard::TabToWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    name_ = Controls::textBox(this, QStringLiteral("Text1"));
    align_ = Controls::listBox(this, QStringLiteral("List1"));

    auto *grid = new QGridLayout;
    grid->addWidget(Controls::label(this, "Label1", "Tab To (Tab Name)", name_), 0, 0);
    grid->addWidget(name_, 1, 0, Qt::AlignTop);
    grid->addWidget(Controls::label(this, "Label2", "Align", align_), 0, 1);
    grid->addWidget(align_, 1, 1);
    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    Controls::addCommandRow(layout, this, {"Command1", "Command2"});
}

void TabToWizard::onLoad()
{
    Controls::addEntries(align_, {QStringLiteral("left"), QString(), QStringLiteral("center"),
                                 QStringLiteral("right"), QStringLiteral("char")});
    // Room for every entry without scrolling.
    Controls::showRows(align_, align_->count());
}

TabToFields TabToWizard::fields() const
{
    return {Controls::value(name_), Controls::value(align_)};
}

void TabToWizard::showFields(const TabToFields &f)
{
    name_->setText(f.name);
    // Selecting by text needs the entries from onLoad() to be in the list already.
    Controls::select(align_, f.align);
}

// Builds the list from the whole array of check boxes, each pointer converting to QWidget *. The
// name and indent boxes are not included, as they describe the one row being edited.
QList<QWidget *> TabSetWizard::controlsBesideTheTag() const
{
    // Each ticked row is a TAB of its own; the tag edited is one row.
    return {ticked_.begin(), ticked_.end()};
}
