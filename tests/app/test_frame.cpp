/*
 * Drives the editor's frame window the way a user does, through menus, toolbar pictures, keys and
 * dialogs, and checks the result. Three tests run the start sequence through StartUp and its start
 * question; the others build a FrameFixture, whose frame already holds one unmodified window,
 * "Untitled", in slot 1. Answers to questions are queued in the scripted prompts before the action
 * that asks, and the recorded requests are compared afterwards. The settings file is shared
 * between tests, so the toolbar choice is removed from it before each one.
 */
#include "app/DocumentWindow.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TabOrder.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

namespace {
// Gives the caption of a numbered unnamed document, such as "Untitled:2" for slot 2. The window a
// frame starts with is plain "Untitled", so slot 1 takes this form only once it is reused.
QString untitled(int slot)
{
    return QStringLiteral("Untitled:%1").arg(slot);
}

QString questionFor(const QString &caption)
{
    // The line feed stands before the carriage return, and the tests compare the whole text, so
    // the order of the two matters. For a document with a file, the caption between the brackets
    // is its full path.
    return QStringLiteral("The text in [") + caption
           + QStringLiteral("] has changed.\n\rDo you want to save the changes?");
}

// The program's window of that object name and class; a missing one ends
// the test.
template <class Window>
Window *startWindow(const char *name)
{
    auto *window = DialogInput::windowNamed<Window>(QLatin1String(name));
    // qFatal ends the whole process, not just the current test function, so callers may use the
    // returned pointer without a null check.
    if (!window)
        qFatal("there is no window %s", name);
    return window;
}

// The window is looked up afresh on each call and is found while hidden too. The checks that it is
// no longer visible depend on this, since a failed lookup would end the run.
StartQuestion *startQuestion()
{
    return startWindow<StartQuestion>("Quest1frm");
}

SplashWindow *splash()
{
    return startWindow<SplashWindow>("Firstfrm");
}

// The item of a document window's own window menu (its title bar's menu)
// with this caption.
QAction *systemMenuItem(QMdiSubWindow *window, const char *caption)
{
    // The caption is compared with its ampersand, so "Ma&ximize" matches and "Maximize" does not.
    for (QAction *action : window->systemMenu()->actions())
        if (action->text() == QLatin1String(caption))
            return action;
    // Reached only when no caption matched. qFatal does not return, so the function needs no
    // return value here.
    qFatal("the window menu has no item %s", caption);
}
} // namespace

