/*
 * Tests the wizard dialogs through a small sample. Its controls are read into a struct, a pure
 * builder turns the struct into Markup, and the base's ok puts that into the document active in
 * the workspace. WizardHost makes a dialog when its form name is first opened and keeps at most
 * one of each kind; the catalogue entry of that name decides whether OK and Cancel hide the dialog
 * with its fields or unload it. Dialogs, host and documents are made anew in each test that needs
 * them. The last tests exercise the Controls helpers on plain Qt widgets.
 */
#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "services/ExternalPrograms.h"
#include "services/WizardControls.h"
#include "services/WizardDialog.h"
#include "support/DialogInput.h"
#include "support/HelpSiteSetting.h"
#include "support/FakeWorkspace.h"
#include "support/TestMain.h"
#include "wizards/Wizards.h"
#include "wizards/builders/MarkupText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The model every wizard follows, in three pieces.
//
// 1. The field values as a plain struct, and a pure builder (in the
//    program these two live in a widget-free file under wizards/builders/).
struct SampleFields {
    QString name;     // Text1
    QString item;     // List1: the selected entry, empty for none
    bool bold = false; // Check1
};

// ifFilled writes prefix, value and suffix for a filled value and nothing for an empty one, so an
// unused attribute leaves no trace. With name n, item two and bold set, the opening is <W NAME="n"
// ITEM=two><B> and the closing </B></W>. Values go in as they are, quotes included.
Markup buildSampleMarkup(const SampleFields &f)
{
    QString opening = QStringLiteral("<W") + ifFilled(" NAME=\"", f.name, "\"")
                      + ifFilled(" ITEM=", f.item, QString()) + QStringLiteral(">");
    if (f.bold)
        opening += QStringLiteral("<B>");
    // The same flag picks the closing text, so that B is closed before W and only when it was
    // opened.
    return Markup::around(opening, f.bold ? QStringLiteral("</B></W>") : QStringLiteral("</W>"));
}

// 2. The dialog: controls with their design values, the list filled on
//    Load, the buttons on the base's slots, the controls read into the
//    struct.
class SampleWizard : public WizardDialog {
public:
    // The form name goes through to the base, since the one class stands in for four catalogue
    // entries and takes its caption, close box and lifecycle from the name it is given.
    SampleWizard(Workspace &workspace, const QString &formName, QWidget *parent)
        : WizardDialog(workspace, formName, parent)
    {
        auto *layout = new QVBoxLayout(this);
        // The starting text tells the dialogs apart in the tests below: "design" means a newly
        // made one, "typed" one that kept its fields.
        text = Controls::textBox(this, "Text1", "design");
        list = Controls::listBox(this, "List1");
        bold = Controls::checkBox(this, "Check1", "Bold");
        // The last argument makes OK the default button, the one Enter presses.
        okButton = Controls::commandButton(this, "Command1", "OK", true);
        cancelButton = Controls::commandButton(this, "Command2", "Cancel");
        helpButton = Controls::commandButton(this, "Command3", "Help");
        for (QWidget *w : std::initializer_list<QWidget *>{text, list, bold, okButton,
                                                           cancelButton, helpButton})
            layout->addWidget(w);
        connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
        connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
        connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
    }

    // Reads the controls anew at each call, so the struct holds what they show at that moment. An
    // unselected list gives an empty item, which the builder then leaves out.
    SampleFields fields() const
    {
        SampleFields f;
        f.name = Controls::value(text);
        f.item = Controls::value(list);
        f.bold = Controls::ticked(bold);
        return f;
    }

    // The dialog is the parent of these controls and deletes them. After an unload and the
    // deferred deletion the pointers are gone with it, so a test must not keep using them.
    QLineEdit *text;
    QListWidget *list;
    QCheckBox *bold;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *helpButton;
    int loads = 0;

protected:
    // Runs once for each dialog made, not each time it is shown. Filling the list here is what
    // keeps a hidden and reopened dialog at three entries; done at every showing, it would add
    // them again. The counter lets the tests check this.
    void onLoad() override
    {
        ++loads;
        Controls::addEntries(list, {"", "one", "two"});
    }

