/*
 * Checks the functions that read HTML tags out of a string, mostly through tables of small texts.
 * In most tests a row's marked text goes through unmark, which yields the clean text, the caret
 * and the expected position; the function under test reads that text, and found turns its result
 * into a plain position and name to compare. Pairing is checked from both ends: from single
 * carets, on every tag of a text, and across many misnested tags. The remaining tests cover the
 * kind of place the caret is in, attribute names, comments or scripts left open, and the letter
 * case of the nearest tag.
 */
#include "edit/HtmlTags.h"

#include <QMap>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The tag readings on plain strings. In each case "|" marks the caret and
// "^" the '<' of the tag the reading should find; both are taken out of
// the text before it is read.

namespace {

// Both positions count in the stripped text, not in the marked one. A row without "|" leaves caret
// at -1, so every row read at a caret has to carry that mark.
struct Marked {
    QString text;
    int caret = -1;
    int expected = -1; // -1: no tag expected
};

// The marks may come in either order. Each is removed before reading goes on, so a later index
// already allows for the earlier ones: "x^<TA|BLE>" gives the text "x<TABLE>", expected 1 and
// caret 4. If a mark is repeated the last one wins, and a row cannot use "|" or "^" as ordinary
// text.
Marked unmark(QString text)
{
    Marked m;
    // There is no step in the loop header because after a removal the next character already sits
    // at i. Stepping as well would skip the second of two adjacent marks, as in "^|</B>", where
    // both must get the same index.
    for (int i = 0; i < text.size();) {
        if (text[i] == u'|') {
            m.caret = i;
            text.remove(i, 1);
        } else if (text[i] == u'^') {
            m.expected = i;
            text.remove(i, 1);
        } else {
            ++i;
        }
    }
    m.text = text;
    return m;
}

// Where the tag found starts, or -1; and its name as written.
struct Found {
    int start;
    QString name;
};

// The -1 for a missing tag is the same value Marked::expected starts with, so a row without "^"
// passes exactly when nothing is found.
Found found(const TagSearch &search)
{
    return search.tag ? Found{search.tag->start, search.tag->name} : Found{-1, QString()};
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", so the two must be renamed together. Several slots share their name with the
// function they test and hide it inside the class; the leading "::" in the calls reaches the free
// function instead of the slot.
class TestHtmlTags : public QObject {
    Q_OBJECT

private slots:
    void openElementBefore_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "^<B>bold |" << "B";
        QTest::newRow("closed again") << "^<DIV><B>x</B> |" << "DIV";
        QTest::newRow("end tag in another case") << "^<FONT SIZE=2><B>x</b>|" << "FONT";
        // The name comes back in the letter case of the text, so this row expects "td" and not
        // "TD".
        QTest::newRow("case as written") << "<table><tr>^<td>cell|" << "td";
        QTest::newRow("void elements") << "^<P>a<BR>b<IMG SRC=\"x.gif\"><HR><INPUT TYPE=text>|" << "P";
        QTest::newRow("more void elements, in any case")
            << "^<P><br><Img SRC=x><META NAME=a><AREA><FRAME><TAB ID=t>|" << "P";
        // The name has to match a void element as a whole: BRR begins like BR but still counts as
        // open.
        QTest::newRow("a name that only starts like one") << "<P>^<BRR>x|" << "BRR";
        QTest::newRow("self-closed") << "^<DIV><SPAN/>|" << "DIV";
        // The slash belongs to the unquoted address, so the tag is not self-closed and A stays
        // open. Compare the SPAN row above, where the slash directly follows the name.
        QTest::newRow("an unquoted address ending in '/'") << "<P>^<A HREF=http://example.com/>home|" << "A";
        // The second LI ends the first, so the innermost open element is the one at 11, after
        // "<UL><LI>one", and not the one at 4.
        QTest::newRow("a list item left open") << "<UL><LI>one^<LI>two|" << "LI";
        QTest::newRow("items closed, the list open") << "^<UL><LI>one<LI>two</LI>|" << "UL";
        // The second TD ends the first one, which has no end tag of its own. Were it still counted
        // as open, the answer would be TD instead of TABLE.
        QTest::newRow("cells closed, the table open") << "^<TABLE><TR><TD>a<TD>b</TD></TR>|" << "TABLE";
        QTest::newRow("paragraphs closed") << "<HTML>^<BODY><P>a</P><P>b</P>|" << "BODY";
        QTest::newRow("items closed with their list") << "^<DIV><UL><LI>one</UL>|" << "DIV";
        QTest::newRow("cells closed with their table") << "^<BODY><TABLE><TR><TD>a</TABLE>|" << "BODY";
        QTest::newRow("a tag in a comment") << "^<DIV>x<!-- <B> -->|" << "DIV";
        // The text goes on after the caret, so the comment is closed only beyond it. The B inside
        // must still not count, which leaves I.
        QTest::newRow("caret in a comment") << "^<I>in<!-- a <B> comm|ent -->" << "I";
        QTest::newRow("tags in a script") << "^<BODY><SCRIPT>if (a<b) x=\"<I>\";</SCRIPT>|" << "BODY";
        QTest::newRow("tags in a style") << "^<HEAD><STYLE><!-- b > i { } --></STYLE>|" << "HEAD";
        // Inside a script the script itself is the open element; the B in its string is only text.
        QTest::newRow("caret in a script") << "<BODY>^<SCRIPT LANGUAGE=\"JavaScript\">document.write(\"<B>\");|" << "SCRIPT";
        QTest::newRow("caret in a text area") << "<FORM>^<TEXTAREA NAME=t>Type <B>here|" << "TEXTAREA";
        QTest::newRow("caret in a title") << "<HEAD>^<title>Fish <& chips|" << "title";
        QTest::newRow("tags in a text area") << "^<FORM><TEXTAREA>a <P>b</TEXTAREA>|" << "FORM";
        QTest::newRow("a title in a script's string")
            << "^<BODY><SCRIPT>t=\"<TITLE>\";</SCRIPT><P>x</P>|" << "BODY";
        QTest::newRow("a script in a comment") << "^<BODY><!-- <SCRIPT> -->|" << "BODY";
        QTest::newRow("'>' in a quoted value") << "^<A HREF=\"a>b\">link|" << "A";
        QTest::newRow("'>' in running text") << "^<P><B>x</B> 3 > 2 |" << "P";
        QTest::newRow("a declaration") << "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">^<HTML>|" << "HTML";
        QTest::newRow("nothing open") << "<B>x</B> 3 > 2 |" << "";
        QTest::newRow("no markup") << "plain text|" << "";
        // With nothing to read the caret is 0 and the name found is a null string, which compares
        // equal to the empty one here.
        QTest::newRow("empty") << "|" << "";
    }
    void openElementBefore()
    {
        QFETCH(QString, marked);
        QFETCH(QString, name);
        const Marked m = unmark(marked);
        const Found f = found(::openElementBefore(m.text, m.caret));
        QCOMPARE(f.name, name);
        QCOMPARE(f.start, m.expected);
    }

    void partnerOfTheTagAtTheCaret_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::newRow("start tag") << "|<B>x^</B>";
        QTest::newRow("end tag") << "^<B>x|</B>";
        QTest::newRow("caret just after the start tag") << "<B>|x^</B>";
        QTest::newRow("caret inside a start tag") << "<TA|BLE BORDER=1><TR><TD>x</TD></TR>^</TABLE>";
        QTest::newRow("nested of the same name") << "|<DIV><DIV>x</DIV>^</DIV>";
        QTest::newRow("nested, from the end") << "^<DIV><DIV>x</DIV>|</DIV>";
        QTest::newRow("other case") << "|<TD>a^</td>";
        QTest::newRow("an element left open inside") << "^<P>a<B>b|</P>";
        QTest::newRow("misnested") << "|<B><I>x^</B></I>";
        QTest::newRow("after a quoted '<'") << "<DIV onclick=\"if (a<b) go()\" cl|ass=x>text^</DIV>";
        QTest::newRow("after a quoted tag") << "<SPAN title='1 <b> 2' i|d=s>x^</SPAN>";
        QTest::newRow("end tag in a comment") << "|<B><!-- </B> -->x^</B>";
        QTest::newRow("end tag in a script") << "|<SCRIPT>if (a<b) x=\"</B>\";^</SCRIPT>";
        QTest::newRow("a script from its end") << "^<SCRIPT>x=\"<B>\";|</SCRIPT>";
        QTest::newRow("end tag in a text area") << "|<TEXTAREA>a</B>^</TEXTAREA>";
        QTest::newRow("a text area from its end") << "^<TEXTAREA>a<P>b|</TEXTAREA>";
        // "</SCRIPT-x>" begins like the end tag but has a longer name, so the script runs on to
        // the real one after "b".
        QTest::newRow("a longer name in a script") << "|<SCRIPT>a</SCRIPT-x>b^</SCRIPT>";
        // The next P ends the first, so the only end tag belongs to the second and the first has
        // no partner. The row carries no "^" and expects -1.
        QTest::newRow("a paragraph closed by the next") << "|<P>a<P>b</P>";
        QTest::newRow("an item closed by its list") << "<UL>|<LI>a</UL>";
        // A void element has no content to end, so even an end tag of the same name is not its
        // partner.
        QTest::newRow("void element") << "|<BR>x</BR>";
        QTest::newRow("no end tag") << "|<B>x";
        QTest::newRow("no start tag") << "x|</B>";
    }
    void partnerOfTheTagAtTheCaret()
    {
        QFETCH(QString, marked);
        const Marked m = unmark(marked);
        const TagSearch at = ::tagAt(m.text, m.caret);
        // A failed QVERIFY returns from the test, so the dereference below is reached only with a
        // tag.
        QVERIFY(at.tag);
        QCOMPARE(found(::partnerOf(m.text, *at.tag)).start, m.expected);
    }

