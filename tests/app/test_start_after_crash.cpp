// The start after a run that did not end normally: the restore question
// comes first, alone on the screen; the start question follows only when
// nothing came back; and the empty start window gives way to what did.

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/QtPrompts.h"
#include "support/DialogInput.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Scripted prompts that also note, at each message, whether the start
// question was on the screen.
class WatchingPrompts : public ScriptedPrompts {
public:
    QList<bool> startQuestionShown;

    MessageAnswer message(const MessageRequest &request) override
    {
        startQuestionShown << (startQuestion() != nullptr);
        return ScriptedPrompts::message(request);
    }

    static QWidget *startQuestion() { return DialogInput::shownWindow(QStringLiteral("Quest1frm")); }
};

QStringList captions(const FrameWindow *frame)
{
    QStringList result;
    for (DocumentWindow *window : frame->openWindows())
        result << window->document().caption();
    return result;
}

} // namespace

class TestStartAfterCrash : public QObject {
    Q_OBJECT

private slots:
    // Every start here follows a run that left a copy of "lost work".
    void init()
    {
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
        FrameFixture::keepProgramsFromAsking();
        QVERIFY(leaveCopyOfEndedRun(QStringLiteral("lost work")));
    }

    void theRestoreQuestionComesFirst_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restored") << true;
        QTest::newRow("declined") << false;
    }

    void theRestoreQuestionComesFirst()
    {
        QFETCH(bool, restore);
        WatchingPrompts prompts;
        prompts.answerMessage(restore ? MessageAnswer::Yes : MessageAnswer::No);
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_COMPARE(prompts.messageTexts(), QStringList{kRestoreOneQuestion});
        QCOMPARE(prompts.startQuestionShown, QList<bool>{false});
        FrameWindow *frame = startUp.frame();
        QVERIFY(frame);
        if (restore) {
            // The document came back: no start question, and no empty window
            // beside it.
            QTRY_VERIFY(frame->isVisible());
            QVERIFY(!WatchingPrompts::startQuestion());
            QCOMPARE(captions(frame), QStringList{QStringLiteral("Untitled:2")});
            QCOMPARE(frame->activeWindow()->Text1()->text(), QStringLiteral("lost work"));
        } else {
            // Nothing came back: the start question as at every start.
            QTRY_VERIFY(WatchingPrompts::startQuestion());
            QTest::mouseClick(WatchingPrompts::startQuestion()->findChild<QPushButton *>(QStringLiteral("Command2")),
                              Qt::LeftButton);
            QVERIFY(!WatchingPrompts::startQuestion());
            QCOMPARE(captions(frame), QStringList{QStringLiteral("Untitled")});
        }
        QCOMPARE(prompts.messageRequests.size(), 1);
        prompts.allowUnscriptedMessages = true;
    }

    // Escape, or the restore question's window closed, answers neither Yes
    // nor No: the copy stays, and the next start offers it again.
    void theRestoreQuestionPutOffKeepsTheCopy_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("window closed") << false;
    }

    void theRestoreQuestionPutOffKeepsTheCopy()
    {
        QFETCH(bool, escape);
        bool asked = false;
        QTimer::singleShot(0, [&asked, escape] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            asked = box->text() == kRestoreOneQuestion;
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
            if (box->isVisible())
                box->done(0); // the test fails rather than waits
        });
        {
            QtPrompts prompts;
            StartUp startUp(prompts, 0);
            FrameWindow *frame = startUp.enableFrame();
            QVERIFY(asked);
            QCOMPARE(captions(frame), QStringList{QStringLiteral("Untitled")});
        }
        RestoringStart next;
        QCOMPARE(next.prompts.messageTexts(), QStringList{kRestoreOneQuestion});
        QCOMPARE(next.restored()->Text1()->text(), QStringLiteral("lost work"));
    }

    void theStartWindowGivesWayToARestoredDocument_data()
    {
        QTest::addColumn<bool>("fileOpens");
        QTest::newRow("file opened") << true;
        QTest::newRow("file not opened") << false;
    }

    void theStartWindowGivesWayToARestoredDocument()
    {
        QFETCH(bool, fileOpens);
        QTemporaryDir dir;
        QString path = dir.path(); // a folder: it does not open
        if (fileOpens) {
            path = dir.filePath(QStringLiteral("page.htm"));
            QVERIFY(writeBytes(path, "<p>"));
        }
        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::Yes);
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({path});
        QCOMPARE(prompts.messageTexts().constFirst(), kRestoreOneQuestion);
        QStringList expected{QStringLiteral("Untitled:2")};
        if (fileOpens)
            expected << path;
        QCOMPARE(captions(startUp.frame()), expected);
        prompts.allowUnscriptedMessages = true;
    }
};

TAVELO_TEST_MAIN(TestStartAfterCrash)
#include "test_start_after_crash.moc"
