#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "support/ChildProcess.h"
#include "support/DialogInput.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>
#include <vector>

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
        DocumentWindow *first = f.activeWindow();
        auto status = [&f](const char *field) { return f.statusField(QLatin1String(field)); };
        QCOMPARE(status("statusEncoding"), QStringLiteral("UTF-8 with BOM"));
        QCOMPARE(status("statusLineBreak"), QStringLiteral("LF"));
        f.editor()->SetSelStart(6);
        QTRY_COMPARE(status("statusCaret"), QStringLiteral("Ln 2, Col 3"));
        auto note = [&f] { return f.frame->findChild<QLabel *>(QStringLiteral("statusNote")); };
        QVERIFY(note()->isHidden());
        // A page on one line too long to colour (55,000 bytes: the open
        // dialog takes up to 65,000).
        f.open(f.writeFile(QStringLiteral("one.htm"), QByteArray("<td>x</td> ").repeated(5000)));
        QVERIFY(!note()->isHidden());
        QCOMPARE(note()->text(), QStringLiteral("Colours off: a line is too long"));
        f.open(f.writeFile(QStringLiteral("l.htm"), "caf\xE9\r\n"));
        QCOMPARE(status("statusEncoding"), QStringLiteral("8-bit (Windows-1252)"));
        QCOMPARE(status("statusLineBreak"), QStringLiteral("CR LF"));
        QVERIFY(note()->isHidden());
        // A character the 8-bit encoding cannot hold: the file is written
        // in UTF-8, and the bar says so once it is saved.
        f.editor()->SetSelText(QStringLiteral("\u2192"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(status("statusEncoding"), QStringLiteral("UTF-8"));

        // The bar follows the active document, and is empty with none.
        f.mdiArea()->setActiveSubWindow(first->subWindow());
        QCOMPARE(status("statusEncoding"), QStringLiteral("UTF-8 with BOM"));
        QCOMPARE(status("statusLineBreak"), QStringLiteral("LF"));
        QCOMPARE(status("statusCaret"), QStringLiteral("Ln 2, Col 3"));
        // None is modified: the closes ask nothing.
        for (int open = 4; open > 0; --open)
            f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.openWindows().isEmpty());
        QCOMPARE(status("statusEncoding"), QString());
        QCOMPARE(status("statusLineBreak"), QString());
        QCOMPARE(status("statusCaret"), QString());
    }

    void commandLineOpensFilesAndSkipsTheQuestion()
    {
        QFile::remove(AppPaths::settingsFile());
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.htm"));
        const QString b = dir.filePath(QStringLiteral("b.htm"));
        QVERIFY(writeBytes(a, "<p>a"));
        QVERIFY(writeBytes(b, QByteArray(70000, 'b'))); // no size limit here
        const QString missing = dir.filePath(QStringLiteral("new.htm"));
        const QString folder = dir.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({a, missing, folder, b});
        FrameWindow *frame = startUp.frame();
        QVERIFY(frame && frame->isVisible());
        auto *question = DialogInput::windowNamed<StartQuestion>(QStringLiteral("Quest1frm"));
        QVERIFY(question && !question->isVisible());
        QStringList captions;
        for (DocumentWindow *window : frame->openWindows())
            captions << window->document().caption();
        // A name that does not exist yet is a new, empty document for it.
        QCOMPARE(captions, (QStringList{a, missing, b}));
        // What cannot be read is named, with the reason.
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + folder
                                                     + QStringLiteral("\r\n")
                                                     + QString::fromLocal8Bit(std::strerror(EISDIR))});
        // The files read join the recent list, and every window shows it.
        for (DocumentWindow *window : frame->openWindows()) {
            QCOMPARE(window->recentEntries()->caption(1), b);
            QCOMPARE(window->recentEntries()->caption(2), a);
            QVERIFY(window->findChild<QAction *>(QStringLiteral("mnuRecentFile(1)"))->isVisible());
        }
        // The new document is written on its first save, without a dialog.
        DocumentWindow *fresh = frame->openWindows().at(1);
        QVERIFY(!fresh->document().isModified());
        frame->activate(fresh);
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        auto *input = DialogInput::control<QWidget>(fresh->Text1(), QStringLiteral("editor"));
        QTest::keyClicks(input, QStringLiteral("<p>new"));
        QTest::keyClick(input, Qt::Key_S, Qt::ControlModifier);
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
        for (DocumentWindow *window : startUp.frame()->openWindows())
            captions << window->document().caption();
        QCOMPARE(captions, QStringList{QStringLiteral("Untitled")});
        QCOMPARE(prompts.messageTexts().size(), 1);
        QVERIFY(prompts.lastMessage().startsWith(QStringLiteral("Can't open file: ") + dir.path()));
        prompts.allowUnscriptedMessages = true;
    }

    // An empty argument (a shell's "$FILE" with nothing in it) names no
    // file: it is passed over, and the rest of the line reads as without it.
    void anEmptyArgumentNamesNoFile_data()
    {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QStringList>("files");
        const QString page = QDir::current().absoluteFilePath(QStringLiteral("page.htm"));
        QTest::newRow("alone") << QByteArrayList{""} << QStringList();
        QTest::newRow("among files") << QByteArrayList{"", "page.htm", ""} << QStringList{page};
        QTest::newRow("after --") << QByteArrayList{"--", ""} << QStringList();
    }

    void anEmptyArgumentNamesNoFile()
    {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QStringList, files);
        QByteArrayList line{"tavelo"};
        line += arguments;
        std::vector<char *> argv;
        for (QByteArray &argument : line)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const CommandLine read = readCommandLine(int(line.size()), argv.data());
        QVERIFY(read.action == CommandLine::Action::Run);
        QCOMPARE(read.files, files);
        QVERIFY(read.unusableNames.isEmpty());
    }

    // Started with nothing but an empty argument, the program starts as
    // without one: the start question, not a window no save can write.
    void anEmptyArgumentAloneStartsAsWithoutOne()
    {
        FrameFixture::keepProgramsFromAsking();
        ChildProgram tavelo({QString()});
        QVERIFY2(tavelo.waitForLine("shown Quest1frm"), "the start question did not show");
        tavelo.process.terminate();
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitCode(), 0);
    }

    // The program itself (runTavelo, as main runs it) in a child process,
    // told by the system to end.
    void theProgramEndsWhenTheSystemAsks_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("programsChosen");
        QTest::addColumn<QByteArray>("readyLine");
        QTest::newRow("start question shown") << false << true << QByteArray("shown Quest1frm");
        QTest::newRow("file open") << true << true << QByteArray("shown frmMDI");
        // The first start asks for the browser in a modal file dialog.
        QTest::newRow("modal dialog shown") << true << false << QByteArray("modal Select Browser");
    }

    void theProgramEndsWhenTheSystemAsks()
    {
        QFETCH(bool, withFile);
        QFETCH(bool, programsChosen);
        QFETCH(QByteArray, readyLine);
        FrameFixture::keepProgramsFromAsking();
        if (!programsChosen)
            QVERIFY(QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)));
        QTemporaryDir dir;
        QStringList arguments;
        if (withFile) {
            const QString page = dir.filePath(QStringLiteral("page.htm"));
            QVERIFY(writeBytes(page, "<p>"));
            arguments << page;
        }
        ChildProgram tavelo(arguments);
        QVERIFY2(tavelo.waitForLine(readyLine), "the program did not get ready");
        // The start question refuses to close; the program ends all the same,
        // without asking anything on the way: no window shows after the
        // signal.
        tavelo.process.terminate(); // SIGTERM
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tavelo.process.exitCode(), 0);
        const QByteArray after = tavelo.process.readAll();
        QVERIFY2(!after.contains("shown ") && !after.contains("modal "), after.constData());
        // A dialog cut short chose nothing.
        if (!programsChosen)
            QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)));
        FrameFixture::keepProgramsFromAsking();
    }

    void typedTextSurvivesTheSystemsEnd()
    {
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
        FrameFixture::keepProgramsFromAsking();
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(writeBytes(page, "<p>saved\r\n"));
        ChildProgram tavelo({page}, QStringLiteral("typed at the end "));
        QVERIFY2(tavelo.waitForLine("typed"), "the program did not take the typing");
        // Ended before the copy's own moment came: the end writes it.
        tavelo.process.terminate();
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitCode(), 0);
        QCOMPARE(FrameFixture::readFile(page), QByteArray("<p>saved\r\n"));

        RestoringStart next;
        QCOMPARE(next.prompts.messageTexts(), QStringList{kRestoreOneQuestion});
        DocumentWindow *restored = next.restored();
        QCOMPARE(restored->document().caption(), page);
        QCOMPARE(restored->Text1()->text(), QStringLiteral("typed at the end <p>saved\r\n"));
        QVERIFY(restored->document().isModified());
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

TAVELO_PROGRAM_TEST_MAIN(TestEditorComforts)
#include "test_editor_comforts.moc"
