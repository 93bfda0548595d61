// The wizards and the script toolbox as the program opens them: from the
// document windows' menus and keys, from the start question, and into the
// document that is active in the frame.

#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/MarkupExpectations.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardExamples.h"
#include "support/WizardFixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QDir>
#include <QPointer>

using namespace DialogInput;

namespace {

// This line heads the expected block in the tests that pick or type "HTML 3.0". Where nothing is
// picked, docTypeBlock() gets an empty string instead.
const QString kHtml30 = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\">");

// The program as the desktop starts it, every external program already
// chosen, on its way to the start question.
struct StartedProgram {
    // Members are built in declaration order, and startUp takes prompts in its constructor, so
    // prompts must stay the first of the two. Destruction runs the other way round, so prompts
    // also outlives startUp.
    ScriptedPrompts prompts;
    StartUp startUp{prompts, 0};

    StartedProgram()
    {
        // This has to come before start(), which sets the program going. The question need not be
        // up when the constructor returns, so tests wait for it with QTRY_VERIFY.
        FrameFixture::keepProgramsFromAsking();
        startUp.start();
    }
};

// The window is looked up afresh on each call, because one run can ask several times: at start,
// after mnuFNew and after insmintagsmnu1. Don't keep the pointer from one answer to the next.
StartQuestion *question()
{
    return windowNamed<StartQuestion>(QStringLiteral("Quest1frm"));
}

// Command1 is Yes and Command2 is No. The check doesn't wait, so the question must already be on
// screen. A failing QVERIFY returns from this helper only, and the calling test runs on.
void answer(bool yes)
{
    QVERIFY(question() && question()->isVisible());
    press(question(), yes ? "Command1" : "Command2");
}

} // namespace

// Each slot builds its own FrameFixture or StartedProgram, so no document, wizard or scripted
// answer carries over and the slots can run in any order. The usual path is to trigger a menu item
// or key, fetch the wizard by its form name, press its button by name, then compare the editor's
// whole text, CR LF included.
class TestFrameWizards : public QObject {
    Q_OBJECT

private slots:
    void everyWizardItemOpensItsWizard()
    {
        FrameFixture f;
        for (const WizardItem &item : wizardMenuItems()) {
            QAction *action = f.menuItem(item.menuItem);
            QVERIFY2(action && action->isEnabled(), item.menuItem);
            f.choose(item.menuItem);
            WizardDialog *dialog = loadedWizard(item.form);
            QVERIFY2(dialog && dialog->isVisible(), item.form);
            // The wizard is unloaded and its deferred deletion carried out before the next item is
            // chosen, so each round starts without the previous dialog.
            dialog->unload();
            processDeferredDeletes();
        }
        // One check after the loop is enough: no round clears the editor, so text written by any
        // of the wizards would still be there.
        QCOMPARE(f.editor()->text(), QString());
    }

