/*
 * Checks the opening A tag that the link builder makes from an address and five optional
 * attributes, and that the closing tag stays the same whatever is filled in. Each row gives the
 * exact opening text, because the blanks between attributes are part of the result. The fields of
 * each row are then also passed to the round trip check.
 */
#include "wizards/builders/HyperLinkMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(HyperLinkFields)

namespace {
// Sets the one field whose attribute is written even when empty; the optional ones keep their
// defaults.
HyperLinkFields linkTo(const QString &address)
{
    HyperLinkFields f;
    f.address = address;
    return f;
}
} // namespace

class TestHyperLinkMarkup : public QObject {
    Q_OBJECT

private slots:
    void link_data()
    {
        QTest::addColumn<HyperLinkFields>("fields");
        QTest::addColumn<QString>("opening");

        // Each optional attribute brings one blank in front and two behind, which makes three
        // between title and target and two before the closing bracket.
        HyperLinkFields example = linkTo("page2.htm");
        example.title = "Next";
        example.target = "_top";
        QTest::newRow("worked example")
            << example << " <A HREF=\"page2.htm\" title=\"Next\"   target=\"_top\"  >";

        QTest::newRow("empty address is written") << linkTo("") << " <A HREF=\"\">";
        QTest::newRow("no optional field: no blanks before >")
            << linkTo("a.htm") << " <A HREF=\"a.htm\">";

        HyperLinkFields all = linkTo("a.htm");
        all.title = "t";
        all.name = "n";
        all.target = "g";
        all.rel = "r";
        all.rev = "v";
        QTest::newRow("every attribute, in order")
            << all
            << " <A HREF=\"a.htm\" title=\"t\"   name=\"n\"   target=\"g\"   rel=\"r\"   rev=\"v\"  >";

        // The blanks belong to the attribute itself: rev gets the same ones without any neighbour
        // in front.
        HyperLinkFields last = linkTo("a.htm");
        last.rev = "made";
        QTest::newRow("the last one alone") << last << " <A HREF=\"a.htm\" rev=\"made\"  >";

        HyperLinkFields blank = linkTo("a.htm");
        blank.name = " ";
        QTest::newRow("a blank is content") << blank << " <A HREF=\"a.htm\" name=\" \"  >";

        // Only the quote would end the value early, so it alone is replaced; angle brackets and
        // the title's outer blanks stay.
        HyperLinkFields raw = linkTo("a\"b<c>");
        raw.title = " x \"y\" ";
        QTest::newRow("a quote as &quot;, the rest unchanged")
            << raw << " <A HREF=\"a&quot;b<c>\" title=\" x &quot;y&quot; \"  >";
    }

    void link()
    {
        QFETCH(HyperLinkFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildHyperLinkMarkup(fields);
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString("</A>"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "a");
    }
};

QTEST_APPLESS_MAIN(TestHyperLinkMarkup)
#include "test_hyperlinkmarkup.moc"
