/*
 * Checks the text helpers that write a field as content or as an attribute value, and the Markup
 * type that carries the result. One group of helpers writes nothing at all for an empty field, the
 * other always writes a value. The attribute cases run each value through the quoted and the
 * unquoted form side by side, so their differences can be read off one row.
 */
#include "wizards/builders/MarkupText.h"

#include <QTest>

class TestMarkupText : public QObject {
    Q_OBJECT

private slots:
    void ifFilledWritesOnlyAFilledField_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a blank is content") << " " << "<B> </B>";
        // Text between tags is passed on untouched; replacing quotes is left to the attribute
        // helpers.
        QTest::newRow("text as typed") << "a\"b &amp;" << "<B>a\"b &amp;</B>";
    }

    void ifFilledWritesOnlyAFilledField()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(ifFilled("<B>", value, "</B>"), expected);
    }

    void attributeValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quotedValue");   // quotedIfFilled(" ID=", value, "  ")
        QTest::addColumn<QString>("unquotedValue"); // unquotedIfFilled(" ID=", value)
        // An empty value drops the name and the trailing blanks too, not just the value.
        QTest::newRow("empty: nothing") << "" << "" << "";
        QTest::newRow("plain") << "top" << " ID=\"top\"  " << " ID=top";
        QTest::newRow("a blank is content") << " " << " ID=\" \"  " << " ID=\" \"";
        // The unquoted form falls back to the quoted one when the value needs it, with the same
        // replacement of inner quotes.
        QTest::newRow("quotes") << "a \"b\"" << " ID=\"a &quot;b&quot;\"  "
                                << " ID=\"a &quot;b&quot;\"";
        // Ampersands are left alone, so a reference the user typed is not escaped a second time.
        // They do not force quotes either.
        QTest::newRow("references and '&' stay as typed")
            << "&amp;&quot;&" << " ID=\"&amp;&quot;&\"  " << " ID=&amp;&quot;&";
        // From here to the tab, one character is enough to force quotes, since none of them may
        // stand in a bare value.
        QTest::newRow("apostrophe") << "it's" << " ID=\"it's\"  " << " ID=\"it's\"";
        QTest::newRow("greater than") << "2>" << " ID=\"2>\"  " << " ID=\"2>\"";
        QTest::newRow("less than") << "<" << " ID=\"<\"  " << " ID=\"<\"";
        QTest::newRow("equals") << "a=b" << " ID=\"a=b\"  " << " ID=\"a=b\"";
        QTest::newRow("grave accent") << "`" << " ID=\"`\"  " << " ID=\"`\"";
        QTest::newRow("line break") << "a\r\nb" << " ID=\"a\r\nb\"  " << " ID=\"a\r\nb\"";
        QTest::newRow("tab") << "\t" << " ID=\"\t\"  " << " ID=\"\t\"";
        QTest::newRow("sign, percent, hash, slash need no quotes")
            << "-1%#/" << " ID=\"-1%#/\"  " << " ID=-1%#/";
    }

    void attributeValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, quotedValue);
        QFETCH(QString, unquotedValue);
        // The third argument goes behind the value, so " ID=" with "top" ends in two blanks; the
        // unquoted form takes no such text.
        QCOMPARE(quotedIfFilled(" ID=", value, "  "), quotedValue);
        QCOMPARE(unquotedIfFilled(" ID=", value), unquotedValue);
    }

    void alwaysWrittenValues()
    {
        // Unlike the IfFilled helpers, these write an empty pair of quotes for an empty value, for
        // attributes that must appear regardless.
        QCOMPARE(quoted(QString()), QString("\"\""));
        QCOMPARE(quoted("a\"b"), QString("\"a&quot;b\""));
        QCOMPARE(unquoted(QString()), QString("\"\"")); // never a bare '='
        QCOMPARE(unquoted("10"), QString("10"));
    }

    void markupShapes()
    {
        QVERIFY(Markup().isEmpty());
        QVERIFY(!Markup::before("x").isEmpty());
        // Replacing with nothing still changes the document, so it must not be taken for markup
        // with no effect.
        QVERIFY(!Markup::replacingSelection(QString()).isEmpty()); // drops the selection
        QCOMPARE(Markup::after("</A>"), Markup::around(QString(), "</A>"));
        // Both carry the text "t", so equality has to look at the way of insertion as well as at
        // the text.
        QVERIFY(!(Markup::replacingSelection("t") == Markup::before("t")));
        QCOMPARE(CRLF, QString("\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestMarkupText)
#include "test_markuptext.moc"