    // Every tag of the text, read from its '<', against the partner the
    // text gives it: a digit right after a tag's '>' names its pair (taken
    // out before the text is read), and a tag without one has no partner.
    // Start tags find their end tags forward, end tags their start tags
    // back, so each pair is read both ways.
    void everyTagsPartner_data()
    {
        QTest::addColumn<QString>("paired");
        QTest::newRow("nested lists, items ended")
            << "<UL>1<LI>2a<UL>3<LI>4b</LI>4</UL>3</LI>2</UL>1";
        // Read back from the "</LI>" at 23, the nearest LI start is the inner one at 13, but
        // "</UL>" has already ended that. The partner must be the outer LI at 4.
        QTest::newRow("nested lists, the inner item ended by its list")
            << "<UL>1<LI>2a<UL>3<LI>b</UL>3</LI>2</UL>1";
        QTest::newRow("nested lists, the last item ended by its list")
            << "<UL>1<LI>2a<UL>3<LI>b</UL>3</LI>2<LI>c</UL>1";
        QTest::newRow("nested tables, the inner cells ended by their table")
            << "<TABLE>1<TR>2<TD>3<TABLE>4<TR><TD>x</TABLE>4</TD>3</TR>2</TABLE>1";
        QTest::newRow("nested tables, cells and rows ended")
            << "<TABLE>1<TR>2<TD>3<TABLE>4<TR>5<TD>6x</TD>6</TR>5</TABLE>4</TD>3</TR>2</TABLE>1";
        QTest::newRow("items ended by the next and by the list")
            << "<UL>1<LI>a<LI>b</UL>1";
        QTest::newRow("a definition list inside a definition")
            << "<DL>1<DT>a<DD>b<DL>2<DT>c</DL>2</DL>1";
        QTest::newRow("options ended by their list")
            << "<SELECT>1<OPTION>a<OPTION>b</SELECT>1";
        QTest::newRow("nested of the same name") << "<DIV>1<DIV>2x</DIV>2</DIV>1";
        QTest::newRow("an element left open inside") << "<DIV>1<B>x</DIV>1";
        QTest::newRow("misnested") << "<B>1<I>2x</B>1</I>2";
        QTest::newRow("a stray end tag inside") << "<B>1x</I>y</B>1";
        QTest::newRow("an unquoted value ending in '/'") << "<A HREF=http://example.com/>1home</A>1";
        // A slash closes the tag right after the name, after a quoted value, or after a blank.
        // These three SPANs have no partner, and DIV still finds its own end.
        QTest::newRow("closed by '/' after its name, a quote or a blank")
            << "<DIV>1<SPAN/><SPAN TITLE=\"x\"/><SPAN TITLE=x />x</DIV>1";
        QTest::newRow("a script's end tag after the one that closed it")
            << "<SCRIPT>1a</SCRIPT>1b</SCRIPT>";
    }
    // The first loop splits the row into plain text and a map of pairs. "<UL>1<LI>a<LI>b</UL>1"
    // becomes "<UL><LI>a<LI>b</UL>" with 0 and 14 both mapped to '1', while the LIs at 4 and 9
    // stay out of the map and must have no partner.
    void everyTagsPartner()
    {
        QFETCH(QString, paired);
        QString text;
        QMap<int, QChar> pairOf; // a tag's '<' -> the digit after its '>'
        int lastTag = -1;
        for (const QChar c : paired) {
            // Only digits straight after a '>' are taken out; one elsewhere stays in the text.
            // Since the digit is not appended, the text still ends in '>' and a second digit there
            // would replace the first.
            if (c.isDigit() && text.endsWith(u'>')) {
                pairOf.insert(lastTag, c);
                continue;
            }
            // The size before the append is the index this '<' will have in the stripped text, the
            // same index the loop below looks up.
            if (c == u'<')
                lastTag = int(text.size());
            text += c;
        }
        // The digit of the tag at a '<', "none" for no tag.
        auto pairName = [&](int at) {
            if (at < 0)
                return u"none"_s;
            // Asking contains first matters, because operator[] on a QMap adds an entry for a
            // missing key. The long wording for an unpaired tag can equal neither a digit nor
            // "none", so landing on such a tag fails.
            return pairOf.contains(at) ? QString(pairOf[at]) : u"the unpaired tag at %1"_s.arg(at);
        };
        // Every '<' is taken for the start of a tag and must be found as one, so rows here cannot
        // hold comments, quoted tags or a lone '<'.
        for (int lt = int(text.indexOf(u'<')); lt >= 0; lt = int(text.indexOf(u'<', lt + 1))) {
            const TagSearch at = ::tagAt(text, lt);
            QVERIFY(at.tag);
            const QString expected = pairOf.contains(lt) ? QString(pairOf[lt]) : u"none"_s;
            const QString partner = pairName(found(::partnerOf(text, *at.tag)).start);
            if (partner != expected)
                QFAIL(qPrintable(u"%1 at %2: partner %3, expected %4"_s
                                     .arg(text.mid(lt, at.tag->end - lt)).arg(lt).arg(partner, expected)));
        }
    }

