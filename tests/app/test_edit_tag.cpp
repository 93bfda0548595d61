#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>

// Edit > Edit Tag in a real document window: the wizard of the start tag
// at the caret opens on that tag, and OK writes just that tag again.

using namespace DialogInput;

namespace {

// The text with "|" at the caret (from "|" in the text given).
void loadAtCaret(FrameFixture &f, QString marked)
{
    const int caret = int(marked.indexOf(QLatin1Char('|')));
    marked.remove(caret, 1);
    loadText(*f.editor(), marked);
    f.editor()->SetSelStart(caret);
}

// The text box of that name, or a combo box's edit part.
QLineEdit *textBox(const QWidget *dialog, const QString &name)
{
    if (name.startsWith(QLatin1String("Combo")))
        return combo(dialog, name)->lineEdit();
    return box(dialog, name);
}

// The key the item offers, as the user presses it.
void pressEditTag(FrameFixture &f)
{
    const QKeySequence keys = f.menuItem(QStringLiteral("mnuEEditTag"))->shortcut();
    QCOMPARE(keys.count(), 1);
    QTest::keySequence(QApplication::focusWidget(), keys);
}

// Edit > Edit Tag, and the wizard of that form it shows (null when none).
QWidget *editTag(FrameFixture &f, const QString &form)
{
    f.choose(QStringLiteral("mnuEEditTag"));
    return shownWindow(form);
}

QString statusMessage(const FrameFixture &f)
{
    return f.frame->statusBar()->currentMessage();
}

} // namespace

