/*
 * Checks how elementAtCaret finds the innermost open element from plain source text and a caret
 * position. Each row carries its own expected position as a mark in the text; the test takes out
 * both marks, calls the function on what is left, and compares the name and the offset just after
 * it. A row with an empty name expects no element at all.
 */
#include "preview/SourceElement.h"
#include "support/TestMain.h"

// The element at the caret, named by its start tag. The caret is where "|"
// stands in each text, the '<' of the element's start tag where "^" does.
class TestSourceElement : public QObject {
    Q_OBJECT

private slots:
    void elementAtCaret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name"); // empty: no element

        QTest::newRow("inside the text of the second cell")
            << "<table><tr><td>a</td>^<TD>b|</td></tr></table>" << "td";
        QTest::newRow("after a closed cell, in its row") << "^<tr><td>a</td>|<td>b</td>" << "tr";
        QTest::newRow("inside a start tag") << "<p>x</p>^<p cl|ass=a>y" << "p";
        QTest::newRow("inside a void element's tag") << "<p><img src=a>^<img s|rc=b>" << "img";
        QTest::newRow("after a void element") << "^<p><br><br>|" << "p";
        QTest::newRow("a quoted > in a value") << "<p>^<a title=\"x > y\" href=a>li|nk" << "a";
        QTest::newRow("a quoted > after = and spaces") << "<p>^<a title = 'x>y'>li|nk" << "a";
        QTest::newRow("tags in a comment do not count") << "<p>a<!-- <p> <b> -->b^<p>|" << "p";
        QTest::newRow("tags in a script do not count")
            << "<script>var s = '<p>';</script>^<p>|" << "p";
        QTest::newRow("caret in a script's text") << "<p>^<script>x = '<b>|'</script>" << "script";
        // The </div> ends b and span along with div, so nothing is open at the caret.
        QTest::newRow("an end tag closes what opened inside it")
            << "<div><span><b>x</div>|<div>" << "";
        QTest::newRow("an unmatched end tag changes nothing") << "^<div>a</span>|" << "div";
        QTest::newRow("names in any case") << "<P>a<p>b^<Li>|" << "li";
        QTest::newRow("a name ended by '/'") << "<p>^<br/|>" << "br";
        QTest::newRow("declaration and text before everything") << "<!DOCTYPE html>te|xt" << "";
        QTest::newRow("a lone <") << "<p>1 < 2 ^<b>|" << "b";
        QTest::newRow("caret at the very start") << "|<p>" << "";
    }

    void elementAtCaret()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        // The '^' has to go first: it stands before the '|', so the caret found afterwards already
        // fits the cleaned text.
        const int tag = int(text.indexOf(QLatin1Char('^')));
        if (tag >= 0)
            text.remove(tag, 1);
        const int caret = int(text.indexOf(QLatin1Char('|')));
        text.remove(caret, 1);
        // The leading :: is needed because this slot has the same name and hides the free
        // function.
        const std::optional<SourceElement> element = ::elementAtCaret(text, caret);
        if (name.isEmpty()) {
            QVERIFY(!element);
            return;
        }
        QVERIFY(element);
        // For "inside a start tag" the '<' is at 8 and the name is "p", so nameEnd is 8 + 1 + 1 =
        // 10.
        QCOMPARE(element->name, name);
        // Just after the name in that tag, where an attribute can go.
        QCOMPARE(element->nameEnd, tag + 1 + int(name.size()));
    }
};

TAVELO_TEST_MAIN(TestSourceElement)
#include "test_source_element.moc"
