#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "services/ExternalPrograms.h"
#include "services/WizardControls.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A small wizard: one text box, one list filled on Load, OK / Cancel /
// Help. OK wraps the selection in <W text>...</W>.
class SampleWizard : public WizardDialog {
public:
    SampleWizard(Workspace &workspace, const WizardTraits &traits, QWidget *parent)
        : WizardDialog(workspace, traits, parent)
    {
        auto *layout = new QVBoxLayout(this);
        text = Controls::textBox(this, "Text1", "design");
        list = Controls::listBox(this, "List1");
        okButton = Controls::commandButton(this, "Command1", "OK", true);
        cancelButton = Controls::commandButton(this, "Command2", "Cancel");
        helpButton = Controls::commandButton(this, "Command3", "Help");
        for (QWidget *w : std::initializer_list<QWidget *>{text, list, okButton, cancelButton,
                                                           helpButton})
            layout->addWidget(w);
        connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
        connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
        connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
    }

    QLineEdit *text;
    QListWidget *list;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *helpButton;
    int loads = 0;

protected:
    void onLoad() override
    {
        ++loads;
        Controls::addEntries(list, {"", "one", "two"});
    }

    void buildAndInsert(TextBox *editor) override
    {
        InsertMarkup(editor, "<W " + Controls::value(text) + ">", "</W>");
    }
};

WizardTraits traits(const char *name, WizardTraits::After afterOk, WizardTraits::After afterCancel,
                    bool controlBox = false)
{
    WizardTraits t;
    t.formName = QLatin1String(name);
    t.caption = QLatin1String(name) + QStringLiteral(" Wizard");
    t.afterOk = afterOk;
    t.afterCancel = afterCancel;
    t.helpPage = QLatin1String(HelpPages::Table);
    t.hasControlBox = controlBox;
    return t;
}

using A = WizardTraits::After;

struct Fixture {
    FakeWorkspace ws;
    WizardHost host{ws};

    Fixture()
    {
        for (const WizardTraits &t :
             {traits("Usual", A::Hide, A::Unload), traits("Keeper", A::Hide, A::Hide),
              traits("Once", A::Unload, A::Unload), traits("Boxed", A::Hide, A::Unload, true)}) {
            host.registerWizard(t.formName, [t](Workspace &w, QWidget *parent) -> WizardDialog * {
                return new SampleWizard(w, t, parent);
            });
        }
    }

