#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "support/HelpSiteSetting.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

namespace {

const ProgramSetting kAll[] = {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                               ProgramSetting::MapEditor, ProgramSetting::UserProgram};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every help page the program names, the index first.
QStringList allHelpPages()
{
    QStringList pages;
    for (const char *page :
         {HelpPages::Index, HelpPages::Applet, HelpPages::Hyper, HelpPages::Head, HelpPages::Table,
          HelpPages::Font, HelpPages::BackgroundSound, HelpPages::Script, HelpPages::Images,
          HelpPages::Forms, HelpPages::BodyAttributes, HelpPages::Frames, HelpPages::Ranges,
          HelpPages::Figures, HelpPages::Marquee, HelpPages::ImageMap})
        pages << QLatin1String(page);
    return pages;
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
    const QString path = folder + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\n"
                 "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                 + QFile::encodeName(record) + ".part'\n"
                 "mv '" + QFile::encodeName(record) + ".part' '" + QFile::encodeName(record)
                 + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

Q_DECLARE_METATYPE(ProgramSetting)

class TestExternalPrograms : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        for (ProgramSetting setting : kAll) {
            const QString file = ExternalPrograms::settingsFilePath(setting);
            QFile::remove(file);
            QDir(file).removeRecursively();
        }
        storeHelpSiteBase(QString());
    }