    // Runs at OK rather than at opening, so the markup follows the last state of the controls.
    Markup buildMarkup() override { return buildSampleMarkup(fields()); }
};

// 3. The registration (in the program: one line in registerWizards).
//    The sample borrows four real catalogue entries for their lifecycles:
//    hidden after OK, unloaded after Cancel (RangeWiz); hidden after both
//    (headwizfrm); unloaded after both (Appletfrm); with a close box
//    (Scriptfrm1).
const char *const Usual = "RangeWiz";
const char *const Keeper = "headwizfrm";
const char *const Once = "Appletfrm";
const char *const Boxed = "Scriptfrm1";

// The workspace is declared before the host because the host is built on a reference to it.
// Members are destroyed in reverse order, so the host and its dialogs go first, while the
// workspace still exists.
struct Fixture {
    FakeWorkspace ws;
    WizardHost host{ws};

    Fixture()
    {
        for (const char *name : {Usual, Keeper, Once, Boxed}) {
            // The host keeps this function and calls it whenever a dialog has to be made, long
            // after the loop has ended. The name is therefore captured by value; a reference to
            // the loop variable would dangle.
            host.registerWizard(name, [name](Workspace &w, QWidget *parent) -> WizardDialog * {
                return new SampleWizard(w, QLatin1String(name), parent);
            });
        }
    }

    SampleWizard *open(const char *name)
    {
        // The cast is unchecked. It holds because the four names registered above all make a
        // SampleWizard; for an unregistered name the host returns null, which stays null.
        return static_cast<SampleWizard *>(host.open(QLatin1String(name)));
    }
};

} // namespace

using DialogInput::processDeferredDeletes;

