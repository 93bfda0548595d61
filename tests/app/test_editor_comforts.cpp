#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "wizards/base/DialogContext.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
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
#include <cstdio>
#include <cstring>

namespace {

// In the child process: every window that shows is reported on stdout as
// "shown <object name>"; with TAVELO_CHILD_TYPES set, the text is typed
// into the first document once the frame shows, then "typed" is reported.
class WindowReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            report("shown " + widget->objectName().toUtf8());
            if (widget->isModal())
                report("modal " + widget->windowTitle().toUtf8());
            const QString text = qEnvironmentVariable("TAVELO_CHILD_TYPES");
            if (widget->objectName() == QLatin1String("frmMDI") && !text.isEmpty() && !typed_) {
                typed_ = true;
                QPointer<QWidget> frame(widget);
                QTimer::singleShot(0, this, [frame, text] {
                    auto *context = dynamic_cast<DialogContext *>(frame.data());
                    TextBox *box = context ? context->ActiveEditor() : nullptr;
                    if (!box)
                        return;
                    QTest::keyClicks(box->findChild<QWidget *>(QStringLiteral("editor")), text);
                    report("typed");
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report(const QByteArray &line)
    {
        std::fputs((line + '\n').constData(), stdout);
        std::fflush(stdout);
    }
    bool typed_ = false;
};

void reportWindowsInTheChild()
{
    if (qEnvironmentVariableIsSet("TAVELO_REPORT_WINDOWS"))
        qApp->installEventFilter(new WindowReporter(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(reportWindowsInTheChild)

// The program started as main starts it, in a child process of this test.
struct ChildProgram {
    explicit ChildProgram(const QStringList &arguments, const QString &typed = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TAVELO_TEST_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("TAVELO_REPORT_WINDOWS"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!typed.isEmpty())
            env.insert(QStringLiteral("TAVELO_CHILD_TYPES"), typed);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("--run-tavelo")} + arguments);
    }
    ~ChildProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Reads the child's lines until this one comes.
    bool waitForLine(const QByteArray &wanted)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            while (process.canReadLine())
                if (process.readLine().trimmed() == wanted)
                    return true;
            if (process.state() == QProcess::NotRunning)
                return false;
            process.waitForReadyRead(1000);
        }
        return false;
    }

    QProcess process;
};

} // namespace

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
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<p>");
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
        {
            QFile file(page);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<p>saved\r\n");
        }
        ChildProgram tavelo({page}, QStringLiteral("typed at the end "));
        QVERIFY2(tavelo.waitForLine("typed"), "the program did not take the typing");
        // Ended before the copy's own moment came: the end writes it.
        tavelo.process.terminate();
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitCode(), 0);
        QCOMPARE(FrameFixture::readFile(page), QByteArray("<p>saved\r\n"));

        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::Yes);
        StartUp startUp(prompts, 0);
        FrameWindow *frame = startUp.enableFrame();
        QCOMPARE(prompts.messageTexts(),
                 QStringList{QStringLiteral("Tavelo did not end normally. Restore the unsaved document?")});
        DocumentWindow *restored = frame->activeWindow();
        QCOMPARE(restored->document().caption(), page);
        QCOMPARE(restored->Text1()->text(), QStringLiteral("typed at the end <p>saved\r\n"));
        QVERIFY(restored->document().isModified());
        prompts.allowUnscriptedMessages = true;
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

int main(int argc, char **argv)
{
    TestEnvironment environment;
    // The child: the program itself, with its own arguments.
    if (argc >= 2 && qstrcmp(argv[1], "--run-tavelo") == 0)
        return runTavelo(argc - 1, argv + 1);
    QApplication app(argc, argv);
    TestEditorComforts test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_editor_comforts.moc"
