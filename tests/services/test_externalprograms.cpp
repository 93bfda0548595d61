/*
 * Drives ExternalPrograms through its one-line settings files: reading them at start, asking for a
 * program where a file is missing, changing one from Preferences, and starting the programs with
 * exact arguments. Prompts are answered from a script queued before the call, and the requests,
 * messages and starts it records are compared afterwards. The settings files and the stored help
 * address outlive each object, so init clears them before every test, and a second Programs object
 * in a test plays the next start. One test launches real shell scripts to see what arrives in
 * another process. The last tests check the help address and the pages behind it.
 */
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "services/SharedFileDialog.h"
#include "support/HelpSiteSetting.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The program settings on scripted prompts and their own shared dialog.
struct Programs {
    // Members are built in the order they stand here, and the later two take references to the
    // earlier ones, so this order must stay.
    ScriptedPrompts scripted;
    SharedFileDialog CMDialog1{scripted};
    ExternalPrograms externalPrograms{scripted, CMDialog1};
};

// The list init goes through to clear the settings; a new setting left out here would carry its
// file over from one test to the next.
const ProgramSetting kAll[] = {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                               ProgramSetting::MapEditor, ProgramSetting::UserProgram};

// A file that cannot be opened gives a marker instead of empty bytes, so comparing with an empty
// array passes only for a file that exists and is empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Replaces the whole content. A failed open is reported as a test failure but leaves only this
// helper; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every help page the program ships, the index first.
QStringList allHelpPages()
{
    // The part up to the slash is seven characters, which the link check below cuts off to get the
    // name the index uses.
    return {"Tavelo/index.html",   "Tavelo/Applet.html",  "Tavelo/Hyper.html",
            "Tavelo/Head.html",    "Tavelo/Table.html",   "Tavelo/Font.html",
            "Tavelo/bgsound.html", "Tavelo/Script.html",  "Tavelo/Images.html",
            "Tavelo/FormsIn.html", "Tavelo/BackAttrib.html", "Tavelo/Frames.html",
            "Tavelo/Ranges.html",  "Tavelo/Figures.html", "Tavelo/Marquee.html",
            "Tavelo/ImageMap.html"};
}

QStringList titles(const QList<FileDialogRequest> &requests)
{
    QStringList result;
    for (const FileDialogRequest &request : requests)
        result << request.title;
    return result;
}

// A stand-in program that writes its argument count and arguments, one
// per line, to its record file.
QString writeStandIn(const QString &folder, const QString &name, const QString &record)
{
    // Gives the path of the script, or an empty string if it cannot be written.
    const QString path = folder + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\n"
                 "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                 + QFile::encodeName(record) + ".part'\n"
                 "mv '" + QFile::encodeName(record) + ".part' '" + QFile::encodeName(record)
                 + "'\n");
    // Closing writes out the buffered text, so the script is whole before anything starts it.
    script.close();
    // Without the execute right the system would refuse to start the script.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// Lets a ProgramSetting be a column of test data, as in preferencesChoiceIsStored_data; it has to
// come before that use.
Q_DECLARE_METATYPE(ProgramSetting)