class TestWizardDialog : public QObject {
    Q_OBJECT

private slots:
    void sampleBuilder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("nothing filled") << "" << "" << false << "<W>" << "</W>";
        QTest::newRow("a blank is content") << " " << "" << false << "<W NAME=\" \">" << "</W>";
        QTest::newRow("all") << "n" << "two" << true << "<W NAME=\"n\" ITEM=two><B>"
                             << "</B></W>";
        // The builder doesn't escape the quote or the angle brackets, so the typed text arrives
        // character for character.
        QTest::newRow("value unchanged") << "a\"<b>" << "" << false << "<W NAME=\"a\"<b>\">"
                                         << "</W>";
    }

    void sampleBuilder()
    {
        QFETCH(QString, name);
        QFETCH(QString, item);
        QFETCH(bool, bold);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        const Markup markup = buildSampleMarkup({name, item, bold});
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, closing);
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
    }

    void theSampleThroughItsControls()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "say Go now");
        // Start 4, length 2 selects "Go", which the markup then encloses.
        f.ws.document(doc)->select(4, 2);
        SampleWizard *wizard = f.open(Usual);
        wizard->text->clear();
        QTest::keyClicks(wizard->text, "hi");
        // Item 2 is "two", after the empty entry and "one". The click goes to the viewport because
        // a Qt item view takes its mouse events there and visualItemRect is given in viewport
        // coordinates.
        QTest::mouseClick(wizard->list->viewport(), Qt::LeftButton, {},
                          wizard->list->visualItemRect(wizard->list->item(2)).center());
        wizard->bold->click();
        QTest::mouseClick(wizard->okButton, Qt::LeftButton);
        QCOMPARE(f.ws.document(doc)->text(), QString("say <W NAME=\"hi\" ITEM=two><B>Go</B></W> now"));
    }

    void markupGoesInByItsInsertion()
    {
        FakeWorkspace ws;
        TextBox *box = ws.document(ws.addDocument("/a.htm", "one two"));
        box->select(4, 3);
        InsertWizardMarkup(box, Markup::around("<", ">"));
        QCOMPARE(box->text(), QString("one <two>"));
        box->select(0, 3);
        // Here the selected "one" is replaced, not enclosed, and the rest of the text stays.
        InsertWizardMarkup(box, Markup::replacingSelection("1"));
        QCOMPARE(box->text(), QString("1 <two>"));
        // Nothing to write: text and selection stay as they are.
        box->select(2, 5);
        InsertWizardMarkup(box, Markup());
        QCOMPARE(box->text(), QString("1 <two>"));
        QCOMPARE(box->SelStart(), 2);
        QCOMPARE(box->SelLength(), 5);
        InsertWizardMarkup(nullptr, Markup::before("x")); // no document: no failure
    }

    void everyWizardIsRegisteredAsItsCatalogueEntry()
    {
        FakeWorkspace ws;
        WizardHost host(ws);
        registerWizards(host);
        // Walks the whole catalogue, so an entry without a registration, or a dialog whose name,
        // caption or close box differs from its entry, fails here. The two messages print the form
        // name, as the loop has no row name to show.
        for (const WizardTraits &traits : wizardCatalog()) {
            QVERIFY2(host.has(traits.formName), qPrintable(traits.formName));
            WizardDialog *dialog = host.open(traits.formName);
            QVERIFY2(dialog, qPrintable(traits.formName));
            QCOMPARE(dialog->objectName(), traits.formName);
            QCOMPARE(dialog->windowTitle(), traits.caption);
            QCOMPARE(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), traits.hasControlBox);
            // Unloaded before the next one opens, so the dialogs don't pile up while the loop
            // runs.
            dialog->unload();
        }
    }

    void opensModelessWithItsTraits()
    {
        Fixture f;
        SampleWizard *wizard = f.open(Usual);
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QVERIFY(!wizard->isModal());
        QCOMPARE(wizard->objectName(), QString(Usual));
        QCOMPARE(wizard->windowTitle(), QString("Range ")); // the catalogue's caption
        QVERIFY(!(wizard->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(f.open(Boxed)->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(f.ws.enableFrameCount, 2); // the opening step of each
        // An unknown name gives null instead of a dialog; has answers the same question without
        // opening anything.
        QVERIFY(!f.host.open("NoSuchWizard"));
        QVERIFY(f.host.has(Usual) && !f.host.has("NoSuchWizard"));
    }

    void atMostOneOfEachKind()
    {
        Fixture f;
        SampleWizard *first = f.open(Usual);
        // The second open must find the first dialog. The load counter and the three list entries
        // show that it wasn't filled again either.
        QCOMPARE(f.open(Usual), first);
        QCOMPARE(first->loads, 1);
        QCOMPARE(first->list->count(), 3);
        QCOMPARE(f.host.loaded(Usual), first);
        // loaded only looks: Keeper is registered but was not opened, and asking doesn't make it.
        QVERIFY(!f.host.loaded(Keeper));
    }

    void okHidesAndKeepsEveryField()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "Go");
        f.ws.document(doc)->select(0, 2);
        SampleWizard *wizard = f.open(Usual);
        wizard->text->setText("typed");
        Controls::select(wizard->list, "one");
        QTest::mouseClick(wizard->okButton, Qt::LeftButton);

        QCOMPARE(f.ws.document(doc)->text(), QString("<W NAME=\"typed\" ITEM=one>Go</W>"));
        QVERIFY(!wizard->isVisible());
        // Hidden is not unloaded: the host still holds the dialog, and that is why its fields
        // survive to the next opening.
        QCOMPARE(f.host.loaded(Usual), wizard);

        QCOMPARE(f.open(Usual), wizard);
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->text->text(), QString("typed"));
        QCOMPARE(Controls::value(wizard->list), QString("one"));
        QCOMPARE(wizard->list->count(), 3); // filled once, not twice
        QCOMPARE(wizard->loads, 1);
    }

    void cancelUnloadsAndTheNextOpeningStartsAfresh()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "text");
        // A QPointer becomes null when its dialog is destroyed, so the test can tell a deleted
        // dialog from a hidden one. With a plain pointer that check would read freed memory.
        QPointer<SampleWizard> wizard = f.open(Usual);
        wizard->text->setText("typed");
        Controls::select(wizard->list, "two");
        QTest::mouseClick(wizard->cancelButton, Qt::LeftButton);

        QVERIFY(!f.host.loaded(Usual));
        // The host has already let go, but the deletion is deferred, so the dialog can still be
        // asked here. It is destroyed only by processDeferredDeletes.
        QVERIFY(!wizard->isVisible());
        processDeferredDeletes();
        QVERIFY(wizard.isNull()); // really destroyed
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));

        SampleWizard *fresh = f.open(Usual);
        QCOMPARE(fresh->text->text(), QString("design"));
        QCOMPARE(fresh->list->count(), 3);
        QCOMPARE(Controls::value(fresh->list), QString());
        QCOMPARE(fresh->loads, 1);
    }

    void reopeningBeforeTheOldOneIsDestroyedStillStartsAfresh()
    {
        Fixture f;
        // A plain pointer is enough, as no deferred deletion is processed in this test. The old
        // dialog still occupies its memory, so the new one can't get the same address and the
        // comparison below means something.
        SampleWizard *old = f.open(Usual);
        old->text->setText("typed");
        old->cancel();
        SampleWizard *fresh = f.open(Usual); // no event loop ran in between
        QVERIFY(fresh != old);
        QCOMPARE(fresh->text->text(), QString("design"));
    }

    void hideOnCancelKeepsFields()
    {
        Fixture f;
        SampleWizard *wizard = f.open(Keeper);
        wizard->text->setText("typed");
        wizard->cancel();
        QVERIFY(!wizard->isVisible());
        QCOMPARE(f.open(Keeper), wizard);
        QCOMPARE(wizard->text->text(), QString("typed"));
    }

    void unloadAfterOkStartsAfreshToo()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open(Once);
        wizard->text->setText("typed");
        wizard->ok();
        // The document is empty, so opening and closing meet. No list entry is selected, so ITEM
        // is left out.
        QCOMPARE(f.ws.document(doc)->text(), QString("<W NAME=\"typed\"></W>"));
        QVERIFY(!f.host.loaded(Once));
        QCOMPARE(f.open(Once)->text->text(), QString("design"));
    }

    void escapeRunsCancel()
    {
        Fixture f;
        QPointer<SampleWizard> usual = f.open(Usual);
        // Taken after the opening, because opening counts as a step too; only the closing should
        // add to it.
        const int before = f.ws.enableFrameCount;
        // The key is sent to the text box, where a user's focus would be, so it also has to find
        // its way from the control up to the dialog.
        QTest::keyClick(usual->text, Qt::Key_Escape);
        QVERIFY(!f.host.loaded(Usual));
        QCOMPARE(f.ws.enableFrameCount, before + 1); // the closing step ran

        SampleWizard *keeper = f.open(Keeper);
        keeper->text->setText("typed");
        QTest::keyClick(keeper->text, Qt::Key_Escape);
        QVERIFY(!keeper->isVisible());
        QCOMPARE(f.host.loaded(Keeper), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
    }

    void enterPressesTheDefaultButton()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open(Usual);
        QTest::keyClick(wizard->text, Qt::Key_Return);
        QCOMPARE(f.ws.document(doc)->text(), QString("<W NAME=\"design\"></W>"));
        QVERIFY(!wizard->isVisible());
    }

    void closeBoxUnloadsWithoutInserting()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "text");
        QPointer<SampleWizard> boxed = f.open(Boxed);
        boxed->text->setText("typed");
        // The close box unloads and writes nothing, though a field was changed. Keeper below goes
        // through the same close() and stays loaded, since its Cancel only hides.
        boxed->close();
        QVERIFY(!f.host.loaded(Boxed));
        processDeferredDeletes();
        QVERIFY(boxed.isNull());
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));

        // Without a close box a close from the window system acts as Cancel.
        SampleWizard *keeper = f.open(Keeper);
        keeper->text->setText("typed");
        keeper->close();
        QVERIFY(!keeper->isVisible());
        QCOMPARE(f.host.loaded(Keeper), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));
    }

    void okInsertsIntoTheDocumentActiveAtOk()
    {
        Fixture f;
        const int first = f.ws.addDocument("/home/ann/one.htm", "one");
        SampleWizard *wizard = f.open(Usual);
        // Adding a document makes it the active one. The wizard was opened over the first, so text
        // landing in the second shows that the target is looked up at OK and not remembered from
        // the opening.
        const int second = f.ws.addDocument("/home/ann/two.htm", "two");
        f.ws.document(second)->select(0, 3);
        wizard->ok();
        QCOMPARE(f.ws.document(first)->text(), QString("one"));
        QCOMPARE(f.ws.document(second)->text(), QString("<W NAME=\"design\">two</W>"));

        // With no document open OK inserts nothing and does not fail.
        f.ws.activate(-1);
        // The OK above hid this dialog, so open shows the same one again; with no active document
        // its OK must leave both texts alone.
        f.open(Usual)->ok();
        QCOMPARE(f.ws.document(first)->text(), QString("one"));
        QCOMPARE(f.ws.document(second)->text(), QString("<W NAME=\"design\">two</W>"));
    }

    void helpStartsTheBrowserAndTheDialogStays()
    {
        Fixture f;
        // No help site base in the settings: the shipped pages.
        storeHelpSiteBase(QString());
        QFile file(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The path holds a blank and the line ends in a carriage return and line feed. The program
        // started below must be the path without the line end, and not cut at the blank.
        file.write("/usr/bin/web browser\r\n");
        file.close();
        // Reads the file just written, so it has to come after close(), which flushes the text to
        // disk.
        f.ws.externalPrograms.LoadProgramPath(ProgramSetting::Browser);

        SampleWizard *wizard = f.open(Usual);
        wizard->text->setText("typed");
        QTest::mouseClick(wizard->helpButton, Qt::LeftButton);
        QCOMPARE(f.ws.scripted.starts.size(), 1);
        QCOMPARE(f.ws.scripted.starts.constFirst().program, QString("/usr/bin/web browser"));
        // The one argument is the help site base joined to this wizard's page. The base is asked
        // for rather than written out, as it depends on the settings.
        QCOMPARE(f.ws.scripted.starts.constFirst().arguments,
                 QStringList{f.ws.externalPrograms.helpSiteBase() + "Tavelo/Ranges.html"});
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->text->text(), QString("typed"));

        // No browser: the message, and the dialog still stays.
        QVERIFY(QFile::remove(file.fileName()));
        FakeWorkspace bare;
        bare.scripted.cancelFile();
        bare.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        // A host serves the one workspace it was built on, so the second workspace needs its own
        // host and registration.
        WizardHost host(bare);
        host.registerWizard(Usual, [](Workspace &w, QWidget *parent) -> WizardDialog * {
            return new SampleWizard(w, QLatin1String(Usual), parent);
        });
        WizardDialog *other = host.open(Usual);
        other->help();
        QCOMPARE(bare.scripted.messageRequests.size(), 1);
        QVERIFY(bare.scripted.lastMessage().startsWith(" External Application Has Not"));
        QVERIFY(other->isVisible());
    }

    void listBoxes()
    {
        QWidget parent;
        QListWidget *list = Controls::listBox(&parent, "List1");
        Controls::addEntries(list, {"", "Get", "Post"});
        QCOMPARE(Controls::value(list), QString()); // nothing selected at first
        Controls::select(list, "Post");
        QCOMPARE(Controls::value(list), QString("Post"));
        // Selecting the empty entry and selecting nothing both give an empty value. Only the count
        // of selected items, checked below, tells them apart.
        Controls::select(list, "");
        QCOMPARE(Controls::value(list), QString());
        QCOMPARE(list->selectedItems().size(), 1); // the empty entry is selected

        // Sorted lists ignore case and keep the empty entry first.
        QListWidget *sorted = Controls::listBox(&parent, "MarqueeBKColorList", true);
        // By character code the capitals would come first, with "Black" ahead of "aqua". The order
        // expected below mixes them, and the empty text stays in front.
        Controls::addEntries(sorted, {"", "Black", "olive", "Teal", "aqua", "Blue"});
        QStringList order;
        for (int i = 0; i < sorted->count(); ++i)
            order << sorted->item(i)->text();
        QCOMPARE(order, QStringList({"", "aqua", "Black", "Blue", "olive", "Teal"}));
    }

    void listClickFollowsTheSelection()
    {
        QWidget parent;
        QListWidget *list = Controls::listBox(&parent, "List1");
        Controls::addEntries(list, {"a", "b", "c"});
        QStringList clicked;
        // The handler reads the list when it runs, so it must be called after the selection has
        // moved; otherwise it would note the entry left behind.
        Controls::onClick(list, &parent, [&] { clicked << Controls::value(list); });
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        // Down moves the selection from "b" to "c" without any mouse click, and the handler must
        // run for that as well.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(clicked, QStringList({"b", "c"}));
    }

    void comboAndTextBoxes()
    {
        QWidget parent;
        QComboBox *combo = Controls::comboBox(&parent, "Combo3", "http://");
        // Qt makes the first entry added to an empty combo box the current one, which would put
        // its text in the edit field. The starting text has to survive that.
        Controls::addEntries(combo, {"", "_blank", "_self"});
        QCOMPARE(Controls::value(combo), QString("http://"));
        int changes = 0;
        Controls::onChange(combo, &parent, [&] { ++changes; });
        combo->setEditText("page.htm"); // set by the program
        QTest::keyClick(combo->lineEdit(), 'x');
        // One change from setEditText and one from the typed x: the handler runs for the program's
        // changes as well as the user's.
        QCOMPARE(changes, 2);
        QCOMPARE(Controls::value(combo), QString("page.htmx"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return); // Enter adds no entry
        // Still the three entries from above; by default Qt would add the text of an editable
        // combo box to its list on Enter.
        QCOMPARE(combo->count(), 3);

        QPlainTextEdit *area = Controls::multiLineTextBox(&parent, "Text1", "one\r\ntwo");
        // QPlainTextEdit gives its text with single line feeds, so value has to put the carriage
        // returns back.
        QCOMPARE(Controls::value(area), QString("one\r\ntwo"));

        const QList<QLineEdit *> boxes = Controls::textBoxArray(&parent, "Text3", 4);
        QCOMPARE(boxes.size(), 4);
        // Members of an array are named with their index from 0, so four boxes run from Text3(0)
        // to Text3(3).
        QCOMPARE(boxes.at(2)->objectName(), QString("Text3(2)"));
        QCOMPARE(parent.findChild<QLineEdit *>("Text3(3)"), boxes.at(3));
    }

    void lostFocusFiresWhenAnotherControlTakesIt()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QComboBox *combo = Controls::comboBox(&window, "Combo4");
        QLineEdit *other = Controls::textBox(&window, "Text1");
        layout->addWidget(combo);
        layout->addWidget(other);
        int lost = 0;
        Controls::onLostFocus(combo, [&] { ++lost; });
        window.show();
        window.activateWindow();
        // A widget has the focus only while its window is active, so without this wait the checks
        // below could fail on timing alone.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        combo->setFocus(Qt::TabFocusReason);
        // The focus may arrive a little later, and QTRY_VERIFY runs the event loop until it does.
        // The combo box must really hold it first, or there is none to lose.
        QTRY_VERIFY(combo->hasFocus());
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(lost, 1);
    }

    void enterAnswersOnlyTheDefaultButton()
    {
        // A plain QDialog, so the behaviour has to come from the Controls helpers and not from
        // WizardDialog. Qt makes the push buttons of a dialog auto-default, and Enter would then
        // press one even though none was set as default.
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        QLineEdit *box = Controls::textBox(&dialog, "Text1");
        QComboBox *combo = Controls::comboBox(&dialog, "Combo1");
        // Cancel is made and laid out before OK, so a button picked merely for its place would
        // show up in otherClicks.
        QPushButton *other = Controls::commandButton(&dialog, "Command2", "Cancel");
        QPushButton *ok = Controls::commandButton(&dialog, "Command1", "OK");
        for (QWidget *w : std::initializer_list<QWidget *>{box, combo, other, ok})
            layout->addWidget(w);
        int okClicks = 0;
        int otherClicks = 0;
        QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
        QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
        dialog.show();

        // No default button: Enter presses nothing.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(okClicks + otherClicks, 0);

        ok->setDefault(true);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(combo, Qt::Key_Return);
        // One press from the text box and one from the combo box, which must not keep Enter to
        // itself.
        QCOMPARE(okClicks, 2);
        QCOMPARE(otherClicks, 0);
        QCOMPARE(combo->count(), 0); // Enter in a combo box adds no entry
    }
};

TAVELO_TEST_MAIN(TestWizardDialog)
#include "test_wizarddialog.moc"
