/*
 * Checks the BODY tag written from the wizard's image, margin and colour fields, and the
 * conversion of hex text into a swatch's colour value. Most rows of the tag table start from the
 * design values and change a few fields, so the expected text shows what that change does. The
 * readsBack column then picks the path in bodyTags: either the general round trip, or a
 * hand-written check of what is kept when the fields cannot hold the whole tag. Two further slots
 * cover the design defaults and the hex conversion, including text that yields no colour.
 */
#include "wizards/builders/BodyAttributesMarkup.h"

#include "RoundTrip.h"

#include <QTest>

// Makes the struct a Qt meta type, so that a table column can carry it whole from bodyTags_data to
// QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BodyAttributesFields)

namespace {
// Starts with a blank so that it can follow the element name or another attribute directly. The
// order is fixed: bgcolor, text, alink, vlink, link, the same as the entries of the colors array.
const QString kDesignColors = QStringLiteral(
    " bgcolor=\"#C0C0C0\" text=\"#000000\" alink=\"#FF0000\" vlink=\"#FFFF00\" link=\"#008000\"");

BodyAttributesFields designed()
{
    return BodyAttributesFields();
}

// Fills both paths and both margins whatever the flags say, so a row shows which of them the flags
// let through. With useRelative the relative path is written, otherwise the full one; without
// fixed the margins stay out.
BodyAttributesFields withImage(bool useRelative, bool fixed)
{
    BodyAttributesFields f = designed();
    f.imagePath = "/home/ann/site/img/back.gif";
    f.relativePath = "img/back.gif";
    f.useRelative = useRelative;
    f.fixedBackground = fixed;
    f.leftMargin = "10";
    f.topMargin = "20";
    return f;
}
} // namespace

class TestBodyAttributesMarkup : public QObject {
    Q_OBJECT

private slots:
    void bodyTags_data()
    {
        QTest::addColumn<BodyAttributesFields>("fields");
        QTest::addColumn<QString>("tag");
        // Whether the wizard reads its own tag back as it wrote it (see bodyTags).
        QTest::addColumn<bool>("readsBack");

        QTest::newRow("design colours") << designed() << "<BODY" + kDesignColors + ">" << true;
        QTest::newRow("relative image")
            << withImage(true, false) << "<BODY background=\"img/back.gif\"" + kDesignColors + ">" << true;
        QTest::newRow("full path when not relative")
            << withImage(false, false)
            << "<BODY background=\"/home/ann/site/img/back.gif\"" + kDesignColors + ">" << true;
        QTest::newRow("fixed background with margins")
            << withImage(true, true)
            << "<BODY background=\"img/back.gif\" bgproperties=\"fixed\" leftmargin=\"10\" "
               "topmargin=\"20\"" + kDesignColors + ">" << true;

        // Each margin stands alone: an emptied left margin is dropped while topmargin is still
        // written.
        BodyAttributesFields oneMargin = withImage(false, true);
        oneMargin.leftMargin.clear();
        QTest::newRow("only the filled margin")
            << oneMargin
            << "<BODY background=\"/home/ann/site/img/back.gif\" bgproperties=\"fixed\" "
               "topmargin=\"20\"" + kDesignColors + ">" << true;

        // bgproperties and the margins need an image as well as the fixed flag. Here the flag and
        // a left margin are set but the image path is empty, so just the colours come out.
        BodyAttributesFields noImage = designed();
        noImage.fixedBackground = true;
        noImage.leftMargin = "10";
        QTest::newRow("fixed without an image: no bgproperties, no margins")
            << noImage << "<BODY" + kDesignColors + ">" << true;

        // The background attribute takes its text from the relative box, but the test for having
        // an image looks at the full path. That path is still filled, so bgproperties and the
        // margins are written without a background.
        BodyAttributesFields relativeCleared = withImage(true, true);
        relativeCleared.relativePath.clear();
        QTest::newRow("relative box emptied: no background, the path still counts as an image")
            << relativeCleared
            << "<BODY bgproperties=\"fixed\" leftmargin=\"10\" topmargin=\"20\"" + kDesignColors + ">" << false;

        BodyAttributesFields emptied = designed();
        emptied.colors[size_t(BodyColor::Text)].clear();
        emptied.colors[size_t(BodyColor::Link)].clear();
        QTest::newRow("emptied hex boxes are left out")
            << emptied << "<BODY bgcolor=\"#C0C0C0\" alink=\"#FF0000\" vlink=\"#FFFF00\">" << true;

        BodyAttributesFields typed = designed();
        // The array is positional: entry 0 goes to bgcolor and entry 4 to link. The text is not
        // checked as hex, so a word or seven digits pass through behind the '#'.
        typed.colors = {"red", "", "", "", "1234567"};
        QTest::newRow("hex text written as typed")
            << typed << "<BODY bgcolor=\"#red\" link=\"#1234567\">" << true;

        // The '#' is the wizard's own: one typed in front goes, so the
        // colour is written as the colour dialog would have set it.
        BodyAttributesFields hashed = designed();
        // Exactly one leading '#' is removed before the wizard adds its own. "#FF0000" thus keeps
        // a single one, while "##1" becomes "#1" and is written as "##1" again.
        hashed.colors = {"#FF0000", "", "", "##1", ""};
        QTest::newRow("a '#' typed in front is not doubled")
            << hashed << "<BODY bgcolor=\"#FF0000\" vlink=\"##1\">" << true;

        // The design colours are defaults of the struct, so they must be cleared explicitly to get
        // a tag without attributes.
        BodyAttributesFields bare;
        bare.colors = {};
        QTest::newRow("nothing at all") << bare << "<BODY>" << true;
    }