class TestExternalPrograms : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // the files of the one before.
    void init()
    {
        for (ProgramSetting setting : kAll) {
            const QString file = ExternalPrograms::settingsFilePath(setting);
            // Two steps, because remove deletes only a file, while
            // unreadableFileGivesAnEmptySetting leaves a folder under the same name.
            QFile::remove(file);
            QDir(file).removeRecursively();
        }
        // An empty address brings back the default one, as explicitHelpSiteBaseWins checks.
        storeHelpSiteBase(QString());
    }

    void settingsFilesLiveInTheConfigFolder()
    {
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::Browser),
                 AppPaths::configDir() + "/datfile.dat");
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor),
                 AppPaths::configDir() + "/datfile2.dat");
        // The numbers do not follow the order in which the programs are asked for: the map editor
        // has 4 and the user program 3. Swapping them would make existing files name the wrong
        // program.
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor),
                 AppPaths::configDir() + "/datfile4.dat");
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram),
                 AppPaths::configDir() + "/datfile3.dat");
    }

    // No settings file exists after init, so all four questions come. A cancel here writes no
    // file, which is what makes the next start ask again.
    void firstStartAsksInOrderAndWritesOnlyTheChosen()
    {
        Programs f;
        // Answers are used up in the order of the questions: browser chosen, graphic editor
        // cancelled, map editor chosen, user program cancelled.
        f.scripted.answerFile("/opt/web browser/run");
        f.scripted.cancelFile();
        f.scripted.answerFile("/opt/maps,editor");
        f.scripted.cancelFile();
        f.externalPrograms.loadAllAtStart();

        QCOMPARE(titles(f.scripted.fileRequests),
                 QStringList({"Select Browser", "Select Graphic Editor", "Select Map Editor",
                              "Select A User Application"}));
        for (const FileDialogRequest &request : std::as_const(f.scripted.fileRequests)) {
            QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
            QCOMPARE(request.nameFilters, QStringList{"All Files (*)"});
        }
        // The shared dialog keeps the name chosen in the one before.
        QCOMPARE(f.scripted.fileRequests.at(1).fileName, QString("/opt/web browser/run"));

        // A stored setting is the bare path and a CR LF. Blanks and commas go in as they are,
        // without quotes.
        QCOMPARE(fileBytes(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)),
                 QByteArray("/opt/web browser/run\r\n"));
        QCOMPARE(fileBytes(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor)),
                 QByteArray("/opt/maps,editor\r\n"));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor)));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram)));
        QCOMPARE(f.externalPrograms.path(ProgramSetting::Browser), QString("/opt/web browser/run"));
        QCOMPARE(f.externalPrograms.path(ProgramSetting::GraphicEditor), QString());
        QVERIFY(f.scripted.messageRequests.isEmpty());

        // The next start asks only for the two still missing.
        Programs next;
        // Two answers for the two settings cancelled above; the browser and map editor now come
        // from their files, which are all this object shares with the first.
        next.scripted.cancelFile();
        next.scripted.cancelFile();
        next.externalPrograms.loadAllAtStart();
        QCOMPARE(titles(next.scripted.fileRequests),
                 QStringList({"Select Graphic Editor", "Select A User Application"}));
        QCOMPARE(next.externalPrograms.path(ProgramSetting::Browser), QString("/opt/web browser/run"));
        QCOMPARE(next.externalPrograms.path(ProgramSetting::MapEditor), QString("/opt/maps,editor"));
    }

    void existingFileIsReadWithoutAsking_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("path and CR LF") << QByteArray("/usr/bin/web\r\n") << "/usr/bin/web";
        QTest::newRow("no line end") << QByteArray("/usr/bin/web") << "/usr/bin/web";
        QTest::newRow("LF only") << QByteArray("/usr/bin/web\n") << "/usr/bin/web";
        // An empty file counts as an answer, meaning no program, and is not the same as a missing
        // file, which brings up the question.
        QTest::newRow("empty file") << QByteArray() << "";
        // Whatever follows the first line end is ignored, so "/b" has no effect on the result.
        QTest::newRow("first line only") << QByteArray("/a\r\n/b\r\n") << "/a";
        QTest::newRow("blanks and comma")
            << QByteArray("/opt/My Apps/web, browser\r\n") << "/opt/My Apps/web, browser";
        // The bytes C3 A9 are one letter in UTF-8. The escape ends at the 's'; a letter from a to
        // f there would be read as part of the hex number.
        QTest::newRow("non-ASCII") << QByteArray("/opt/br\xc3\xa9ser\r\n")
                                   << QString::fromUtf8("/opt/br\xc3\xa9ser");
    }

    void existingFileIsReadWithoutAsking()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        // The file has to be there before LoadProgramPath runs, or the call would ask instead of
        // reading.
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor), content);
        Programs f;
        f.externalPrograms.LoadProgramPath(ProgramSetting::GraphicEditor);
        QCOMPARE(f.externalPrograms.path(ProgramSetting::GraphicEditor), expected);
        // No answer was queued either: a file that exists settles the matter, even when it is
        // empty.
        QVERIFY(f.scripted.fileRequests.isEmpty());
    }

    void unreadableFileGivesAnEmptySetting()
    {
        // A folder in the file's place exists but cannot be read as a file.
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::Browser);
        QVERIFY(QDir().mkpath(file));
        Programs f;
        f.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        QCOMPARE(f.externalPrograms.path(ProgramSetting::Browser), QString());
        // At start the failure stays silent: no question and no message, just an empty path.
        QVERIFY(f.scripted.fileRequests.isEmpty());
        QVERIFY(f.scripted.messageRequests.isEmpty());

        // Preferences there cannot write either; the choice still holds for
        // this run, nothing stops, and a message says so.
        f.scripted.answerFile("/usr/bin/web");
        f.externalPrograms.SelectProgramPath(ProgramSetting::Browser);
        QCOMPARE(f.externalPrograms.path(ProgramSetting::Browser), QString("/usr/bin/web"));
        // The failed save must not remove or replace the folder.
        QVERIFY(QFileInfo(file).isDir());
        // The message names the settings file, then the reason, then what it means for the user,
        // each on its own line.
        QCOMPARE(f.scripted.messageTexts(),
                 QStringList{"Can't save the program chosen: " + file
                             + "\r\nFilename refers to a directory\r\nTavelo uses it only until it ends."});
    }

    void preferencesChoiceIsStored_data()
    {
        QTest::addColumn<ProgramSetting>("setting");
        QTest::addColumn<QString>("title");
        // These titles are not those used at start: there it is "Select Browser", "Select Map
        // Editor" and "Select A User Application". Only the graphic editor has the same title in
        // both places.
        QTest::newRow("browser") << ProgramSetting::Browser << "Select browser";
        QTest::newRow("graphic") << ProgramSetting::GraphicEditor << "Select Graphic Editor";
        QTest::newRow("map") << ProgramSetting::MapEditor << "Select Image Map Editor";
        QTest::newRow("user") << ProgramSetting::UserProgram << "Select User Defined favorite App";
    }

    void preferencesChoiceIsStored()
    {
        QFETCH(ProgramSetting, setting);
        QFETCH(QString, title);
        const QString file = ExternalPrograms::settingsFilePath(setting);
        writeFile(file, "/old/program\r\n");
        Programs f;
        // A name left by some other use of the shared dialog. The request must show the stored
        // program in its place.
        f.CMDialog1.setFileName("/somewhere/else.htm");
        f.scripted.answerFile("/new/prog ram");
        // LoadProgramPath has not been called on this object, so "/old/program" in the request
        // shows that SelectProgramPath reads the file itself.
        f.externalPrograms.SelectProgramPath(setting);

        QCOMPARE(f.scripted.fileRequests.size(), 1);
        const FileDialogRequest request = f.scripted.fileRequests.constFirst();
        QCOMPARE(request.title, title);
        QCOMPARE(request.fileName, QString("/old/program")); // starts on the current program
        QCOMPARE(request.nameFilters, QStringList{"All Files (*)"});
        QCOMPARE(f.externalPrograms.path(setting), QString("/new/prog ram"));
        // The new path replaces the old content and is not added below it.
        QCOMPARE(fileBytes(file), QByteArray("/new/prog ram\r\n"));
    }

    void pathWithALineBreakIsRefused_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LF") << "/opt/web\nbrowser/run";
        QTest::newRow("CR") << "/opt/web\rbrowser/run";
        // Even a break at the very end is refused, although nothing follows it: the stored line
        // would come back without it.
        QTest::newRow("at the end") << "/opt/web/run\n";
    }

    // The settings file is one line: such a path would come back cut short
    // at the next start, naming another program.
    void pathWithALineBreakIsRefused()
    {
        QFETCH(QString, chosen);
        const QString message = "A program path with a line break cannot be kept.\r\n"
                                "Rename the program or choose another.";
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::Browser);

        // Preferences: the program and its file stay as they were, and so
        // does the shared dialog's name, as after a cancel.
        writeFile(file, "/old/web\r\n");
        Programs f;
        f.scripted.answerFile(chosen);
        // The answer is turned down after the dialog has closed, so the path, the file and the
        // dialog's name each need checking.
        f.externalPrograms.SelectProgramPath(ProgramSetting::Browser);
        QCOMPARE(f.scripted.messageTexts(), QStringList{message});
        QCOMPARE(f.externalPrograms.path(ProgramSetting::Browser), QString("/old/web"));
        QCOMPARE(fileBytes(file), QByteArray("/old/web\r\n"));
        // The name is the current program, which was put into the dialog before it opened, and not
        // the refused choice.
        QCOMPARE(f.CMDialog1.fileName(), QString("/old/web"));

        // At start: nothing is written, so the next start asks again.
        QFile::remove(file);
        Programs first;
        // A name known beforehand shows that the refused path does not stay in the shared dialog
        // after a start question either.
        first.CMDialog1.setFileName("/last/pick");
        first.scripted.answerFile(chosen);
        first.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        QCOMPARE(first.scripted.messageTexts(), QStringList{message});
        QCOMPARE(first.externalPrograms.path(ProgramSetting::Browser), QString());
        QVERIFY(!QFile::exists(file));
        QCOMPARE(first.CMDialog1.fileName(), QString("/last/pick"));
        // A new object with the file still missing is asked once, and an acceptable path is then
        // stored as usual.
        Programs next;
        next.scripted.answerFile("/opt/web");
        next.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        QCOMPARE(next.scripted.fileRequests.size(), 1);
        QCOMPARE(fileBytes(file), QByteArray("/opt/web\r\n"));
    }

    void preferencesCancelledKeepsTheFile()
    {
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor);
        writeFile(file, "/old/map\r\n");
        Programs f;
        f.scripted.cancelFile();
        f.externalPrograms.SelectProgramPath(ProgramSetting::MapEditor);
        // The path is "/old/map" and not empty although nothing was loaded before: a cancel in
        // Preferences still leaves the stored program in force.
        QCOMPARE(f.externalPrograms.path(ProgramSetting::MapEditor), QString("/old/map"));
        QCOMPARE(fileBytes(file), QByteArray("/old/map\r\n"));
    }

    // Differs from a cancel at start, which writes nothing: here the cancel leaves an empty file
    // behind, and that file stops the later questions.
    void preferencesCancelledWithoutFileLeavesAnEmptyOne()
    {
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram);
        Programs f;
        f.scripted.cancelFile();
        f.externalPrograms.SelectProgramPath(ProgramSetting::UserProgram);
        QCOMPARE(f.scripted.fileRequests.constFirst().fileName, QString());
        QCOMPARE(f.externalPrograms.path(ProgramSetting::UserProgram), QString());
        // Passes only if the file exists, since fileBytes gives its marker for a missing one.
        QCOMPARE(fileBytes(file), QByteArray());

        // Later starts no longer ask for it.
        Programs next;
        // No answer is queued, because the empty file is read as a setting with no program.
        next.externalPrograms.LoadProgramPath(ProgramSetting::UserProgram);
        QVERIFY(next.scripted.fileRequests.isEmpty());
    }

    void commandsStartTheirProgramWithOneArgumentOrNone()
    {
        // All four files are written first, so loadAllAtStart finds each setting and has nothing
        // to ask.
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser), "/b/web\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor), "/b/paint\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor), "/b/maps\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram), "/b/mine\r\n");
        storeHelpSiteBase("http://help.example/");
        Programs f;
        f.externalPrograms.loadAllAtStart();

        f.externalPrograms.PreviewDocument("Untitled:2");
        f.externalPrograms.PreviewDocument("/home/ann/site/a b.htm");
        f.externalPrograms.EditGraphicFile("img/b c.gif", "Untitled");
        // Without a picture the editor starts with no argument at all; an empty argument would be
        // taken for a file name.
        f.externalPrograms.EditGraphicFile(QString(), "Untitled");
        f.externalPrograms.StartMapEditor();
        f.externalPrograms.StartUserProgram();
        f.externalPrograms.ShowHelpPage("Tavelo/Hyper.html");

        // The starts are listed in the order of the calls above, so index 0 is the first preview
        // and 6 the help page. A new call in between shifts the indexes below.
        const QList<ScriptedPrompts::Start> &starts = f.scripted.starts;
        QCOMPARE(starts.size(), 7);
        // A failed comparison in here leaves only the lambda, so the other starts are still
        // checked.
        const auto check = [&](int i, const char *program, const QStringList &arguments) {
            QCOMPARE(starts.at(i).program, QString::fromLatin1(program));
            QCOMPARE(starts.at(i).arguments, arguments);
        };
        check(0, "/b/web", {"Untitled:2"});
        // The blank in the path does not split it: the list has one entry.
        check(1, "/b/web", {"/home/ann/site/a b.htm"});
        check(2, "/b/paint", {"img/b c.gif"});
        check(3, "/b/paint", {});
        check(4, "/b/maps", {});
        check(5, "/b/mine", {});
        // The help page goes to the browser, as the stored address with the page name put straight
        // after it.
        check(6, "/b/web", {"http://help.example/Tavelo/Hyper.html"});
        for (const ScriptedPrompts::Start &start : starts)
            QCOMPARE(start.workingFolder, QString()); // where Tavelo runs
        QVERIFY(f.scripted.messageRequests.isEmpty());
    }

    void graphicEditorStartsInTheDocumentsFolder_data()
    {
        // "@" stands for a folder of the test's own.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("folder");
        QTest::newRow("saved") << "@/site/index.htm" << "@/site";
        QTest::newRow("saved, blanks") << "@/site/my pages/a b.htm" << "@/site/my pages";
        QTest::newRow("untitled") << "Untitled" << "";
        QTest::newRow("untitled slot") << "Untitled:3" << "";
        QTest::newRow("no document") << QString() << "";
        // This folder is never created. The editor still starts, but with no working folder of its
        // own, just as for an untitled document.
        QTest::newRow("folder gone") << "@/gone/index.htm" << "";
    }

    void graphicEditorStartsInTheDocumentsFolder()
    {
        QFETCH(QString, caption);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        // Makes "site" as well as "my pages", so both saved rows have a real folder.
        QVERIFY(QDir().mkpath(dir.filePath("site/my pages")));
        // With the test folder at /tmp/t, "@/site/index.htm" becomes "/tmp/t/site/index.htm" and
        // the expected folder "/tmp/t/site". Rows without "@" stay as they are.
        caption.replace('@', dir.path());
        folder.replace('@', dir.path());
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor), "/b/paint\r\n");
        Programs f;
        f.externalPrograms.LoadProgramPath(ProgramSetting::GraphicEditor);

        f.externalPrograms.EditGraphicFile("images/logo.gif", caption);
        f.externalPrograms.EditGraphicFile("-logo.gif", caption);
        const QList<ScriptedPrompts::Start> &starts = f.scripted.starts;
        QCOMPARE(starts.size(), 2);
        QCOMPARE(starts.at(0).arguments, QStringList{"images/logo.gif"});
        // Many programs read an argument that begins with '-' as an option. With "./" in front it
        // names the same file, relative to the working folder.
        QCOMPARE(starts.at(1).arguments, QStringList{"./-logo.gif"});
        QCOMPARE(starts.at(0).workingFolder, folder);
        QCOMPARE(starts.at(1).workingFolder, folder);
    }

    void programThatCannotStartGivesTheMessage()
    {
        // Nothing is loaded here, so the browser path is empty too and ShowHelpPage fails in the
        // same way as the direct call.
        Programs f;
        // Never chosen: the path is empty.
        QVERIFY(!f.externalPrograms.RunExternalProgram(QString(), {"x"}));
        f.externalPrograms.ShowHelpPage("Tavelo/index.html");
        // Chosen but failing to start.
        f.scripted.programsStart = false;
        QVERIFY(!f.externalPrograms.RunExternalProgram("/no/such/program", {}));

        // The blanks at the start of the first two lines belong to the text, which is compared
        // character by character.
        const QString expected = QStringLiteral(" External Application Has Not\r\n"
                                                " Been Defined Or Path Has Changed\r\n"
                                                "To Correct: Select Application in File-Preferences");
        // One message for each of the three failed starts, whether the path was empty or the start
        // itself failed.
        QCOMPARE(f.scripted.messageTexts(), QStringList({expected, expected, expected}));
        for (const MessageRequest &request : std::as_const(f.scripted.messageRequests)) {
            QCOMPARE(request.title, QString("Tavelo"));
            QCOMPARE(request.buttons, MessageButtons::Ok);
            QCOMPARE(request.icon, MessageIcon::None);
        }
    }

    void realStartPassesEachArgumentWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The blanks in this folder and in "web browser" test the program path, as the names below
        // test the arguments.
        const QString folder = dir.filePath("stand in");
        QVERIFY(QDir().mkpath(folder));
        const QString browserRecord = dir.filePath("browser.txt");
        const QString editorRecord = dir.filePath("editor.txt");
        // The path is written as the file system encodes it, followed by the line end a settings
        // file has.
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser),
                  QFile::encodeName(writeStandIn(folder, "web browser", browserRecord)) + "\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor),
                  QFile::encodeName(writeStandIn(folder, "paint", editorRecord)) + "\r\n");
        storeHelpSiteBase("file:///usr/share/tavelo help/");

        const QString oldCurrent = QDir::currentPath();
        // The programs inherit this folder, so a file made under a relative name would land in it,
        // where the end of the test looks.
        QVERIFY(QDir::setCurrent(dir.path()));
        // Runs on every way out, including a failed check. It is declared after the temporary
        // folder and so runs before that folder is deleted, which means the process has left it by
        // then.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });

        Programs f;
        f.scripted.launchForReal = true;
        // The browser and the graphic editor come from the files above, so the two questions left
        // are for the map editor and the user program.
        f.scripted.cancelFile(); // no map editor
        f.scripted.cancelFile(); // no user program
        f.externalPrograms.loadAllAtStart();

        // Reads a record as lines and deletes it. The text "1\n/x\n" splits into "1", "/x" and an
        // empty string, which is dropped.
        const auto recorded = [](const QString &record) {
            QFile file(record);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            if (!lines.isEmpty() && lines.constLast().isEmpty())
                lines.removeLast();
            // Without this the second wait for the browser's record would find the old one and
            // compare the wrong argument.
            QFile::remove(record);
            return lines;
        };

        // A shell would split this name at the blank, the ';' and the '|', and run the touch
        // command. It must arrive as one argument, so the count in the record is 1.
        const QString hostile = dir.filePath("a b;$(touch pwned)|c.htm");
        f.externalPrograms.PreviewDocument(hostile);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord), 10000);
        QCOMPARE(recorded(browserRecord), QStringList({"1", hostile}));

        // Both kinds of quotes and blanks in one name: quoting the argument for a command line
        // would show up as changed characters in the record.
        const QString picture = dir.filePath("my pictures/b c's \"x\".gif");
        f.externalPrograms.EditGraphicFile(picture, QString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editorRecord), 10000);
        QCOMPARE(recorded(editorRecord), QStringList({"1", picture}));

        f.externalPrograms.ShowHelpPage("Tavelo/Table.html");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord), 10000);
        // The blank in the address arrives as it was stored, not as %20.
        QCOMPARE(recorded(browserRecord),
                 QStringList({"1", "file:///usr/share/tavelo help/Tavelo/Table.html"}));

        // Nothing but the stand-ins ran.
        QVERIFY(!QFile::exists(dir.filePath("pwned")));
        // Looks in the folder the test was started from as well, in case a command ran there.
        QVERIFY(!QFile::exists(QDir(oldCurrent).filePath("pwned")));
        QVERIFY(f.scripted.messageRequests.isEmpty());

        // A program that is gone gives the message.
        QFile::remove(folder + "/paint");
        f.externalPrograms.EditGraphicFile(picture, QString());
        QCOMPARE(f.scripted.messageRequests.size(), 1);
        QVERIFY(f.scripted.lastMessage().startsWith(" External Application Has Not\r\n"));
    }

    void ftpItemShowsItsMessage()
    {
        Programs f;
        f.externalPrograms.showFtpMessage();
        QCOMPARE(f.scripted.messageTexts(),
                 QStringList{"Not Supported in this version.\r\n"
                             "Use Preferences to setup \"User Program\" as a FTP program\r\n"
                             "Then Run \"Your Program\""});
        QCOMPARE(f.scripted.messageRequests.constFirst().buttons, MessageButtons::Ok);
        // The item only explains; it does not start the user program it speaks of.
        QVERIFY(f.scripted.starts.isEmpty());
    }

    void helpSiteBaseDefaultsToTheShippedPages()
    {
        Programs f;
        // The address was emptied by init, so this is the default one.
        const QString base = f.externalPrograms.helpSiteBase();
        QCOMPARE(base, ExternalPrograms::defaultHelpSiteBase());
        // Page names are joined to the address with nothing in between, so the slash at the end is
        // needed.
        QVERIFY2(base.startsWith("file:///") && base.endsWith('/'), qPrintable(base));

        // Every page is there.
        for (const QString &page : allHelpPages()) {
            // Turns the joined address back into a path on disk, so that the page can be looked up
            // as a file.
            const QString file = QUrl(base + page).toLocalFile();
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
    }

    void helpPagesAreCompleteAndLinkOnlyToExistingPages()
    {
        const QString base = ExternalPrograms::defaultHelpSiteBase();
        // The index links to pages in its own folder, so it is searched for "Applet.html" and not
        // "Tavelo/Applet.html".
        const QString index = QString::fromUtf8(fileBytes(QUrl(base + "Tavelo/index.html").toLocalFile()));
        // Takes the target up to a '#' or the closing quote: "Table.html#rows" gives "Table.html",
        // and "#top" gives an empty string. Only links written with href right after "<a " are
        // seen.
        const QRegularExpression link(QStringLiteral("<a href=\"([^\"#]*)"));
        for (const QString &page : allHelpPages()) {
            const QString file = QUrl(base + page).toLocalFile();
            const QString html = QString::fromUtf8(fileBytes(file));
            // Also fails for a page that cannot be read, since the marker from fileBytes holds
            // neither tag.
            QVERIFY2(html.contains("<title>") && html.contains("</html>"), qPrintable(page));
            // The index leads to every page.
            if (page != QLatin1String("Tavelo/index.html"))
                QVERIFY2(index.contains("href=\"" + page.mid(7) + "\""), qPrintable(page));
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                // An empty target is a place on the same page, and one with "://" is an address
                // elsewhere; neither names a file to look for.
                if (target.isEmpty() || target.contains("://"))
                    continue;
                // A link is relative to the folder of the page it stands on, not to the help
                // address.
                const QString linked = QFileInfo(file).dir().filePath(target);
                QVERIFY2(QFileInfo(linked).isFile(), qPrintable(page + " -> " + target));
            }
        }
    }

    void explicitHelpSiteBaseWins()
    {
        storeHelpSiteBase("https://docs.example.org/");
        Programs f;
        QCOMPARE(f.externalPrograms.helpSiteBase(), QString("https://docs.example.org/"));

        // The same object is asked again after the change, so the address must be looked up on
        // each call and not kept from the first.
        storeHelpSiteBase(QString());
        QCOMPARE(f.externalPrograms.helpSiteBase(), ExternalPrograms::defaultHelpSiteBase());
    }
};

TAVELO_TEST_MAIN(TestExternalPrograms)
#include "test_externalprograms.moc"
