#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "support/FrameFixture.h"
#include "support/PrivateFile.h"
#include "support/ProgramSetting.h"
#include "support/TestMain.h"

#include <QFile>
#include <QUrl>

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
        const QString path = f.writeFile(QStringLiteral("my page;$(touch x)|.htm"), "<p>");
        f.open(path);
        f.key(Qt::Key_Z, Qt::ControlModifier); // Preview, not the editor's undo
        loadText(*f.editor(), QStringLiteral("<IMG SRC=\"a b.gif\">"));
        f.editor()->select(10, 7);
        f.choose(QStringLiteral("edgraphmnu"));
        f.choose(QStringLiteral("mapappmnu"));
        f.choose(QStringLiteral("StartUsrPromnu"));
        f.editor()->SetSelStart(0);
        f.choose(QStringLiteral("edgraphmnu"));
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
        QCOMPARE(FrameFixture::readFile(arguments.constFirst()), QByteArray("<p>draft\r\n"));
        QCOMPARE(permissionBits(arguments.constFirst()), 0600);
        click("Image6");
        const QString address = f.prompts.starts.constLast().arguments.constFirst();
        QVERIFY(address.endsWith(QLatin1String("Tavelo/index.html")));
        QVERIFY(QFile::exists(QUrl(address).toLocalFile()));
    }

    void missingProgramsAndFtpExplainThemselves()
    {
        FrameFixture f;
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
        QCOMPARE(f.prompts.fileRequests.constLast().title, QStringLiteral("Select browser"));
        QCOMPARE(f.frame->programs().path(ProgramSetting::Browser), QStringLiteral("/opt/new-browser"));
        QCOMPARE(FrameFixture::readFile(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)),
                 QByteArray("/opt/new-browser\r\n"));
    }
};

TAVELO_TEST_MAIN(TestRunMenu)
#include "test_run_menu.moc"