    void bodyTags()
    {
        QFETCH(BodyAttributesFields, fields);
        QFETCH(QString, tag);
        QFETCH(bool, readsBack);
        const Markup markup = buildBodyAttributesMarkup(fields);
        QCOMPARE(markup.opening, tag + "\r\n</BODY>");
        QCOMPARE(markup.closing, QString()); // the selection stays after </BODY>
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        if (readsBack) {
            verifyRoundTrip(fields, "body");
            return;
        }
        // A fixed background with no image written has no fields to go
        // in: BGPROPERTIES and the margins are kept, after the colours.
        const std::optional<StartTag> read = readStartTag(tag, 0);
        // QVERIFY leaves the slot when it fails, so the optional is dereferenced below only when
        // it holds a tag. The same goes for reading.
        QVERIFY(read);
        const std::optional<TagReading> reading = readTagFields(*read);
        QVERIFY(reading);
        // The rewritten tag differs from the one read: the attributes without fields move behind
        // the colours, though none is lost. The fallback text makes a missing result show up as an
        // ordinary mismatch.
        QCOMPARE(rewriteStartTag(*read, reading->kept, reading->fields).value_or("(none)"),
                 "<BODY" + kDesignColors + " bgproperties=\"fixed\" leftmargin=\"10\" topmargin=\"20\">");
    }

    // At design the five rows hold these hex texts, and each swatch shows
    // the colour its text stands for.
    void designValues()
    {
        const BodyAttributesFields design;
        QCOMPARE(design.colors[size_t(BodyColor::Background)], QString("C0C0C0"));
        QCOMPARE(design.colors[size_t(BodyColor::Text)], QString("000000"));
        QCOMPARE(design.colors[size_t(BodyColor::ActiveLink)], QString("FF0000"));
        QCOMPARE(design.colors[size_t(BodyColor::VisitedLink)], QString("FFFF00"));
        QCOMPARE(design.colors[size_t(BodyColor::Link)], QString("008000"));
        // Colour values: blue in the high byte, red in the low byte.
        const uint swatches[kBodyColorCount] = {0xC0C0C0u, 0x000000u, 0x0000FFu /* red */,
                                                0x00FFFFu /* yellow */, 0x008000u /* green */};
        // Entry i of swatches belongs to entry i of colors, so both have to keep the same order.
        // The leading colons reach the free function, because inside the class the name means the
        // test slot.
        for (int i = 0; i < kBodyColorCount; ++i)
            QCOMPARE(::swatchValueOfHexText(design.colors[size_t(i)]), std::optional<uint>(swatches[i]));
        QVERIFY(design.useRelative);
        QVERIFY(!design.fixedBackground);
        QCOMPARE(buildBodyAttributesMarkup(design).opening,
                 "<BODY" + kDesignColors + ">\r\n</BODY>");
    }

    void swatchValueOfHexText_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<bool>("applies");
        // The cell's type must match the column's, hence the u suffix on the numbers. Where
        // applies is false the value is not compared.
        QTest::addColumn<uint>("value");
        QTest::newRow("blue") << "0000FF" << true << 0xFF0000u;
        QTest::newRow("red") << "FF0000" << true << 0x0000FFu;
        // The pairs are read from the left, the first into the low byte: 1A is red, 2B green and
        // 3C blue, which gives 0x3C2B1A.
        QTest::newRow("pairs reversed") << "1A2B3C" << true << 0x3C2B1Au;
        QTest::newRow("lower case") << "ff8000" << true << 0x0080FFu;
        QTest::newRow("white") << "FFFFFF" << true << 0xFFFFFFu;
        // Empty text counts as black, not as a missing colour, so the function still returns a
        // value.
        QTest::newRow("empty reads as 0") << "" << true << 0u;
        QTest::newRow("two digits: the first pair") << "FF" << true << 0xFFu;
        QTest::newRow("four digits") << "12AB" << true << 0xAB12u;
        // An odd length leaves a last pair of one digit: AB goes into the low byte and C into the
        // next, giving 0xCAB.
        QTest::newRow("odd length") << "ABC" << true << 0xCABu;
        QTest::newRow("seven characters: nothing") << "0000FF0" << false << 0u;
        QTest::newRow("not hexadecimal: nothing") << "00GG00" << false << 0u;
        QTest::newRow("a blank: nothing") << "FF 00" << false << 0u;
        QTest::newRow("a sign: nothing") << "-1" << false << 0u;
        QTest::newRow("a hash: nothing") << "#FF00" << false << 0u;
    }

    void swatchValueOfHexText()
    {
        QFETCH(QString, hex);
        QFETCH(bool, applies);
        QFETCH(uint, value);
        const std::optional<uint> result = ::swatchValueOfHexText(hex);
        QCOMPARE(result.has_value(), applies);
        if (applies) {
            QCOMPARE(*result, value);
            // Three byte pairs at most means nothing may appear above the low 24 bits.
            QVERIFY(*result <= 0xFFFFFFu);
        }
    }
};

QTEST_APPLESS_MAIN(TestBodyAttributesMarkup)
#include "test_bodyattributesmarkup.moc"
