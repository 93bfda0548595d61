// What the graphic editor is started with: a relative path that begins
// with "-" reaches it as "./" and the path, the same file, never an
// option; every other argument as it was.

#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/ProgramSetting.h"
#include "support/TestMain.h"


using namespace DialogInput;

// Runs one table of typed paths through two routes to the graphic editor, the image wizard and the
// edit graphic command. Starts are recorded in the prompts, so a test reads back the argument list
// the editor would have received.
class TestProgramArguments : public QObject {
    Q_OBJECT

    static void addCases()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("passed");
        QTest::newRow("an option's name") << "--help" << "./--help";
        QTest::newRow("a short option") << "-rf" << "./-rf";
        QTest::newRow("a dash alone") << "-" << "./-";
        // Only a dash in first place matters: this path and the next two contain "/-" yet must
        // pass unchanged.
        QTest::newRow("dash inside") << "img/-a.gif" << "img/-a.gif";
        QTest::newRow("absolute") << "/img/-a.gif" << "/img/-a.gif";
        // The leading blank is kept. Trimming it would leave "-a.gif", which begins with a dash.
        QTest::newRow("blank first") << " -a.gif" << " -a.gif";
        QTest::newRow("address") << "http://host/-a.gif" << "http://host/-a.gif";
    }

private slots:
    // Qt Test calls this before each data row, so both routes find an editor configured.
    void init() { writeProgramSetting(ProgramSetting::GraphicEditor, "/opt/paint"); }

    void throughTheImageWizard_data() { addCases(); }

    void throughTheImageWizard()
    {
        QFETCH(QString, typed);
        QFETCH(QString, passed);
        FrameFixture f;
        f.choose(QStringLiteral("Imagemnu"));
        QWidget *d = shownWindow(QStringLiteral("ImageWiz"));
        QVERIFY(d);
        retype(box(d, QStringLiteral("Text1")), typed);
        press(d, QStringLiteral("Command2")); // Preview/Edit
        QCOMPARE(f.prompts.starts.size(), 1);
        QCOMPARE(f.prompts.starts.constFirst().program, QStringLiteral("/opt/paint"));
        // Comparing the whole list also proves that the path arrives as a single argument: "
        // -a.gif" is neither split at its blank nor joined by others.
        QCOMPARE(f.prompts.starts.constFirst().arguments, QStringList{passed});
    }

    void throughRunEditGraphic_data() { addCases(); }

    void throughRunEditGraphic()
    {
        QFETCH(QString, typed);
        QFETCH(QString, passed);
        FrameFixture f;
        f.editor()->SetSelText(typed);
        // The command takes its path from the selection, so the inserted text is selected from
        // position 0 over its full length.
        f.editor()->select(0, int(typed.size()));
        f.choose(QStringLiteral("edgraphmnu"));
        QCOMPARE(f.prompts.starts.size(), 1);
        QCOMPARE(f.prompts.starts.constFirst().arguments, QStringList{passed});
    }
};

TAVELO_TEST_MAIN(TestProgramArguments)
#include "test_program_arguments.moc"
