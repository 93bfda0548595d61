/*
 * Checks the FONT tag built from a size, a size mode, a colour and a face. Each row gives the four
 * texts and the start tag expected from them, and the end tag is the same throughout. The slot
 * compares the built text first and then sends the same fields through verifyRoundTrip.
 */
#include "wizards/builders/FontMarkup.h"

#include "RoundTrip.h"

#include <QTest>

class TestFontMarkup : public QObject {
    Q_OBJECT

private slots:
    void fontTags_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("opening");

        // The worked example, with the sign of a relative size inside the
        // quotes where browsers read it.
        QTest::newRow("size 2 REL+, red, Arial")
            << "2" << "REL+" << "FF0000" << "Arial"
            << "<FONT SIZE=\"+2\" COLOR=\"#FF0000\" FACE=\"Arial\">";
        QTest::newRow("nothing filled") << "" << "" << "" << "" << "<FONT>";
        QTest::newRow("REL-") << "1" << "REL-" << "" << "" << "<FONT SIZE=\"-1\">";
        QTest::newRow("ABS") << "5" << "ABS" << "" << "" << "<FONT SIZE=\"5\">";
        QTest::newRow("no mode chosen is absolute") << "3" << "" << "" << "" << "<FONT SIZE=\"3\">";
        QTest::newRow("a mode without a size writes no size")
            << "" << "REL+" << "" << "" << "<FONT>";
        // Only an empty size is left out. A blank counts as text, so the sign of the mode is put
        // in front of it.
        QTest::newRow("a blank size is content") << " " << "REL-" << "" << "" << "<FONT SIZE=\"- \">";
        QTest::newRow("colour alone") << "" << "" << "000000" << "" << "<FONT COLOR=\"#000000\">";
        QTest::newRow("face alone") << "" << "" << "" << "Times New Roman"
                                    << "<FONT FACE=\"Times New Roman\">";
        // ABS adds no sign but keeps a typed one, so "+1" with ABS gives the same size text as "1"
        // with REL+.
        QTest::newRow("size, colour, face in that order")
            << "+1" << "ABS" << "0000FF" << "Courier New"
            << "<FONT SIZE=\"+1\" COLOR=\"#0000FF\" FACE=\"Courier New\">";
        // The '#' is added to the colour even when the text is no hex number, and only quotes are
        // escaped.
        QTest::newRow("a quote as &quot;, the rest unchanged")
            << "2\"<" << "" << "\"" << "a>b" << "<FONT SIZE=\"2&quot;<\" COLOR=\"#&quot;\" FACE=\"a>b\">";
    }

    void fontTags()
    {
        QFETCH(QString, size);
        QFETCH(QString, mode);
        QFETCH(QString, color);
        QFETCH(QString, face);
        QFETCH(QString, opening);
        const Markup markup = buildFontMarkup({size, mode, color, face});
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString("</FONT>"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        // The round trip compares tag text, not fields. Different fields can write the same tag,
        // as "3" does with ABS or with no mode, and reading back need not tell them apart.
        verifyRoundTrip(FontFields{size, mode, color, face}, "font");
    }
};

QTEST_APPLESS_MAIN(TestFontMarkup)
#include "test_fontmarkup.moc"
