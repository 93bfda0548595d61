/*
 * Pins the exact text built from the dynamic image and figure fields. Each data slot fills a
 * table, and the slot of the same name without "_data" runs once per row: it builds the markup,
 * checks which half of it holds the text, and hands the fields to verifyRoundTrip with the
 * element's name. A dynamic image goes into the closing half and a figure into the opening half,
 * so each test also checks that the other half is empty. One dynamic image row cannot be read back
 * as such and takes a path of its own.
 */
#include "wizards/builders/DynamicImageMarkup.h"
#include "wizards/builders/FigureMarkup.h"

#include "RoundTrip.h"

#include "RoundTrip.h"

#include <QTest>

// Lets the struct travel through the QVariant behind addColumn and QFETCH.
Q_DECLARE_METATYPE(DynamicImageFields)
Q_DECLARE_METATYPE(FigureFields)

namespace {
// The dynamic image dialog as it opens: the loop box holds -1.
DynamicImageFields atStart()
{
    return DynamicImageFields();
}

// The -1 of a fresh DynamicImageFields is written as loop="-1", so the box has to be cleared to
// get a tag without LOOP.
DynamicImageFields loopEmptied()
{
    DynamicImageFields f;
    f.loop.clear();
    return f;
}
} // namespace

class TestPictureMarkup : public QObject {
    Q_OBJECT

private slots:
    void dynamicImage_data()
    {
        QTest::addColumn<DynamicImageFields>("fields");
        QTest::addColumn<QString>("text");
        // Whether the tag is read back as a dynamic image (see dynamicImage).
        QTest::addColumn<bool>("readsBack");

        DynamicImageFields example = atStart();
        example.clip = "av/intro.avi";
        example.start = "fileopen";
        example.controls = true;
        QTest::newRow("worked example")
            << example
            << "\r\n<IMG dynsrc=\"av/intro.avi\" start=\"fileopen\" loop=\"-1\" controls>\r\n" << true;
        // The loop attribute alone is enough for the tag to be read back as a dynamic image.
        QTest::newRow("untouched") << atStart() << "\r\n<IMG loop=\"-1\">\r\n" << true;
        QTest::newRow("loop emptied") << loopEmptied() << "\r\n<IMG>\r\n" << false;

        // The fields are set in the order the attributes are expected in: src, alt, dynsrc, start,
        // loop, loopdelay, controls.
        DynamicImageFields all = atStart();
        all.still = "s.gif";
        all.alt = "a";
        all.clip = "c.avi";
        all.start = "fileopen,mouseover";
        all.loop = "2";
        all.loopDelay = "250";
        all.controls = true;
        QTest::newRow("every attribute, in order")
            << all
            << "\r\n<IMG src=\"s.gif\" alt=\"a\" dynsrc=\"c.avi\" start=\"fileopen,mouseover\" "
               "loop=\"2\" loopdelay=\"250\" controls>\r\n" << true;

        // A raw '"' inside the value would end the attribute early, so the expected text has it
        // escaped.
        DynamicImageFields typed = loopEmptied();
        typed.start = "on \"click\"";
        QTest::newRow("a typed start text, its quotes as &quot;")
            << typed << "\r\n<IMG start=\"on &quot;click&quot;\">\r\n" << true;
    }

    void dynamicImage()
    {
        QFETCH(DynamicImageFields, fields);
        QFETCH(QString, text);
        QFETCH(bool, readsBack);
        const Markup markup = buildDynamicImageMarkup(fields);
        QCOMPARE(markup.opening, QString()); // after the selection
        QCOMPARE(markup.closing, text);
        // The early return matters: the bare <IMG> that falls through is read as ImageFields, so
        // comparing it with the dynamic image fields could not succeed.
        if (readsBack) {
            verifyRoundTrip(fields, "img");
            return;
        }
        // An IMG with no clip attribute at all is the image wizard's.
        const std::optional<StartTag> read = readStartTag(text, 2);
        // Reading began at offset 2 because the text opens with CR LF, which puts '<' at index 2.
        QVERIFY(read);
        const std::optional<TagReading> reading = readTagFields(*read);
        QVERIFY(reading);
        QVERIFY(std::holds_alternative<ImageFields>(reading->fields));
    }

    void figure_data()
    {
        QTest::addColumn<FigureFields>("fields");
        QTest::addColumn<QString>("text");

        FigureFields example;
        example.source = "pics/map.gif";
        example.caption = "Our town";
        example.credit = "Photo by us";
        QTest::newRow("worked example")
            << example
            << "<FIG src=\"pics/map.gif\">\r\n"
               "     <CAPTION>Our town</CAPTION>\r\n"
               "     <CREDIT>Photo by us</CREDIT>\r\n"
               "</FIG>";
        QTest::newRow("untouched") << FigureFields() << "<FIG>\r\n</FIG>";

        // Width is set first here, yet height is expected first: the order of output is fixed by
        // the builder. Both numbers are written without quotes.
        FigureFields sized;
        sized.width = "200";
        sized.height = "100";
        QTest::newRow("height before width") << sized << "<FIG height=100 width=200>\r\n</FIG>";

        FigureFields mapped;
        mapped.noWrap = true;
        mapped.imageMap = "maps/town.map";
        QTest::newRow("NOFLOW before IMAGEMAP")
            << mapped << "<FIG NOFLOW IMAGEMAP=\"maps/town.map\">\r\n</FIG>";

        FigureFields all;
        all.source = "s.gif";
        all.height = "1";
        all.width = "2";
        all.align = "center";
        all.units = "en";
        all.className = "c";
        all.id = "i";
        all.noWrap = true;
        all.imageMap = "m.map";
        all.caption = "cap";
        // The line break inside the description must come out unchanged between <p> and </p>,
        // without the five blanks that indent the lines around it.
        all.description = "one\r\ntwo";
        all.credit = "cr";
        QTest::newRow("every field, in order")
            << all
            << "<FIG src=\"s.gif\" height=1 width=2 align=\"center\" units=\"en\" class=\"c\" "
               "id=\"i\" NOFLOW IMAGEMAP=\"m.map\">\r\n"
               "     <CAPTION>cap</CAPTION>\r\n"
               "     <p>one\r\ntwo</p>\r\n"
               "     <CREDIT>cr</CREDIT>\r\n"
               "</FIG>";

        FigureFields text;
        text.description = "Words";
        QTest::newRow("descriptive text alone") << text << "<FIG>\r\n     <p>Words</p>\r\n</FIG>";
    }

    void figure()
    {
        QFETCH(FigureFields, fields);
        QFETCH(QString, text);
        const Markup markup = buildFigureMarkup(fields);
        QCOMPARE(markup.opening, text); // in front of the selection
        QCOMPARE(markup.closing, QString());
        verifyRoundTrip(fields, "fig");
    }
};

// Runs the slots without creating an application object, so nothing tested here may need widgets
// or an event loop. The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp.
QTEST_APPLESS_MAIN(TestPictureMarkup)
#include "test_picturemarkup.moc"