    void tagAtTheCaret_data()
    {
        QTest::addColumn<QString>("marked");
        // One starting at the caret before one ending there, so that the
        // caret the matching-tag jump leaves before a tag stays on it.
        QTest::newRow("between two tags") << "<I>x</I>^|</B>";
        QTest::newRow("ending at the caret") << "^<B>|x";
        QTest::newRow("inside the name") << "x^<TA|BLE>";
        QTest::newRow("inside a quoted value") << "^<A HREF=\"a>|b\">";
        QTest::newRow("in text") << "<B>x|y</B>";
        QTest::newRow("in a comment opener") << "<!|-- x -->";
        QTest::newRow("a lone '<'") << "a <| b";
        QTest::newRow("in a comment") << "<DIV><!-- <D|IV class=old> -->x</DIV>";
        QTest::newRow("in a script's string") << "<B><SCRIPT>s=\"<|B>\";</SCRIPT>x</B>";
        QTest::newRow("in a style") << "<STYLE><!-- <|P> --></STYLE>";
        QTest::newRow("in a text area") << "<TEXTAREA>a <|B> b</TEXTAREA>";
        QTest::newRow("in a title") << "<TITLE>a |<B></TITLE>";
        QTest::newRow("the end tag of a script") << "<SCRIPT>s=\"<B>\";^</SCR|IPT>";
        QTest::newRow("after a comment") << "<!-- <SCRIPT> -->^<B|>";
        // A comment opener inside a script's string opens no comment. If it did, the B after the
        // script would be swallowed.
        QTest::newRow("after a script") << "<SCRIPT>s=\"<!--\";</SCRIPT>^<B|>";
        // The nearest '<' before the caret is the one at 19, inside the quoted value, yet the tag
        // must be found at 0. Looking back for the closest '<' is not enough.
        QTest::newRow("after a quoted '<'") << "^<DIV onclick=\"if (a<b) go()\" cl|ass=x>text</DIV>";
        QTest::newRow("after a quoted tag") << "^<SPAN title='1 <b> 2' i|d=s>x</SPAN>";
        QTest::newRow("on a quoted tag") << "^<A title=\"x <|b> y\">";
        // The caret stands exactly on a '<', but a quoted one, so the enclosing A is the tag found
        // and not the B.
        QTest::newRow("at a quoted tag") << "^<A title=\"|<b>\">";
    }
    void tagAtTheCaret()
    {
        QFETCH(QString, marked);
        const Marked m = unmark(marked);
        QCOMPARE(found(::tagAt(m.text, m.caret)).start, m.expected);
    }

