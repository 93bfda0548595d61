#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "app/StartUp.h"
#include "app/StatusLine.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>

// What users of a modern editor expect around the classic commands: undo,
// the usual file keys, the status bar and the command line.
class TestEditorComforts : public QObject {
    Q_OBJECT

private slots:
    void undoTakesBackEachCommandWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("markup") << QStringLiteral("boldmnu");
        QTest::newRow("stylesheet") << QStringLiteral("stylesheetmnu");
        QTest::newRow("cut") << QStringLiteral("mnuECut");
        QTest::newRow("paste") << QStringLiteral("mnuEPaste");
        QTest::newRow("delete") << QStringLiteral("mnuEDelete");
        QTest::newRow("time/date") << QStringLiteral("mnuETime");
    }

    void undoTakesBackEachCommandWhole()
    {
        QFETCH(QString, command);
        FrameFixture f;
        const QString before = QStringLiteral("one\r\ntwo three");
        f.open(f.writeFile(QStringLiteral("u.htm"), before.toUtf8()));
        // A freshly opened file has nothing to undo.
        QVERIFY(!f.menuItem(QStringLiteral("mnuEUndo"))->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted\r\ntext"));
        f.editor()->select(2, 5);
        f.choose(command);
        QVERIFY(f.editor()->text() != before);
        f.key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.editor()->text(), before);
        // Nothing is left to undo: the opened text stays.
        QVERIFY(!f.menuItem(QStringLiteral("mnuEUndo"))->isEnabled());
        f.key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.editor()->text(), before);
        f.key(Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(f.editor()->text() != before);
    }

    void theUsualFileKeys()
    {
        FrameFixture f;
        f.key(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.active()->caption(), QStringLiteral("Untitled:2"));
        f.type(QStringLiteral("<p>"));
        const QString path = f.files.filePath(QStringLiteral("keys.htm"));
        f.prompts.answerFile(path);
        f.key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(f.active()->caption(), path);
        const QString copy = f.files.filePath(QStringLiteral("copy.htm"));
        f.prompts.answerFile(copy);
        f.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.active()->caption(), copy);
        QCOMPARE(FrameFixture::readFile(copy), QByteArray("<p>\r\n"));
        f.key(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        QSignalSpy ended(f.frame.get(), &FrameWindow::programEnded);
        f.key(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(ended.count(), 1);
    }

    void statusBarShowsCaretEncodingAndLineBreaks()
    {
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("s.htm"), "\xEF\xBB\xBF<p>\n\xC3\xA9t\xC3\xA9\n"));
        StatusLine *status = f.statusLine();
        QCOMPARE(status->encodingText(), QStringLiteral("UTF-8 with BOM"));
        QCOMPARE(status->lineBreakText(), QStringLiteral("LF"));
        f.editor()->SetSelStart(6);
        QCOMPARE(status->caretText(), QStringLiteral("Ln 2, Col 3"));
        f.open(f.writeFile(QStringLiteral("l.htm"), "caf\xE9\r\n"));
        QCOMPARE(status->encodingText(), QStringLiteral("8-bit (Windows-1252)"));
        QCOMPARE(status->lineBreakText(), QStringLiteral("CR LF"));
    }

    void commandLineOpensFilesAndSkipsTheQuestion()
    {
        QFile::remove(AppPaths::settingsFile());
        QTemporaryDir dir;
        auto make = [&dir](const char *name, const QByteArray &bytes) {
            QFile file(dir.filePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return file.fileName();
        };
        const QString a = make("a.htm", "<p>a");
        const QString b = make("b.htm", QByteArray(70000, 'b')); // no size limit here
        const QString missing = dir.filePath(QStringLiteral("new.htm"));
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({a, missing, folder, b});
        FrameWindow *frame = startUp.frame();
        QVERIFY(frame && frame->isVisible());
        QVERIFY(!startUp.question()->isVisible());
        QStringList captions;
        for (DocumentWindow *window : frame->openDocuments())
            captions << window->caption();
        // A name that does not exist yet is a new, empty document for it.
        QCOMPARE(captions, (QStringList{a, missing, b}));
        // What cannot be read is named, with the reason.
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + folder
                                                     + QStringLiteral("\r\n")
                                                     + QString::fromLocal8Bit(std::strerror(EISDIR))});
        // The files read join the recent list, and every window shows it.
        for (DocumentWindow *window : frame->openDocuments()) {
            QCOMPARE(window->recentEntries()->caption(1), b);
            QCOMPARE(window->recentEntries()->caption(2), a);
            QVERIFY(window->recentEntries()->item(1)->isVisible());
        }
        // The new document is written on its first save, without a dialog.
        DocumentWindow *fresh = frame->openDocuments().at(1);
        QVERIFY(!fresh->isModified());
        frame->activate(fresh);
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        QTest::keyClicks(fresh->Text1()->inputWidget(), QStringLiteral("<p>new"));
        QTest::keyClick(fresh->Text1()->inputWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(FrameFixture::readFile(missing), QByteArray("<p>new\r\n"));
        QVERIFY(prompts.fileRequests.isEmpty());
        prompts.allowUnscriptedMessages = true;
    }

    void theStartWindowStaysWhenNothingOpened()
    {
        QTemporaryDir dir;
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({dir.path()});
        QStringList captions;
        for (DocumentWindow *window : startUp.frame()->openDocuments())
            captions << window->caption();
        QCOMPARE(captions, QStringList{QStringLiteral("Untitled")});
        QCOMPARE(prompts.messageTexts().size(), 1);
        QVERIFY(prompts.lastMessage().startsWith(QStringLiteral("Can't open file: ") + dir.path()));
        prompts.allowUnscriptedMessages = true;
    }

    void theProgramEndsWhenTheSystemAsks()
    {
        const QString binary = qEnvironmentVariable("TAVELO_BINARY");
        if (binary.isEmpty())
            QSKIP("TAVELO_BINARY is not set (run through ctest)");
        FrameFixture::keepProgramsFromAsking();
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>");
        file.close();
        QProcess tavelo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tavelo.setProcessEnvironment(env);
        tavelo.start(binary, {page});
        QVERIFY(tavelo.waitForStarted());
        QTest::qWait(1500);
        QCOMPARE(tavelo.state(), QProcess::Running);
        tavelo.terminate(); // SIGTERM
        QVERIFY(tavelo.waitForFinished(10000));
        QCOMPARE(tavelo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tavelo.exitCode(), 0);
    }

    void versionAndHelp()
    {
        const QString binary = qEnvironmentVariable("TAVELO_BINARY");
        if (binary.isEmpty())
            QSKIP("TAVELO_BINARY is not set (run through ctest)");
        QProcess version;
        version.start(binary, {QStringLiteral("--version")});
        QVERIFY(version.waitForFinished(10000));
        QCOMPARE(version.exitCode(), 0);
        QVERIFY(version.readAllStandardOutput().startsWith("Tavelo "));
        QProcess help;
        help.start(binary, {QStringLiteral("--help")});
        QVERIFY(help.waitForFinished(10000));
        QVERIFY(help.readAllStandardOutput().contains("Usage: tavelo [FILE...]"));
    }
};

TAVELO_TEST_MAIN(TestEditorComforts)
#include "test_editor_comforts.moc"
