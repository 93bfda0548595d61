#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>

// The table wizard's fields: a grid of four rows by four columns, the
// switches that say which rows and columns take part, per-cell spans, an
// optional caption and four table attributes.
struct TableCell {
    QString text;    // the cell's text
    QString rowSpan; // its row span, empty for none
    QString colSpan; // its column span, empty for none
};

struct TableFields {
    static constexpr int Rows = 4;
    static constexpr int Columns = 4;

    // cells[row][column], both counted from 0; row 0 is the header row.
    std::array<std::array<TableCell, Columns>, Rows> cells;
    std::array<bool, Rows> rows{};       // a row takes part
    std::array<bool, Columns> columns{}; // a column takes part
    bool includeCaption = false;
    QString caption;
    QString border = QStringLiteral("1");
    QString cellPadding = QStringLiteral("1");
    QString cellSpacing = QStringLiteral("1");
    QString width;
};

// The table, to go in front of the selected text:
//   "<TABLE" border= cellpadding= cellspacing= width= ">" CR LF
//   ["<CAPTION>" caption "</CAPTION>"]      (no line break after it)
//   for each row taking part: "<TR>" cells "</TR>" CR LF
//   CR LF "</TABLE>"
// The four attributes are written unquoted, each only when filled (a value
// that cannot stand unquoted goes between quotes, see MarkupText.h). In a
// row, every column taking part gives " <th" (row 0) or " <td" (rows 1 to
// 3), its spans as rowspan="..." and colspan="...", ">", the text and the
// closing tag; a cell whose text and spans are all empty writes nothing,
// while a cell with spans but no text is still written, empty, so the
// row stays well formed. The caption is written whenever it is included,
// even when empty. Values go in unchanged.
Markup buildTableMarkup(const TableFields &fields);