    SampleWizard *open(const char *name)
    {
        return static_cast<SampleWizard *>(host.open(QLatin1String(name)));
    }
};

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWizardDialog : public QObject {
    Q_OBJECT

private slots:
    void opensModelessWithItsTraits()
    {
        Fixture f;
        SampleWizard *wizard = f.open("Usual");
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QVERIFY(!wizard->isModal());
        QCOMPARE(wizard->objectName(), QString("Usual"));
        QCOMPARE(wizard->windowTitle(), QString("Usual Wizard"));
        QVERIFY(!(wizard->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(f.open("Boxed")->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(f.ws.enableFrameCount, 2); // the opening step of each
        QVERIFY(!f.host.open("NoSuchWizard"));
        QVERIFY(f.host.has("Usual") && !f.host.has("NoSuchWizard"));
    }

    void atMostOneOfEachKind()
    {
        Fixture f;
        SampleWizard *first = f.open("Usual");
        QCOMPARE(f.open("Usual"), first);
        QCOMPARE(first->loads, 1);
        QCOMPARE(first->list->count(), 3);
        QCOMPARE(f.host.loaded("Usual"), first);
        QVERIFY(!f.host.loaded("Keeper"));
    }

    void okHidesAndKeepsEveryField()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "Go");
        f.ws.document(doc)->select(0, 2);
        SampleWizard *wizard = f.open("Usual");
        wizard->text->setText("typed");
        Controls::select(wizard->list, "one");
        QTest::mouseClick(wizard->okButton, Qt::LeftButton);

        QCOMPARE(f.ws.document(doc)->text(), QString("<W typed>Go</W>"));
        QVERIFY(!wizard->isVisible());
        QCOMPARE(f.host.loaded("Usual"), wizard);

        QCOMPARE(f.open("Usual"), wizard);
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
        QPointer<SampleWizard> wizard = f.open("Usual");
        wizard->text->setText("typed");
        Controls::select(wizard->list, "two");
        QTest::mouseClick(wizard->cancelButton, Qt::LeftButton);

        QVERIFY(!f.host.loaded("Usual"));
        QVERIFY(!wizard->isVisible());
        processDeferredDeletes();
        QVERIFY(wizard.isNull()); // really destroyed
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));

        SampleWizard *fresh = f.open("Usual");
        QCOMPARE(fresh->text->text(), QString("design"));
        QCOMPARE(fresh->list->count(), 3);
        QCOMPARE(Controls::value(fresh->list), QString());
        QCOMPARE(fresh->loads, 1);
    }

    void reopeningBeforeTheOldOneIsDestroyedStillStartsAfresh()
    {
        Fixture f;
        SampleWizard *old = f.open("Usual");
        old->text->setText("typed");
        old->cancel();
        SampleWizard *fresh = f.open("Usual"); // no event loop ran in between
        QVERIFY(fresh != old);
        QCOMPARE(fresh->text->text(), QString("design"));
    }

    void hideOnCancelKeepsFields()
    {
        Fixture f;
        SampleWizard *wizard = f.open("Keeper");
        wizard->text->setText("typed");
        wizard->cancel();
        QVERIFY(!wizard->isVisible());
        QCOMPARE(f.open("Keeper"), wizard);
        QCOMPARE(wizard->text->text(), QString("typed"));
    }

    void unloadAfterOkStartsAfreshToo()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open("Once");
        wizard->text->setText("typed");
        wizard->ok();
        QCOMPARE(f.ws.document(doc)->text(), QString("<W typed></W>"));
        QVERIFY(!f.host.loaded("Once"));
        QCOMPARE(f.open("Once")->text->text(), QString("design"));
    }

    void escapeRunsCancel()
    {
        Fixture f;
        QPointer<SampleWizard> usual = f.open("Usual");
        const int before = f.ws.enableFrameCount;
        QTest::keyClick(usual->text, Qt::Key_Escape);
        QVERIFY(!f.host.loaded("Usual"));
        QCOMPARE(f.ws.enableFrameCount, before + 1); // the closing step ran

        SampleWizard *keeper = f.open("Keeper");
        keeper->text->setText("typed");
        QTest::keyClick(keeper->text, Qt::Key_Escape);
        QVERIFY(!keeper->isVisible());
        QCOMPARE(f.host.loaded("Keeper"), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
    }

    void enterPressesTheDefaultButton()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open("Usual");
        QTest::keyClick(wizard->text, Qt::Key_Return);
        QCOMPARE(f.ws.document(doc)->text(), QString("<W design></W>"));
        QVERIFY(!wizard->isVisible());
    }

    void closeBoxUnloadsWithoutInserting()
    {
        Fixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "text");
        QPointer<SampleWizard> boxed = f.open("Boxed");
        boxed->text->setText("typed");
        boxed->close();
        QVERIFY(!f.host.loaded("Boxed"));
        processDeferredDeletes();
        QVERIFY(boxed.isNull());
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));

        // Without a close box a close from the window system acts as Cancel.
        SampleWizard *keeper = f.open("Keeper");
        keeper->text->setText("typed");
        keeper->close();
        QVERIFY(!keeper->isVisible());
        QCOMPARE(f.host.loaded("Keeper"), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));
    }

    void okInsertsIntoTheDocumentActiveAtOk()
    {
        Fixture f;
        const int first = f.ws.addDocument("/home/ann/one.htm", "one");
        SampleWizard *wizard = f.open("Usual");
        const int second = f.ws.addDocument("/home/ann/two.htm", "two");
        f.ws.document(second)->select(0, 3);
        wizard->ok();
        QCOMPARE(f.ws.document(first)->text(), QString("one"));
        QCOMPARE(f.ws.document(second)->text(), QString("<W design>two</W>"));

        // With no document open OK inserts nothing and does not fail.
        f.ws.activate(-1);
        f.open("Usual")->ok();
        QCOMPARE(f.ws.document(first)->text(), QString("one"));
        QCOMPARE(f.ws.document(second)->text(), QString("<W design>two</W>"));
    }

    void helpStartsTheBrowserAndTheDialogStays()
    {
        Fixture f;
        ExternalPrograms::setHelpSiteBase(QString());
        QFile file(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("/usr/bin/web browser\r\n");
        file.close();
        f.ws.externalPrograms.LoadProgramPath(ProgramSetting::Browser);

        SampleWizard *wizard = f.open("Usual");
        wizard->text->setText("typed");
        QTest::mouseClick(wizard->helpButton, Qt::LeftButton);
        QCOMPARE(f.ws.scripted.starts.size(), 1);
        QCOMPARE(f.ws.scripted.starts.constFirst().program, QString("/usr/bin/web browser"));
        QCOMPARE(f.ws.scripted.starts.constFirst().arguments,
                 QStringList{f.ws.externalPrograms.helpSiteBase() + "Tavelo/Table.html"});
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->text->text(), QString("typed"));

        // No browser: the message, and the dialog still stays.
        QVERIFY(QFile::remove(file.fileName()));
        FakeWorkspace bare;
        bare.scripted.cancelFile();
        bare.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        WizardHost host(bare);
        host.registerWizard("Usual", [](Workspace &w, QWidget *parent) -> WizardDialog * {
            return new SampleWizard(w, traits("Usual", A::Hide, A::Unload), parent);
        });
        WizardDialog *other = host.open("Usual");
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
        Controls::select(list, "");
        QCOMPARE(Controls::value(list), QString());
        QCOMPARE(list->selectedItems().size(), 1); // the empty entry is selected

        // Sorted lists ignore case and keep the empty entry first.
        QListWidget *sorted = Controls::listBox(&parent, "MarqueeBKColorList", true);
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
        Controls::onClick(list, &parent, [&] { clicked << Controls::value(list); });
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(1)).center());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(clicked, QStringList({"b", "c"}));
    }

    void comboAndTextBoxes()
    {
        QWidget parent;
        QComboBox *combo = Controls::comboBox(&parent, "Combo3", "http://");
        Controls::addEntries(combo, {"", "_blank", "_self"});
        QCOMPARE(Controls::value(combo), QString("http://"));
        int changes = 0;
        Controls::onChange(combo, &parent, [&] { ++changes; });
        combo->setEditText("page.htm"); // set by the program
        QTest::keyClick(combo->lineEdit(), 'x');
        QCOMPARE(changes, 2);
        QCOMPARE(Controls::value(combo), QString("page.htmx"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return); // Enter adds no entry
        QCOMPARE(combo->count(), 3);

        QPlainTextEdit *area = Controls::multiLineTextBox(&parent, "Text1", "one\r\ntwo");
        QCOMPARE(Controls::value(area), QString("one\r\ntwo"));

        const QList<QLineEdit *> boxes = Controls::textBoxArray(&parent, "Text3", 4);
        QCOMPARE(boxes.size(), 4);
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
        QVERIFY(QTest::qWaitForWindowActive(&window));
        combo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(combo->hasFocus());
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(lost, 1);
    }

    void enterAnswersOnlyTheDefaultButton()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        QLineEdit *box = Controls::textBox(&dialog, "Text1");
        QComboBox *combo = Controls::comboBox(&dialog, "Combo1");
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
        QCOMPARE(okClicks, 2);
        QCOMPARE(otherClicks, 0);
        QCOMPARE(combo->count(), 0); // Enter in a combo box adds no entry
    }
};

TAVELO_TEST_MAIN(TestWizardDialog)
#include "test_wizarddialog.moc"