    // Many misnested start tags of the end tag's name between the two: the
    // end tag read back still finds the start tag that reading forward
    // pairs it with.
    void manyMisnestedTagsBetweenAPair_data()
    {
        QTest::addColumn<int>("patterns");
        for (int n : {1, 8, 40})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    // Each pattern opens x twice and ends it once, since "</y>" also ends the x left open inside
    // y. Counting x tags alone would go wrong: with one pattern there are three starts and two
    // ends, yet the outermost pair must still match.
    void manyMisnestedTagsBetweenAPair()
    {
        QFETCH(int, patterns);
        const QString text =
            QStringLiteral("<x>") + QStringLiteral("<x><y><x></y></x>").repeated(patterns) + QStringLiteral("</x>");
        // The closing "</x>" is four characters long, so this is where it starts: 20 of 24 for one
        // pattern.
        const int end = int(text.size()) - 4;
        QCOMPARE(found(::partnerOf(text, *::tagAt(text, 0).tag)).start, end);
        QCOMPARE(found(::partnerOf(text, *::tagAt(text, end).tag)).start, 0);
    }

    void aSearchThatRunsOutSaysSo()
    {
        // The stretch ends before the element's end, or before anything is
        // open: a longer one may tell.
        const QString text = QStringLiteral("<B>x");
        const TagSearch partner = ::partnerOf(text, *::tagAt(text, 0).tag);
        QVERIFY(!partner.tag);
        QVERIFY(partner.reachedEdge);
        // The caret 6 is the length of the string. Reading back meets only an end tag whose start
        // lies before the stretch, so the search runs into the beginning.
        QVERIFY(::openElementBefore(QStringLiteral("x</B>y"), 6).reachedEdge);
        // A paragraph closed by the next one is closed, whatever follows.
        const QString paragraphs = QStringLiteral("<P>a<P>b");
        QVERIFY(!::partnerOf(paragraphs, *::tagAt(paragraphs, 0).tag).reachedEdge);
    }

    // The caret ends the text in every row, so a tag, quote or comment not closed by then is still
    // open at the caret. A name is expected only for a start tag or raw text; the other two
    // regions leave it empty.
    void regionAt_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<int>("region");
        QTest::addColumn<QString>("name");
        const int text = int(TagRegion::Text), startTag = int(TagRegion::StartTag);
        const int raw = int(TagRegion::RawText), other = int(TagRegion::Other);
        QTest::newRow("text") << "abc|" << text << "";
        QTest::newRow("after a tag") << "<B>x</B> |" << text << "";
        QTest::newRow("a lone '<'") << "a < b |" << text << "";
        QTest::newRow("after the name") << "<TABLE |" << startTag << "TABLE";
        QTest::newRow("after an attribute") << "<td rowspan=2 |" << startTag << "td";
        QTest::newRow("after a quoted '>'") << "<A TITLE=\"x>y\" |" << startTag << "A";
        // Without a blank after it the name is not finished, so this is not yet the StartTag
        // region that "<TABLE |" gives.
        QTest::newRow("in the name") << "<TAB|" << other << "";
        QTest::newRow("in a quoted value") << "<A TITLE=\"a |" << other << "";
        QTest::newRow("in an end tag") << "</TABLE |" << other << "";
        QTest::newRow("in a comment") << "<!-- <B |" << other << "";
        QTest::newRow("in a declaration") << "<!DOCTYPE |" << other << "";
        QTest::newRow("in a script") << "<SCRIPT>a |" << raw << "SCRIPT";
        QTest::newRow("after a script") << "<script>a</script> |" << text << "";
        QTest::newRow("in a text area") << "<TEXTAREA ROWS=2>a <B |" << raw << "TEXTAREA";
        QTest::newRow("in an xmp block") << "<xmp><p |" << raw << "xmp";
        QTest::newRow("after a title") << "<TITLE>a</TITLE> |" << text << "";
        QTest::newRow("a style in a script's string") << "<SCRIPT>s='<STYLE>';</SCRIPT> |" << text << "";
        QTest::newRow("a script in a comment") << "<!-- <SCRIPT> --> |" << text << "";
        // Raw text begins only after the '>' of the start tag; until then a script's tag is read
        // like any other.
        QTest::newRow("in the start tag of a script") << "<SCRIPT TYPE=x |" << startTag << "SCRIPT";
        QTest::newRow("after a quoted '<'") << "<IMG alt=\"a<b\" |" << startTag << "IMG";
        QTest::newRow("after a quoted comment opener") << "<IMG alt=\"<!--\" |" << startTag << "IMG";
        QTest::newRow("in a quoted value after a '<'") << "<IMG alt=\"a<b |" << other << "";
    }
    void regionAt()
    {
        QFETCH(QString, marked);
        QFETCH(int, region);
        QFETCH(QString, name);
        const Marked m = unmark(marked);
        const RegionAt at = ::regionAt(m.text, m.caret);
        QCOMPARE(int(at.region), region);
        QCOMPARE(at.tag.name, name);
    }

