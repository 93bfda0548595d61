/*
 * Checks what the heading and base font builders write for given dialog fields, and which typed
 * heading levels are accepted. Each slot ending in _data fills a table, and Qt Test then runs the
 * slot of the same name once for each row, fetching the columns by name. The heading rows start
 * from one designed state in which the cases tick or alter single rows. Headings are expected in
 * the closing part of the markup, the base font tag in the opening part.
 */
#include "wizards/builders/HeadingAndBaseFontMarkup.h"

#include "RoundTrip.h"

#include <QTest>

// Makes the struct known to Qt's meta type system, through which addColumn() and QFETCH handle the
// type of a column.
Q_DECLARE_METATYPE(HeadingsFields)

namespace {
// Rows as designed: levels "1" to "6", nothing ticked, no text.
HeadingsFields designed()
{
    // Levels are text, not numbers, because the user can type over them: rows[0] holds "1" and
    // rows[5] holds "6".
    HeadingsFields f;
    for (int i = 0; i < kHeadingRows; ++i)
        f.rows[size_t(i)].level = QString::number(i + 1);
    return f;
}

HeadingsFields ticking(std::initializer_list<std::pair<int, const char *>> rows)
{
    // Rows are given from 1, so {3, "Three"} fills rows[2]. Nothing checks the number, so callers
    // must stay within 1 to 6.
    HeadingsFields f = designed();
    for (const auto &[row, text] : rows) {
        f.rows[size_t(row - 1)].ticked = true;
        f.rows[size_t(row - 1)].text = QString::fromUtf8(text);
    }
    return f;
}
} // namespace

class TestHeadingAndBaseFontMarkup : public QObject {
    Q_OBJECT

private slots:
    void headings_data()
    {
        QTest::addColumn<HeadingsFields>("fields");
        QTest::addColumn<QString>("closing");
        // A line break stands in front of each heading; one after the last heading is expected
        // just where row 6 is ticked, as the next two cases show.
        QTest::newRow("rows 1 and 3") << ticking({{1, "One"}, {3, "Three"}})
                                      << "\r\n<H1>One</H1>\r\n<H3>Three</H3>";
        QTest::newRow("only row 6") << ticking({{6, "Six"}}) << "\r\n<H6>Six</H6>\r\n";
        QTest::newRow("every row")
            << ticking({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}})
            << "\r\n<H1>a</H1>\r\n<H2>b</H2>\r\n<H3>c</H3>\r\n<H4>d</H4>\r\n<H5>e</H5>\r\n<H6>f</H6>\r\n";
        QTest::newRow("empty text: tags only") << ticking({{2, ""}}) << "\r\n<H2></H2>";

        // The tag follows the level typed in the row, not the row's position: rows[0] with level
        // "4" gives an H4.
        HeadingsFields levelled = ticking({{1, "Deep"}});
        levelled.rows[0].level = "4";
        QTest::newRow("row 1 at level 4") << levelled << "\r\n<H4>Deep</H4>";

        HeadingsFields unticked = designed();
        unticked.rows[1].text = "typed but not ticked";
        QTest::newRow("no row ticked: nothing") << unticked << "";

        // Heading text is content, not an attribute value, so quotes, angle brackets and outer
        // blanks come through without any escaping.
        QTest::newRow("text unchanged") << ticking({{5, " <b>\"x\" "}}) << "\r\n<H5> <b>\"x\" </H5>";
    }

    void headings()
    {
        QFETCH(HeadingsFields, fields);
        QFETCH(QString, closing);
        const Markup markup = buildHeadingsMarkup(fields);
        QCOMPARE(markup.opening, QString()); // after the selected text
        QCOMPARE(markup.closing, closing);
        // With no row ticked the whole markup must count as empty, not just have an empty closing
        // part.
        QCOMPARE(markup.isEmpty(), closing.isEmpty());
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
    }

    void acceptedLevel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // null: set back to the row number
        for (int level = 1; level <= 6; ++level)
            QTest::addRow("%d", level) << QString::number(level) << QString::number(level);
        QTest::newRow("blanks around") << " 3 " << "3";
        QTest::newRow("leading blank") << " 3" << "3";
        QTest::newRow("a tab") << "\t2" << "2";
        // The result is the number written afresh, not the trimmed text: "03" comes back as "3".
        QTest::newRow("leading zero") << "03" << "3";
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blank only") << " " << QString();
        QTest::newRow("0") << "0" << QString();
        QTest::newRow("7") << "7" << QString();
        // Starts with an acceptable digit, so looking at the first character alone would not be
        // enough.
        QTest::newRow("16") << "16" << QString();
        QTest::newRow("trailing letters") << "2a" << QString();
        QTest::newRow("fraction") << "1.5" << QString();
        // QString::toInt() would read this as 3, so a successful conversion does not make a level
        // acceptable.
        QTest::newRow("sign") << "+3" << QString();
        QTest::newRow("negative") << "-1" << QString();
        QTest::newRow("inner blank") << "1 2" << QString();
        QTest::newRow("letters") << "H1" << QString();
        // Twenty digits do not fit in 64 bits; the value must be refused, not wrapped into the
        // range.
        QTest::newRow("huge") << "99999999999999999999" << QString();
        // QChar::isDigit() is true for this character, so a check resting on it alone would let it
        // through.
        QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa3") << QString(); // Arabic-Indic 3
    }

    void acceptedLevel()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        const std::optional<QString> level = acceptedHeadingLevel(typed);
        // isNull() and not isEmpty(), because a null string is the table's mark for a refused
        // level. QCOMPARE leaves the slot on a mismatch.
        QCOMPARE(level.has_value(), !kept.isNull());
        if (level)
            QCOMPARE(*level, kept);
    }

    void baseFont_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("opening");
        QTest::newRow("as designed") << "4" << "<BASEFONT SIZE=4>";
        // Unlike a heading level, the size is not held to a range.
        QTest::newRow("out of range, as typed") << "9" << "<BASEFONT SIZE=9>";
        QTest::newRow("a blank is content, between quotes") << " " << "<BASEFONT SIZE=\" \">";
        QTest::newRow("a quote, between quotes") << "4\"" << "<BASEFONT SIZE=\"4&quot;\">";
        QTest::newRow("a sign needs no quotes") << "+1" << "<BASEFONT SIZE=+1>";
        QTest::newRow("empty: nothing") << "" << "";
    }

    void baseFont()
    {
        QFETCH(QString, size);
        QFETCH(QString, opening);
        const Markup markup = buildBaseFontMarkup({size});
        QCOMPARE(markup.opening, opening); // in front of the selected text
        QCOMPARE(markup.closing, QString());
        QCOMPARE(markup.isEmpty(), opening.isEmpty());
        // The default size does not depend on the row; it is checked here next to the builder that
        // uses it.
        QCOMPARE(BaseFontFields().size, QString("4"));
        verifyRoundTrip(BaseFontFields{size}, "basefont");
    }
};

// Supplies a main() without an application object, so the tests must not rely on an event loop or
// widgets. The moc file is included because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestHeadingAndBaseFontMarkup)
#include "test_headingandbasefontmarkup.moc"
