/*
 * Compares the text of buildTableMarkup with whole expected tables. The fields are a four by four
 * grid plus ticks for the rows and columns in use, and only cells whose row and column are both
 * ticked can appear. The first slot checks the result line by line along with the insertion mode,
 * and the table-driven one covers captions, attributes, gaps, spans and the edges of the grid.
 */
#include "wizards/builders/TableMarkup.h"

#include <QTest>

Q_DECLARE_METATYPE(TableFields)

namespace {

// The lines of a text that uses CR LF line breaks, the last one without.
QStringList crlfLines(const QString &text)
{
    // A text that ended in CR LF would give an empty last entry, so the comparison also notices a
    // stray break after </TABLE>.
    return text.split(QStringLiteral("\r\n"));
}

// Ticks the first two rows and columns. Row 0 is the header row and is written with th; the rows
// below it use td.
TableFields headerAndOneRow()
{
    TableFields f;
    f.rows[0] = f.rows[1] = true;
    f.columns[0] = f.columns[1] = true;
    f.cells[0][0].text = "A";
    f.cells[0][1].text = "B";
    f.cells[1][0].text = "1";
    f.cells[1][1].text = "2";
    return f;
}

} // namespace

class TestTableMarkup : public QObject {
    Q_OBJECT

private slots:
    void theWorkedExampleLineByLine()
    {
        TableFields f = headerAndOneRow();
        f.cells[1][1].rowSpan = "2";
        const Markup markup = buildTableMarkup(f);
        // The empty entry before </TABLE> is there because each row ends in CR LF and the end tag
        // brings a CR LF of its own.
        QCOMPARE(crlfLines(markup.opening),
                 QStringList({"<TABLE border=1 cellpadding=1 cellspacing=1>",
                              "<TR> <th>A</th> <th>B</th></TR>",
                              "<TR> <td>1</td> <td rowspan=\"2\">2</td></TR>", "", "</TABLE>"}));
        // All of it goes in front of the selection, which follows </TABLE>.
        QCOMPARE(markup.closing, QString());
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
    }

    void tables_data()
    {
        QTest::addColumn<TableFields>("fields");
        QTest::addColumn<QString>("expected");

        // The frame around everything else: the opening tag and CR LF, then caption and rows if
        // there are any, then CR LF and the end tag. With nothing in between, the two breaks meet
        // and leave one blank line.
        TableFields none;
        QTest::newRow("no row ticked")
            << none << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n\r\n</TABLE>";

        TableFields captionOnly;
        captionOnly.includeCaption = true;
        captionOnly.caption = "Prices";
        QTest::newRow("no row, a caption")
            << captionOnly
            << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n<CAPTION>Prices</CAPTION>\r\n</TABLE>";

        // The tick decides about the caption, not its text, so an empty caption still writes its
        // pair of tags. Table attributes work the other way: an empty value leaves the attribute
        // out.
        TableFields emptyCaption;
        emptyCaption.includeCaption = true;
        emptyCaption.border = emptyCaption.cellPadding = emptyCaption.cellSpacing = "";
        QTest::newRow("no attributes, an empty caption")
            << emptyCaption << "<TABLE>\r\n<CAPTION></CAPTION>\r\n</TABLE>";

        // Only an empty string counts as empty. The "0" is written, the missing cellpadding is
        // not, and the single blank is written in quotes, because without them it would not be a
        // value.
        TableFields attributes;
        attributes.border = "0";
        attributes.cellPadding = "";
        attributes.cellSpacing = " ";
        attributes.width = "80";
        QTest::newRow("attributes unquoted, in order, width without %; a blank between quotes")
            << attributes << "<TABLE border=0 cellspacing=\" \" width=80>\r\n\r\n</TABLE>";

        // A ticked row is written even if no column is ticked. The text in its cell is ignored for
        // want of a column.
        TableFields noColumn;
        noColumn.rows[2] = true;
        noColumn.cells[2][0].text = "unused";
        QTest::newRow("a row with no column")
            << noColumn << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n<TR></TR>\r\n\r\n</TABLE>";

        // No placeholder is written for the empty cell, so the "2" of the second column ends up
        // first in its row.
        TableFields gap = headerAndOneRow();
        gap.cells[1][0].text = "";
        QTest::newRow("an empty cell writes nothing")
            << gap
            << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
               "<TR> <th>A</th> <th>B</th></TR>\r\n<TR> <td>2</td></TR>\r\n\r\n</TABLE>";

        // The braces give text, row span and column span in that order. A span is enough to write
        // a cell, though its text is empty.
        TableFields spansOnly = headerAndOneRow();
        spansOnly.cells[1][0] = {"", "2", ""};
        spansOnly.cells[0][1] = {"", "", "3"};
        QTest::newRow("spans without text still make a cell")
            << spansOnly
            << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
               "<TR> <th>A</th> <th colspan=\"3\"></th></TR>\r\n"
               "<TR> <td rowspan=\"2\"></td> <td>2</td></TR>\r\n\r\n</TABLE>";

        TableFields captionAndHead = headerAndOneRow();
        captionAndHead.rows[1] = false;
        captionAndHead.includeCaption = true;
        captionAndHead.caption = "<b>Sizes</b>";
        QTest::newRow("caption shares the header row's line, markup verbatim")
            << captionAndHead
            << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
               "<CAPTION><b>Sizes</b></CAPTION><TR> <th>A</th> <th>B</th></TR>\r\n\r\n</TABLE>";

        // Index 3 is the last row and column. A text of one blank still makes a cell, and the
        // spans "x" and "2 " go through without any check or trimming.
        TableFields last;
        last.rows[3] = true;
        last.columns[3] = true;
        last.cells[3][3] = {" ", "x", "2 "};
        last.cells[3][2].text = "not a column";
        last.cells[0][3].text = "not a row";
        QTest::newRow("the last row and column, values as typed")
            << last
            << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
               "<TR> <td rowspan=\"x\" colspan=\"2 \"> </td></TR>\r\n\r\n</TABLE>";

        // Texts are the row index followed by the column counted from 1, so cell [1][2] holds "13"
        // and [2][1] holds "22". Swapped indexes would show.
        TableFields full;
        for (int r = 0; r < 4; ++r) {
            full.rows[r] = true;
            full.columns[r] = true;
            for (int c = 0; c < 4; ++c)
                full.cells[r][c].text = QString::number(r) + QString::number(c + 1);
        }
        // The expected rows are built by a loop of their own. Row 0 gives " <th>01</th>" and so
        // on, row 1 " <td>11</td>".
        QString rows;
        for (int r = 0; r < 4; ++r) {
            const QString tag = r == 0 ? "th" : "td";
            rows += "<TR>";
            for (int c = 1; c <= 4; ++c)
                rows += QString(" <%1>%2%3</%1>").arg(tag).arg(r).arg(c);
            rows += "</TR>\r\n";
        }
        QTest::newRow("the whole grid")
            << full << "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n" + rows + "\r\n</TABLE>";
    }

    void tables()
    {
        QFETCH(TableFields, fields);
        QFETCH(QString, expected);
        const Markup markup = buildTableMarkup(fields);
        QCOMPARE(markup.opening, expected);
        QCOMPARE(markup.closing, QString());
    }
};

QTEST_APPLESS_MAIN(TestTableMarkup)
#include "test_tablemarkup.moc"
