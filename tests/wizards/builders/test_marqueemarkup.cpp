/*
 * Checks the MARQUEE element the builder makes, from the dialog's opening state to every attribute
 * filled in. The scrolling text belongs to the opening part, directly behind the tag, and the
 * closing part holds just the end tag. Two fields have non-empty defaults, the loop count and the
 * text, so they show up in cases that do not mention them.
 */
#include "wizards/builders/MarqueeMarkup.h"

#include "RoundTrip.h"

#include <QTest>

namespace {
// The dialog as it opens.
MarqueeFields untouched()
{
    // The defaults of the struct are the opening state: loop "-1" and the text "Scrolling text".
    return MarqueeFields();
}
} // namespace

class TestMarqueeMarkup : public QObject {
    Q_OBJECT

private slots:
    void theDialogUntouched()
    {
        const Markup markup = buildMarqueeMarkup(untouched());
        // Joined, the two parts give the complete element, with the default text between the tags.
        QCOMPARE(markup.opening + markup.closing,
                 QString("<MARQUEE LOOP=\"-1\" >Scrolling text</MARQUEE>"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(untouched(), "marquee");
    }

    void everySourceEmpty()
    {
        // Default fields are not empty here, so the loop and the text have to be cleared by hand.
        // The blank before the closing bracket is there even without attributes.
        MarqueeFields f;
        f.text.clear();
        f.loop.clear();
        const Markup markup = buildMarqueeMarkup(f);
        QCOMPARE(markup.opening, QString("<MARQUEE >"));
        QCOMPARE(markup.closing, QString("</MARQUEE>"));
        verifyRoundTrip(MarqueeFields(), "marquee");
    }

    // Every attribute at once comes out in alphabetical order, whatever
    // text box it comes from, each followed by one blank.
    void attributesInAlphabeticalOrder()
    {
        // Each field gets a different value, so two swapped attributes would show. The numbers
        // come out as 2, 3, 4, 5, 8, 6, 7, because SCROLLDELAY sorts before VSPACE.
        MarqueeFields f;
        f.text = QStringLiteral("News");
        f.align = QStringLiteral("top");
        f.behavior = QStringLiteral("slide");
        f.bgColor = QStringLiteral("Aqua");
        f.direction = QStringLiteral("right");
        f.height = QStringLiteral("2");   // Text2
        f.hspace = QStringLiteral("3");   // Text3
        f.loop = QStringLiteral("4");     // Text4
        f.scrollAmount = QStringLiteral("5"); // Text5
        f.scrollDelay = QStringLiteral("8");  // Text8
        f.vspace = QStringLiteral("6");   // Text6
        f.width = QStringLiteral("7");    // Text7
        QCOMPARE(buildMarqueeMarkup(f).opening,
                 QString("<MARQUEE ALIGN=\"top\" BEHAVIOR=\"slide\" BGCOLOR=\"Aqua\" "
                         "DIRECTION=\"right\" HEIGHT=\"2\" HSPACE=\"3\" LOOP=\"4\" "
                         "SCROLLAMOUNT=\"5\" SCROLLDELAY=\"8\" VSPACE=\"6\" WIDTH=\"7\" >News"));
        verifyRoundTrip(f, "marquee");
    }

    // The first column names the field to change. The test slot knows loop, text, direction and
    // width; a row for another field needs a branch there, or it would run with the defaults.
    void edgeCases_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("opening");
        QTest::newRow("loop emptied") << "loop" << "" << "<MARQUEE >Scrolling text";
        QTest::newRow("text emptied") << "text" << "" << "<MARQUEE LOOP=\"-1\" >";
        QTest::newRow("a blank loop is content") << "loop" << " " << "<MARQUEE LOOP=\" \" >Scrolling text";
        // DIRECTION sorts in front of the default LOOP, while WIDTH in the next row lands behind
        // it.
        QTest::newRow("one list value") << "direction" << "left"
                                        << "<MARQUEE DIRECTION=\"left\" LOOP=\"-1\" >Scrolling text";
        QTest::newRow("a quote as &quot;, the rest unchanged")
            << "width" << "5\"<>&amp;" << "<MARQUEE LOOP=\"-1\" WIDTH=\"5&quot;<>&amp;\" >Scrolling text";
    }

    void edgeCases()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, opening);
        // Begins afresh for each row, so one field differs from the defaults and nothing carries
        // over.
        MarqueeFields f = untouched();
        if (field == QLatin1String("loop"))
            f.loop = value;
        else if (field == QLatin1String("text"))
            f.text = value;
        else if (field == QLatin1String("direction"))
            f.direction = value;
        else if (field == QLatin1String("width"))
            f.width = value;
        // The closing part is not compared here; the two tests at the top cover it.
        QCOMPARE(buildMarqueeMarkup(f).opening, opening);
        verifyRoundTrip(f, "marquee");
    }
};

QTEST_APPLESS_MAIN(TestMarqueeMarkup)
#include "test_marqueemarkup.moc"