    // Names are expected in the order written and in upper case, whatever their case in the tag.
    // The first row also shows that reading stops at the tag's '>', so the ALIGN after it is not
    // listed.
    void attributesWritten_data()
    {
        QTest::addColumn<QString>("tagText");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("quoted, unquoted, spaced, bare")
            << u"<IMG SRC=\"a b.gif\" alt=x WIDTH = 3 ISMAP>rest ALIGN"_s
            << QStringList{"SRC", "ALT", "WIDTH", "ISMAP"};
        QTest::newRow("unfinished") << u"<TABLE border=1 "_s << QStringList{"BORDER"};
        QTest::newRow("none") << u"<TABLE"_s << QStringList();
        // A quote inside an unquoted value opens nothing.
        QTest::newRow("apostrophe in a value") << u"<IMG ALT=Bob's SRC=\"b.gif\" >"_s
                                               << QStringList{"ALT", "SRC"};
        // TITLE follows an equals sign, so it is a value and not a name. The '>' inside the single
        // quotes does not end the tag, or TARGET would be lost.
        QTest::newRow("value that looks like a name") << u"<A HREF=TITLE NAME='x>y' TARGET>"_s
                                                      << QStringList{"HREF", "NAME", "TARGET"};
        QTest::newRow("self-closing slash") << u"<BR CLEAR=all/ >"_s << QStringList{"CLEAR"};
        // The open quote takes in the rest of the text, '>' and HREF included, which leaves only
        // TITLE.
        QTest::newRow("quote left open") << u"<A TITLE=\"x> HREF"_s << QStringList{"TITLE"};
        QTest::newRow("next tag ends it") << u"<IMG SRC=a.gif\r\n<P ALIGN=left>"_s << QStringList{"SRC"};
    }

