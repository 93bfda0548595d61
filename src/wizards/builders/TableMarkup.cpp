/*
 * Builds one table's text by appending to a single string in output order: the loops choose which
 * grid positions take part, and a file-local helper renders each cell.
 */
#include "wizards/builders/TableMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {

QString cellMarkup(const TableCell &cell, bool header)
{
    // The empty string adds nothing to the row, so later cells move one column left.
    if (cell.text.isEmpty() && cell.rowSpan.isEmpty() && cell.colSpan.isEmpty())
        return QString();
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    return QStringLiteral(" <") + tag + quotedIfFilled(" rowspan=", cell.rowSpan)
           + quotedIfFilled(" colspan=", cell.colSpan) + QLatin1Char('>') + cell.text
           + QStringLiteral("</") + tag + QLatin1Char('>');
}

} // namespace

Markup buildTableMarkup(const TableFields &fields)
{
    QString text = QStringLiteral("<TABLE") + unquotedIfFilled(" border=", fields.border)
                   + unquotedIfFilled(" cellpadding=", fields.cellPadding)
                   + unquotedIfFilled(" cellspacing=", fields.cellSpacing)
                   + unquotedIfFilled(" width=", fields.width) + QLatin1Char('>') + CRLF;
    if (fields.includeCaption)
        text += QStringLiteral("<CAPTION>") + fields.caption + QStringLiteral("</CAPTION>");
    for (int row = 0; row < TableFields::Rows; ++row) {
        if (!fields.rows[row])
            continue;
        // With every column switched off, the row still comes out as "<TR></TR>".
        text += QStringLiteral("<TR>");
        for (int column = 0; column < TableFields::Columns; ++column) {
            // The header test uses the grid index: with row 0 off, the first row written has td
            // cells.
            if (fields.columns[column])
                text += cellMarkup(fields.cells[row][column], row == 0);
        }
        text += QStringLiteral("</TR>") + CRLF;
    }
    // After a row this leaves a blank line; after a caption without rows it ends the caption's
    // line.
    text += CRLF + QStringLiteral("</TABLE>");
    return Markup::before(text);
}
