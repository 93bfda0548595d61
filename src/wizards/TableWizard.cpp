/*
 * Lays out a table as a grid of cell boxes and carries the contents to and from a TableFields
 * struct. The constructor creates the widgets in tab order and stores them in arrays indexed by
 * row and then column, with the row and column switches in arrays of their own. fields() and
 * showFields() walk these arrays with the same indexes, so a cell keeps its place in both
 * directions. Switches, spans and attributes are only transported here; a switched-off row or
 * column is still read with all its texts.
 */
#include "wizards/TableWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

using Controls::label;

namespace {

// The boxes of column c (0 to 3): its cell text is Text<c+1>, its row and
// column spans Text<6+2c> and Text<7+2c>, all indexed by the row.
QString cellName(int column) { return QStringLiteral("Text%1").arg(column + 1); }
// For column 2 the three names are Text3, Text10 and Text11. The last column ends at Text13, so
// the names stay clear of Text5 for the caption and of Text14 to Text17 for the attributes.
QString rowSpanName(int column) { return QStringLiteral("Text%1").arg(6 + 2 * column); }
QString colSpanName(int column) { return QStringLiteral("Text%1").arg(7 + 2 * column); }

// Fixes the width to about the given number of average characters, adding the frame on both sides
// and 8 pixels of slack. With an average of 7 pixels and a frame of 2, 14 characters give 98 + 4 +
// 8 = 110 pixels. The font is measured once, at the call, so a later font change does not resize
// the box.
void setWidthInCharacters(QLineEdit *box, int characters)
{
    box->setFixedWidth(box->fontMetrics().averageCharWidth() * characters
                       + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
}

} // namespace

TableWizard::TableWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);

    // Created in reading order, which is also the tab order: the column
    // switches, then row by row its switch, its cells and its spans.
    for (int column = 0; column < TableFields::Columns; ++column) {
        columns_[column] = Controls::checkBox(this, Controls::arrayName("Check1", column),
                                              QStringLiteral("Column"));
        // Grid column 0 is kept for the row switches, so table column 0 goes to grid column 1.
        grid->addWidget(columns_[column], 0, column + 1);
    }
    for (int row = 0; row < TableFields::Rows; ++row) {
        rows_[row] = Controls::checkBox(this, Controls::arrayName("Check2", row),
                                        row == 0 ? QStringLiteral("Head") : QStringLiteral("Row"));
        // Each table row takes three grid rows: the cells at 1 + 3 * row, the spans at 2 + 3 * row
        // and a gap at 3 + 3 * row. Row 0 uses 1 to 3, and row 3 uses 10 to 12. All three formulas
        // have to change together.
        grid->addWidget(rows_[row], 1 + 3 * row, 0);
        for (int column = 0; column < TableFields::Columns; ++column) {
            CellBoxes &cell = cells_[row][column];
            cell.text = Controls::textBox(this, Controls::arrayName(cellName(column), row));
            // Row 0 is the head, so the body rows are numbered by their plain index: row 1 is
            // announced as "Row 1, column 1" in its first cell.
            const QString rowName = row == 0 ? QStringLiteral("Head") : QStringLiteral("Row %1").arg(row);
            cell.text->setAccessibleName(rowName + QStringLiteral(", column %1").arg(column + 1));
            setWidthInCharacters(cell.text, 14);
            grid->addWidget(cell.text, 1 + 3 * row, column + 1);
        }
        grid->addWidget(Controls::label(this, QString(), QStringLiteral("Spans")), 2 + 3 * row, 0);
        // A second pass over the columns, not part of the first, because creation order decides
        // the tab order: Tab should cross all four cells before it enters the spans.
        for (int column = 0; column < TableFields::Columns; ++column) {
            CellBoxes &cell = cells_[row][column];
            cell.rowSpan = Controls::textBox(this, Controls::arrayName(rowSpanName(column), row));
            cell.colSpan = Controls::textBox(this, Controls::arrayName(colSpanName(column), row));
            setWidthInCharacters(cell.rowSpan, 3);
            setWidthInCharacters(cell.colSpan, 3);
            auto *spans = new QHBoxLayout;
            spans->setSpacing(4);
            spans->addWidget(label(this, QStringLiteral("Row"), cell.rowSpan));
            spans->addWidget(cell.rowSpan);
            spans->addSpacing(6);
            spans->addWidget(label(this, QStringLiteral("Col"), cell.colSpan));
            spans->addWidget(cell.colSpan);
            spans->addStretch();
            // Adding the inner layout to the grid hands its ownership to the grid, so it needs no
            // delete.
            grid->addLayout(spans, 2 + 3 * row, column + 1);
        }
        // A little room between one row's spans and the next row.
        grid->setRowMinimumHeight(3 + 3 * row, 4);
    }

    includeCaption_ = Controls::checkBox(this, "Check3", QStringLiteral("Include Caption"));
    caption_ = Controls::textBox(this, "Text5");
    caption_->setAccessibleName(QStringLiteral("Caption"));
    auto *captionLine = new QHBoxLayout;
    captionLine->addWidget(includeCaption_);
    captionLine->addWidget(caption_, 1);

    // All four boxes are created before the table below, which copies their pointers; an entry
    // made earlier would hold null.
    border_ = Controls::textBox(this, "Text14");
    cellPadding_ = Controls::textBox(this, "Text15");
    cellSpacing_ = Controls::textBox(this, "Text16");
    width_ = Controls::textBox(this, "Text17");
    auto *attributes = new QHBoxLayout;
    const std::pair<const char *, QLineEdit *> attributeBoxes[] = {
        {"Border Size", border_},
        {"CellPadding", cellPadding_},
        {"CellSpacing", cellSpacing_},
        {"Width%", width_},
    };
    // Gives each attribute the same label, width and spacing. The order of the array is the order
    // on screen and matches the creation order above, which keeps Tab moving from left to right.
    for (const auto &[caption, box] : attributeBoxes) {
        setWidthInCharacters(box, 5);
        attributes->addWidget(label(this, QLatin1String(caption), box));
        attributes->addWidget(box);
        attributes->addSpacing(12);
    }
    attributes->addStretch();

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(captionLine);
    layout->addLayout(attributes);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"OK", "Cancel", "Help"});
}