    void keysOpenTheirWizardsFromTheEditor()
    {
        FrameFixture f;
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            const char *form;
        } keys[] = {{Qt::Key_A, Qt::ControlModifier, "HyperAnchorfrm"},
                    {Qt::Key_F7, Qt::ControlModifier, "Tabsetfrm"},
                    {Qt::Key_F8, Qt::ControlModifier, "TabTofrm"},
                    {Qt::Key_H, Qt::ControlModifier, "HyperLinkTxtfrm"},
                    {Qt::Key_F, Qt::ControlModifier, "FontWizfrm"}};
        for (const auto &k : keys) {
            // The wizard of the previous round may have taken the activation, and the keys are
            // meant for the editor, so the frame has to be active again before each key.
            f.frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
            loadText(*f.editor(), "keep");
            // Start 1, length 2 selects "ee" in "keep". A Ctrl+A handled as Select All would raise
            // the length to 4, and a key that typed or deleted would change the text.
            f.editor()->select(1, 2);
            f.key(k.key, k.modifiers);
            WizardDialog *dialog = loadedWizard(k.form);
            QVERIFY2(dialog && dialog->isVisible(), k.form);
            QCOMPARE(f.editor()->text(), QString("keep"));
            QCOMPARE(f.editor()->SelLength(), 2); // Ctrl+A selected nothing
            dialog->unload();
            processDeferredDeletes();
        }
    }

    void theFormKeysBuildAFormInTheActiveDocument()
    {
        FrameFixture f;
        // These are plain function keys. F7 and F8 with Ctrl open different wizards, Tabsetfrm and
        // TabTofrm, as the test above checks.
        const QList<QPair<Qt::Key, const char *>> keys = {{Qt::Key_F5, "FormWiz"},
                                                          {Qt::Key_F6, "FormInputWiz"},
                                                          {Qt::Key_F7, "FormList"},
                                                          {Qt::Key_F8, "FormTextAreaWiz"}};
        for (const auto &[key, form] : keys) {
            f.key(key);
            WizardDialog *dialog = loadedWizard(form);
            QVERIFY2(dialog && dialog->isVisible(), form);
            press(dialog, "Command1");
            // The empty selection is placed just before </FORM>. It is set only once: each later
            // wizard leaves the caret behind what it wrote, so input, select and text area follow
            // one another in key order.
            if (key == Qt::Key_F5) // the fields go inside the form
                f.editor()->select(int(f.editor()->text().indexOf("</FORM>")), 0);
        }
        QCOMPARE(f.editor()->text(),
                 QString("\r\n<FORM action=\"http://\">\r\n\r\n"
                         "<INPUT>\r\n"
                         "\r\n<SELECT>\r\n</SELECT>\r\n"
                         "<TEXTAREA name=\"TextName\" cols=\"60\" rows=\"5\">Delete this text and "
                         "enter your comments here.\r\n</TEXTAREA>\r\n"
                         "</FORM>\r\n"));
        QVERIFY(f.active()->isModified());
    }

    void aTableFromTheBodyMenu()
    {
        FrameFixture f;
        f.choose("tablewizmnu");
        WizardDialog *dialog = loadedWizard("TableWiz");
        QVERIFY(dialog && dialog->isVisible());
        fillTheTableExample(dialog);
        press(dialog, "OK");
        // The editor starts empty, so this is the wizard's output alone. The cell with rowspan 2
        // stands in the last written row, an empty line follows it, and nothing comes after
        // </TABLE>.
        QCOMPARE(f.editor()->text(), QString("<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
                                             "<TR> <th>A</th> <th>B</th></TR>\r\n"
                                             "<TR> <td>1</td> <td rowspan=\"2\">2</td></TR>\r\n"
                                             "\r\n"
                                             "</TABLE>"));
        QVERIFY(f.active()->isModified());
    }

    void nestedFramesFromTheSpecialMenu()
    {
        FrameFixture f;
        f.choose("framn3");
        WizardDialog *source = loadedWizard("FrameSourceWiz");
        QVERIFY(source && source->isVisible());
        press(source, "OK");
        // The frame just written, selected, goes inside a new frame set.
        f.editor()->select(0, f.editor()->length());
        f.choose("framn2");
        WizardDialog *set = loadedWizard("FrameSetOnlyWiz");
        QVERIFY(set && set->isVisible());
        press(set, "Command1");
        // The selected frame is wrapped, not replaced: it reappears after the NOFRAMES line and
        // before </FRAMESET>.
        QCOMPARE(f.editor()->text(),
                 QString("\r\n<FRAMESET rows=\"10%, 80%, 10%\">\r\n"
                         "<NOFRAMES>This page contains frames. Your Browser Does Not Support "
                         "Frames.</NOFRAMES>\r\n"
                         "\r\n<FRAME src=\"\" marginwidth=\"1\" marginheight=\"1\">\r\n"
                         "</FRAME>\r\n</FRAMESET>\r\n"));
        QVERIFY(f.active()->isModified());
    }

    void aLinkRelativeToTheSavedFile()
    {
        FrameFixture f;
        const QString page = f.writeFile("index.htm", "Home");
        QVERIFY(f.open(page));
        // Start 0, length 4 covers all of "Home", which becomes the text of the link.
        f.editor()->select(0, 4);
        f.choose("Hyperlinkmnu");
        WizardDialog *d = loadedWizard("HyperLinkTxtfrm");
        QVERIFY(d && d->isVisible());
        // Only the folder is made; start.htm itself is not created, so the link is built from the
        // path alone.
        QDir().mkpath(f.files.filePath("docs"));
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), f.files.filePath("docs/start.htm"));
        press(d, "Command2");
        QCOMPARE(f.editor()->text(), QString(" <A HREF=\"docs/start.htm\">Home</A>"));
        QVERIFY(f.active()->isModified());
    }

    // A wizard's relative address belongs to the document window that is
    // active: another window activated, or the active one saved under a
    // new folder, and the relative box leads from there.
    void relativeAddressesFollowTheActiveWindow()
    {
        FrameFixture f;
        // The folder must exist before writeFile() puts contact.htm into it.
        QDir().mkpath(f.files.filePath("pages"));
        QVERIFY(f.open(f.writeFile("index.htm", "")));
        DocumentWindow *index = f.frame->activeWindow();
        QVERIFY(f.open(f.writeFile("pages/contact.htm", "")));
        DocumentWindow *contact = f.frame->activeWindow();
        // Opening contact.htm made its window the active one, so index is activated again before
        // the wizard opens.
        f.frame->activate(index);
        f.choose("Imagemnu");
        WizardDialog *d = loadedWizard("ImageWiz");
        QVERIFY(d && d->isVisible());
        retype(box(d, "Text1"), f.files.filePath("images/logo.png"));
        QCOMPARE(box(d, "Text2")->text(), QString("images/logo.png"));

        // The wizard stays open and Text1 is not retyped; the change of window alone must
        // recompute Text2. From pages/ the way to images/ is one folder up, hence "../".
        f.frame->activate(contact);
        QCOMPARE(box(d, "Text2")->text(), QString("../images/logo.png"));
        QDir().mkpath(f.files.filePath("site/deep"));
        // The answer is scripted before Save As is chosen, because the command asks for the file
        // while it runs. The new folder site/deep lies two levels down, so the address gains a
        // second "../".
        f.prompts.answerFile(f.files.filePath("site/deep/contact.htm"));
        f.choose("mnuFSaveAs");
        QCOMPARE(contact->document().caption(), f.files.filePath("site/deep/contact.htm"));
        QCOMPARE(box(d, "Text2")->text(), QString("../../images/logo.png"));
        // The tag goes to contact, active now, although the wizard was opened while index was
        // active. The empty index text below confirms it.
        press(d, "Command3");
        QCOMPARE(contact->Text1()->text(), QString("<IMG src=\"../../images/logo.png\" border=0>"));
        QCOMPARE(index->Text1()->text(), QString());
    }

    // The toolbox pastes into whichever document is active; its close box
    // unloads it and the next opening starts afresh.
    void theScriptToolboxFromTheToolsMenu()
    {
        FrameFixture f;
        const QString toolboxName = QStringLiteral("VBScriptToofrm");
        f.type(QStringLiteral("one"));
        f.choose(QStringLiteral("vbsctbmnu"));
        // QPointer turns null when the widget is destroyed, which is how the deletion is checked
        // further down.
        QPointer<QWidget> toolbox = shownWindow(toolboxName);
        QVERIFY(toolbox);
        // Choosing the item while the toolbox is open must give the same window, not a second one.
        f.choose(QStringLiteral("vbsctbmnu"));
        QCOMPARE(shownWindow(toolboxName), toolbox.data());

        retype(combo(toolbox, "Combo1")->lineEdit(), "Sub");
        press(toolbox, "Command1");
        QCOMPARE(f.editor()->text(), QString("oneSub"));
        QVERIFY(f.active()->isModified());

        Document *second = f.open(f.writeFile(QStringLiteral("two.htm"), "two"));
        QVERIFY(second);
        // The box still holds "Sub" from the first paste. The caret of the newly opened document
        // is at its start, so the result is "Subtwo", whereas typing "one" had left the caret at
        // the end.
        press(toolbox, "Command1");
        QCOMPARE(second->textBox()->text(), QString("Subtwo"));

        toolbox->close();
        // Closing hides the toolbox at once, but the object goes only when deferred deletions are
        // processed, so the null check has to come after that call.
        QVERIFY(!shownWindow(toolboxName));
        processDeferredDeletes();
        QVERIFY(toolbox.isNull());
        f.choose(QStringLiteral("vbsctbmnu"));
        QVERIFY(shownWindow(toolboxName));
        QCOMPARE(combo(shownWindow(toolboxName), "Combo1")->currentText(), QString());
    }

    // Editing keys typed in the toolbox's box are the box's: none of them
    // edits the document behind it.
    void theToolboxKeepsItsEditingKeys()
    {
        FrameFixture f;
        f.type(QStringLiteral("one"));
        // With all of "one" selected, a leaked key would show: Delete or Ctrl+X would remove the
        // word, and a paste would replace it with the clipboard's text.
        f.editor()->select(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        f.choose(QStringLiteral("vbsctbmnu"));
        QWidget *toolbox = shownWindow(QStringLiteral("VBScriptToofrm"));
        QVERIFY(toolbox);
        toolbox->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(toolbox));
        QLineEdit *field = combo(toolbox, "Combo1")->lineEdit();
        field->setFocus();
        // Focus can arrive through the event loop, so it is awaited; keys sent earlier would not
        // test the focused box.
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("Sub"));
        const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Backspace, Qt::AltModifier}, {Qt::Key_Backspace, Qt::ShiftModifier | Qt::AltModifier},
            {Qt::Key_Z, Qt::ControlModifier},      {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::NoModifier},      {Qt::Key_Delete, Qt::ShiftModifier},
            {Qt::Key_X, Qt::ControlModifier},      {Qt::Key_Insert, Qt::ShiftModifier},
            {Qt::Key_V, Qt::ControlModifier},
        };
        for (const auto &[key, modifiers] : keys) {
            // Selecting the field's text anew gives each delete or cut something to act on
            // whenever the previous keys left text there.
            field->selectAll();
            QTest::keyClick(field, Qt::Key(key), modifiers);
            QCOMPARE(f.editor()->text(), QStringLiteral("one"));
            QCOMPARE(f.editor()->SelLength(), 3);
        }
        // The typing of "one" can still be undone, so neither Ctrl+Z nor Alt+Backspace used up the
        // document's undo step.
        QVERIFY(f.editor()->canUndo());
    }

    void yesAtStartUpPutsExactlyTheBlockIntoTheFirstWindow()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        // Start-up shows the question some time after start() is called, so the test polls for it
        // before answering.
        QTRY_VERIFY(question() && question()->isVisible());
        answer(true);
        WizardDialog *dialog = loadedWizard("DocTypefrm");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(startUp.frame()->isVisible());

        chooseDocType(dialog, "HTML 3.0");
        press(dialog, "Command1");
        DocumentWindow *first = startUp.frame()->activeWindow();
        QCOMPARE(first->document().caption(), QString("Untitled"));
        QCOMPARE(first->Text1()->text(), docTypeBlock(kHtml30));
        QCOMPARE(first->Text1()->SelStart(), first->Text1()->length()); // after </HTML>
        QCOMPARE(first->Text1()->SelLength(), 0);
        QVERIFY(first->document().isModified());
        QVERIFY(!loadedWizard("DocTypefrm")); // unloaded by OK
        // The document is still modified when program is destroyed, so messages without a scripted
        // answer are allowed from here. Setting this last keeps it from covering the steps above.
        // The test that answers No leaves its window unchanged and does without it.
        program.prompts.allowUnscriptedMessages = true;
    }

    void noAtStartUpLeavesTheWindowEmpty()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        QTRY_VERIFY(question() && question()->isVisible());
        answer(false);
        QVERIFY(!loadedWizard("DocTypefrm"));
        QCOMPARE(startUp.frame()->activeWindow()->Text1()->text(), QString());
    }

    void yesAfterNewAndFromInsMinRequiredTags()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        QTRY_VERIFY(question() && question()->isVisible());
        answer(false);
        FrameWindow *frame = startUp.frame();
        DocumentWindow *first = frame->activeWindow();

        // File > New of a document window asks again; Yes writes into the
        // new window.
        first->findChild<QAction *>("mnuFNew")->trigger();
        // There is no wait here: trigger() must have shown the question by the time it returns.
        answer(true);
        DocumentWindow *second = frame->activeWindow();
        QVERIFY(second != first);
        // No document type is chosen before OK, so the block is written with its first line empty.
        press(loadedWizard("DocTypefrm"), "Command1");
        QCOMPARE(second->Text1()->text(), docTypeBlock(QString())); // empty first line
        QCOMPARE(first->Text1()->text(), QString());

        // Common > Ins Min Required Tags reaches the same question; the
        // block goes in front of the selection.
        loadText(*second->Text1(), "keep");
        // The whole word is selected to show that the block is put before it and doesn't replace
        // it: the result is the block followed by "keep".
        second->Text1()->select(0, 4);
        second->findChild<QAction *>("insmintagsmnu1")->trigger();
        answer(true);
        WizardDialog *dialog = loadedWizard("DocTypefrm");
        QVERIFY(dialog && dialog->isVisible());
        // Here the type is typed into the box key by key, not set through chooseDocType(), and
        // must lead to the same first line.
        QTest::keyClicks(docTypeBox(dialog), "HTML 3.0");
        press(dialog, "Command1");
        QCOMPARE(second->Text1()->text(), docTypeBlock(kHtml30) + "keep");
        program.prompts.allowUnscriptedMessages = true;
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
TAVELO_TEST_MAIN(TestFrameWizards)
#include "test_frame_wizards.moc"
