#include "app/DocumentWindow.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {
QString untitled(int slot)
{
    return QStringLiteral("Untitled:%1").arg(slot);
}

QString questionFor(const QString &caption)
{
    return QStringLiteral("The text in [") + caption
           + QStringLiteral("] has changed.\n\rDo you want to save the changes?");
}
} // namespace

class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void startQuestionLeadsToTheFrame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("No") << QStringLiteral("Command2");
        // Yes leads to the same frame (the document type dialog comes on top).
        QTest::newRow("Yes") << QStringLiteral("Command1");
    }

    void startQuestionLeadsToTheFrame()
    {
        QFETCH(QString, button);
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startUp.question()->isVisible());
        QVERIFY(!startUp.splash()->isVisible());
        QVERIFY(!startUp.frame());
        auto *label = startUp.question()->findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(),
                 QStringLiteral("Would you like to insert the minimum standard  tags that are required?"));
        QCOMPARE(startUp.question()->windowTitle(), QStringLiteral("Tavelo"));

        QTest::mouseClick(startUp.question()->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(!startUp.question()->isVisible());
        FrameWindow *frame = startUp.frame();
        QVERIFY(frame && frame->isVisible() && frame->isEnabled());
        QCOMPARE(frame->table().openWindows().size(), size_t(1));
        DocumentWindow *first = frame->activeDocument();
        QCOMPARE(first->caption(), QStringLiteral("Untitled"));
        QCOMPARE(first->Tag(), QStringLiteral("1"));
        QVERIFY(!first->isModified());
        QCOMPARE(frame->windowTitle().left(6), QStringLiteral("Tavelo"));
    }

    void newFromDocumentAsksTheStartQuestionAgain()
    {
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startUp.question()->isVisible());
        QTest::mouseClick(startUp.question()->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        FrameWindow *frame = startUp.frame();
        QSignalSpy ended(&startUp, &StartUp::finished);
        frame->activeDocument()->findChild<QAction *>(QStringLiteral("mnuFNew"))->trigger();
        QVERIFY(startUp.question()->isVisible());
        QCOMPARE(frame->activeDocument()->caption(), untitled(2));
        QTest::mouseClick(startUp.question()->findChild<QPushButton *>(QStringLiteral("Command2")),
                          Qt::LeftButton);
        QVERIFY(!startUp.question()->isVisible());
        QCOMPARE(frame->table().openWindows().size(), size_t(2));
        // File > Exit of a document window closes the frame and ends the program.
        frame->activeDocument()->findChild<QAction *>(QStringLiteral("mnuFExit"))->trigger();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!frame->isVisible());
    }

    void slotsAreReusedLowestFirst()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QCOMPARE(f.active()->Tag(), QStringLiteral("2"));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), untitled(2), untitled(3)}));

        f.frame->table().window(2)->closeWindow();
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), untitled(3)}));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QCOMPARE(f.active()->Tag(), QStringLiteral("2"));
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(4));
        QCOMPARE(f.frame->table().count(), 4);

        // The start window's slot comes back as "Untitled:1".
        f.frame->table().window(1)->closeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(1));
        QCOMPARE(f.frame->table().count(), 4);
    }

    void reusedSlotStartsUnmodified()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        f.type(QStringLiteral("draft"));
        QVERIFY(f.active()->isModified());
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(f.active()->caption(), untitled(2));
        QVERIFY(!f.active()->isModified());
        // Closing the fresh window asks nothing (an unscripted question fails).
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
    }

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

    void closeQuestionYesKeepsTheWindowWhenNothingWasSaved()
    {
        FrameFixture f;
        f.type(QStringLiteral("keep me"));
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.fileRequests.constLast().fileName, QStringLiteral("untitled.txt"));
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        QCOMPARE(f.editor()->text(), QStringLiteral("keep me"));

        // Yes with a name writes the file and the window closes.
        const QString path = f.files.filePath(QStringLiteral("kept.htm"));
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.prompts.answerFile(path);
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.captions().isEmpty());
        QCOMPARE(FrameFixture::readFile(path), QByteArray("keep me\r\n"));
    }

    void closingTheFrameAsksEveryWindow()
    {
        FrameFixture f;
        QStringList paths;
        for (int i = 1; i <= 3; ++i) {
            paths << f.writeFile(QStringLiteral("page%1.htm").arg(i), "old\r\n");
            f.open(paths.constLast());
            f.type(QStringLiteral("new%1 ").arg(i));
        }
        f.frame->table().window(1)->closeWindow(); // the untitled start window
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
        for (int i = 0; i < 3; ++i)
            f.prompts.answerMessage(MessageAnswer::Yes);
        QVERIFY(f.frame->close());
        QCOMPARE(ended.count(), 1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(FrameFixture::readFile(paths[i]), QStringLiteral("new%1 old\r\n").arg(i + 1).toUtf8());
    }

    void menuBarFollowsTheActiveDocument()
    {
        FrameFixture f;
        const QStringList documentMenus = f.menuBarTitles();
        QCOMPARE(documentMenus.constFirst(), QStringLiteral("&File"));
        QVERIFY(documentMenus.contains(QStringLiteral("&Edit")));
        QCOMPARE(documentMenus.constLast(), QStringLiteral("&Window"));
        QVERIFY(f.menuItem(QStringLiteral("mnuFSave")));

        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.menuBarTitles(), (QStringList{QStringLiteral("&File"), QStringLiteral("&Options")}));
        QVERIFY(!f.menuItem(QStringLiteral("mnuFSave")));
        QVERIFY(f.menuItem(QStringLiteral("mnuSeparator"))->isVisible());

        // With two windows, activating one shows that window's own menus.
        f.choose(QStringLiteral("mnuFNew"));
        DocumentWindow *first = f.active();
        f.choose(QStringLiteral("mnuFNew"));
        DocumentWindow *second = f.active();
        QCOMPARE(f.menuItem(QStringLiteral("mnuFSave")), second->findChild<QAction *>(QStringLiteral("mnuFSave")));
        f.frame->mdiArea()->setActiveSubWindow(first->subWindow());
        QCOMPARE(f.menuItem(QStringLiteral("mnuFSave")), first->findChild<QAction *>(QStringLiteral("mnuFSave")));
        QVERIFY(!f.menuItem(QStringLiteral("mnuWArrange"))->isVisible());
    }

    void toolbarToggleKeepsMarksInStep()
    {
        FrameFixture f;
        QWidget *toolbar = f.frame->findChild<QWidget *>(QStringLiteral("picToolbar"));
        QVERIFY(toolbar->isVisible());
        f.choose(QStringLiteral("mnuOToolbar"));
        QVERIFY(toolbar->isHidden());
        QAction *documentMark = f.menuItem(QStringLiteral("mnuOToolbar"));
        QVERIFY(!documentMark->isChecked());

        f.choose(QStringLiteral("mnuFNew")); // still works from the menu
        QCOMPARE(f.active()->caption(), untitled(2));
        // A new window's Options menu shows the real state when it opens.
        f.choose(QStringLiteral("mnuOToolbar"));
        QVERIFY(!toolbar->isHidden());

        f.choose(QStringLiteral("mnuFClose"));
        f.choose(QStringLiteral("mnuFClose"));
        QAction *frameMark = f.menuItem(QStringLiteral("mnuOToolbar"));
        QVERIFY(frameMark->isChecked());
        f.choose(QStringLiteral("mnuOToolbar"));
        QVERIFY(toolbar->isHidden());
        QVERIFY(!frameMark->isChecked());
    }

    void toolbarPicturesFollowTheDocuments()
    {
        FrameFixture f;
        FrameToolbar *bar = f.frame->toolbar();
        auto shown = [bar](const char *name) {
            ToolbarPicture *p = bar->picture(QLatin1String(name));
            return !p->isHidden() && p->isEnabled();
        };
        auto visible = [bar](const char *name) { return !bar->picture(QLatin1String(name))->isHidden(); };
        QVERIFY(shown("Image3") && shown("Image4"));
        f.choose(QStringLiteral("mnuFNew"));
        // Close of one of two windows hides preview and save.
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.openWindows().size(), 1);
        QVERIFY(!shown("Image3") && !shown("Image4"));
        QVERIFY(visible("imgCutButton"));
        f.choose(QStringLiteral("mnuFNew"));
        QVERIFY(shown("Image3") && shown("Image4"));
        f.choose(QStringLiteral("mnuFClose"));
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(!visible("imgCutButton") && !visible("imgCopyButton") && !visible("imgPasteButton"));
        QVERIFY(f.frame->EditPicturesHidden);

        // Frame File > Open, cancelled, leaves preview and save hidden.
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFOpen"));
        QVERIFY(!shown("Image3") && !shown("Image4"));
        // Opening a file brings everything back.
        f.open(f.writeFile(QStringLiteral("a.htm"), "<p>"));
        QVERIFY(visible("imgCutButton") && visible("imgCopyButton") && visible("imgPasteButton"));
        QVERIFY(shown("Image3") && shown("Image4"));
        QVERIFY(!f.frame->EditPicturesHidden);
    }

    void toolbarButtonLooks()
    {
        FrameFixture f;
        ToolbarPicture *cut = f.frame->toolbar()->picture(QStringLiteral("imgCutButton"));
        auto *cutDown = f.frame->toolbar()->findChild<QLabel *>(QStringLiteral("imgCutButtonDn"));
        auto *cutUp = f.frame->toolbar()->findChild<QLabel *>(QStringLiteral("imgCutButtonUp"));
        QVERIFY(cutDown && cutUp && !cutDown->isVisible() && !cutUp->isVisible());
        QSignalSpy clicks(cut, &ToolbarPicture::clicked);
        const QPoint inside(cut->width() / 2, cut->height() / 2);
        QTest::mousePress(cut, Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(cut->showsPressedLook());
        QCOMPARE(cut->pixmap().cacheKey(), cutDown->pixmap().cacheKey());

        auto moveTo = [cut](QPoint pos) {
            QMouseEvent move(QEvent::MouseMove, pos, cut->mapToGlobal(pos), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cut, &move);
        };
        moveTo(QPoint(0, inside.y())); // x = 0 counts as outside
        QVERIFY(!cut->showsPressedLook());
        QCOMPARE(cut->pixmap().cacheKey(), cutUp->pixmap().cacheKey());
        moveTo(QPoint(inside.x(), 0)); // y = 0 counts as inside
        QVERIFY(cut->showsPressedLook());
        moveTo(QPoint(inside.x(), cut->height() + 1));
        QVERIFY(!cut->showsPressedLook());
        QTest::mouseRelease(cut, Qt::LeftButton, Qt::NoModifier, QPoint(inside.x(), cut->height() + 5));
        QVERIFY(!cut->showsPressedLook());
        QCOMPARE(clicks.count(), 0);

        // Copy has no released store: its start picture comes back.
        ToolbarPicture *copy = f.frame->toolbar()->picture(QStringLiteral("imgCopyButton"));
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
        ToolbarPicture *picture = f.frame->toolbar()->picture(QStringLiteral("imgFileNewButton"));
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(picture->width() / 2, picture->height() / 2));
        QCOMPARE(f.active()->caption(), untitled(2));
    }

    void tileStacksWindowsAndCascadeOverlaps()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        f.choose(QStringLiteral("mnuFNew"));
        f.choose(QStringLiteral("mnuWTile"));
        const QList<QMdiSubWindow *> windows = f.frame->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        const int width = f.frame->mdiArea()->viewport()->width();
        int bottom = 0;
        for (QMdiSubWindow *window : windows) {
            QCOMPARE(window->geometry().width(), width);
            QCOMPARE(window->geometry().top(), bottom);
            bottom = window->geometry().bottom() + 1;
        }
        f.choose(QStringLiteral("mnuWCascade"));
        QVERIFY(windows[0]->geometry().topLeft() != windows[1]->geometry().topLeft());
        QVERIFY(windows[0]->geometry().intersects(windows[1]->geometry()));
    }

    void windowListInTheFileMenu()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFNew"));
        QMenu *file = f.menuItem(QStringLiteral("mnuFile"))->menu();
        emit file->aboutToShow();
        QStringList entries;
        QAction *firstEntry = nullptr;
        for (QAction *action : file->actions())
            if (action->text().startsWith(QLatin1Char('&')) && action->text().at(1).isDigit()) {
                entries << action->text();
                if (!firstEntry)
                    firstEntry = action;
            }
        QCOMPARE(entries, (QStringList{QStringLiteral("&1 Untitled"), QStringLiteral("&2 Untitled:2")}));
        firstEntry->trigger();
        QCOMPARE(f.active()->caption(), QStringLiteral("Untitled"));
    }

    void insertionWithoutDocumentIsHarmless()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(!f.frame->ActiveEditor());
        QVERIFY(f.frame->activeCaption().isNull());
    }
};

TAVELO_TEST_MAIN(TestFrame)
#include "test_frame.moc"