    void attributesWritten()
    {
        QFETCH(QString, tagText);
        QFETCH(QStringList, names);
        QCOMPARE(::attributesWritten(tagText), names);
    }

    // The two results tell three cases apart: an index with true for a block still open, -1 with
    // true for blocks that are all closed, and -1 with false when no block mark was met.
    void unclosedBlockOpening_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("found");
        QTest::newRow("a comment open") << "<B><!-- x <I>" << 3 << true;
        QTest::newRow("a comment closed") << "<!-- x --> <I>" << -1 << true;
        QTest::newRow("a script open") << "<p><Script type=x>if (a<b)" << 3 << true;
        QTest::newRow("a script closed") << "<SCRIPT>a</SCRIPT ><p>" << -1 << true;
        QTest::newRow("a comment inside a closed style") << "<STYLE><!-- p {} --></STYLE>" << -1 << true;
        QTest::newRow("a name that only begins so") << "<SCRIPTS>x" << -1 << false;
        QTest::newRow("no block") << "<B>x</B> a < b" << -1 << false;
    }
    void unclosedBlockOpening()
    {
        QFETCH(QString, text);
        QFETCH(int, opening);
        QFETCH(bool, found);
        // Starts as the opposite of what the row expects, so the test fails if the function leaves
        // the flag untouched.
        bool sawMark = !found;
        QCOMPARE(::unclosedBlockOpening(text, sawMark), opening);
        QCOMPARE(sawMark, found);
    }

    // The second argument is the length of the text in each call, so the tag closest to the end
    // decides. End tags count too, as "</b>" after "<B>" shows; a tag in a comment does not, and a
    // text without tags gives false.
    void nearestTagIsLowerCase()
    {
        QVERIFY(::nearestTagIsLowerCase(u"<p>x", 4));
        QVERIFY(::nearestTagIsLowerCase(u"<B>x</b> y", 10));
        QVERIFY(!::nearestTagIsLowerCase(u"<p><B>x", 7));
        QVERIFY(::nearestTagIsLowerCase(u"<b><!-- <I> -->x", 16));
        QVERIFY(!::nearestTagIsLowerCase(u"no tags", 7));
    }
};

// This main creates no application object, so a test added here cannot rely on one or on an event
// loop. The moc include has to follow the class because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_APPLESS_MAIN(TestHtmlTags)
#include "test_html_tags.moc"
