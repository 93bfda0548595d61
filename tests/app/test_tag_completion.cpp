/*
 * Drives the editor through key presses and menu choices, then compares the resulting text, caret
 * and marks with plain strings. In those strings "|" stands for the caret and "[ ]" for the
 * tag-pair marks, so a data row reads as before and after. Text usually goes in through
 * loadAtCaret, keys go through the frame fixture, and withCaret or marked turns the editor's state
 * back into a string. The tests run from the name list and end tag completion through typing over
 * a completed tag and attribute lists to the marks and Go to Matching Tag.
 */
#include "app/DocumentWindow.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TagFinder.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

// Tag completion and the tag pair at the caret, typed and moved through
// with keys in a real document window.

namespace {

// Reaches the Scintilla widget inside the text box by its object name, for the list state and the
// indicators read below. findChild gives null when no child of that type has the name, and the
// callers use the result unchecked.
QsciScintilla *component(const TextBox *box)
{
    return box->findChild<QsciScintilla *>(QStringLiteral("editor"));
}

// Asks the active document's editor, so after a new window is opened the answer is about that
// window and not the one typed in before.
bool listShown(const FrameFixture &f)
{
    return component(f.editor())->isListActive();
}

// The text with "|" at the caret (from "|" in the text given).
void loadAtCaret(FrameFixture &f, QString marked)
{
    // The index is taken before the "|" is removed and stays right afterwards, since nothing ahead
    // of it moves: "<B>x|" gives caret 4 and the text "<B>x". The string must hold a "|", and the
    // first one counts.
    const int caret = int(marked.indexOf(QLatin1Char('|')));
    marked.remove(caret, 1);
    loadText(*f.editor(), marked);
    f.editor()->SetSelStart(caret);
}

// The reverse of loadAtCaret: SelStart is used as an index into the QString, thus in UTF-16 units.
// The row with an accent and an emoji would show the "|" in the wrong place if SelStart counted
// bytes.
QString withCaret(const TextBox *box)
{
    return box->text().insert(box->SelStart(), QLatin1Char('|'));
}

// The text with the tag-pair marks as [ ].
QString marked(const TextBox *box)
{
    const QByteArray utf8 = box->utf8();
    QsciScintilla *editor = component(box);
    QByteArray shown;
    bool inside = false;
    // Runs one step past the last byte, where mark is false, so that a marked stretch reaching the
    // end of the text still gets its "]".
    for (int i = 0; i <= utf8.size(); ++i) {
        const bool mark = i < utf8.size()
                          && editor->SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT,
                                                   TextBox::kTagPairIndicator, i) != 0;
        // A bracket is written only where the mark changes. Two marked tags with nothing between
        // them would therefore show as one pair of brackets.
        if (mark != inside)
            shown += mark ? '[' : ']';
        inside = mark;
        if (i < utf8.size())
            shown += utf8[i];
    }
    return QString::fromUtf8(shown);
}

} // namespace

