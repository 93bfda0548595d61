/*
 * Checks the text that the anchor, RANGE and script block builders produce for given wizard
 * fields. Qt Test calls each _data slot to fill a table, then runs the slot of the same name once
 * per row, where QFETCH takes the columns by name. Anchors alone also go through verifyRoundTrip,
 * so their start tag has to survive being read and rewritten. The script block test joins opening,
 * selection and closing itself and compares the whole text.
 */
#include "wizards/builders/AnchorRangeScriptMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(RangeFields)

class TestAnchorRangeScriptMarkup : public QObject {
    Q_OBJECT

private slots:
    void anchor_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::newRow("empty name") << "" << "<A name=\"\">";
        QTest::newRow("a name") << "top" << "<A name=\"top\">";
        // Only the quotes are escaped. The ampersand stays as typed, so an entity in the name is
        // not escaped a second time.
        QTest::newRow("a quote as &quot;") << "a \"b\" &amp;" << "<A name=\"a &quot;b&quot; &amp;\">";
    }

    void anchor()
    {
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QCOMPARE(buildAnchorMarkup({name}), Markup::around(opening, "</A>"));
        verifyRoundTrip(AnchorFields{name}, "a");
    }

    void range_data()
    {
        QTest::addColumn<RangeFields>("fields");
        QTest::addColumn<QString>("opening");
        QTest::newRow("all empty") << RangeFields{} << "<RANGE>";
        // The initialisers run id, class, from, to, which is also the order of the attributes in
        // the tag. An empty string leaves its attribute out.
        QTest::newRow("only from and to") << RangeFields{"", "", "a", "b"}
                                          << "<RANGE FROM=\"a\" TO=\"b\">";
        QTest::newRow("only an id") << RangeFields{"r1", "", "", ""} << "<RANGE ID=\"r1\">";
        QTest::newRow("all four, in order") << RangeFields{"i", "c", "f", "t"}
                                            << "<RANGE ID=\"i\" CLASS=\"c\" FROM=\"f\" TO=\"t\">";
        QTest::newRow("a blank is content") << RangeFields{"", " ", "", ""} << "<RANGE CLASS=\" \">";
    }

    void range()
    {
        QFETCH(RangeFields, fields);
        QFETCH(QString, opening);
        QCOMPARE(buildRangeMarkup(fields), Markup::before(opening)); // no end tag
    }

    void scriptBlock_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("JavaScript, nothing selected")
            << "JavaScript" << ""
            << "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--Hide from older Browsers\r\n\r\n\r\n\r\n"
               "--></SCRIPT>";
        QTest::newRow("no language")
            << "" << ""
            << "<SCRIPT LANGUAGE=\"\">\r\n<!--Hide from older Browsers\r\n\r\n\r\n\r\n--></SCRIPT>";
        // The selected statements go inside the comment, not after "-->".
        QTest::newRow("a selection goes inside the comment")
            << "VBScript" << "x=1"
            << "<SCRIPT LANGUAGE=\"VBScript\">\r\n<!--Hide from older Browsers\r\n\r\nx=1\r\n\r\n"
               "--></SCRIPT>";
    }

    void scriptBlock()
    {
        QFETCH(QString, language);
        QFETCH(QString, selection);
        QFETCH(QString, inserted);
        const Markup markup = buildScriptBlockMarkup({language});
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        // Joined in this order, the selection lands between the two line breaks that end the
        // opening and the two that start the closing.
        const QString result = markup.opening + selection + markup.closing;
        QCOMPARE(result, inserted);
        // One break follows the start tag and four follow the comment's first line. A selection
        // could bring breaks of its own, so they are counted only without one.
        if (selection.isEmpty())
            QCOMPARE(result.count("\r\n"), 5); // six lines
    }
};

QTEST_APPLESS_MAIN(TestAnchorRangeScriptMarkup)
#include "test_anchorrangescriptmarkup.moc"
