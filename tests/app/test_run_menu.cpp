/*
 * Checks how outside programs are chosen, kept in one settings file each, and started with the
 * right argument, folder and environment. Most tests write a program's path, make a frame, choose
 * a menu item and compare the requests collected in f.prompts.starts. Where the folder or the
 * environment counts, a shell script takes the program's place and leaves a record, which
 * takeRecord() waits for and removes. init() deletes the four settings files, so no choice carries
 * over from one test to the next. The test of a settings file that cannot be written needs root
 * and is skipped without it.
 */
#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/PrivateFile.h"
#include "support/ProgramSetting.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <cerrno>
#include <memory>

namespace {

// A stand-in graphic editor at path: it writes the folder it runs in and
// whether its argument names a file there, one line each, to record.
void writeFolderRecorder(const QString &path, const QString &record)
{
    // The script writes to a ".part" file and then renames it, so whoever waits for the record
    // does not find it half written. pwd -P prints the folder with symbolic links resolved, which
    // is why expected folders go through canonical(). The record's path stands between single
    // quotes in the script and so must hold none itself.
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    const QByteArray out = QFile::encodeName(record);
    script.write("#!/bin/sh\n{ pwd -P; [ -e \"$1\" ] && echo found || echo missing; } > '" + out
                 + ".part'\nmv '" + out + ".part' '" + out + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// What the stand-in wrote once it has run; the record is removed.
QStringList takeRecord(const QString &record)
{
    // The wait keeps events running for up to 10 seconds. The text returned after that equals no
    // expected record, so a program that did not run shows by name in the failed comparison.
    if (!QTest::qWaitFor([&] { return QFile::exists(record); }, 10000))
        return {QStringLiteral("<not started>")};
    const QStringList lines =
        QString::fromLocal8Bit(FrameFixture::readFile(record)).split('\n', Qt::SkipEmptyParts);
    // Left in place, the record would satisfy the next call at once and pass for that run's
    // output.
    QFile::remove(record);
    return lines;
}

// A stand-in browser at path: it writes the one variable's value, or
// "unset", to record.
void writeVariableRecorder(const QString &path, const QByteArray &variable, const QString &record)
{
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    const QByteArray out = QFile::encodeName(record);
    // Without a colon, "${NAME-unset}" gives "unset" only where the variable does not exist; one
    // that is set but empty gives an empty line. With ":-" the two cases would look alike.
    script.write("#!/bin/sh\necho \"${" + variable + "-unset}\" > '" + out + ".part'\nmv '" + out
                 + ".part' '" + out + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// The folder has to exist: canonicalFilePath() returns an empty string for one that does not.
QString canonical(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

// The Run menu, the Preferences items and the toolbar's preview and help
// pictures of a real frame.
class TestRunMenu : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        for (ProgramSetting setting : {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                                       ProgramSetting::MapEditor, ProgramSetting::UserProgram})
            QFile::remove(ExternalPrograms::settingsFilePath(setting));
    }

    void firstStartAsksForTheFourProgramsInOrder()
    {
        ScriptedPrompts prompts;
        // One answer for each dialog, in the order the dialogs come: a path for the browser, then
        // three cancels.
        prompts.answerFile(QStringLiteral("/usr/bin/browser"));
        prompts.cancelFile();
        prompts.cancelFile();
        prompts.cancelFile();
        StartUp startUp(prompts, 0);
        startUp.enableFrame();
        QStringList titles;
        for (const FileDialogRequest &request : prompts.fileRequests)
            titles << request.title;
        QCOMPARE(titles, (QStringList{"Select Browser", "Select Graphic Editor", "Select Map Editor",
                                      "Select A User Application"}));
        QVERIFY(startUp.frame()->isVisible()); // the frame is on screen already
        // The path is kept as a single line ending in CR LF. A cancelled dialog leaves no file at
        // all, rather than an empty one.
        QCOMPARE(FrameFixture::readFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)),
                 QByteArray("/usr/bin/browser\r\n"));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor)));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor)));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram)));
    }

    void runMenuStartsEachProgramWithOneArgument()
    {
        writeProgramSetting(ProgramSetting::Browser, "/opt/browser");
        writeProgramSetting(ProgramSetting::GraphicEditor, "/opt/paint");
        writeProgramSetting(ProgramSetting::MapEditor, "/opt/mapper");
        writeProgramSetting(ProgramSetting::UserProgram, "/opt/mine");
        FrameFixture f;
        // The name is full of characters a shell acts on: a blank, ";", "$(...)" and "|". It must
        // reach the browser as one unchanged argument, which a start through a shell's command
        // line would not give.
        const QString path = f.writeFile(QStringLiteral("my page;$(touch x)|.htm"), "<p>");
        f.open(path);
        f.key(Qt::Key_Z, Qt::ControlModifier); // Preview, not the editor's undo
        loadText(*f.editor(), QStringLiteral("<IMG SRC=\"a b.gif\">"));
        // The tag up to and including the quote takes 10 characters, and "a b.gif" is the next 7.
        f.editor()->select(10, 7);
        f.choose(QStringLiteral("edgraphmnu"));
        f.choose(QStringLiteral("mapappmnu"));
        f.choose(QStringLiteral("StartUsrPromnu"));
        f.editor()->SetSelStart(0);
        f.choose(QStringLiteral("edgraphmnu"));
        // In order: the preview by Ctrl+Z, the graphic editor with a selection, the map editor,
        // the user program, and the graphic editor without a selection. The map editor gets no
        // argument although the picture's name is still selected.
        QCOMPARE(f.prompts.starts.size(), 5);
        QCOMPARE(f.prompts.starts[0].program, QStringLiteral("/opt/browser"));
        QCOMPARE(f.prompts.starts[0].arguments, QStringList{path});
        QCOMPARE(f.prompts.starts[1].program, QStringLiteral("/opt/paint"));
        QCOMPARE(f.prompts.starts[1].arguments, QStringList{QStringLiteral("a b.gif")});
        QCOMPARE(f.prompts.starts[2].arguments, QStringList());
        QCOMPARE(f.prompts.starts[3].program, QStringLiteral("/opt/mine"));
        QCOMPARE(f.prompts.starts[4].arguments, QStringList()); // nothing selected
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }

    // The selection is a path as the page has it, relative to the page's
    // folder: the editor starts there and finds the picture. An untitled
    // page has no folder, and the editor starts where Tavelo runs.
    void editGraphicStartsInTheDocumentsFolder()
    {
        FrameFixture f;
        QVERIFY(QDir(f.files.path()).mkpath(QStringLiteral("site/images")));
        f.writeFile(QStringLiteral("site/images/logo.gif"), "GIF89a");
        const QString record = f.files.filePath(QStringLiteral("record"));
        const QString editor = f.files.filePath(QStringLiteral("paint"));
        writeFolderRecorder(editor, record);
        f.prompts.answerFile(editor);
        f.choose(QStringLiteral("SelGraphPro"));
        // The script has to run for real from here on, since it is the script that reports the
        // folder.
        f.prompts.launchForReal = true;
        const QString picture = QStringLiteral("images/logo.gif");

        loadText(*f.editor(), picture);
        f.editor()->select(0, int(picture.size()));
        f.choose(QStringLiteral("edgraphmnu"));
        // Only the folder is compared; whether a picture of that name is there depends on where
        // the test itself runs.
        QCOMPARE(takeRecord(record).value(0), canonical(QDir::currentPath()));

        // The page is in "site", so an editor started in the folder above would report another
        // folder and not find the picture.
        f.open(f.writeFile(QStringLiteral("site/index.htm"), "<IMG SRC=\"images/logo.gif\">"));
        f.editor()->select(10, int(picture.size()));
        f.choose(QStringLiteral("edgraphmnu"));
        QCOMPARE(takeRecord(record), QStringList({canonical(f.files.filePath(QStringLiteral("site"))),
                                                  QStringLiteral("found")}));
        QCOMPARE(f.prompts.starts.constLast().arguments, QStringList{picture}); // as selected

        // The page escapes '#' in the picture's name; the editor gets the
        // name itself.
        f.writeFile(QStringLiteral("site/images/logo#2.gif"), "GIF89a");
        const QString escaped = QStringLiteral("images/logo%232.gif");
        // arg() does not read again the text it puts in, so the "%23" in the name stays as it is.
        loadText(*f.editor(), QStringLiteral("<IMG SRC=\"%1\">").arg(escaped));
        f.editor()->select(10, int(escaped.size()));
        f.choose(QStringLiteral("edgraphmnu"));
        QCOMPARE(takeRecord(record), QStringList({canonical(f.files.filePath(QStringLiteral("site"))),
                                                  QStringLiteral("found")}));
        QCOMPARE(f.prompts.starts.constLast().arguments, QStringList{"images/logo#2.gif"});
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }

    // The selection is an address as a page holds it: a relative one is
    // read as a browser reads it; any other goes to the editor as it is.
    void editGraphicReadsTheSelectedAddress_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("argument");
        // %C3%A9 is one letter in UTF-8, and %25 is the percent sign itself, which stays in the
        // name once decoded.
        QTest::newRow("escapes") << "my%20pics/caf%C3%A9%25.gif" << "my pics/caf\u00E9%.gif";
        QTest::newRow("a backslash") << "pics\\a.gif" << "pics/a.gif";
        // A relative name that begins with "-" gets "./" in front, so the editor does not take it
        // for an option.
        QTest::newRow("like an option") << "-a%20b.gif" << "./-a b.gif";
        QTest::newRow("a web address") << "http://example.com/a%20b.gif"
                                       << "http://example.com/a%20b.gif";
        // With a query the address is no plain file name, so even %32, an escaped "2", is passed
        // on undecoded.
        QTest::newRow("a query") << "show.gif?size=%32" << "show.gif?size=%32";
        QTest::newRow("from the root") << "/srv/a%20b.gif" << "/srv/a%20b.gif";
    }

    void editGraphicReadsTheSelectedAddress()
    {
        QFETCH(QString, selected);
        QFETCH(QString, argument);
        writeProgramSetting(ProgramSetting::GraphicEditor, "/opt/paint");
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("page.htm"), "<p>"));
        loadText(*f.editor(), selected);
        f.editor()->select(0, int(selected.size()));
        f.choose(QStringLiteral("edgraphmnu"));
        QCOMPARE(f.prompts.starts.constLast().arguments, QStringList{argument});
    }

    // The program itself runs without OpenGL, and sets its toolkit so when
    // the user has not; the browser it starts runs as the user would have
    // it run.
    void startedProgramsGetTheUsersEnvironment_data()
    {
        // The optional keeps "not set" apart from "set to nothing", which a plain QByteArray would
        // blur.
        QTest::addColumn<std::optional<QByteArray>>("users"); // none: not set
        QTest::addColumn<QString>("seen");
        QTest::newRow("not set") << std::optional<QByteArray>() << "unset";
        QTest::newRow("set empty") << std::optional<QByteArray>("") << "";
        QTest::newRow("the user's own") << std::optional<QByteArray>("xcb_egl") << "xcb_egl";
    }

    void startedProgramsGetTheUsersEnvironment()
    {
        QFETCH(std::optional<QByteArray>, users);
        QFETCH(QString, seen);
        const char *const variable = "QT_XCB_GL_INTEGRATION";
        FrameFixture::keepProgramsFromAsking();
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("record"));
        const QString browser = dir.filePath(QStringLiteral("browser"));
        writeVariableRecorder(browser, variable, record);
        writeProgramSetting(ProgramSetting::Browser, browser);
        const QString page = dir.filePath(QStringLiteral("page.htm"));
        // Opening for writing creates the page, empty; the temporary QFile closes it at the end of
        // the statement.
        QVERIFY(QFile(page).open(QIODevice::WriteOnly));

        // The child program inherits this test's environment.
        const bool wasSet = qEnvironmentVariableIsSet(variable);
        // qgetenv() gives an empty array both for an empty variable and for one that is not set,
        // so wasSet decides which of the two is restored.
        const QByteArray was = qgetenv(variable);
        // A guard, because a failing QVERIFY2 leaves the function at once and later tests would
        // run with the changed variable.
        const auto restore = qScopeGuard([&] {
            if (wasSet)
                qputenv(variable, was);
            else
                qunsetenv(variable);
        });
        if (users)
            qputenv(variable, *users);
        else
            qunsetenv(variable);
        ChildProgram tavelo({page}, QString(), QStringLiteral("previewmnu"));
        QVERIFY2(tavelo.waitForLine("chose"), "the program did not start the browser");
        // An empty value leaves a record of one empty line, which takeRecord() turns into an empty
        // list. A browser that did not run gives "<not started>" instead, so the two are not
        // confused.
        QCOMPARE(takeRecord(record), seen.isEmpty() ? QStringList() : QStringList{seen});
    }

    void toolbarPreviewAndHelp()
    {
        writeProgramSetting(ProgramSetting::Browser, "/opt/browser");
        FrameFixture f;
        auto click = [&f](const char *name) {
            ToolbarPicture *p = f.toolbar()->picture(QLatin1String(name));
            QTest::mouseClick(p, Qt::LeftButton, Qt::NoModifier, p->rect().center());
        };
        // The untitled start window has no file: the browser gets its text
        // as it stands, in a file only its owner may read.
        f.type(QStringLiteral("<p>draft"));
        click("Image3");
        const QStringList arguments = f.prompts.starts.constLast().arguments;
        QCOMPARE(arguments.size(), 1);
        QVERIFY(arguments.constFirst() != QLatin1String("Untitled"));
        // The file's text ends in a line break, though none was typed.
        QCOMPARE(FrameFixture::readFile(arguments.constFirst()), QByteArray("<p>draft\r\n"));
        QCOMPARE(permissionBits(arguments.constFirst()), 0600);
        click("Image6");
        const QString address = f.prompts.starts.constLast().arguments.constFirst();
        QVERIFY(address.endsWith(QLatin1String("Tavelo/index.html")));
        // toLocalFile() gives an empty string for anything but a file URL, so this also checks the
        // kind of address.
        QVERIFY(QFile::exists(QUrl(address).toLocalFile()));
    }

    void missingProgramsAndFtpExplainThemselves()
    {
        FrameFixture f;
        // Starts fail from here on. One message covers both a program not chosen and one that has
        // moved.
        f.prompts.programsStart = false;
        f.choose(QStringLiteral("previewmnu"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral(" External Application Has Not\r\n Been Defined Or Path Has Changed\r\n"
                                "To Correct: Select Application in File-Preferences"));
        f.choose(QStringLiteral("FtPmnu"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("Not Supported in this version.\r\n"
                                "Use Preferences to setup \"User Program\" as a FTP program\r\n"
                                "Then Run \"Your Program\""));
    }

    void preferencesChangeAProgram()
    {
        FrameFixture f;
        f.prompts.answerFile(QStringLiteral("/opt/new-browser"));
        f.choose(QStringLiteral("selbrowser"));
        // The title has a small "b" here, unlike "Select Browser" at the first start.
        QCOMPARE(f.prompts.fileRequests.constLast().title, QStringLiteral("Select browser"));
        QCOMPARE(f.frame->programs().path(ProgramSetting::Browser), QStringLiteral("/opt/new-browser"));
        QCOMPARE(FrameFixture::readFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)),
                 QByteArray("/opt/new-browser\r\n"));

        // A path the one-line file would cut short is refused; the next
        // start still has the program chosen before.
        f.prompts.answerFile(QStringLiteral("/opt/web\nbrowser/run"));
        f.choose(QStringLiteral("selbrowser"));
        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("A program path with a line break cannot be kept.\r\n"
                                            "Rename the program or choose another.")});
        QCOMPARE(f.frame->programs().path(ProgramSetting::Browser), QStringLiteral("/opt/new-browser"));
        // A second frame reads the settings anew, so this shows what was kept rather than what the
        // first frame holds in memory.
        FrameFixture next;
        QCOMPARE(next.frame->programs().path(ProgramSetting::Browser), QStringLiteral("/opt/new-browser"));
    }

    // A choice its settings file cannot take: the program chosen is used
    // in this run, the file keeps the one chosen before, and a message
    // says why.
    void aChoiceTheFileCannotTakeIsToldAndTheOldOneKept_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("folder refuses new files") << false;
        QTest::newRow("disk full") << true;
    }

    void aChoiceTheFileCannotTakeIsToldAndTheOldOneKept()
    {
        QFETCH(bool, diskFull);
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::Browser);
        // Declared out here because each fault must outlast the block that sets it up and hold
        // until the last check.
        std::unique_ptr<SmallMount> mount;
        std::unique_ptr<ImmutableFolder> immutable;
        if (diskFull) {
            // Mounted before the old path is written: a mount hides what the folder held, so a
            // file written earlier would be out of sight.
            mount = std::make_unique<SmallMount>(AppPaths::configDir(), "64k");
            if (!mount->mounted())
                QSKIP("only root mounts a small file system");
        }
        // The old choice has to be in place before the disk is filled or the folder marked, since
        // it could not be written afterwards.
        QVERIFY(writeBytes(file, "/opt/old-browser\r\n"));
        FrameFixture::keepProgramsFromAsking();
        if (diskFull) {
            QVERIFY(mount->fill());
        } else {
            // An immutable folder takes no new or renamed entries, yet a file already in it can
            // still be rewritten in place.
            immutable = std::make_unique<ImmutableFolder>(AppPaths::configDir());
            if (!immutable->marked())
                QSKIP("only root marks a folder immutable");
        }
        FrameFixture f;
        f.prompts.answerFile(QStringLiteral("/opt/new-browser"));
        f.choose(QStringLiteral("selbrowser"));
        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't save the program chosen: ") + file + QStringLiteral("\r\n")
                             + systemMessage(diskFull ? ENOSPC : EPERM)
                             + QStringLiteral("\r\nTavelo uses it only until it ends.")});
        QCOMPARE(f.prompts.messageRequests.constFirst().icon, MessageIcon::Exclamation);
        // Here the run and the file part ways: the new path is in use while the old one stays
        // whole on disk. A save that emptied the file before writing would lose the old path on a
        // full disk and fail the second check.
        QCOMPARE(f.frame->programs().path(ProgramSetting::Browser), QStringLiteral("/opt/new-browser"));
        QCOMPARE(FrameFixture::readFile(file), QByteArray("/opt/old-browser\r\n"));
    }
};

TAVELO_PROGRAM_TEST_MAIN(TestRunMenu)
#include "test_run_menu.moc"
