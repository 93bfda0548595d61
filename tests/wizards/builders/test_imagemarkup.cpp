/*
 * Checks the markup for an inserted image and for a single AREA line of an image map. The image
 * cases build on small helpers: one gives a typical picture, one adds the map settings, one
 * repeats the fixed MAP text that follows a client-side image. Rows state the complete result, so
 * attribute order, quoting and nesting are all pinned. Images are expected behind the selection,
 * while an AREA line is split into an opening part and a closing line break.
 */
#include "wizards/builders/AreaMapMarkup.h"
#include "wizards/builders/ImageMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(ImageFields)
Q_DECLARE_METATYPE(AreaMapFields)

namespace {

// The first worked example: a relative source, alternative text, the "No"
// border and an alignment.
ImageFields logo()
{
    // The border choice is left at its default, which is why the expected tags carry border=0.
    ImageFields f;
    f.source = "img/b.gif";
    f.alt = "Logo";
    f.align = "middle";
    return f;
}

// Works on its own copy of the fields. The map name and file are filled in whatever the flags say,
// so a row with a flag off also shows that leftover text is not written.
ImageFields withMaps(ImageFields f, bool imageMap, bool client, bool server)
{
    f.imageMap = imageMap;
    f.clientSide = client;
    f.serverSide = server;
    f.mapName = "m";
    f.serverMapFile = "maps/b.map";
    return f;
}

QString skeleton(const QString &name)
{
    // The text must match the builder's character for character, including the reference without a
    // semicolon and the missing line break before the closing MAP tag.
    return "\r\n<MAP name=\"" + name
           + "\">\r\n"
             "Insert Client Side Image Map Here.\r\n"
             "MAP THIS! works well\r\n"
             " Use this format to enter coordinates\r\n"
             "&lt AREA COORDS=\"20,20,20,20\" HREF=\"http this\"></MAP>\r\n";
}

// Takes the four coordinates in the order in which they appear in the coords attribute.
AreaMapFields area(const QString &l, const QString &t, const QString &r, const QString &b,
                   const QString &address, const QString &target)
{
    AreaMapFields f;
    f.coords = {l, t, r, b};
    f.address = address;
    f.target = target;
    return f;
}

} // namespace