// Gathers the whole form into a new struct. Index 0 of rows is the head, as in the grid, and
// numbers such as the spans and the border stay text.
TableFields TableWizard::fields() const
{
    TableFields f;
    for (int row = 0; row < TableFields::Rows; ++row) {
        f.rows[row] = Controls::ticked(rows_[row]);
        for (int column = 0; column < TableFields::Columns; ++column) {
            const CellBoxes &cell = cells_[row][column];
            // Filled by position, so the order text, row span, column span must match the members
            // of the cell struct; all three are texts, and the compiler would not notice a swap.
            f.cells[row][column] = {Controls::value(cell.text), Controls::value(cell.rowSpan),
                                    Controls::value(cell.colSpan)};
        }
    }
    for (int column = 0; column < TableFields::Columns; ++column)
        f.columns[column] = Controls::ticked(columns_[column]);
    f.includeCaption = Controls::ticked(includeCaption_);
    f.caption = Controls::value(caption_);
    f.border = Controls::value(border_);
    f.cellPadding = Controls::value(cellPadding_);
    f.cellSpacing = Controls::value(cellSpacing_);
    f.width = Controls::value(width_);
    return f;
}

// Writes every control that fields() reads, so showing one table fully replaces the one before. A
// member added to the struct needs a line in both methods.
void TableWizard::showFields(const TableFields &f)
{
    for (int row = 0; row < TableFields::Rows; ++row) {
        rows_[row]->setChecked(f.rows[row]);
        for (int column = 0; column < TableFields::Columns; ++column) {
            const CellBoxes &cell = cells_[row][column];
            cell.text->setText(f.cells[row][column].text);
            cell.rowSpan->setText(f.cells[row][column].rowSpan);
            cell.colSpan->setText(f.cells[row][column].colSpan);
        }
    }
    for (int column = 0; column < TableFields::Columns; ++column)
        columns_[column]->setChecked(f.columns[column]);
    // The caption text is set whatever the tick says, so a text can be kept while its switch is
    // off.
    includeCaption_->setChecked(f.includeCaption);
    caption_->setText(f.caption);
    border_->setText(f.border);
    cellPadding_->setText(f.cellPadding);
    cellSpacing_->setText(f.cellSpacing);
    width_->setText(f.width);
}