// Qt Test calls each private slot as a test, in the order of declaration, and runs init() before
// each, once per row for a test with data. Tests must not lean on windows left by an earlier one,
// as each builds its own program or fixture.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with the toolbar showing, whatever the last one chose.
    void init() { QSettings(AppPaths::settingsFile(), QSettings::IniFormat).remove(QStringLiteral("Options/Toolbar")); }

    void startQuestionLeadsToTheFrame_data()
    {
        // The column name and type must match the QFETCH in the test, or the fetch fails at run
        // time. Each row holds the object name of the button to click.
        QTest::addColumn<QString>("button");
        QTest::newRow("No") << QStringLiteral("Command2");
        // Yes leads to the same frame (the document type dialog comes on top).
        QTest::newRow("Yes") << QStringLiteral("Command1");
    }

    void startQuestionLeadsToTheFrame()
    {
        QFETCH(QString, button);
        FrameFixture::keepProgramsFromAsking();
        // Declared before startUp so that it is destroyed after it; the StartUp built on these
        // prompts never outlives them.
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        // The question need not be up when start() returns. QTRY_VERIFY keeps the event loop
        // running until it is, or fails after its timeout.
        QTRY_VERIFY(startQuestion()->isVisible());
        QVERIFY(!splash()->isVisible());
        // No frame exists until the question is answered, which is why the pointer is fetched only
        // after the click below.
        QVERIFY(!startUp.frame());
        auto *label = startQuestion()->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(),
                 QStringLiteral("Would you like to insert the minimum standard  tags that are required?"));
        QCOMPARE(startQuestion()->windowTitle(), QStringLiteral("Tavelo"));

        QTest::mouseClick(startQuestion()->findChild<QPushButton *>(button), Qt::LeftButton);
        // Nothing waits here: hiding the question, creating the frame and opening the first
        // document must all be done by the time the click has been handled.
        QVERIFY(!startQuestion()->isVisible());
        FrameWindow *frame = startUp.frame();
        QVERIFY(frame && frame->isVisible() && frame->isEnabled());
        QCOMPARE(frame->openWindows().size(), size_t(1));
        DocumentWindow *first = frame->activeWindow();
        QCOMPARE(first->document().caption(), QStringLiteral("Untitled"));
        QCOMPARE(first->Tag(), QStringLiteral("1"));
        QVERIFY(!first->document().isModified());
        // Only the first six characters, the length of "Tavelo", are compared, so the title may go
        // on with more text.
        QCOMPARE(frame->windowTitle().left(6), QStringLiteral("Tavelo"));
    }

    // Enter answers with the button that has the focus: Yes by default,
    // No once Tab has reached it.
    void enterOnTheStartQuestionAnswersWithTheFocusedButton()
    {
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startQuestion()->isVisible());
        auto *yes = startQuestion()->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(tabTo(yes, QStringLiteral("Command2")));
        // The key is sent to whichever widget holds the focus, not to the No button by name. A
        // press that always answered Yes would then show up in the checks below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!startQuestion()->isVisible());
        // Yes would have put the document type dialog on top, so its absence, together with the
        // empty text below, shows that No was the answer.
        QVERIFY(!DialogInput::shownWindow(QStringLiteral("DocTypefrm")));
        QCOMPARE(startUp.frame()->activeWindow()->Text1()->text(), QString());
    }

    void newFromDocumentAsksTheStartQuestionAgain()
    {
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startQuestion()->isVisible());
        QTest::mouseClick(startQuestion()->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        FrameWindow *frame = startUp.frame();
        // A spy records only signals sent after it is made, so it has to exist before File > Exit
        // is triggered further down.
        QSignalSpy ended(&startUp, &StartUp::finished);
        frame->activeWindow()->findChild<QAction *>(QStringLiteral("mnuFNew"))->trigger();
        // The new document is already there, as "Untitled:2", while the question is still waiting
        // for its answer.
        QVERIFY(startQuestion()->isVisible());
        QCOMPARE(frame->activeWindow()->document().caption(), untitled(2));
        QTest::mouseClick(startQuestion()->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        QVERIFY(!startQuestion()->isVisible());
        QCOMPARE(frame->openWindows().size(), size_t(2));
        // File > Exit of a document window closes the frame and ends the program.
        frame->activeWindow()->findChild<QAction *>(QStringLiteral("mnuFExit"))->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!frame->isVisible());
    }

    // A new document takes the lowest free slot. With 1, 2 and 3 open, closing 2 leaves a gap, so
    // the next New gets 2 and the one after it gets 4.
    void slotsAreReusedLowestFirst()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QCOMPARE(f.activeWindow()->Tag(), QStringLiteral("2"));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), untitled(2), untitled(3)}));

        f.window(2)->closeWindow();
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), untitled(3)}));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QCOMPARE(f.activeWindow()->Tag(), QStringLiteral("2"));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(4));
        // Collects the slot numbers in the order in which openWindows() lists the windows. Here
        // they were created as 1, 3, 2, 4 and still come out as 1, 2, 3, 4, so the list goes by
        // slot and not by age.
        auto slotsInUse = [&f] {
            QList<int> result;
            for (DocumentWindow *window : f.openWindows())
                result << window->slot();
            return result;
        };
        QCOMPARE(slotsInUse(), (QList<int>{1, 2, 3, 4}));

        // The start window's slot comes back as "Untitled:1".
        f.window(1)->closeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(1));
        // The window in slot 1 is now the newest of the four and is still listed first.
        QCOMPARE(slotsInUse(), (QList<int>{1, 2, 3, 4}));
    }

    // Makes sure nothing of a discarded document passes to the next one in its slot. "draft" is
    // thrown away with No, and the document that then takes slot 2 must count as unmodified.
    void reusedSlotStartsUnmodified()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        f.type(QStringLiteral("draft"));
        QVERIFY(f.active()->isModified());
        // The answer has to be queued before the close, because the question is asked and answered
        // while the menu item is being handled.
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QVERIFY(!f.active()->isModified());
        // Closing the fresh window asks nothing (an unscripted question fails).
        f.choose(QStringLiteral("mnuFClose"));
        // Still the one request from the first close, so the second close asked nothing.
        QCOMPARE(f.prompts.messageRequests.size(), 1);
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
    }

    // Typing a character and deleting it are two edits, so the document counts as changed although
    // its text is empty again. Only undo and redo can lead back to the save point, as the next
    // test shows.
    void closeQuestion()
    {
        FrameFixture f;
        f.type(QStringLiteral("x"));
        f.key(Qt::Key_Backspace); // changed back still counts as changed
        QVERIFY(f.editor()->text().isEmpty());
        f.prompts.answerMessage(MessageAnswer::Cancel);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        const MessageRequest &asked = f.prompts.messageRequests.constLast();
        QCOMPARE(asked.text, questionFor(QStringLiteral("Untitled")));
        QCOMPARE(asked.title, QStringLiteral("Tavelo"));
        QVERIFY(asked.buttons == MessageButtons::YesNoCancel);
        QVERIFY(asked.icon == MessageIcon::Exclamation);
        QVERIFY(asked.defaultAnswer == MessageAnswer::Yes);
    }

    // Steps back and forth across the save point. Undoing "x" returns to the text as read, so the
    // mark goes. After a save with "x" in place the save point has moved: the same undo now sets
    // the mark and the redo clears it.
    void theModifiedMarkFollowsTheSavePoint()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("s.htm"), "<p>saved\r\n");
        f.open(path);
        // Alt+Backspace undoes and Alt+Shift+Backspace redoes. Both go through the keyboard, so
        // the editor's own key handling is part of the test.
        auto undo = [&f] { f.key(Qt::Key_Backspace, Qt::AltModifier); };
        auto redo = [&f] { f.key(Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier); };
        f.type(QStringLiteral("x"));
        QVERIFY(f.active()->isModified());
        QVERIFY(f.activeWindow()->isWindowModified());
        undo(); // back to the text as read
        QVERIFY(!f.active()->isModified());
        QVERIFY(!f.activeWindow()->isWindowModified());
        redo();
        QVERIFY(f.active()->isModified());
        // Saved, then undone past the save point: changed again.
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!f.active()->isModified());
        undo();
        QVERIFY(f.active()->isModified());
        redo();
        QVERIFY(!f.active()->isModified());
        // An insertion marks it, whatever it inserts.
        f.choose(QStringLiteral("boldmnu"));
        QVERIFY(f.active()->isModified());
        // One undo must take back the whole insertion; if it were recorded as several steps, the
        // document would still be marked here.
        undo();
        QVERIFY(!f.active()->isModified());
        // Exit asks nothing about a text that is as saved (an unscripted
        // question fails the test).
        QSignalSpy ended(f.frame.get(), &FrameWindow::programEnded);
        f.choose(QStringLiteral("mnuFExit"));
        QCOMPARE(ended.count(), 1);
        // The list covers the whole test, so the save above asked no question either: the document
        // already had a path.
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }

    void closeQuestionYesKeepsTheWindowWhenNothingWasSaved()
    {
        FrameFixture f;
        f.type(QStringLiteral("keep me"));
        // Two answers are needed for one close: Yes to the question, then a cancelled file dialog,
        // as an unnamed document has to ask where to save.
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.fileRequests.constLast().fileName, QStringLiteral("untitled.txt"));
        // Cancelling the file dialog cancels the close as well, otherwise the text would be lost
        // after the user had asked to keep it.
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        QCOMPARE(f.editor()->text(), QStringLiteral("keep me"));

        // Yes with a name writes the file and the window closes.
        const QString path = f.files.filePath(QStringLiteral("kept.htm"));
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.prompts.answerFile(path);
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.captions().isEmpty());
        // The typed text has no line end, yet the file has one: saving ends the last line with a
        // carriage return and line feed.
        QCOMPARE(FrameFixture::readFile(path), QByteArray("keep me\r\n"));
    }

    void closingTheFrameAsksEveryWindow()
    {
        FrameFixture f;
        QStringList paths;
        // Each file is opened and typed into at its start, so page1.htm holds "new1 old" in its
        // window and still "old" on disk.
        for (int i = 1; i <= 3; ++i) {
            paths << f.writeFile(QStringLiteral("page%1.htm").arg(i), "old\r\n");
            f.open(paths.constLast());
            f.type(QStringLiteral("new%1 ").arg(i));
        }
        // It was never changed, so it closes without a question and uses up no scripted answer.
        f.window(1)->closeWindow(); // the untitled start window
        QCOMPARE(f.captions(), paths);

        // Cancel on the third question keeps every window open.
        f.prompts.answerMessage(MessageAnswer::No);
        f.prompts.answerMessage(MessageAnswer::No);
        f.prompts.answerMessage(MessageAnswer::Cancel);
        QVERIFY(!f.frame->close());
        QCOMPARE(f.captions(), paths);
        QCOMPARE(f.prompts.messageTexts(),
                 (QStringList{questionFor(paths[0]), questionFor(paths[1]), questionFor(paths[2])}));

        // Yes on each saves each window's own text to its own path.
        QSignalSpy ended(f.frame.get(), &FrameWindow::programEnded);
        // All three windows are asked about again, because the earlier No answers were dropped
        // along with the cancelled close.
        for (int i = 0; i < 3; ++i)
            f.prompts.answerMessage(MessageAnswer::Yes);
        QVERIFY(f.frame->close());
        QCOMPARE(ended.count(), 1);
        // The paths count from 0 and the typed numbers from 1, so paths[0] must contain "new1
        // old". A mix-up of windows and paths would show as a wrong number.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(FrameFixture::readFile(paths[i]), QStringLiteral("new%1 old\r\n").arg(i + 1).toUtf8());
    }

    void menuBarFollowsTheActiveDocument()
    {
        FrameFixture f;
        // Taken while a document is open, so these are the document window's menus; the frame's
        // own short set appears only after the last document closes.
        const QStringList documentMenus = f.menuBarTitles();
        QCOMPARE(documentMenus.constFirst(), QStringLiteral("&File"));
        QVERIFY(documentMenus.contains(QStringLiteral("&Edit")));
        QCOMPARE(documentMenus.constLast(), QStringLiteral("&Window"));
        QVERIFY(f.menuItem(QStringLiteral("mnuFSave")));

        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.menuBarTitles(), (QStringList{QStringLiteral("&File"), QStringLiteral("&Options")}));
        // A null result means the menu bar now showing has no item of that name.
        QVERIFY(!f.menuItem(QStringLiteral("mnuFSave")));
        QVERIFY(f.menuItem(QStringLiteral("mnuSeparator"))->isVisible());

        // With two windows, activating one shows that window's own menus.
        f.choose(QStringLiteral("mnuFNew"));
        DocumentWindow *first = f.activeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        DocumentWindow *second = f.activeWindow();
        // Each document window has its own action under the same object name. Comparing pointers,
        // not names, tells whose menus are in the bar.
        QCOMPARE(f.menuItem(QStringLiteral("mnuFSave")), second->findChild<QAction *>(QStringLiteral("mnuFSave")));
        f.mdiArea()->setActiveSubWindow(first->subWindow());
        QCOMPARE(f.menuItem(QStringLiteral("mnuFSave")), first->findChild<QAction *>(QStringLiteral("mnuFSave")));
        // The item is present but hidden, so the lookup must still return it.
        QVERIFY(!f.menuItem(QStringLiteral("mnuWArrange"))->isVisible());
    }

    // The document windows and the frame each have their own Options menu with its own check mark,
    // while there is only one toolbar. Toggling from either menu must leave the marks agreeing
    // with the toolbar.
    void toolbarToggleKeepsMarksInStep()
    {
        FrameFixture f;
        QWidget *toolbar = f.frame->findChild<QWidget *>(QStringLiteral("picToolbar"));
        QVERIFY(toolbar->isVisible());
        f.choose(QStringLiteral("mnuOToolbar"));
        // isHidden() reads the toolbar's own state, whereas isVisible() would also be false if the
        // frame around it were not shown.
        QVERIFY(toolbar->isHidden());
        QAction *documentMark = f.menuItem(QStringLiteral("mnuOToolbar"));
        QVERIFY(!documentMark->isChecked());

        f.choose(QStringLiteral("mnuFNew")); // still works from the menu
        QCOMPARE(f.active()->caption(), untitled(2));
        // A new window's Options menu shows the real state when it opens.
        f.choose(QStringLiteral("mnuOToolbar"));
        QVERIFY(!toolbar->isHidden());

        // Two documents are open, so two closes are needed before the frame's own menus come up.
        f.choose(QStringLiteral("mnuFClose"));
        f.choose(QStringLiteral("mnuFClose"));
        QAction *frameMark = f.menuItem(QStringLiteral("mnuOToolbar"));
        // The toolbar was last switched on from a document's menu; the frame's mark has to show it
        // although its own item was not used.
        QVERIFY(frameMark->isChecked());
        f.choose(QStringLiteral("mnuOToolbar"));
        QVERIFY(toolbar->isHidden());
        QVERIFY(!frameMark->isChecked());
    }

    // The choice outlives the run, either way.
    void theToolbarChoiceIsRemembered()
    {
        // The order of the values matters. init() leaves the toolbar showing, so the first pass
        // hides it; the second starts from that stored state and shows it again.
        for (const bool shown : {false, true}) {
            {
                // The block ends this fixture's life before the next one is built, so the second
                // can know the choice only from the settings file.
                FrameFixture f;
                QWidget *toolbar = f.frame->findChild<QWidget *>(QStringLiteral("picToolbar"));
                QCOMPARE(toolbar->isHidden(), shown);
                f.choose(QStringLiteral("mnuOToolbar"));
                QCOMPARE(toolbar->isHidden(), !shown);
            }
            FrameFixture f;
            QCOMPARE(f.frame->findChild<QWidget *>(QStringLiteral("picToolbar"))->isVisible(), shown);
            QCOMPARE(f.menuItem(QStringLiteral("mnuOToolbar"))->isChecked(), shown);
            // The mark must be right in a window opened later as well, not just in the one the
            // frame started with.
            f.choose(QStringLiteral("mnuFNew"));
            QCOMPARE(f.menuItem(QStringLiteral("mnuOToolbar"))->isChecked(), shown);
        }
    }

    void toolbarPicturesFollowTheDocuments()
    {
        // Every picture that acts on a document shows, enabled, exactly
        // while a document window is open.
        FrameFixture f;
        FrameToolbar *bar = f.toolbar();
        const QStringList documentPictures = {"imgCutButton", "imgCopyButton", "imgPasteButton",
                                              "Image3", "Image4"};
        // Lists the pictures that are both visible and enabled, in the order of documentPictures.
        // Equality with that list therefore means all of them, and an empty result means none.
        auto shown = [bar, &documentPictures] {
            QStringList result;
            for (const QString &name : documentPictures) {
                ToolbarPicture *p = bar->picture(name);
                if (p->isVisible() && p->isEnabled())
                    result << name;
            }
            return result;
        };
        QCOMPARE(shown(), documentPictures);
        f.choose(QStringLiteral("mnuFNew"));
        // Closing one of two windows leaves them: a document is still open.
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.openWindows().size(), 1);
        QCOMPARE(shown(), documentPictures);
        // Queued for the click on Image4, which saves: the document has no name yet, so a file
        // dialog follows.
        f.prompts.cancelFile();
        QTest::mouseClick(bar->picture(QStringLiteral("Image4")), Qt::LeftButton, Qt::NoModifier,
                          bar->picture(QStringLiteral("Image4"))->rect().center());
        QCOMPARE(f.prompts.fileRequests.size(), 1); // Save of "Untitled" asks for a name
        // A close that is cancelled changes nothing either.
        f.type(QStringLiteral("x"));
        f.prompts.answerMessage(MessageAnswer::Cancel);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(shown(), documentPictures);
        // The document is still changed after the cancelled close, so the question comes again and
        // needs a new answer.
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(shown(), QStringList());

        // Frame File > Open, cancelled, leaves them hidden.
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFOpen"));
        QCOMPARE(shown(), QStringList());
        // Opening a file, or a recent one, brings them back.
        f.open(f.writeFile(QStringLiteral("a.htm"), "<p>"));
        QCOMPARE(shown(), documentPictures);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(shown(), QStringList());
        f.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(shown(), documentPictures);
    }

    void toolbarButtonLooks()
    {
        FrameFixture f;
        ToolbarPicture *cut = f.toolbar()->picture(QStringLiteral("imgCutButton"));
        // Two hidden labels serve as stores for the pressed and released looks; the visible
        // picture borrows its pixmap from them.
        auto *cutDown = f.toolbar()->findChild<QLabel *>(QStringLiteral("imgCutButtonDn"));
        auto *cutUp = f.toolbar()->findChild<QLabel *>(QStringLiteral("imgCutButtonUp"));
        QVERIFY(cutDown && cutUp && !cutDown->isVisible() && !cutUp->isVisible());
        // The looks are told apart by cache key, which copies of one pixmap share. If both stores
        // held the same pixmap, the checks below would prove nothing.
        QVERIFY(cutDown->pixmap().cacheKey() != cutUp->pixmap().cacheKey());
        QSignalSpy clicks(cut, &ToolbarPicture::clicked);
        const QPoint inside(cut->width() / 2, cut->height() / 2);
        // The look shown is the store picture's own.
        auto showsPressedLook = [cut, cutDown] {
            return cut->pixmap().cacheKey() == cutDown->pixmap().cacheKey();
        };
        auto showsReleasedLook = [cut, cutUp] {
            return cut->pixmap().cacheKey() == cutUp->pixmap().cacheKey();
        };
        QTest::mousePress(cut, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(showsPressedLook());

        auto moveTo = [cut](QPoint pos) {
            // A move changes no button, hence NoButton first, while the second button argument
            // says that the left one is still held down.
            QMouseEvent move(QEvent::MouseMove, pos, cut->mapToGlobal(pos), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cut, &move);
        };
        moveTo(QPoint(0, inside.y())); // x = 0 counts as outside
        QVERIFY(showsReleasedLook());
        moveTo(QPoint(inside.x(), 0)); // y = 0 counts as inside
        QVERIFY(showsPressedLook());
        // One past the height lies below the picture, so the pressed look is dropped although the
        // button is still down.
        moveTo(QPoint(inside.x(), cut->height() + 1));
        QVERIFY(showsReleasedLook());
        QTest::mouseRelease(cut, Qt::LeftButton, Qt::NoModifier, QPoint(inside.x(), cut->height() + 5));
        QVERIFY(showsReleasedLook());
        // The button was released outside the picture, so the press counts as abandoned and no
        // click is sent.
        QCOMPARE(clicks.count(), 0);

        // Copy has no released store: its start picture comes back.
        ToolbarPicture *copy = f.toolbar()->picture(QStringLiteral("imgCopyButton"));
        // Kept before the press, since with no released store this key is the only thing to
        // compare the restored picture with.
        const qint64 start = copy->pixmap().cacheKey();
        QSignalSpy copyClicks(copy, &ToolbarPicture::clicked);
        QTest::mousePress(copy, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(copy->pixmap().cacheKey() != start);
        QTest::mouseRelease(copy, Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(copy->pixmap().cacheKey(), start);
        QCOMPARE(copyClicks.count(), 1);
    }

    void newPictureMakesADocument()
    {
        FrameFixture f;
        ToolbarPicture *picture = f.toolbar()->picture(QStringLiteral("imgFileNewButton"));
        // The click goes to the centre, because a position at x = 0 counts as outside the picture.
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(picture->width() / 2, picture->height() / 2));
        QCOMPARE(f.active()->caption(), untitled(2));
    }

    void tileStacksWindowsAndCascadeOverlaps()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        f.choose(QStringLiteral("mnuFNew"));
        f.choose(QStringLiteral("mnuWTile"));
        // The default order is by creation, so the loop below also checks that tiling places the
        // oldest window at the top.
        const QList<QMdiSubWindow *> windows = f.mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        const QSize area = f.mdiArea()->viewport()->size();
        // Holds the row where the next window has to begin. QRect::bottom() is the last row
        // inside, hence the + 1: a window at top 0 with height 100 has bottom 99, and the next
        // must start at 100.
        int bottom = 0;
        for (QMdiSubWindow *window : windows) {
            QCOMPARE(window->geometry().width(), area.width());
            QCOMPARE(window->geometry().top(), bottom);
            bottom = window->geometry().bottom() + 1;
        }
        // Cascaded windows overlap, each a step from the last, and keep a
        // usable size: about two thirds of the workspace, titles whole.
        QMdiSubWindow *active = f.mdiArea()->activeSubWindow();
        f.choose(QStringLiteral("mnuWCascade"));
        // Equal corners collapse in a set, so a size of 3 means that no two windows start at the
        // same point.
        QSet<QPoint> corners;
        for (QMdiSubWindow *window : windows) {
            corners << window->geometry().topLeft();
            // Whole-number division rounds down: a workspace 800 wide gives 1600 / 3 = 533.
            QCOMPARE(window->size(), QSize(area.width() * 2 / 3, area.height() * 2 / 3));
            QVERIFY(f.mdiArea()->viewport()->rect().contains(window->geometry()));
        }
        QCOMPARE(corners.size(), 3);
        QVERIFY(windows[0]->geometry().intersects(windows[1]->geometry()));
        QCOMPARE(f.mdiArea()->activeSubWindow(), active);
        // Stacking order lists the topmost window last, so the active window must end on top and
        // not only stay active.
        QCOMPARE(f.mdiArea()->subWindowList(QMdiArea::StackingOrder).constLast(), active);
    }

    // While the active window is maximized, File > New brings the new
    // window up maximized too, over the whole workspace; restored, it
    // takes its place among the others.
    void newWindowWhileOneIsMaximizedComesUpMaximized()
    {
        FrameFixture f;
        QMdiSubWindow *first = f.activeWindow()->subWindow();
        // Read before maximizing, as the normal size that the second window is expected to have
        // once restored.
        const QRect firstPlace = first->geometry();
        systemMenuItem(first, "Ma&ximize")->trigger();
        QVERIFY(first->isMaximized());
        const QRect workspace = f.mdiArea()->viewport()->rect();
        QCOMPARE(first->geometry(), workspace);

        f.choose(QStringLiteral("mnuFNew"));
        QMdiSubWindow *second = f.activeWindow()->subWindow();
        QVERIFY(second != first);
        QVERIFY(second->isMaximized());
        QCOMPARE(second->geometry(), workspace);
        QCOMPARE(f.mdiArea()->activeSubWindow(), second);

        systemMenuItem(second, "&Restore")->trigger();
        QVERIFY(!second->isMaximized());
        // The second window was never shown at a normal size before this, so it has to get one of
        // its own instead of keeping that of the workspace.
        QCOMPARE(second->size(), firstPlace.size());
        QVERIFY(workspace.contains(second->geometry()));
    }

    void windowListInTheFileMenu()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        QMenu *file = f.menuItem(QStringLiteral("mnuFile"))->menu();
        // The window list is filled when the menu is about to show. Sending the signal by hand
        // does that without opening a popup.
        emit file->aboutToShow();
        QStringList entries;
        QAction *firstEntry = nullptr;
        // Window entries are recognised by a digit after the ampersand, which tells them from
        // ordinary items with a letter there.
        for (QAction *action : file->actions())
            if (action->text().startsWith(QLatin1Char('&')) && action->text().at(1).isDigit()) {
                entries << action->text();
                if (!firstEntry)
                    firstEntry = action;
            }
        QCOMPARE(entries, (QStringList{QStringLiteral("&1 Untitled"), QStringLiteral("&2 Untitled:2")}));
        // The second window is active at this point, so a change of the active caption shows that
        // the entry did its work.
        firstEntry->trigger();
        QCOMPARE(f.active()->caption(), QStringLiteral("Untitled"));
    }

    // Paths as the list shows them: a tab (which would start the shortcut
    // column) as a blank, a very long one without its middle; the tooltip
    // holds each whole.
    void windowListShowsEachPathOnOneLine()
    {
        FrameFixture f;
        const QString tab = f.writeFile(QStringLiteral("a\tb.htm"), "tab");
        // 100 letters and ".htm" make the name alone 104 characters long, so the path is too long
        // for the list whatever folder it is in.
        const QString name = QString(100, QLatin1Char('n')) + QStringLiteral(".htm");
        const QString longPath = f.writeFile(name, "long");
        f.open(tab);
        f.open(longPath);
        QMenu *file = f.menuItem(QStringLiteral("mnuFile"))->menu();
        emit file->aboutToShow();
        QStringList texts, tips;
        // Entry 1 is the untitled start window; the two opened files are 2 and 3.
        for (QAction *action : file->actions())
            if (action->text().startsWith(QLatin1String("&2 ")) || action->text().startsWith(QLatin1String("&3 "))) {
                texts << action->text();
                tips << action->toolTip();
            }
        // The shortened path is 80 characters: 39 from the start, one ellipsis, and the last 40,
        // which are 36 letters and ".htm". The folder's path must be short enough for the first
        // entry to stay whole.
        QCOMPARE(texts, (QStringList{QStringLiteral("&2 ") + f.files.path() + QStringLiteral("/a b.htm"),
                                     QStringLiteral("&3 ") + longPath.left(39) + QStringLiteral("\u2026")
                                         + QString(36, QLatin1Char('n')) + QStringLiteral(".htm")}));
        QCOMPARE(tips, (QStringList{tab, longPath}));
    }

    void aMinimizedWindowChosenFromTheListComesBack()
    {
        FrameFixture f;
        DocumentWindow *first = f.frame->activeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        // The first window is minimized while the second is active, so choosing it has to both
        // restore and activate it.
        first->subWindow()->showMinimized();
        QMenu *file = f.menuItem(QStringLiteral("mnuFile"))->menu();
        emit file->aboutToShow();
        for (QAction *action : file->actions())
            if (action->text() == QLatin1String("&1 Untitled"))
                action->trigger();
        QCOMPARE(f.frame->activeWindow(), first);
        QVERIFY(!first->subWindow()->isMinimized());
        // The focus must be in the inner editor widget, not merely in its window, for typing to
        // reach the text.
        QCOMPARE(QApplication::focusWidget(), first->Text1()->findChild<QWidget *>(QStringLiteral("editor")));
        // What the menus insert now goes where the user sees it.
        f.choose(QStringLiteral("boldmnu"));
        QVERIFY(first->Text1()->text().contains(QLatin1String("<B>")));
    }

    void windowListMnemonicsStayDistinct()
    {
        FrameFixture f;
        // Eleven new windows and the start window make twelve, enough to go past the ten digits
        // available as shortcuts.
        for (int i = 0; i < 11; ++i)
            f.choose(QStringLiteral("mnuFNew"));
        QMenu *file = f.menuItem(QStringLiteral("mnuFile"))->menu();
        emit file->aboutToShow();
        QStringList entries;
        for (QAction *action : file->actions())
            if (action->text().contains(QLatin1String("Untitled")))
                entries << action->text();
        QCOMPARE(entries.size(), 12);
        // Index 8 is the ninth entry. Entries 1 to 9 use their own digit, the tenth uses its 0,
        // and from 11 on there is no mnemonic, since any digit would repeat one already taken.
        QCOMPARE(entries.at(8), QStringLiteral("&9 Untitled:9"));
        QCOMPARE(entries.at(9), QStringLiteral("1&0 Untitled:10"));
        QCOMPARE(entries.at(10), QStringLiteral("11 Untitled:11"));
        QCOMPARE(entries.at(11), QStringLiteral("12 Untitled:12"));
    }

    void insertionWithoutDocumentIsHarmless()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(!f.frame->ActiveEditor());
        // The caption has to be a null string, which is stricter than empty: isNull() is false for
        // an empty but non-null QString.
        QVERIFY(f.frame->activeCaption().isNull());
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it; without that the test slots would have no meta-object to be found through.
TAVELO_TEST_MAIN(TestFrame)
#include "test_frame.moc"
