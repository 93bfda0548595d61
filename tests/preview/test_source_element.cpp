#include "preview/SourceElement.h"
#include "support/TestMain.h"

// The element at the caret, named as the page's getElementsByTagName
// would find it. The caret is where "|" stands in each text.
class TestSourceElement : public QObject {
    Q_OBJECT

private slots:
    void elementAtCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name"); // empty: no element
        QTest::addColumn<int>("ordinal");

        QTest::newRow("inside the text of the second cell")
            << "<table><tr><td>a</td><TD>b|</td></tr></table>" << "td" << 1;
        QTest::newRow("after a closed cell, in its row") << "<tr><td>a</td>|<td>b</td>" << "tr" << 0;
        QTest::newRow("inside a start tag") << "<p>x</p><p cl|ass=a>y" << "p" << 1;
        QTest::newRow("inside a void element's tag") << "<p><img src=a><img s|rc=b>" << "img" << 1;
        QTest::newRow("after a void element") << "<p><br><br>|" << "p" << 0;
        QTest::newRow("a quoted > in a value") << "<p><a title=\"x > y\" href=a>li|nk" << "a" << 0;
        QTest::newRow("a quoted > after = and spaces") << "<p><a title = 'x>y'>li|nk" << "a" << 0;
        QTest::newRow("tags in a comment do not count") << "<p>a<!-- <p> <b> -->b<p>|" << "p" << 1;
        QTest::newRow("tags in a script do not count")
            << "<script>var s = '<p>';</script><p>|" << "p" << 0;
        QTest::newRow("caret in a script's text") << "<p><script>x = '<b>|'</script>" << "script" << 0;
        QTest::newRow("an end tag closes what opened inside it")
            << "<div><span><b>x</div>|<div>" << "" << 0;
        QTest::newRow("an unmatched end tag changes nothing") << "<div>a</span>|" << "div" << 0;
        QTest::newRow("names in any case") << "<P>a<p>b<Li>|" << "li" << 0;
        QTest::newRow("declaration and text before everything") << "<!DOCTYPE html>te|xt" << "" << 0;
        QTest::newRow("a lone <") << "<p>1 < 2 <b>|" << "b" << 0;
        QTest::newRow("caret at the very start") << "|<p>" << "" << 0;
    }

    void elementAtCaret()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, ordinal);
        const int caret = int(text.indexOf(QLatin1Char('|')));
        text.remove(caret, 1);
        const std::optional<SourceElement> element = ::elementAtCaret(text, caret);
        if (name.isEmpty()) {
            QVERIFY(!element);
            return;
        }
        QVERIFY(element);
        QCOMPARE(element->name, name);
        QCOMPARE(element->ordinal, ordinal);
    }
};

TAVELO_TEST_MAIN(TestSourceElement)
#include "test_source_element.moc"