    void settingsFilesLiveInTheConfigFolder()
    {
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::Browser),
                 AppPaths::configDir() + "/datfile.dat");
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor),
                 AppPaths::configDir() + "/datfile2.dat");
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor),
                 AppPaths::configDir() + "/datfile4.dat");
        QCOMPARE(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram),
                 AppPaths::configDir() + "/datfile3.dat");
    }

    void firstStartAsksInOrderAndWritesOnlyTheChosen()
    {
        FakeWorkspace ws;
        ws.scripted.answerFile("/opt/web browser/run");
        ws.scripted.cancelFile();
        ws.scripted.answerFile("/opt/maps,editor");
        ws.scripted.cancelFile();
        ws.externalPrograms.loadAllAtStart();

        QCOMPARE(titles(ws.scripted.fileRequests),
                 QStringList({"Select Browser", "Select Graphic Editor", "Select Map Editor",
                              "Select A User Application"}));
        for (const FileDialogRequest &request : std::as_const(ws.scripted.fileRequests)) {
            QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
            QCOMPARE(request.nameFilters, QStringList{"All Files (*)"});
        }
        // The shared dialog keeps the name chosen in the one before.
        QCOMPARE(ws.scripted.fileRequests.at(1).fileName, QString("/opt/web browser/run"));

        QCOMPARE(fileBytes(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)),
                 QByteArray("/opt/web browser/run\r\n"));
        QCOMPARE(fileBytes(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor)),
                 QByteArray("/opt/maps,editor\r\n"));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor)));
        QVERIFY(!QFile::exists(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram)));
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::Browser), QString("/opt/web browser/run"));
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::GraphicEditor), QString());
        QVERIFY(ws.scripted.messageRequests.isEmpty());

        // The next start asks only for the two still missing.
        FakeWorkspace next;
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
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("first line only") << QByteArray("/a\r\n/b\r\n") << "/a";
        QTest::newRow("blanks and comma")
            << QByteArray("/opt/My Apps/web, browser\r\n") << "/opt/My Apps/web, browser";
        QTest::newRow("non-ASCII") << QByteArray("/opt/br\xc3\xa9ser\r\n")
                                   << QString::fromUtf8("/opt/br\xc3\xa9ser");
    }

    void existingFileIsReadWithoutAsking()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor), content);
        FakeWorkspace ws;
        ws.externalPrograms.LoadProgramPath(ProgramSetting::GraphicEditor);
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::GraphicEditor), expected);
        QVERIFY(ws.scripted.fileRequests.isEmpty());
    }

    void unreadableFileGivesAnEmptySetting()
    {
        // A folder in the file's place exists but cannot be read as a file.
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::Browser);
        QVERIFY(QDir().mkpath(file));
        FakeWorkspace ws;
        ws.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::Browser), QString());
        QVERIFY(ws.scripted.fileRequests.isEmpty());
        QVERIFY(ws.scripted.messageRequests.isEmpty());

        // Preferences there cannot write either; the choice still holds for
        // this run and nothing stops.
        ws.scripted.answerFile("/usr/bin/web");
        ws.externalPrograms.SelectProgramPath(ProgramSetting::Browser);
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::Browser), QString("/usr/bin/web"));
        QVERIFY(QFileInfo(file).isDir());
    }

    void preferencesChoiceIsStored_data()
    {
        QTest::addColumn<ProgramSetting>("setting");
        QTest::addColumn<QString>("title");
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
        FakeWorkspace ws;
        ws.CMDialog1.setFileName("/somewhere/else.htm");
        ws.scripted.answerFile("/new/prog ram");
        ws.externalPrograms.SelectProgramPath(setting);

        QCOMPARE(ws.scripted.fileRequests.size(), 1);
        const FileDialogRequest request = ws.scripted.fileRequests.constFirst();
        QCOMPARE(request.title, title);
        QCOMPARE(request.fileName, QString("/old/program")); // starts on the current program
        QCOMPARE(request.nameFilters, QStringList{"All Files (*)"});
        QCOMPARE(ws.externalPrograms.path(setting), QString("/new/prog ram"));
        QCOMPARE(fileBytes(file), QByteArray("/new/prog ram\r\n"));
    }

    void preferencesCancelledKeepsTheFile()
    {
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor);
        writeFile(file, "/old/map\r\n");
        FakeWorkspace ws;
        ws.scripted.cancelFile();
        ws.externalPrograms.SelectProgramPath(ProgramSetting::MapEditor);
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::MapEditor), QString("/old/map"));
        QCOMPARE(fileBytes(file), QByteArray("/old/map\r\n"));
    }

    void preferencesCancelledWithoutFileLeavesAnEmptyOne()
    {
        const QString file = ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram);
        FakeWorkspace ws;
        ws.scripted.cancelFile();
        ws.externalPrograms.SelectProgramPath(ProgramSetting::UserProgram);
        QCOMPARE(ws.scripted.fileRequests.constFirst().fileName, QString());
        QCOMPARE(ws.externalPrograms.path(ProgramSetting::UserProgram), QString());
        QCOMPARE(fileBytes(file), QByteArray());

        // Later starts no longer ask for it.
        FakeWorkspace next;
        next.externalPrograms.LoadProgramPath(ProgramSetting::UserProgram);
        QVERIFY(next.scripted.fileRequests.isEmpty());
    }

    void commandsStartTheirProgramWithOneArgumentOrNone()
    {
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser), "/b/web\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor), "/b/paint\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::MapEditor), "/b/maps\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::UserProgram), "/b/mine\r\n");
        storeHelpSiteBase("http://help.example/");
        FakeWorkspace ws;
        ws.externalPrograms.loadAllAtStart();

        ws.externalPrograms.PreviewDocument("Untitled:2");
        ws.externalPrograms.PreviewDocument("/home/ann/site/a b.htm");
        ws.externalPrograms.EditGraphicFile("img/b c.gif");
        ws.externalPrograms.EditGraphicFile(QString());
        ws.externalPrograms.StartMapEditor();
        ws.externalPrograms.StartUserProgram();
        ws.externalPrograms.ShowHelpPage(HelpPages::Hyper);

        const QList<ScriptedPrompts::Start> &starts = ws.scripted.starts;
        QCOMPARE(starts.size(), 7);
        const auto check = [&](int i, const char *program, const QStringList &arguments) {
            QCOMPARE(starts.at(i).program, QString::fromLatin1(program));
            QCOMPARE(starts.at(i).arguments, arguments);
        };
        check(0, "/b/web", {"Untitled:2"});
        check(1, "/b/web", {"/home/ann/site/a b.htm"});
        check(2, "/b/paint", {"img/b c.gif"});
        check(3, "/b/paint", {});
        check(4, "/b/maps", {});
        check(5, "/b/mine", {});
        check(6, "/b/web", {"http://help.example/Tavelo/Hyper.html"});
        QVERIFY(ws.scripted.messageRequests.isEmpty());
    }

    void programThatCannotStartGivesTheMessage()
    {
        FakeWorkspace ws;
        // Never chosen: the path is empty.
        QVERIFY(!ws.externalPrograms.RunExternalProgram(QString(), {"x"}));
        ws.externalPrograms.ShowHelpPage(HelpPages::Index);
        // Chosen but failing to start.
        ws.scripted.programsStart = false;
        QVERIFY(!ws.externalPrograms.RunExternalProgram("/no/such/program", {}));

        const QString expected = QStringLiteral(" External Application Has Not\r\n"
                                                " Been Defined Or Path Has Changed\r\n"
                                                "To Correct: Select Application in File-Preferences");
        QCOMPARE(ws.scripted.messageTexts(), QStringList({expected, expected, expected}));
        for (const MessageRequest &request : std::as_const(ws.scripted.messageRequests)) {
            QCOMPARE(request.title, QString("Tavelo"));
            QCOMPARE(request.buttons, MessageButtons::Ok);
            QCOMPARE(request.icon, MessageIcon::None);
        }
    }

    void realStartPassesEachArgumentWhole()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("stand in");
        QVERIFY(QDir().mkpath(folder));
        const QString browserRecord = dir.filePath("browser.txt");
        const QString editorRecord = dir.filePath("editor.txt");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser),
                  QFile::encodeName(writeStandIn(folder, "web browser", browserRecord)) + "\r\n");
        writeFile(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor),
                  QFile::encodeName(writeStandIn(folder, "paint", editorRecord)) + "\r\n");
        storeHelpSiteBase("file:///usr/share/tavelo help/");

        const QString oldCurrent = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });

        FakeWorkspace ws;
        ws.scripted.launchForReal = true;
        ws.scripted.cancelFile(); // no map editor
        ws.scripted.cancelFile(); // no user program
        ws.externalPrograms.loadAllAtStart();

        const auto recorded = [](const QString &record) {
            QFile file(record);
            if (!file.open(QIODevice::ReadOnly))
                return QStringList();
            QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
            if (!lines.isEmpty() && lines.constLast().isEmpty())
                lines.removeLast();
            QFile::remove(record);
            return lines;
        };

        const QString hostile = dir.filePath("a b;$(touch pwned)|c.htm");
        ws.externalPrograms.PreviewDocument(hostile);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord), 10000);
        QCOMPARE(recorded(browserRecord), QStringList({"1", hostile}));

        const QString picture = dir.filePath("my pictures/b c's \"x\".gif");
        ws.externalPrograms.EditGraphicFile(picture);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editorRecord), 10000);
        QCOMPARE(recorded(editorRecord), QStringList({"1", picture}));

        ws.externalPrograms.ShowHelpPage(HelpPages::Table);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(browserRecord), 10000);
        QCOMPARE(recorded(browserRecord),
                 QStringList({"1", "file:///usr/share/tavelo help/Tavelo/Table.html"}));

        // Nothing but the stand-ins ran.
        QVERIFY(!QFile::exists(dir.filePath("pwned")));
        QVERIFY(!QFile::exists(QDir(oldCurrent).filePath("pwned")));
        QVERIFY(ws.scripted.messageRequests.isEmpty());

        // A program that is gone gives the message.
        QFile::remove(folder + "/paint");
        ws.externalPrograms.EditGraphicFile(picture);
        QCOMPARE(ws.scripted.messageRequests.size(), 1);
        QVERIFY(ws.scripted.lastMessage().startsWith(" External Application Has Not\r\n"));
    }

    void ftpItemShowsItsMessage()
    {
        FakeWorkspace ws;
        ws.externalPrograms.showFtpMessage();
        QCOMPARE(ws.scripted.messageTexts(),
                 QStringList{"Not Supported in this version.\r\n"
                             "Use Preferences to setup \"User Program\" as a FTP program\r\n"
                             "Then Run \"Your Program\""});
        QCOMPARE(ws.scripted.messageRequests.constFirst().buttons, MessageButtons::Ok);
        QVERIFY(ws.scripted.starts.isEmpty());
    }

    void helpSiteBaseDefaultsToTheShippedPages()
    {
        FakeWorkspace ws;
        const QString base = ws.externalPrograms.helpSiteBase();
        QCOMPARE(base, ExternalPrograms::defaultHelpSiteBase());
        QVERIFY2(base.startsWith("file:///") && base.endsWith('/'), qPrintable(base));

        // Every page the program opens, the wizards' included, is there.
        QStringList pages = allHelpPages();
        for (const WizardTraits &traits : wizardCatalog()) {
            if (!traits.helpPage.isEmpty())
                QVERIFY2(pages.contains(traits.helpPage), qPrintable(traits.helpPage));
        }
        QCOMPARE(pages.size(), 16);
        for (const QString &page : std::as_const(pages)) {
            const QString file = QUrl(base + page).toLocalFile();
            QVERIFY2(QFileInfo(file).isFile(), qPrintable(file));
        }
    }

    void helpPagesAreCompleteAndLinkOnlyToExistingPages()
    {
        const QString base = ExternalPrograms::defaultHelpSiteBase();
        const QString index = QString::fromUtf8(fileBytes(QUrl(base + HelpPages::Index).toLocalFile()));
        const QRegularExpression link(QStringLiteral("<a href=\"([^\"#]*)"));
        for (const QString &page : allHelpPages()) {
            const QString file = QUrl(base + page).toLocalFile();
            const QString html = QString::fromUtf8(fileBytes(file));
            QVERIFY2(html.contains("<title>") && html.contains("</html>"), qPrintable(page));
            // The index leads to every page.
            if (page != QLatin1String(HelpPages::Index))
                QVERIFY2(index.contains("href=\"" + page.mid(7) + "\""), qPrintable(page));
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                if (target.isEmpty() || target.contains("://"))
                    continue;
                const QString linked = QFileInfo(file).dir().filePath(target);
                QVERIFY2(QFileInfo(linked).isFile(), qPrintable(page + " -> " + target));
            }
        }
    }

    void explicitHelpSiteBaseWins()
    {
        storeHelpSiteBase("https://docs.example.org/");
        FakeWorkspace ws;
        QCOMPARE(ws.externalPrograms.helpSiteBase(), QString("https://docs.example.org/"));

        storeHelpSiteBase(QString());
        QCOMPARE(ws.externalPrograms.helpSiteBase(), ExternalPrograms::defaultHelpSiteBase());
    }
};

TAVELO_TEST_MAIN(TestExternalPrograms)
#include "test_externalprograms.moc"