class TestImageMarkup : public QObject {
    Q_OBJECT

private slots:
    void image_data()
    {
        QTest::addColumn<ImageFields>("fields");
        QTest::addColumn<QString>("text");

        QTest::newRow("worked example")
            << logo() << "<IMG src=\"img/b.gif\" alt=\"Logo\" border=0 align=\"middle\">";
        // A server-side map needs two things together: ISMAP on the image and a link around it to
        // the map file.
        QTest::newRow("second example: server-side map")
            << withMaps(logo(), true, false, true)
            << "<A href=\"maps/b.map\">\r\n"
               "<IMG src=\"img/b.gif\" alt=\"Logo\" border=0 align=\"middle\" ISMAP>\r\n</A>";
        QTest::newRow("untouched") << ImageFields() << "<IMG src=\"\" border=0>";

        // Three outcomes for the border: "No" writes border=0, "Yes" with a width writes that
        // width, and "Yes" with an empty width writes no attribute.
        ImageFields yes;
        yes.border = true;
        QTest::newRow("Yes without a width: no border") << yes << "<IMG src=\"\">";
        yes.borderWidth = "2";
        QTest::newRow("Yes with a width") << yes << "<IMG src=\"\" border=2>";

        ImageFields sized;
        sized.width = "100";
        sized.height = "50";
        QTest::newRow("width then height, no quotes")
            << sized << "<IMG src=\"\" width=100 height=50 border=0>";

        // With both kinds of map the image carries USEMAP and ISMAP, the link closes around it,
        // and the MAP text comes after the link.
        ImageFields every = withMaps(logo(), true, true, true);
        every.width = "1";
        every.height = "2";
        every.vspace = "3";
        every.hspace = "4";
        every.border = true;
        every.borderWidth = "5";
        QTest::newRow("both maps and every attribute, in order")
            << every
            << "<A href=\"maps/b.map\">\r\n<IMG src=\"img/b.gif\" USEMAP=\"#m\" width=1 height=2 "
               "vspace=3 hspace=4 alt=\"Logo\" border=5 align=\"middle\" ISMAP>\r\n</A>"
                   + skeleton("m");

        // The nesting from outside in is CENTER, link, image.
        ImageFields centredServer = withMaps(ImageFields(), true, false, true);
        centredServer.center = true;
        QTest::newRow("centred server-side map: CENTER around the link")
            << centredServer
            << "<CENTER><A href=\"maps/b.map\">\r\n<IMG src=\"\" border=0 ISMAP>\r\n</A></CENTER>";

        // MAP is not part of what is centred, so it must come after the closing CENTER tag.
        ImageFields centredClient = withMaps(ImageFields(), true, true, false);
        centredClient.center = true;
        QTest::newRow("centred client-side map: the skeleton after CENTER")
            << centredClient
            << "<CENTER><IMG src=\"\" USEMAP=\"#m\" border=0></CENTER>" + skeleton("m");

        // The Image Map switch rules over the two kinds: both are ticked here, yet neither link,
        // USEMAP nor MAP text appears.
        QTest::newRow("map kinds without Image Map count for nothing")
            << withMaps(ImageFields(), false, true, true) << "<IMG src=\"\" border=0>";

        // USEMAP needs the hash and the MAP name must not have it, so "#nav" gives "#nav" in one
        // place and "nav" in the other.
        ImageFields hashed = withMaps(ImageFields(), true, true, false);
        hashed.mapName = "#nav";
        QTest::newRow("a typed # is not doubled and stays out of MAP")
            << hashed << "<IMG src=\"\" USEMAP=\"#nav\" border=0>" + skeleton("nav");

        // With no name the hash still stands alone in USEMAP, and the MAP text is written with an
        // empty name.
        ImageFields unnamed = withMaps(ImageFields(), true, true, false);
        unnamed.mapName.clear();
        QTest::newRow("unnamed map") << unnamed
                                     << "<IMG src=\"\" USEMAP=\"#\" border=0>" + skeleton("");

        // The doubled backslashes are C++ escapes; the path reaches the tag with single ones and
        // its blank kept.
        ImageFields raw;
        raw.source = "C:\\my pics\\a\"b.gif";
        raw.alt = " ";
        QTest::newRow("a quote as &quot;, a blank is content")
            << raw << "<IMG src=\"C:\\my pics\\a&quot;b.gif\" alt=\" \" border=0>";

        // Sizes are normally written bare. A blank, a quote or a closing bracket would break a
        // bare value, so each of these three gets quotes.
        ImageFields spaced;
        spaced.width = "50 %";
        spaced.height = "1\"";
        spaced.border = true;
        spaced.borderWidth = "2>";
        QTest::newRow("unquoted values that need quotes get them")
            << spaced << "<IMG src=\"\" width=\"50 %\" height=\"1&quot;\" border=\"2>\">";
    }

    void image()
    {
        QFETCH(ImageFields, fields);
        QFETCH(QString, text);
        const Markup markup = buildImageMarkup(fields);
        QCOMPARE(markup.opening, QString()); // after the selection
        QCOMPARE(markup.closing, text);
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "img");
    }

    void areaLine_data()
    {
        QTest::addColumn<AreaMapFields>("fields");
        QTest::addColumn<QString>("opening");

        // The coordinates are joined with a comma and a blank: 10, 20, 110, 80.
        QTest::newRow("worked example")
            << area("10", "20", "110", "80", "next.htm", "_top")
            << "<AREA coords=\"10, 20, 110, 80\" href=\"next.htm\" target=\"_top\">\r\n";
        QTest::newRow("no target")
            << area("1", "2", "3", "4", "a.htm", "")
            << "<AREA coords=\"1, 2, 3, 4\" href=\"a.htm\">\r\n";
        // The three separators stay even when all four boxes are empty, so each value keeps its
        // position.
        QTest::newRow("empty boxes and address are written")
            << area("", "", "", "", "", "") << "<AREA coords=\", , , \" href=\"\">\r\n";
        QTest::newRow("a blank target is content")
            << area("0", "", "9", "", "x", " ") << "<AREA coords=\"0, , 9, \" href=\"x\" target=\" \">\r\n";
    }

    void areaLine()
    {
        QFETCH(AreaMapFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildAreaMapMarkup(fields);
        QCOMPARE(markup.opening, opening);
        // The opening part already ends its line, so this second break follows the selected text.
        QCOMPARE(markup.closing, QString("\r\n"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "area");
    }
};

QTEST_APPLESS_MAIN(TestImageMarkup)
#include "test_imagemarkup.moc"
