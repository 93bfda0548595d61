// What OK and Help do alike in all 26 wizards: with no document active OK
// inserts nothing and hides or unloads the dialog as its catalogue entry
// says; Help shows the wizard's own page and the dialog stays.

#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/HelpSiteSetting.h"
#include "support/TestMain.h"

#include <QFile>
#include <QPointer>

using namespace DialogInput;

namespace {

// One wizard's row in the table below; help and page are either both set or both null.
struct WizardButtons {
    const char *form;
    const char *ok;
    bool okHides;     // false: OK unloads the dialog
    const char *help; // null: no Help button
    const char *page; // below the help site base
};

// Both tests run over this table, so a new wizard needs only one line here. The name of the OK
// button differs between forms, for instance Command13 in BodyAttribWizard. Appletfrm and
// DocTypefrm are the two that unload on OK, and several forms share a help page.
const WizardButtons kWizards[] = {
    {"headwizfrm", "Command1", true, "Command3", "Tavelo/Head.html"},
    {"RangeWiz", "Command1", true, "Command3", "Tavelo/Ranges.html"},
    {"Scriptfrm1", "Command1", true, "Command3", "Tavelo/Script.html"},
    {"BodyAttribWizard", "Command13", true, "Command15", "Tavelo/BackAttrib.html"},
    {"FormWiz", "Command1", true, "Command3", "Tavelo/FormsIn.html"},
    {"FormInputWiz", "Command1", true, "Command3", "Tavelo/FormsIn.html"},
    {"FormList", "Command1", true, "Command3", "Tavelo/FormsIn.html"},
    {"FormTextAreaWiz", "Command1", true, "Command3", "Tavelo/FormsIn.html"},
    {"BHeadingsfrm", "Command1", true, nullptr, nullptr},
    {"BaseFontWiz", "Command1", true, nullptr, nullptr},
    {"TableWiz", "OK", true, "Help", "Tavelo/Table.html"},
    {"FontWizfrm", "Command2", true, "Command4", "Tavelo/Font.html"},
    {"MarqueeForm", "Command1", true, "Command3", "Tavelo/Marquee.html"},
    {"BackSoundfrm", "Command1", true, "Command3", "Tavelo/bgsound.html"},
    {"Appletfrm", "Command2", false, "Command4", "Tavelo/Applet.html"},
    {"FrameSetOnlyWiz", "Command1", true, "Command3", "Tavelo/Frames.html"},
    {"FrameSourceWiz", "OK", true, "Command3", "Tavelo/Frames.html"},
    {"DynaImageFrm", "Command3", true, "Command5", "Tavelo/Images.html"},
    {"Tabsetfrm", "Command1", true, nullptr, nullptr},
    {"TabTofrm", "Command1", true, nullptr, nullptr},
    {"FigWiz", "Command4", true, "Command6", "Tavelo/Figures.html"},
    {"DocTypefrm", "Command1", false, nullptr, nullptr},
    {"HyperAnchorfrm", "Command1", true, "Command3", "Tavelo/Hyper.html"},
    {"HyperLinkTxtfrm", "Command2", true, "Command4", "Tavelo/Hyper.html"},
    {"ImageWiz", "Command3", true, "Command5", "Tavelo/Images.html"},
    {"ClientAreaMapfrm", "Command2", true, "Command4", "Tavelo/ImageMap.html"},
};

// Only the index goes into the test data, and each test looks up its row in kWizards. The form's
// name labels the row, so a failure shows which wizard it concerns.
void addWizardRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWizards)); ++i)
        QTest::newRow(kWizards[i].form) << i;
}

} // namespace

class TestWizardButtons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, including failed ones. The help site base and the
    // browser setting are stored outside the fixture, so without this they would reach later rows.
    void cleanup()
    {
        storeHelpSiteBase(QString());
        QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
    }

    void okWithNoDocumentInsertsNothing_data() { addWizardRows(); }

    void okWithNoDocumentInsertsNothing()
    {
        QFETCH(int, index);
        const WizardButtons &w = kWizards[index];
        WizardFixture f;
        const int doc = f.ws.addDocument("/home/ann/site/a.htm", "kept");
        QPointer<WizardDialog> dialog = f.open(w.form);
        // The dialog is opened while the document is still active, and only then is no document
        // left active. OK therefore has to cope with the change after opening.
        f.ws.activate(-1);
        // This form gets a choice in its list before OK; the others are confirmed just as they
        // opened.
        if (QLatin1String(w.form) == QLatin1String("Scriptfrm1"))
            pick(list(dialog, "List1"), "VBScript");
        press(dialog, w.ok);
        QVERIFY(!dialog->isVisible());
        // Checked before the deferred deletes are run: a dialog that unloads must already be gone
        // from the host's loaded forms, though its object may still exist.
        QCOMPARE(f.host.loaded(w.form), w.okHides ? dialog.data() : nullptr);
        processDeferredDeletes();
        // Holds in both directions: a dialog that hides must survive the deferred deletes, and one
        // that unloads must be destroyed by them.
        QCOMPARE(dialog.isNull(), !w.okHides);
        QCOMPARE(f.ws.document(doc)->text(), QString("kept"));
        // An unchanged text alone would not rule out an edit that inserted an empty string, so the
        // undo state is checked as well.
        QVERIFY(!f.ws.document(doc)->canUndo());
        QVERIFY(f.ws.scripted.messageRequests.isEmpty());
    }

    void helpShowsTheWizardsPage_data() { addWizardRows(); }

    void helpShowsTheWizardsPage()
    {
        QFETCH(int, index);
        const WizardButtons &w = kWizards[index];
        // The base ends in a slash because the page is simply appended to it; for TableWiz that
        // adds "Tavelo/Table.html".
        storeHelpSiteBase("https://help.example/");
        WizardFixture f;
        setProgram(f.ws, ProgramSetting::Browser, "/usr/bin/browser");
        WizardDialog *dialog = f.open(w.form);

        // Buttons are gathered by caption rather than by name, so the comparison also catches a
        // second Help button, or one on a form that should have none.
        QStringList helpButtons;
        for (const QPushButton *b : dialog->findChildren<QPushButton *>()) {
            if (b->text() == "Help")
                helpButtons << b->objectName();
        }
        QCOMPARE(helpButtons, w.help ? QStringList{w.help} : QStringList());
        // Forms without Help end here, having shown that no such button exists; page is null for
        // them and must not be used below.
        if (!w.help)
            return;
        press(dialog, w.help);
        // Exactly one program start is expected, with the page's address as its only argument.
        QCOMPARE(f.ws.scripted.starts.size(), 1);
        QCOMPARE(f.ws.scripted.starts.constFirst().program, QString("/usr/bin/browser"));
        QCOMPARE(f.ws.scripted.starts.constFirst().arguments,
                 QStringList{"https://help.example/" + QString(w.page)});
        QVERIFY(dialog->isVisible());
    }
};

TAVELO_TEST_MAIN(TestWizardButtons)
#include "test_wizardbuttons.moc"