class TestEditTag : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    // Every kind of start tag a wizard writes opens its wizard on the tag;
    // a field changed and OK write the tag again in its place, the other
    // attributes after the wizard's own, content and end tag untouched.
    void everyKindOfTag_data()
    {
        QTest::addColumn<QString>("page");  // "|" marks the caret
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field"); // the text box retyped
        QTest::addColumn<QString>("shown"); // what it held on opening
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("after");

        QTest::newRow("hyperlink")
            << "<P><A HR|EF=\"old.htm\" class=note>the link</A></P>" << "HyperLinkTxtfrm"
            << "Text2" << "old.htm" << "new.htm" << "Command2"
            << "<P><A HREF=\"new.htm\" class=note>the link</A></P>";
        QTest::newRow("anchor") << "<A NAME=\"t|op\"></A>x" << "HyperAnchorfrm" << "Text1" << "top"
                                << "start" << "Command1" << "<A name=\"start\"></A>x";
        QTest::newRow("image") << "<IMG SRC=\"a.gif\" |ALT=\"A cat\">" << "ImageWiz" << "Text3"
                               << "A cat" << "A dog" << "Command3"
                               << "<IMG src=\"a.gif\" alt=\"A dog\">";
        QTest::newRow("area map")
            << "<MAP><AREA SHAPE=\"RECT\" COORDS=\"1,2,3,4\" HREF=\"a.htm\"|></MAP>"
            << "ClientAreaMapfrm" << "Text3(2)" << "3" << "30" << "Command2"
            << "<MAP><AREA coords=\"1, 2, 30, 4\" href=\"a.htm\" SHAPE=\"RECT\"></MAP>";
        QTest::newRow("dynamic image")
            << "<I|MG DYNSRC=\"clip.avi\" LOOP=\"2\">" << "DynaImageFrm" << "Text2" << "clip.avi"
            << "film.avi" << "Command3" << "<IMG dynsrc=\"film.avi\" loop=\"2\">";
        QTest::newRow("figure") << "<FIG SRC=\"f.gif\"|><CAPTION>Cap</CAPTION></FIG>" << "FigWiz"
                                << "Text2" << "f.gif" << "g.gif" << "Command4"
                                << "<FIG src=\"g.gif\"><CAPTION>Cap</CAPTION></FIG>";
        QTest::newRow("background sound")
            << "<BGSOUND SRC=\"s.wav\" |LOOP=\"3\">" << "BackSoundfrm" << "Text1" << "3" << "5"
            << "Command1" << "<BGSOUND src=\"s.wav\" loop=\"5\">";
        QTest::newRow("applet")
            << "<APPLET CODE=\"A.class\" WIDTH=\"10\" HEIGHT=\"20\"|>\r\n<PARAM NAME=\"p\" VALUE=\"v\">\r\n</APPLET>"
            << "Appletfrm" << "Text2" << "10" << "99" << "Command2"
            << "<APPLET code=\"A.class\" width=\"99\" height=\"20\">\r\n<PARAM NAME=\"p\" VALUE=\"v\">\r\n</APPLET>";
        QTest::newRow("font") << "x<font size=4 |face=Arial>Hi</font>y" << "FontWizfrm" << "Text3"
                              << "4" << "5" << "Command2"
                              << "x<FONT SIZE=\"5\" FACE=\"Arial\">Hi</font>y";
        QTest::newRow("base font") << "<BASEFONT| SIZE=\"3\">" << "BaseFontWiz" << "Text1" << "3"
                                   << "6" << "Command1" << "<BASEFONT SIZE=6>";
        QTest::newRow("marquee")
            << "<MARQUEE LOOP=\"2\"|>News</MARQUEE>" << "MarqueeForm" << "Text4" << "2" << "4"
            << "Command1" << "<MARQUEE LOOP=\"4\" >News</MARQUEE>";
        QTest::newRow("body") << "<BODY BGCOLOR=\"#FFFFFF\"|>\r\n</BODY>" << "BodyAttribWizard"
                              << "Text11" << "" << "back.gif" << "Command13"
                              << "<BODY background=\"back.gif\" bgcolor=\"#FFFFFF\">\r\n</BODY>";
        QTest::newRow("form") << "<FORM ACTION=\"a.cgi\"|>\r\n</FORM>" << "FormWiz" << "Text1"
                              << "a.cgi" << "b.cgi" << "Command1"
                              << "<FORM action=\"b.cgi\">\r\n</FORM>";
        QTest::newRow("input item")
            << "Name: <INPUT TYPE=\"TEXT\" NAME=\"who\"|>" << "FormInputWiz" << "Text1" << "who"
            << "name" << "Command1" << "Name: <INPUT type=\"text\" name=\"name\">";
        QTest::newRow("select list")
            << "<SELECT NAME=\"s\"|>\r\n<OPTION>one\r\n</SELECT>" << "FormList" << "Text4" << "s"
            << "t" << "Command1" << "<SELECT name=\"t\">\r\n<OPTION>one\r\n</SELECT>";
        QTest::newRow("text area")
            << "<TEXTAREA NAME=\"t\" ROWS=\"2\" COLS=\"3\"|>Hello</TEXTAREA>" << "FormTextAreaWiz"
            << "Text2" << "t" << "u" << "Command1"
            << "<TEXTAREA name=\"u\" cols=\"3\" rows=\"2\">Hello</TEXTAREA>";
        QTest::newRow("frame set")
            << "<FRAMESET ROWS=\"50%,50%\"|>\r\n<FRAME SRC=\"a.htm\">\r\n</FRAMESET>"
            << "FrameSetOnlyWiz" << "Text1(0)" << "50" << "30" << "Command1"
            << "<FRAMESET rows=\"30%, 50%\">\r\n<FRAME SRC=\"a.htm\">\r\n</FRAMESET>";
        QTest::newRow("frame") << "<FRAMESET>\r\n<FRAME SRC=\"a.htm\"|>\r\n</FRAMESET>"
                               << "FrameSourceWiz" << "Text2" << "a.htm" << "b.htm" << "OK"
                               << "<FRAMESET>\r\n<FRAME src=\"b.htm\">\r\n</FRAMESET>";
        QTest::newRow("tab set") << "<TAB ID=\"t1\"|>x" << "Tabsetfrm" << "Text1(0)" << "t1"
                                 << "t2" << "Command1" << "<TAB ID=\"t2\">x";
        QTest::newRow("tab to") << "<TAB TO=\"t1\"|>x" << "TabTofrm" << "Text1" << "t1" << "t2"
                                << "Command1" << "<TAB TO=\"t2\">x";
    }
    void everyKindOfTag()
    {
        QFETCH(QString, page);
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, ok);
        QFETCH(QString, after);

        FrameFixture f;
        loadAtCaret(f, page);
        pressEditTag(f);
        QWidget *dialog = shownWindow(form);
        QVERIFY2(dialog, qPrintable(form));
        QCOMPARE(textBox(dialog, field)->text(), shown);
        retype(textBox(dialog, field), typed);
        press(dialog, ok);
        QCOMPARE(f.editor()->text(), after);
        QVERIFY(!shownWindow(form));
        // One undo step brings the tag back.
        f.choose(QStringLiteral("mnuEUndo"));
        page.remove(QLatin1Char('|'));
        QCOMPARE(f.editor()->text(), page);
    }

    // Outside a tag a wizard writes, the command says so and opens nothing.
    void noTagAtTheCaret_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("text") << "<P>te|xt</P>";
        QTest::newRow("a tag no wizard writes") << "<P CLA|SS=\"x\">text</P>";
        QTest::newRow("an end tag") << "<A HREF=\"a\">x</|A>";
        QTest::newRow("before an end tag") << "<A HREF=\"a\">x|</A>";
        QTest::newRow("after an end tag") << "<A HREF=\"a\">x</A>|";
        QTest::newRow("in a comment") << "<!-- <A HR|EF=\"a\"> -->";
    }
    void noTagAtTheCaret()
    {
        QFETCH(QString, page);
        FrameFixture f;
        loadAtCaret(f, page);
        f.choose(QStringLiteral("mnuEEditTag"));
        QCOMPARE(statusMessage(f), QStringLiteral("No tag a wizard writes at the caret"));
        QVERIFY(!shownWindow(QStringLiteral("HyperLinkTxtfrm")));
        page.remove(QLatin1Char('|'));
        QCOMPARE(f.editor()->text(), page);
    }

    // A tag beside the caret is the caret's, as the tag pair marking takes
    // it: one that starts at the caret first, then one that ends there.
    void aTagBesideTheCaret_data()
    {
        QTest::addColumn<QString>("page"); // "|" marks the caret
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");

        QTest::newRow("ending at the caret")
            << "<P><IMG SRC=\"a.gif\" ALT=\"x\">|</P>" << "ImageWiz" << "Text3" << "x";
        QTest::newRow("starting at the caret")
            << "<P>|<IMG SRC=\"a.gif\" ALT=\"x\"></P>" << "ImageWiz" << "Text3" << "x";
        QTest::newRow("between two, the one starting")
            << "<IMG SRC=\"a.gif\" ALT=\"x\">|<A HREF=\"b.htm\">b</A>" << "HyperLinkTxtfrm"
            << "Text2" << "b.htm";
        QTest::newRow("between two, the one a wizard writes")
            << "<IMG SRC=\"a.gif\" ALT=\"x\">|<P>" << "ImageWiz" << "Text3" << "x";
    }
    void aTagBesideTheCaret()
    {
        QFETCH(QString, page);
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        FrameFixture f;
        loadAtCaret(f, page);
        pressEditTag(f);
        QWidget *dialog = shownWindow(form);
        QVERIFY2(dialog, qPrintable(statusMessage(f)));
        QCOMPARE(textBox(dialog, field)->text(), shown);
    }

    // After OK, and after a wizard's insertion, the caret stands right
    // after the tag: Edit Tag takes that tag again. A selection that is one
    // whole tag is that tag, whichever tag begins at the caret.
    void theTagJustWritten()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<P><IMG SRC=\"a.gif\" ALT=\"x\"|></P>"));
        QWidget *dialog = editTag(f, QStringLiteral("ImageWiz"));
        QVERIFY(dialog);
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("y"));
        press(dialog, QStringLiteral("Command3"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><IMG src=\"a.gif\" alt=\"y\"></P>"));
        processDeferredDeletes();
        dialog = editTag(f, QStringLiteral("ImageWiz"));
        QVERIFY2(dialog, qPrintable(statusMessage(f)));
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("z"));
        press(dialog, QStringLiteral("Command3"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><IMG src=\"a.gif\" alt=\"z\"></P>"));

        loadAtCaret(f, QStringLiteral("<P>|</P>"));
        f.choose(QStringLiteral("Imagemnu"));
        dialog = shownWindow(QStringLiteral("ImageWiz"));
        QVERIFY(dialog);
        retype(box(dialog, QStringLiteral("Text1")), QStringLiteral("b.gif"));
        press(dialog, QStringLiteral("Command3"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><IMG src=\"b.gif\" border=0></P>"));
        QCOMPARE(editTag(f, QStringLiteral("ImageWiz")), dialog);
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("b"));
        press(dialog, QStringLiteral("Command3"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><IMG src=\"b.gif\" alt=\"b\" border=0></P>"));

        loadText(*f.editor(), QStringLiteral("<IMG SRC=\"a.gif\"><A HREF=\"b.htm\">b</A>"));
        f.editor()->select(0, 17); // the caret after the IMG, before the A
        dialog = editTag(f, QStringLiteral("ImageWiz"));
        QVERIFY2(dialog, qPrintable(statusMessage(f)));
        QCOMPARE(box(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("a.gif"));
    }

    // A value the wizard's lists do not offer stays in the tag as written,
    // after the wizard's own attributes: OK at once writes the tag with
    // every value it had, and a field changed changes only its own. An
    // input type the list has no entry for stays that type, and so do its
    // type's attributes. A list value in other capitals is the list's entry.
    void aValueNoListOffersStaysAsWritten_data()
    {
        QTest::addColumn<QString>("page"); // "|" marks the caret
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("unchanged"); // OK at once
        QTest::addColumn<QString>("field");     // a text box retyped
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("changed"); // OK after that

        QTest::newRow("font face")
            << "<FONT FACE=\"Verdana\" SIZE=\"2\"|>x</FONT>" << "FontWizfrm" << "Command2"
            << "<FONT SIZE=\"2\" FACE=\"Verdana\">x</FONT>" << "Text3" << "3"
            << "<FONT SIZE=\"3\" FACE=\"Verdana\">x</FONT>";
        QTest::newRow("marquee direction")
            << "<MARQUEE DIRECTION=\"up\" LOOP=\"2\"|>x</MARQUEE>" << "MarqueeForm" << "Command1"
            << "<MARQUEE LOOP=\"2\" DIRECTION=\"up\" >x</MARQUEE>" << "Text4" << "4"
            << "<MARQUEE LOOP=\"4\" DIRECTION=\"up\" >x</MARQUEE>";
        QTest::newRow("text area wrap")
            << "<TEXTAREA name=\"t\" WRAP=\"soft\"|></TEXTAREA>" << "FormTextAreaWiz" << "Command1"
            << "<TEXTAREA name=\"t\" WRAP=\"soft\"></TEXTAREA>" << "Text2" << "u"
            << "<TEXTAREA name=\"u\" WRAP=\"soft\"></TEXTAREA>";
        QTest::newRow("form encoding")
            << "<FORM action=\"x.cgi\" method=\"Post\" ENCTYPE=\"text/plain\"|>\r\n</FORM>"
            << "FormWiz" << "Command1"
            << "<FORM action=\"x.cgi\" method=\"Post\" ENCTYPE=\"text/plain\">\r\n</FORM>"
            << "Text1" << "y.cgi"
            << "<FORM action=\"y.cgi\" method=\"Post\" ENCTYPE=\"text/plain\">\r\n</FORM>";
        QTest::newRow("input type button")
            << "<INPUT TYPE=\"button\" VALUE=\"Go\"|>" << "FormInputWiz" << "Command1"
            << "<INPUT value=\"Go\" TYPE=\"button\">" << "Text2" << "Stop"
            << "<INPUT value=\"Stop\" TYPE=\"button\">";
        QTest::newRow("input type email with a size")
            << "<INPUT TYPE=\"email\" NAME=\"a\" SIZE=\"30\"|>" << "FormInputWiz" << "Command1"
            << "<INPUT name=\"a\" TYPE=\"email\" SIZE=\"30\">" << "Text1" << "b"
            << "<INPUT name=\"b\" TYPE=\"email\" SIZE=\"30\">";
        QTest::newRow("input type in other capitals")
            << "<INPUT TYPE=\"CheckBox\" NAME=\"a\" CHECKED|>" << "FormInputWiz" << "Command1"
            << "<INPUT type=\"checkbox\" CHECKED name=\"a\">" << "Text1" << "b"
            << "<INPUT type=\"checkbox\" CHECKED name=\"b\">";
    }
    void aValueNoListOffersStaysAsWritten()
    {
        QFETCH(QString, page);
        QFETCH(QString, form);
        QFETCH(QString, ok);
        QFETCH(QString, unchanged);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, changed);

        FrameFixture f;
        loadAtCaret(f, page);
        QWidget *dialog = editTag(f, form);
        QVERIFY2(dialog, qPrintable(statusMessage(f)));
        press(dialog, ok);
        QCOMPARE(f.editor()->text(), unchanged);
        processDeferredDeletes();

        loadAtCaret(f, page);
        dialog = editTag(f, form);
        QVERIFY(dialog);
        retype(textBox(dialog, field), typed);
        press(dialog, ok);
        QCOMPARE(f.editor()->text(), changed);
    }

    // Such a value shows as no entry of its list, and gives way to an
    // entry chosen there. An input type without an entry shows none of the
    // fields of a type.
    void anEntryChosenReplacesTheUnlistedValue()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<FONT FACE=\"Verdana\" SIZE=\"2\"|>x</FONT>"));
        QWidget *dialog = editTag(f, QStringLiteral("FontWizfrm"));
        QVERIFY(dialog);
        QVERIFY(list(dialog, QStringLiteral("List1"))->selectedItems().isEmpty());
        pick(list(dialog, QStringLiteral("List1")), QStringLiteral("Arial"));
        press(dialog, QStringLiteral("Command2"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<FONT SIZE=\"2\" FACE=\"Arial\">x</FONT>"));
        processDeferredDeletes();

        loadAtCaret(f, QStringLiteral("<INPUT TYPE=\"email\" NAME=\"a\" SIZE=\"30\"|>"));
        dialog = editTag(f, QStringLiteral("FormInputWiz"));
        QVERIFY(dialog);
        QVERIFY(list(dialog, QStringLiteral("List1"))->selectedItems().isEmpty());
        QVERIFY(!box(dialog, QStringLiteral("Text5"))->isVisible());
        pick(list(dialog, QStringLiteral("List1")), QStringLiteral("text"));
        retype(box(dialog, QStringLiteral("Text5")), QStringLiteral("40"));
        press(dialog, QStringLiteral("Command1"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<INPUT type=\"text\" size=\"40\" name=\"a\">"));
    }

    // Cancel leaves the tag as it is; the next plain opening of the wizard
    // shows its design values, not the tag's.
    void cancelChangesNothing()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<A HREF=\"old.htm\"|>x</A>"));
        QWidget *dialog = editTag(f, QStringLiteral("HyperLinkTxtfrm"));
        QVERIFY(dialog);
        retype(textBox(dialog, QStringLiteral("Text2")), QStringLiteral("new.htm"));
        press(dialog, QStringLiteral("Command3"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<A HREF=\"old.htm\">x</A>"));
        QVERIFY(!shownWindow(QStringLiteral("HyperLinkTxtfrm")));
        processDeferredDeletes();

        f.editor()->SetSelStart(f.editor()->length());
        f.choose(QStringLiteral("Hyperlinkmnu"));
        dialog = shownWindow(QStringLiteral("HyperLinkTxtfrm"));
        QVERIFY(dialog);
        QCOMPARE(textBox(dialog, QStringLiteral("Combo1"))->text(), QStringLiteral("http://"));
        QCOMPARE(textBox(dialog, QStringLiteral("Text2"))->text(), QString());
    }

    // A wizard open with fields of its own keeps them: after the edit of a
    // tag it shows them again.
    void theFieldsBeforeTheEditComeBack()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("|<FONT SIZE=\"2\">a</FONT>"));
        f.choose(QStringLiteral("fontcolormnu"));
        QWidget *dialog = shownWindow(QStringLiteral("FontWizfrm"));
        QVERIFY(dialog);
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("7"));

        f.editor()->SetSelStart(3);
        QCOMPARE(editTag(f, QStringLiteral("FontWizfrm")), dialog);
        QCOMPARE(box(dialog, QStringLiteral("Text3"))->text(), QStringLiteral("2"));
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("3"));
        press(dialog, QStringLiteral("Command2"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<FONT SIZE=\"3\">a</FONT>"));

        f.choose(QStringLiteral("fontcolormnu"));
        QCOMPARE(box(dialog, QStringLiteral("Text3"))->text(), QStringLiteral("7"));
    }

    // Its menu item opens a wizard that is editing a tag for the caret
    // again: the edit ends unwritten, and OK inserts at the caret.
    void theMenuItemEndsAnEdit()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<FONT SIZE=\"2\"|>a</FONT> b"));
        QWidget *dialog = editTag(f, QStringLiteral("FontWizfrm"));
        QVERIFY(dialog);
        QCOMPARE(box(dialog, QStringLiteral("Text3"))->text(), QStringLiteral("2"));

        f.editor()->SetSelStart(f.editor()->length());
        f.choose(QStringLiteral("fontcolormnu"));
        QCOMPARE(shownWindow(QStringLiteral("FontWizfrm")), dialog);
        QCOMPARE(box(dialog, QStringLiteral("Text3"))->text(), QString());
        retype(box(dialog, QStringLiteral("Text3")), QStringLiteral("4"));
        press(dialog, QStringLiteral("Command2"));
        QCOMPARE(f.editor()->text(),
                 QStringLiteral("<FONT SIZE=\"2\">a</FONT> b<FONT SIZE=\"4\"></FONT>"));
    }

    // A path pair comes back whole: its path box, its relative box and
    // whether it uses the relative one.
    void thePathPairsBeforeTheEditComeBack()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("|<A HREF=\"b.htm\">b</A>"));
        f.choose(QStringLiteral("Hyperlinkmnu"));
        QWidget *dialog = shownWindow(QStringLiteral("HyperLinkTxtfrm"));
        QVERIFY(dialog);
        retype(textBox(dialog, QStringLiteral("Combo1")), QStringLiteral("http://example.com/a"));
        toggle(dialog, QStringLiteral("Check1"));
        QVERIFY(!check(dialog, QStringLiteral("Check1"))->isChecked());
        const QString relative = textBox(dialog, QStringLiteral("Text2"))->text();

        f.editor()->SetSelStart(3);
        QCOMPARE(editTag(f, QStringLiteral("HyperLinkTxtfrm")), dialog);
        QCOMPARE(textBox(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("b.htm"));
        QVERIFY(check(dialog, QStringLiteral("Check1"))->isChecked());
        press(dialog, QStringLiteral("Command3")); // Cancel

        f.choose(QStringLiteral("Hyperlinkmnu"));
        QCOMPARE(shownWindow(QStringLiteral("HyperLinkTxtfrm")), dialog);
        QCOMPARE(textBox(dialog, QStringLiteral("Combo1"))->text(), QStringLiteral("http://example.com/a"));
        QCOMPARE(textBox(dialog, QStringLiteral("Text2"))->text(), relative);
        QVERIFY(!check(dialog, QStringLiteral("Check1"))->isChecked());
    }

    // The tag's addresses are relative to the tag's own document, also
    // while another document is active: a picture picked, the relative box
    // worked out again on a switch, and what OK writes.
    void addressesAreRelativeToTheTagsDocument()
    {
        FrameFixture f;
        QVERIFY(QDir().mkpath(f.files.filePath(QStringLiteral("sub")))
                && QDir().mkpath(f.files.filePath(QStringLiteral("img"))));
        const QString page = f.writeFile(QStringLiteral("a.htm"), "<IMG SRC=\"x.gif\">\r\n");
        const QString other = f.writeFile(QStringLiteral("sub/b.htm"), "<P>b</P>\r\n");
        const QString picture = f.writeFile(QStringLiteral("img/p.gif"), "GIF89a");
        f.open(page);
        DocumentWindow *tagWindow = f.frame->activeWindow();
        f.editor()->SetSelStart(3);
        QWidget *dialog = editTag(f, QStringLiteral("ImageWiz"));
        QVERIFY(dialog);
        f.prompts.answerFile(picture);
        press(dialog, QStringLiteral("Command1")); // Find
        QCOMPARE(box(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("img/p.gif"));

        f.open(other);
        QVERIFY(f.frame->activeWindow() != tagWindow);
        QCOMPARE(box(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("img/p.gif"));
        press(dialog, QStringLiteral("Command3")); // OK
        QCOMPARE(tagWindow->Text1()->text(), QStringLiteral("<IMG src=\"img/p.gif\">\r\n"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P>b</P>\r\n"));

        // Once the edit is over, the wizard follows the active document again.
        f.choose(QStringLiteral("Imagemnu"));
        dialog = shownWindow(QStringLiteral("ImageWiz"));
        QVERIFY(dialog);
        retype(box(dialog, QStringLiteral("Text1")), picture);
        QCOMPARE(box(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("../img/p.gif"));
    }

    // The document may change while the dialog is open: text before the
    // tag moves it, and OK writes it where it went; a change to the tag
    // itself stops OK, which says why and writes nothing.
    void theDocumentChangesMeanwhile()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<BASEFONT SIZE=\"3\"|>"));
        QWidget *dialog = editTag(f, QStringLiteral("BaseFontWiz"));
        QVERIFY(dialog);
        retype(box(dialog, QStringLiteral("Text1")), QStringLiteral("5"));

        f.editor()->SetSelStart(0);
        f.editor()->SetSelText(QStringLiteral("<P>"));
        press(dialog, QStringLiteral("Command1"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><BASEFONT SIZE=5>"));

        f.editor()->SetSelStart(6);
        processDeferredDeletes();
        dialog = editTag(f, QStringLiteral("BaseFontWiz"));
        QVERIFY(dialog);
        f.editor()->SetSelStart(9);
        f.editor()->SetSelText(QStringLiteral("X"));
        f.prompts.answerMessage(MessageAnswer::Ok);
        press(dialog, QStringLiteral("Command1"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("This tag has changed in its document. Nothing was written."));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P><BASEFXONT SIZE=5>"));
        QVERIFY(shownWindow(QStringLiteral("BaseFontWiz")));
    }

    // OK writes only a tag that still stands as a tag in its open
    // document: not once a comment opened before it has made it text, nor
    // once its window has closed.
    void noTagLeftToWrite()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("x <BASEFONT SIZE=\"3\"|>"));
        QWidget *dialog = editTag(f, QStringLiteral("BaseFontWiz"));
        QVERIFY(dialog);
        f.editor()->SetSelStart(0);
        f.editor()->SetSelText(QStringLiteral("<!-- "));
        // The markup view says so at once, and still after a caret move.
        const QString changed = QStringLiteral("This tag has changed in its document.");
        QCOMPARE(markupCaption(dialog), changed);
        f.editor()->SetSelStart(2);
        QCOMPARE(markupCaption(dialog), changed);
        f.prompts.answerMessage(MessageAnswer::Ok);
        press(dialog, QStringLiteral("Command1"));
        QCOMPARE(f.prompts.lastMessage(), changed + QStringLiteral(" Nothing was written."));
        QCOMPARE(f.editor()->text(), QStringLiteral("<!-- x <BASEFONT SIZE=\"3\">"));
        // Undone, it is a tag again.
        f.choose(QStringLiteral("mnuEUndo"));
        QCOMPARE(markupCaption(dialog), QStringLiteral("The tag becomes:"));

        f.activeWindow()->closeWithoutQuestion();
        f.prompts.answerMessage(MessageAnswer::Ok);
        press(dialog, QStringLiteral("Command1"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("The document of this tag is closed. Nothing was written."));
        QVERIFY(shownWindow(QStringLiteral("BaseFontWiz")));
    }

    // What the wizard writes beside the tag (here the description in
    // front of the input item) cannot be changed while it edits a tag, and
    // can again afterwards.
    void controlsBesideTheTagAreOffMeanwhile()
    {
        FrameFixture f;
        loadAtCaret(f, QStringLiteral("<INPUT TYPE=\"TEXT\" NAME=\"a\"|>"));
        QWidget *dialog = editTag(f, QStringLiteral("FormInputWiz"));
        QVERIFY(dialog);
        QVERIFY(!box(dialog, QStringLiteral("Text4"))->isEnabled());
        press(dialog, QStringLiteral("Command2"));

        f.editor()->SetSelStart(0);
        f.choose(QStringLiteral("generalinputmnu"));
        dialog = shownWindow(QStringLiteral("FormInputWiz"));
        QVERIFY(dialog);
        QVERIFY(box(dialog, QStringLiteral("Text4"))->isEnabled());
    }
};

TAVELO_TEST_MAIN(TestEditTag)
#include "test_edit_tag.moc"
