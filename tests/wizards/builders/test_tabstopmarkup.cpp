/*
 * Checks the two kinds of TAB markup: the set of tab stops, one tag per ticked row, and the single
 * tag that moves to a named stop. Both write everything into the opening half, and both hand their
 * fields to verifyRoundTrip after the text has been compared.
 */
#include "wizards/builders/TabStopMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(TabSetFields)

namespace {
// As designed: rows 1 and 2 ticked, tab-1 .. tab-5 at 10 .. 50.
TabSetFields designed()
{
    TabSetFields f;
    for (int i = 0; i < kTabSetRows; ++i) {
        // The braces give tick, name and indent in that order: i = 2 makes an unticked row with
        // "tab-3" and "30".
        f.rows[size_t(i)] = {i < 2, QStringLiteral("tab-%1").arg(i + 1), QString::number((i + 1) * 10)};
    }
    return f;
}
} // namespace

class TestTabStopMarkup : public QObject {
    Q_OBJECT

private slots:
    void tabSet_data()
    {
        QTest::addColumn<TabSetFields>("fields");
        QTest::addColumn<QString>("opening");
        QTest::newRow("as designed")
            << designed() << "\r\n<TAB INDENT=10 ID=\"tab-1\">\r\n<TAB INDENT=20 ID=\"tab-2\">\r\n";

        // Names and indents are still filled in, so this shows that the tick alone decides whether
        // a row is written.
        TabSetFields none = designed();
        none.rows[0].ticked = none.rows[1].ticked = false;
        QTest::newRow("no row ticked: the line break alone") << none << "\r\n";

        // Rows 1 and 5 remain. The output closes the gap but keeps each row's own name and indent.
        TabSetFields gaps = designed();
        gaps.rows[1].ticked = false;
        gaps.rows[4].ticked = true;
        QTest::newRow("unticked rows are skipped")
            << gaps << "\r\n<TAB INDENT=10 ID=\"tab-1\">\r\n<TAB INDENT=50 ID=\"tab-5\">\r\n";

        TabSetFields noIndent = designed();
        noIndent.rows[0].indent.clear();
        QTest::newRow("empty indent: no INDENT")
            << noIndent << "\r\n<TAB ID=\"tab-1\">\r\n<TAB INDENT=20 ID=\"tab-2\">\r\n";

        // An empty name is still written, as ID="", whereas an empty indent drops its attribute.
        // The indent 2.5 passes through as typed.
        TabSetFields typed = designed();
        typed.rows[0].name.clear();
        typed.rows[1].indent = "2.5";
        QTest::newRow("values unchanged")
            << typed << "\r\n<TAB INDENT=10 ID=\"\">\r\n<TAB INDENT=2.5 ID=\"tab-2\">\r\n";
    }

    void tabSet()
    {
        QFETCH(TabSetFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildTabSetMarkup(fields);
        QCOMPARE(markup.opening, opening); // in front of the selected text
        QCOMPARE(markup.closing, QString());
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "tab");
    }

    void tabTo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("align");
        QTest::addColumn<QString>("opening");
        QTest::newRow("as designed") << "tab-1" << "" << "<TAB TO=\"tab-1\">";
        // The align attribute is written only when it has a value, and in quotes, unlike INDENT.
        QTest::newRow("char") << "tab-1" << "char" << "<TAB TO=\"tab-1\" align=\"char\">";
        QTest::newRow("center") << "t2" << "center" << "<TAB TO=\"t2\" align=\"center\">";
        QTest::newRow("name emptied") << "" << "" << "<TAB TO=\"\">";
    }

    void tabTo()
    {
        QFETCH(QString, name);
        QFETCH(QString, align);
        QFETCH(QString, opening);
        const Markup markup = buildTabToMarkup({name, align});
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString());
        // The name a new TabToFields starts with. It does not depend on the row.
        QCOMPARE(TabToFields().name, QString("tab-1"));
        verifyRoundTrip(TabToFields{name, align}, "tab");
    }
};

QTEST_APPLESS_MAIN(TestTabStopMarkup)
#include "test_tabstopmarkup.moc"
