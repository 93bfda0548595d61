#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "app/SystemQuitWatcher.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/PrivateFile.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include <csignal>
#include <cstdio>

namespace {

QStringList copies()
{
    return QDir(CrashRecovery::defaultFolder()).entryList(QDir::Files);
}

// The child process: an editor that opens a file, takes some typing, and
// waits until its copy is written; then it is killed.
int typeAndWait(const QString &path)
{
    FrameFixture f;
    f.open(path);
    f.type(QStringLiteral("typed before the crash "));
    if (!QTest::qWaitFor([] { return !copies().isEmpty(); }, 10000))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 4;
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
    }

    void aChangedDocumentIsCopiedAndSavingRemovesTheCopy()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("a.htm"), "<p>\r\n");
        f.open(path);
        QVERIFY(copies().isEmpty());
        f.type(QStringLiteral("x"));
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 5000);
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(copies().isEmpty());

        f.type(QStringLiteral("y"));
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 5000);
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(copies().isEmpty());
    }

    void copiesAreTheOwnersAlone()
    {
        // A folder left readable by an earlier run is closed too.
        QVERIFY(QDir().mkpath(CrashRecovery::defaultFolder()));
        QFile::setPermissions(CrashRecovery::defaultFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        FrameFixture f;
        f.type(QStringLiteral("secret"));
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 5000);
        QCOMPARE(permissionBits(CrashRecovery::defaultFolder()), 0700);
        const QString copy = CrashRecovery::defaultFolder() + QLatin1Char('/') + copies().constFirst();
        QCOMPARE(permissionBits(copy), 0600);
        // Written again, it stays so.
        f.type(QStringLiteral(" more"));
        f.frame->recovery().writeAll();
        QCOMPARE(permissionBits(copy), 0600);
    }

    void copiesOfTheLiveRunAreNotOffered()
    {
        FrameFixture f;
        f.type(QStringLiteral("unsaved"));
        f.frame->recovery().writeAll();
        QCOMPARE(copies().size(), 1);
        QVERIFY(f.frame->recovery().staleCopies().isEmpty());
    }

    void aKilledEditorsTextComesBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<p>saved</p>\r\n");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVELO_TEST_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--type-and-wait"), path});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(20000), "the child editor did not get ready");
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(copies().size(), 1);

        // The next start offers the text back, in a window of its own.
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::Yes);
        StartUp startUp(prompts, 0);
        FrameWindow *frame = startUp.enableFrame();
        QCOMPARE(prompts.messageRequests.size(), 1);
        QCOMPARE(prompts.messageRequests.constFirst().text,
                 QStringLiteral("Tavelo did not end normally. Restore the unsaved document?"));
        DocumentWindow *restored = frame->activeDocument();
        QCOMPARE(restored->document().caption(), path);
        QCOMPARE(restored->Text1()->text(), QStringLiteral("typed before the crash <p>saved</p>\r\n"));
        QVERIFY(restored->document().isModified());
        // The old copy is gone; the restored window keeps a copy of its own.
        QVERIFY(frame->recovery().staleCopies().isEmpty());
        // The file itself was never touched.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<p>saved</p>\r\n"));
        prompts.allowUnscriptedMessages = true;
    }

    void aQuitAskedByTheSystemArrivesOnTheEventLoop()
    {
        SystemQuitWatcher watcher;
        QSignalSpy asked(&watcher, &SystemQuitWatcher::quitRequested);
        ::raise(SIGTERM);
        QTRY_COMPARE(asked.count(), 1);
        ::raise(SIGHUP);
        QTRY_COMPARE(asked.count(), 2);
    }

    void declinedCopiesAreDropped()
    {
        QDir().mkpath(CrashRecovery::defaultFolder());
        QFile stale(CrashRecovery::defaultFolder() + QStringLiteral("/999999999-2.tavelo-recovery"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("not a copy");
        stale.close();
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::No);
        StartUp startUp(prompts, 0);
        FrameWindow *frame = startUp.enableFrame();
        QCOMPARE(frame->openDocuments().size(), size_t(1));
        QVERIFY(copies().isEmpty());
        prompts.allowUnscriptedMessages = true;
    }
};

int main(int argc, char **argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--type-and-wait") == 0)
        return typeAndWait(QString::fromLocal8Bit(argv[2]));
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_crash_recovery.moc"