class TestTagCompletion : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and data row, so options saved by one do not
    // reach the next. A file that is not there is no error: the result of remove is ignored.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void lessThanOffersTheElementNames()
    {
        FrameFixture f;
        f.type(QStringLiteral("<"));
        QVERIFY(listShown(f));
        f.type(QStringLiteral("blockq"));
        // Enter takes the entry that "blockq" has narrowed the list to. The typed letters are
        // replaced by the name in capitals, and no ">" is added.
        f.key(Qt::Key_Return);
        QVERIFY(!listShown(f));
        QCOMPARE(f.editor()->text(), QStringLiteral("<BLOCKQUOTE"));
        // A name no list entry goes on with closes the list; what was typed stays.
        f.type(QStringLiteral("><"));
        QVERIFY(listShown(f));
        // The list survives "span" only as long as some entry goes on with the letters; the "x"
        // ends that, and the typed letters keep their own case.
        f.type(QStringLiteral("spanx"));
        QVERIFY(!listShown(f));
        QCOMPARE(f.editor()->text(), QStringLiteral("<BLOCKQUOTE><spanx"));
    }

    // Markup put in from a menu or its key closes the list: Enter then
    // breaks the line instead of replacing the markup with a name.
    void insertedMarkupClosesTheList_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("inserted");
        // An empty item stands for the key F12; any other value is the command name of a menu
        // item.
        QTest::newRow("line break key") << QString() << QStringLiteral("<BR>");
        QTest::newRow("bold item") << QStringLiteral("boldmnu") << QStringLiteral("<B></B>");
    }

    void insertedMarkupClosesTheList()
    {
        QFETCH(QString, item);
        QFETCH(QString, inserted);
        FrameFixture f;
        f.type(QStringLiteral("x<"));
        QVERIFY(listShown(f));
        if (item.isEmpty())
            f.key(Qt::Key_F12);
        else
            f.choose(item);
        QVERIFY(!listShown(f));
        // Puts the caret behind the inserted markup in both rows, so that the line break is
        // expected at the very end of the text whichever markup went in.
        f.editor()->SetSelStart(f.editor()->length());
        f.key(Qt::Key_Return);
        QCOMPARE(f.editor()->text(), QStringLiteral("x<") + inserted + QStringLiteral("\r\n"));
    }

    // The counterpart to the capitals expected in an empty document: the lower case "<p>" ahead of
    // the caret makes the chosen entry come out as "table".
    void namesInTheCaseOfTheTagBefore()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<p>x|"));
        f.type(QStringLiteral("<tabl"));
        f.key(Qt::Key_Return);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>x<table"));
    }

    void noListWhereNoTagBegins_data()
    {
        // The rows leave their script, comment, text area or quoted value open, so the caret
        // stands where a "<" is plain text.
        QTest::addColumn<QString>("before");
        QTest::newRow("in a script") << "<SCRIPT>if (a |";
        QTest::newRow("in a comment") << "<!-- a |";
        QTest::newRow("in a text area") << "<TEXTAREA>a |";
        QTest::newRow("in a quoted value") << "<A TITLE=\"a |";
    }
    // Blocks longer than the stretch read around the caret.
    void noListInALongBlock_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // A line is 8 characters with its line break, so 800 of them put 6400 characters between
        // the caret and the tag that opens the block.
        const QString lines = QStringLiteral("x = 1;\r\n").repeated(800);
        QTest::newRow("a script") << "<SCRIPT>\r\n" + lines + "if (a " << "<" << "<SCRIPT>\r\n" + lines + "if (a <";
        QTest::newRow("a comment") << "<B><!--\r\n" + lines << "</" << "<B><!--\r\n" + lines + "</";
        // Here the comment is closed again, and 6400 more characters follow it. "</" must then
        // complete to "</B>", with the open B found ahead of the whole comment, while in the row
        // above the same keys stay as typed.
        QTest::newRow("after a long comment")
            << "<B><!--\r\n" + lines + "-->\r\n" + lines << "</" << "<B><!--\r\n" + lines + "-->\r\n" + lines + "</B>";
    }
    void noListInALongBlock()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        FrameFixture f;
        loadText(*f.editor(), before);
        f.editor()->SetSelStart(f.editor()->length());
        f.type(typed);
        // Holds for the completed row too: the "<" may open a list there, but the "/" after it
        // must have closed it.
        QVERIFY(!listShown(f));
        QCOMPARE(f.editor()->text(), after);
    }

    void noListWhereNoTagBegins()
    {
        QFETCH(QString, before);
        FrameFixture f;
        loadAtCaret(f, before);
        f.type(QStringLiteral("<"));
        QVERIFY(!listShown(f));
    }

    void endTagCompletes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("plain") << "<B>bold|" << "<B>bold</B>|";
        QTest::newRow("case as written") << "<table><tr><td>x|" << "<table><tr><td>x</td>|";
        QTest::newRow("caret mid-text") << "<I>x| y</I>" << "<I>x</I>| y</I>";
        // The innermost element still open is the one closed, here the second LI.
        QTest::newRow("a list item left open") << "<UL><LI>one<LI>two|" << "<UL><LI>one<LI>two</LI>|";
        // The first LI has no end tag either, yet UL is next: the second "<LI>" has already ended
        // the first, so neither item is open any more.
        QTest::newRow("the items closed") << "<UL><LI>one<LI>two</LI>|" << "<UL><LI>one<LI>two</LI></UL>|";
        // "</UL>" ends the open LI inside it as well, which leaves only DIV to close.
        QTest::newRow("the list closed, its items with it") << "<DIV><UL><LI>one</UL>|" << "<DIV><UL><LI>one</UL></DIV>|";
        QTest::newRow("void elements") << "<P>a<BR>b<IMG SRC=\"x.gif\">|" << "<P>a<BR>b<IMG SRC=\"x.gif\"></P>|";
        QTest::newRow("a comment") << "<DIV><!-- <B> -->|" << "<DIV><!-- <B> --></DIV>|";
        QTest::newRow("a script") << "<BODY><SCRIPT>if (a<b) x=\"<I>\";</SCRIPT>|"
                                  << "<BODY><SCRIPT>if (a<b) x=\"<I>\";</SCRIPT></BODY>|";
        // Inside a script the "<B>" is text, so the element to close is the SCRIPT itself. An end
        // tag is thus completed in a place where a "<" alone offers no list.
        QTest::newRow("in a script") << "<SCRIPT>x=\"<B>\";|" << "<SCRIPT>x=\"<B>\";</SCRIPT>|";
        QTest::newRow("in a text area") << "<FORM><TEXTAREA>Type <B>here|" << "<FORM><TEXTAREA>Type <B>here</TEXTAREA>|";
        QTest::newRow("after CR LF and accents") << "<H1>\r\nCaf\u00e9 \U0001F600|" << "<H1>\r\nCaf\u00e9 \U0001F600</H1>|";
        // With no element open the two typed characters stay and nothing is added.
        QTest::newRow("nothing open") << "<B>x</B> y|" << "<B>x</B> y</|";
        QTest::newRow("in a comment") << "<B><!-- x |" << "<B><!-- x </|";
        QTest::newRow("a '<' in a quoted value") << "<A HREF=\"#\" ONCLICK=\"return i<n\">link|"
                                                 << "<A HREF=\"#\" ONCLICK=\"return i<n\">link</A>|";
        QTest::newRow("a value opening with '<'") << "<DIV><A TITLE=\"<- back\">back|"
                                                  << "<DIV><A TITLE=\"<- back\">back</A>|";
        QTest::newRow("two '<' in a value") << "<P><A ONCLICK=\"a<b && c<d\">x|"
                                            << "<P><A ONCLICK=\"a<b && c<d\">x</A>|";
        QTest::newRow("a quote in running text") << "<B>Bob's <I>x</I>|" << "<B>Bob's <I>x</I></B>|";
    }
    void endTagCompletes()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        FrameFixture f;
        loadAtCaret(f, before);
        f.type(QStringLiteral("</"));
        QCOMPARE(withCaret(f.editor()), after);
        QVERIFY(!listShown(f));
    }

    // A '/' put into a start tag makes it an end tag as it stands; after a
    // '<' with no name behind it the tag is completed.
    void slashAfterALessThan_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("into a start tag") << "<B>bold<|B> more" << "<B>bold</|B> more";
        QTest::newRow("before a space") << "<B>bold<| more" << "<B>bold</B>| more";
        // A word directly behind the caret is not enough to hold the completion back: "more" has
        // no ">" that would make a tag of it, unlike the "B>" of the first row.
        QTest::newRow("before a word") << "<B>bold<|more" << "<B>bold</B>|more";
        QTest::newRow("into a start tag with attributes") << "<B>bold<|B class=x> more"
                                                          << "<B>bold</|B class=x> more";
    }
    void slashAfterALessThan()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        FrameFixture f;
        loadAtCaret(f, before);
        f.type(QStringLiteral("/"));
        QCOMPARE(withCaret(f.editor()), after);
    }

    // The completion is an undo step of its own. One undo takes away "B>" and leaves the "</" that
    // was typed.
    void undoTakesBackTheCompletionAlone()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<B>x|"));
        f.type(QStringLiteral("</"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<B>x</B>"));
        f.key(Qt::Key_Backspace, Qt::AltModifier); // Edit > Undo
        QCOMPARE(f.editor()->text(), QStringLiteral("<B>x</"));
    }

    // Typing the end tag on, as if nothing had completed it, gives it once;
    // another key ends the passing over and types as it comes.
    void typingTheCompletedTagOnGivesItOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // After "</" the text is already "<b>x</b>" with the caret behind it. The "b" and ">"
        // typed next match what was added, so they are passed over and not inserted.
        QTest::newRow("the whole end tag") << "</b>" << "<b>x</b>|";
        // Case is ignored in the match, and the letters put in by the completion stay: the result
        // keeps the small "b".
        QTest::newRow("its name in another case") << "</B>" << "<b>x</b>|";
        // "b" is passed over, but the space is not the ">" due next, so it ends the passing over
        // and goes in behind the finished tag.
        QTest::newRow("part of it, then text") << "</b y" << "<b>x</b> y|";
        // "i" fails to match at once, so it and the ">" after it are both inserted.
        QTest::newRow("another name") << "</i>" << "<b>x</b>i>|";
    }
    void typingTheCompletedTagOnGivesItOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<b>x|"));
        f.type(typed);
        QCOMPARE(withCaret(f.editor()), result);
    }

    // Whatever comes between the completion and the typing on ends the
    // passing over, even where the caret ends up where it was: the letters
    // typed then are text.
    void anythingBetweenEndsTheTypeOver_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("a command's key") << "Ctrl+S";
        QTest::newRow("a toolbar picture") << "save picture";
        QTest::newRow("a click in the text") << "click";
        QTest::newRow("another window and back") << "other window";
    }
    void anythingBetweenEndsTheTypeOver()
    {
        QFETCH(QString, between);
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<b>x");
        // The subwindow is kept so that the last row can leave this page and come back to it.
        QMdiSubWindow *page = f.open(path) ? f.activeWindow()->subWindow() : nullptr;
        QVERIFY(page);
        // Position 4 is the end of "<b>x".
        f.editor()->SetSelStart(4);
        f.type(QStringLiteral("</"));
        QCOMPARE(withCaret(f.editor()), QStringLiteral("<b>x</b>|"));
        if (between == QLatin1String("Ctrl+S")) {
            f.key(Qt::Key_S, Qt::ControlModifier);
            // The saved file proves that the key reached its command; otherwise the row could pass
            // without anything having come between.
            QCOMPARE(FrameFixture::readFile(path), QByteArray("<b>x</b>"));
        } else if (between == QLatin1String("save picture")) {
            ToolbarPicture *save = f.toolbar()->picture(QStringLiteral("Image4"));
            QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
            QCOMPARE(FrameFixture::readFile(path), QByteArray("<b>x</b>"));
        } else if (between == QLatin1String("click")) {
            // Far right of the one line: the caret stays at its end.
            QWidget *text = component(f.editor())->viewport();
            QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(text->width() - 5, 5));
            QCOMPARE(withCaret(f.editor()), QStringLiteral("<b>x</b>|"));
        } else {
            // The first window is the one the frame held before the page was opened. The check
            // after it makes sure that the page really lost its place as the active window.
            f.mdiArea()->setActiveSubWindow(f.openWindows().constFirst()->subWindow());
            QVERIFY(f.activeWindow()->subWindow() != page);
            f.mdiArea()->setActiveSubWindow(page);
            QCOMPARE(f.activeWindow()->subWindow(), page);
        }
        // Begins with "b" on purpose, the letter that would be passed over. If the passing over
        // were still on, the "b" would be swallowed and the result would be "<b>x</b>ye".
        f.type(QStringLiteral("bye"));
        QCOMPARE(withCaret(f.editor()), QStringLiteral("<b>x</b>bye|"));
    }

    void spaceInAStartTagOffersItsAttributes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // In the typed column "\r" stands for Enter. The space opens the list, "cellp" narrows it
        // and Enter puts in the name, without "=" or a value.
        QTest::newRow("table") << "<TABLE|" << " cellp\r" << "<TABLE CELLPADDING|";
        QTest::newRow("lower case") << "<td|>x</td>" << " r\r" << "<td rowspan|>x</td>";
        QTest::newRow("between attributes") << "<IMG SRC=\"a.gif\"| ALT=\"a\">" << " us\r"
                                             << "<IMG SRC=\"a.gif\" USEMAP| ALT=\"a\">";
        // BORDER is written already: nothing goes on with "b".
        QTest::newRow("written already") << "<TABLE BORDER=1|" << " b\r" << "<TABLE BORDER=1 b\r\n|";
        // An apostrophe in an unquoted value opens no quote: SRC is written.
        QTest::newRow("written after an apostrophe") << "<IMG ALT=Bob's SRC=\"a.gif\"|>" << " sr\r"
                                                     << "<IMG ALT=Bob's SRC=\"a.gif\" sr\r\n|>";
    }
    void spaceInAStartTagOffersItsAttributes()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        FrameFixture f;
        loadAtCaret(f, before);
        // Sent one character at a time because Enter has to go in as a key press. With a list open
        // it takes the entry; with none it breaks the line, which is how the "written already"
        // rows show that nothing was on offer.
        for (const QChar c : typed) {
            if (c == u'\r')
                f.key(Qt::Key_Return);
            else
                f.type(c);
        }
        QCOMPARE(withCaret(f.editor()), after);
    }

    void noAttributeListWithoutAttributes()
    {
        FrameFixture f;
        // Two reasons for no list: B has no attributes to offer, and in the second text the space
        // falls inside a quoted value.
        loadAtCaret(f, QStringLiteral("<B|"));
        f.type(QStringLiteral(" "));
        QVERIFY(!listShown(f));
        loadAtCaret(f, QStringLiteral("<A TITLE=\"x|\">"));
        f.type(QStringLiteral(" "));
        QVERIFY(!listShown(f));
    }

    void switchedOffTypingIsPlain()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOTagCompletion"));
        f.type(QStringLiteral("<"));
        QVERIFY(!listShown(f));
        f.type(QStringLiteral("B>x</"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<B>x</"));
        // Completes the end tag by hand and goes on to a space in a start tag, so that the
        // attribute list is covered by the switch as well.
        f.type(QStringLiteral("B><TABLE "));
        QVERIFY(!listShown(f));
        // A window opened now is off too; switched on again, both complete.
        f.choose(QStringLiteral("mnuFNew"));
        f.type(QStringLiteral("<"));
        QVERIFY(!listShown(f));
        f.choose(QStringLiteral("mnuOTagCompletion"));
        // Goes on from the "<" typed while completion was off. The end tag is worked out from the
        // text, so it does not matter that no list was shown for that "<".
        f.type(QStringLiteral("I>x</"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<I>x</I>"));
    }

    void theTagsOfTheElementAtTheCaretAreMarked()
    {
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("\u00e9\r\n<B>bold</B> <I>x</I>"));
        // The marks are polled for, as they need not be there as soon as the key returns. On the
        // first line the caret is in no element, so nothing is marked.
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n<B>bold</B> <I>x</I>"));
        // Moves to the start of the second line, directly before "<B>", which already counts as
        // being at the tag.
        f.key(Qt::Key_Down);
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n[<B>]bold[</B>] <I>x</I>"));
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n[<B>]bold[</B>] <I>x</I>"));
        // Four steps from the line start the caret is behind the "b" of "bold". Within the
        // element's text the pair is no longer marked.
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n<B>bold</B> <I>x</I>"));
        // The caret is now directly behind "</I>", and that still counts as being at the tag.
        f.key(Qt::Key_End);
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n<B>bold</B> [<I>]x[</I>]"));
        // Typing follows too: the end tag taken away, nothing is a pair.
        f.key(Qt::Key_Backspace);
        QTRY_COMPARE(marked(f.editor()), QStringLiteral("\u00e9\r\n<B>bold</B> <I>x</I"));
    }

    // Go to Matching Tag looks as far as the page goes, beyond the reach
    // of the marks that follow the caret.
    void goToMatchingTagInALongPage()
    {
        FrameFixture f;
        // A row is 28 characters, so the two BODY tags stand about 308,000 characters apart.
        const QString rows = QStringLiteral("<P>A line of the page.</P>\r\n").repeated(11000);
        const QString text = QStringLiteral("<HTML>\r\n<BODY>\r\n") + rows + QStringLiteral("</BODY>\r\n</HTML>\r\n");
        loadText(*f.editor(), text);
        const int body = int(text.indexOf(QLatin1String("<BODY>")));
        const int bodyEnd = int(text.indexOf(QLatin1String("</BODY>")));
        // Keeps the test honest: should kReach grow past this page, it fails here and does not go
        // on to test only the short search.
        QVERIFY(bodyEnd - body > TagFinder::kReach);
        f.editor()->SetSelStart(body);
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), bodyEnd);
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), body);
        // An empty status line shows that neither jump ended in the "No matching tag" message.
        QCOMPARE(f.frame->statusBar()->currentMessage(), QString());
    }

    void goToMatchingTag()
    {
        FrameFixture f;
        const QString text = QStringLiteral("<TABLE>\r\n<TR><TD>x</TD></TR>\r\n</TABLE>");
        loadText(*f.editor(), text);
        // The caret is not set here, so the test counts on loadText leaving it at the start of the
        // text, at "<TABLE>".
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), int(text.indexOf(QLatin1String("</TABLE>"))));
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), 0);
        // From text inside an element to its start tag, by the menu item.
        f.editor()->SetSelStart(int(text.indexOf(QLatin1Char('x'))) + 1);
        f.choose(QStringLiteral("mnuEMatchTag"));
        // The target is the nearest element around the "x", TD, and not TR or TABLE further out.
        QCOMPARE(f.editor()->SelStart(), int(text.indexOf(QLatin1String("<TD>"))));
        QCOMPARE(f.menuItem(QStringLiteral("mnuEMatchTag"))->text(), QStringLiteral("Go to &Matching Tag"));
        // A tag without a partner leaves the caret where it is, and the
        // status line says so.
        loadText(*f.editor(), QStringLiteral("a<BR>b"));
        f.editor()->SetSelStart(1);
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), 1);
        QCOMPARE(f.editor()->text(), QStringLiteral("a<BR>b"));
        QCOMPARE(f.frame->statusBar()->currentMessage(), QStringLiteral("No matching tag"));
        // From an end tag back to a start tag whose quoted value holds a '<'.
        const QString link = QStringLiteral("<A HREF=\"#\" ONCLICK=\"return i<n\">link</A>");
        loadText(*f.editor(), link);
        // The search backwards meets the "<" of "i<n" first. It must not be taken for the start of
        // a tag, and the caret has to land on the "<A" at 0.
        f.editor()->SetSelStart(int(link.indexOf(QLatin1String("</A>"))));
        f.key(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(f.editor()->SelStart(), 0);
    }
};

TAVELO_TEST_MAIN(TestTagCompletion)
#include "test_tag_completion.moc"
