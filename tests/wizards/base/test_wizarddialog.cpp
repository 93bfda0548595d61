#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "support/FakeDialogContext.h"
#include "support/HelpSiteSetting.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/Controls.h"
#include "wizards/base/WizardDialog.h"
#include "wizards/builders/MarkupText.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// The model every wizard follows, in three pieces.
//
// 1. The field values as a plain struct whose defaults are the design
//    values, and a pure builder (in the program these two live in a
//    widget-free file under wizards/builders/).
struct SampleFields {
    QString name = QStringLiteral("design"); // Text1
    QString item;                            // List1: the selected entry, empty for none
    bool bold = false;                       // Check1
    QString lines;                           // Text2, multi-line
};

Markup buildSampleMarkup(const SampleFields &f)
{
    QString opening = QStringLiteral("<W") + ifFilled(" NAME=\"", f.name, "\"")
                      + ifFilled(" ITEM=", f.item, QString())
                      + ifFilled(" LINES=", f.lines, QString()) + QStringLiteral(">");
    if (f.bold)
        opening += QStringLiteral("<B>");
    return Markup::around(opening, f.bold ? QStringLiteral("</B></W>") : QStringLiteral("</W>"));
}

// 2. The dialog: its controls, the list filled on Load, the buttons on the
//    base's slots, the controls read into the struct and the struct shown
//    in the controls.
class SampleWizard : public FieldsWizard<SampleFields, buildSampleMarkup> {
public:
    SampleWizard(DialogContext &context, const WizardTraits &traits, QWidget *parent)
        : FieldsWizard(context, traits, parent)
    {
        auto *layout = new QVBoxLayout(this);
        text = Controls::textBox(this, "Text1");
        list = Controls::listBox(this, "List1");
        bold = Controls::checkBox(this, "Check1", "Bold");
        lines = Controls::multiLineTextBox(this, "Text2");
        layout->addWidget(text);
        layout->addWidget(list);
        layout->addWidget(bold);
        layout->addWidget(lines);
        const Controls::CommandButtons buttons = Controls::addCommandRow(
            layout, this, {"Command1", "Command2", "Command3"});
        okButton = buttons.ok;
        cancelButton = buttons.cancel;
        helpButton = buttons.help;
    }

    QLineEdit *text;
    QListWidget *list;
    QCheckBox *bold;
    QPlainTextEdit *lines;
    QPushButton *okButton;
    QPushButton *cancelButton;
    QPushButton *helpButton;
    int loads = 0;

private:
    void onLoad() override
    {
        ++loads;
        Controls::addEntries(list, {"", "one", "two"});
    }

    SampleFields fields() const override
    {
        SampleFields f;
        f.name = Controls::value(text);
        f.item = Controls::value(list);
        f.bold = Controls::ticked(bold);
        f.lines = Controls::value(lines);
        return f;
    }

    void showFields(const SampleFields &f) override
    {
        text->setText(f.name);
        Controls::select(list, f.item);
        bold->setChecked(f.bold);
        Controls::setValue(lines, f.lines);
    }
};

// 3. Its traits and its line in the list of wizards (in the program: one
//    line in allWizards()). Four kinds of sample with the four lifecycles:
//    hidden after OK, unloaded after Cancel; hidden after both; unloaded
//    after both; with a close box.
constexpr WizardTraits kUsual{"SampleUsual", "Sample ", WizardTraits::Hide, WizardTraits::Unload,
                              "Tavelo/Sample.html"};
constexpr WizardTraits kKeeper{"SampleKeeper", "Keeper", WizardTraits::Hide, WizardTraits::Hide,
                               nullptr};
constexpr WizardTraits kOnce{"SampleOnce", "Once", WizardTraits::Unload, WizardTraits::Unload,
                             nullptr};
constexpr WizardTraits kBoxed{"SampleBoxed", "Boxed", WizardTraits::Hide, WizardTraits::Unload,
                              nullptr, true};
const char *const Usual = "SampleUsual";
const char *const Keeper = "SampleKeeper";
const char *const Once = "SampleOnce";
const char *const Boxed = "SampleBoxed";

template <const WizardTraits &traits>
WizardKind sampleKind()
{
    return {traits, [](DialogContext &context, QWidget *parent) -> WizardDialog * {
                return new SampleWizard(context, traits, parent);
            },
            &SampleWizard::edits};
}

// A base font wizard whose size list always shows one of its entries: a
// size it does not list it can neither show nor leave out, since the tag
// needs a size.
class SizeListWizard : public FieldsWizard<BaseFontFields, buildBaseFontMarkup> {
public:
    static constexpr WizardTraits kTraits{"SizeList", "Size", WizardTraits::Hide,
                                          WizardTraits::Unload, nullptr};

    SizeListWizard(DialogContext &context, QWidget *parent)
        : FieldsWizard(context, kTraits, parent)
    {
        auto *layout = new QVBoxLayout(this);
        sizes = new QComboBox(this);
        sizes->setObjectName(QStringLiteral("Combo1"));
        sizes->addItems({"1", "2", "3", "4", "5", "6", "7"});
        layout->addWidget(sizes);
        Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});
    }

    QComboBox *sizes;

private:
    BaseFontFields fields() const override { return {sizes->currentText()}; }
    void showFields(const BaseFontFields &f) override { sizes->setCurrentText(f.size); }
};

struct Fixture {
    FakeDialogContext context;
    WizardWindows wizards{context, {sampleKind<kUsual>(), sampleKind<kKeeper>(),
                                    sampleKind<kOnce>(), sampleKind<kBoxed>()}};

    SampleWizard *open(const char *name)
    {
        return static_cast<SampleWizard *>(wizards.open(QLatin1String(name)));
    }
};

} // namespace

using DialogInput::loadedWizard;
using DialogInput::markupCaption;
using DialogInput::processDeferredDeletes;
using DialogInput::resetMarkupViewSetting;
using DialogInput::shownMarkup;

namespace {

// The active document's text box, shown as a document window shows it, so
// that it reports what the user selects.
TextBox *shownDocument(FakeDialogContext &context, int index)
{
    TextBox *box = context.document(index);
    box->show();
    if (!QTest::qWaitForWindowExposed(box))
        QTest::qFail("the document did not show", __FILE__, __LINE__);
    return box;
}

// The text the markup view has selected: the selection OK would keep.
QString keptInView(const QWidget *dialog)
{
    return DialogInput::control<TextBox>(dialog, "txtMarkup")->SelText();
}

} // namespace

class TestWizardDialog : public QObject {
    Q_OBJECT

private slots:
    void theSampleThroughItsControls()
    {
        Fixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "say Go now");
        f.context.document(doc)->select(4, 2);
        SampleWizard *wizard = f.open(Usual);
        wizard->text->clear();
        QTest::keyClicks(wizard->text, "hi");
        QTest::mouseClick(wizard->list->viewport(), Qt::LeftButton, {},
                          wizard->list->visualItemRect(wizard->list->item(2)).center());
        wizard->bold->click();
        QTest::mouseClick(wizard->okButton, Qt::LeftButton);
        QCOMPARE(f.context.document(doc)->text(),
                 QString("say <W NAME=\"hi\" ITEM=two><B>Go</B></W> now"));
    }

    void opensModelessWithItsTraits()
    {
        Fixture f;
        SampleWizard *wizard = f.open(Usual);
        QVERIFY(wizard);
        QVERIFY(wizard->isVisible());
        QVERIFY(!wizard->isModal());
        QCOMPARE(wizard->objectName(), QString("SampleUsual"));
        QCOMPARE(wizard->windowTitle(), QString("Sample "));
        QVERIFY(!(wizard->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(f.open(Boxed)->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(f.context.wizardSteps, 2); // the opening step of each
        // The design values are the fields' defaults.
        QCOMPARE(wizard->text->text(), QString("design"));
        QCOMPARE(Controls::value(wizard->list), QString());
        QVERIFY(!wizard->bold->isChecked());
    }

    void anUnknownFormNameFailsLoudly()
    {
#ifdef QT_NO_DEBUG
        Fixture f;
        QTest::ignoreMessage(QtCriticalMsg, "No wizard dialog is named NoSuchWizard");
        QCOMPARE(f.wizards.open("NoSuchWizard"), nullptr);
        QCOMPARE(f.context.wizardSteps, 0);
#else
        QSKIP("a debug build stops on an unknown form name");
#endif
    }

    void atMostOneOfEachKind()
    {
        Fixture f;
        SampleWizard *first = f.open(Usual);
        QCOMPARE(f.open(Usual), first);
        QCOMPARE(first->loads, 1);
        QCOMPARE(first->list->count(), 3);
        QCOMPARE(loadedWizard(Usual), first);
        QVERIFY(!loadedWizard(Keeper));
    }

    void okHidesAndKeepsEveryField()
    {
        Fixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "Go");
        f.context.document(doc)->select(0, 2);
        SampleWizard *wizard = f.open(Usual);
        wizard->text->setText("typed");
        Controls::select(wizard->list, "one");
        QTest::mouseClick(wizard->okButton, Qt::LeftButton);

        QCOMPARE(f.context.document(doc)->text(), QString("<W NAME=\"typed\" ITEM=one>Go</W>"));
        QVERIFY(!wizard->isVisible());
        QCOMPARE(loadedWizard(Usual), wizard);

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
        const int doc = f.context.addDocument("/home/ann/a.htm", "text");
        QPointer<SampleWizard> wizard = f.open(Usual);
        wizard->text->setText("typed");
        Controls::select(wizard->list, "two");
        QSignalSpy finished(wizard.data(), &QDialog::finished);
        QTest::mouseClick(wizard->cancelButton, Qt::LeftButton);

        QVERIFY(!loadedWizard(Usual));
        QVERIFY(!wizard->isVisible());
        QCOMPARE(finished.count(), 1); // what keeps the window lets it go
        processDeferredDeletes();
        QVERIFY(wizard.isNull()); // really destroyed
        QCOMPARE(f.context.document(doc)->text(), QString("text"));

        SampleWizard *fresh = f.open(Usual);
        QCOMPARE(fresh->text->text(), QString("design"));
        QCOMPARE(fresh->list->count(), 3);
        QCOMPARE(Controls::value(fresh->list), QString());
        QCOMPARE(fresh->loads, 1);
    }

    void reopeningBeforeTheOldOneIsDestroyedStillStartsAfresh()
    {
        Fixture f;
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
        const int doc = f.context.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open(Once);
        wizard->text->setText("typed");
        wizard->ok();
        QCOMPARE(f.context.document(doc)->text(), QString("<W NAME=\"typed\"></W>"));
        QVERIFY(!loadedWizard(Once));
        QCOMPARE(f.open(Once)->text->text(), QString("design"));
    }

    void escapeRunsCancel()
    {
        Fixture f;
        QPointer<SampleWizard> usual = f.open(Usual);
        const int before = f.context.wizardSteps;
        QTest::keyClick(usual->text, Qt::Key_Escape);
        QVERIFY(!loadedWizard(Usual));
        QCOMPARE(f.context.wizardSteps, before + 1); // the closing step ran

        SampleWizard *keeper = f.open(Keeper);
        keeper->text->setText("typed");
        QTest::keyClick(keeper->text, Qt::Key_Escape);
        QVERIFY(!keeper->isVisible());
        QCOMPARE(loadedWizard(Keeper), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
    }

    void enterPressesTheDefaultButton()
    {
        Fixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        SampleWizard *wizard = f.open(Usual);
        QTest::keyClick(wizard->text, Qt::Key_Return);
        QCOMPARE(f.context.document(doc)->text(), QString("<W NAME=\"design\"></W>"));
        QVERIFY(!wizard->isVisible());
    }

    void closeBoxUnloadsWithoutInserting()
    {
        Fixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "text");
        QPointer<SampleWizard> boxed = f.open(Boxed);
        boxed->text->setText("typed");
        boxed->close();
        QVERIFY(!loadedWizard(Boxed));
        processDeferredDeletes();
        QVERIFY(boxed.isNull());
        QCOMPARE(f.context.document(doc)->text(), QString("text"));

        // Without a close box a close from the window system acts as Cancel.
        SampleWizard *keeper = f.open(Keeper);
        keeper->text->setText("typed");
        keeper->close();
        QVERIFY(!keeper->isVisible());
        QCOMPARE(loadedWizard(Keeper), keeper);
        QCOMPARE(keeper->text->text(), QString("typed"));
        QCOMPARE(f.context.document(doc)->text(), QString("text"));
    }

    void okInsertsIntoTheDocumentActiveAtOk()
    {
        Fixture f;
        const int first = f.context.addDocument("/home/ann/one.htm", "one");
        SampleWizard *wizard = f.open(Usual);
        const int second = f.context.addDocument("/home/ann/two.htm", "two");
        f.context.document(second)->select(0, 3);
        wizard->ok();
        QCOMPARE(f.context.document(first)->text(), QString("one"));
        QCOMPARE(f.context.document(second)->text(), QString("<W NAME=\"design\">two</W>"));

        // With no document open OK inserts nothing and does not fail.
        f.context.activate(-1);
        f.open(Usual)->ok();
        QCOMPARE(f.context.document(first)->text(), QString("one"));
        QCOMPARE(f.context.document(second)->text(), QString("<W NAME=\"design\">two</W>"));
    }

    void helpStartsTheBrowserAndTheDialogStays()
    {
        Fixture f;
        // No help site base in the settings: the shipped pages.
        storeHelpSiteBase(QString());
        QFile file(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("/usr/bin/web browser\r\n");
        file.close();
        f.context.externalPrograms.LoadProgramPath(ProgramSetting::Browser);

        SampleWizard *wizard = f.open(Usual);
        wizard->text->setText("typed");
        QTest::mouseClick(wizard->helpButton, Qt::LeftButton);
        QCOMPARE(f.context.scripted.starts.size(), 1);
        QCOMPARE(f.context.scripted.starts.constFirst().program, QString("/usr/bin/web browser"));
        QCOMPARE(f.context.scripted.starts.constFirst().arguments,
                 QStringList{f.context.externalPrograms.helpSiteBase() + "Tavelo/Sample.html"});
        QVERIFY(wizard->isVisible());
        QCOMPARE(wizard->text->text(), QString("typed"));

        // No browser: the message, and the dialog still stays.
        QVERIFY(QFile::remove(file.fileName()));
        Fixture bare;
        bare.context.scripted.cancelFile();
        bare.context.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        WizardDialog *other = bare.open(Usual);
        other->help();
        QCOMPARE(bare.context.scripted.messageTexts(),
                 QStringList{" External Application Has Not\r\n"
                             " Been Defined Or Path Has Changed\r\n"
                             "To Correct: Select Application in File-Preferences"});
        QVERIFY(other->isVisible());
    }

    // The view follows every kind of control, the selection of the
    // document as the user makes it, the document that is active, and
    // what happened while the dialog was hidden.
    void theMarkupViewFollowsEveryChange()
    {
        Fixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "say Go now");
        TextBox *page = shownDocument(f.context, doc);
        SampleWizard *wizard = f.open(Usual);
        QCOMPARE(markupCaption(wizard), QString("At the caret:"));
        QCOMPARE(shownMarkup(wizard), QString("<W NAME=\"design\"></W>"));

        page->select(4, 2);
        QTRY_COMPARE(shownMarkup(wizard), QString("<W NAME=\"design\">Go</W>"));
        QCOMPARE(markupCaption(wizard), QString("The selection becomes:"));
        QCOMPARE(keptInView(wizard), QString("Go"));

        QTest::keyClicks(wizard->text, "!");
        QCOMPARE(shownMarkup(wizard), QString("<W NAME=\"design!\">Go</W>"));
        QTest::mouseClick(wizard->list->viewport(), Qt::LeftButton, {},
                          wizard->list->visualItemRect(wizard->list->item(2)).center());
        QCOMPARE(shownMarkup(wizard), QString("<W NAME=\"design!\" ITEM=two>Go</W>"));
        QTest::keyClick(wizard->bold, Qt::Key_Space);
        QCOMPARE(shownMarkup(wizard), QString("<W NAME=\"design!\" ITEM=two><B>Go</B></W>"));
        QTest::keyClicks(wizard->lines, "l");
        QCOMPARE(shownMarkup(wizard),
                 QString("<W NAME=\"design!\" ITEM=two LINES=l><B>Go</B></W>"));

        // Select All in the document with the caret at its end.
        page->SetSelStart(page->length());
        QTRY_COMPARE(shownMarkup(wizard),
                     QString("<W NAME=\"design!\" ITEM=two LINES=l><B></B></W>"));
        QTest::keyClick(page->findChild<QWidget *>("editor"), Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(keptInView(wizard), QString("say Go now"));

        const int other = f.context.addDocument("/home/ann/b.htm", "b");
        QCOMPARE(shownMarkup(wizard),
                 QString("<W NAME=\"design!\" ITEM=two LINES=l><B></B></W>"));
        f.context.activate(-1);
        QCOMPARE(markupCaption(wizard), QString("No document open"));
        QCOMPARE(shownMarkup(wizard), QString());

        // Hidden by OK, it shows the document as it is at the next opening.
        f.context.activate(other);
        wizard->ok();
        TextBox *second = f.context.document(other);
        QCOMPARE(second->text(), QString("<W NAME=\"design!\" ITEM=two LINES=l><B></B></W>b"));
        second->select(second->length() - 1, 1);
        f.open(Usual);
        QCOMPARE(shownMarkup(wizard), QString("<W NAME=\"design!\" ITEM=two LINES=l><B>b</B></W>"));
    }

    // A long selection is shown by its start and its end around a marked
    // gap, cut only between whole characters; OK inserts all of it.
    void aLongSelectionIsShownShortened()
    {
        Fixture f;
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
        const QString selection = QString(599, 'a') + face + QString(3799, 'b') + QString(600, 'c');
        QCOMPARE(selection.size(), 5000);
        const int doc = f.context.addDocument("/home/ann/a.htm", selection);
        f.context.document(doc)->select(0, 5000);
        SampleWizard *wizard = f.open(Usual);
        const QString excerpt = QString(599, 'a') + QString::fromUtf8("\n\u2026 3801 characters not shown \u2026\n")
                                + QString(600, 'c');
        QCOMPARE(shownMarkup(wizard), "<W NAME=\"design\">" + excerpt + "</W>");
        QCOMPARE(keptInView(wizard), excerpt);
        wizard->ok();
        QCOMPARE(f.context.document(doc)->text(), "<W NAME=\"design\">" + selection + "</W>");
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

    // A label names its field for a screen reader as the caption reads,
    // without its access key's '&' and its colon; a field named already
    // keeps its name.
    void aLabelNamesItsField()
    {
        QWidget parent;
        QListWidget *list = Controls::listBox(&parent, "List1");
        Controls::label(&parent, "Label1", "Fish && &Chips: ", list);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), QString("Fish & Chips"));

        QLineEdit *box = Controls::textBox(&parent, "Text1");
        box->setAccessibleName("Own name");
        Controls::label(&parent, "Label2", "Caption", box);
        QCOMPARE(box->accessibleName(), QString("Own name"));
    }

    void listClickFollowsTheSelectionAndEveryClick()
    {
        QWidget parent;
        QListWidget *list = Controls::listBox(&parent, "List1");
        Controls::addEntries(list, {"a", "b", "c"});
        QStringList clicked;
        Controls::onClick(list, &parent, [&] { clicked << Controls::value(list); });
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const auto click = [list](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        };
        click(1);
        QTest::keyClick(list, Qt::Key_Down);
        // A click on the entry already selected is a click too, once.
        click(2);
        click(0);
        QCOMPARE(clicked, QStringList({"b", "c", "c", "a"}));
    }

    void comboAndTextBoxes()
    {
        QWidget parent;
        QComboBox *combo = Controls::comboBox(&parent, "Combo3", "http://");
        Controls::addEntries(combo, {"", "_blank", "_self"});
        QCOMPARE(Controls::value(combo), QString("http://"));
        combo->setEditText("page.htm"); // set by the program
        QTest::keyClick(combo->lineEdit(), 'x');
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

    // A line break pasted into a one-line box (a text box, or a combo
    // box's edit part) becomes one blank, however the paste is made; the
    // paste takes the selection's place and is one undo step. Keys and the
    // menu key go to the control with the focus, which for a combo box is
    // the combo box itself, not its edit part; a right click goes to the
    // control under the mouse (for a combo box, its arrow).
    void aPasteStaysOnOneLine_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::addColumn<QString>("way");
        for (const bool combo : {false, true}) {
            const char *control = combo ? "combo box" : "text box";
            for (const char *way : {"Ctrl+V", "Shift+Insert", "menu key", "right click"})
                QTest::addRow("%s, %s", control, way) << combo << QString(way);
        }
    }

    void aPasteStaysOnOneLine()
    {
        QFETCH(bool, combo);
        QFETCH(QString, way);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *box = nullptr;
        QWidget *control = nullptr;
        if (combo) {
            QComboBox *comboBox = Controls::comboBox(&window, "Combo1", "axb");
            layout->addWidget(comboBox);
            box = comboBox->lineEdit();
            control = comboBox;
        } else {
            box = Controls::textBox(&window, "Text1", "axb");
            layout->addWidget(box);
            control = box;
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        control->setFocus(Qt::OtherFocusReason);
        QWidget *focus = QApplication::focusWidget();
        QCOMPARE(focus, control);
        box->setSelection(1, 1);
        QGuiApplication::clipboard()->setText("one\ntwo\r\nthree\rfour\r\n\r\n");

        const auto paste = [&] {
            if (way == "Ctrl+V") {
                QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
            } else if (way == "Shift+Insert") {
                QTest::keyClick(focus, Qt::Key_Insert, Qt::ShiftModifier);
            } else {
                const bool key = way == "menu key";
                const QPoint at = key ? focus->rect().center()
                                      : QPoint(control->width() - 3, control->height() / 2);
                QContextMenuEvent request(key ? QContextMenuEvent::Keyboard
                                              : QContextMenuEvent::Mouse,
                                          at, control->mapToGlobal(at));
                QApplication::sendEvent(key ? focus : control, &request);
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                QVERIFY(menu);
                QAction *item = nullptr;
                for (QAction *action : menu->actions())
                    if (action->text().startsWith("&Paste"))
                        item = action;
                QVERIFY(item && item->isEnabled());
                item->trigger();
                menu->close();
            }
        };
        paste();
        QCOMPARE(box->text(), QString("aone two three four  b"));
        QCOMPARE(box->cursorPosition(), 21);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("axb"));

        // Typed just before and after a paste at the cursor: each is undone
        // by itself.
        box->setCursorPosition(3);
        QTest::keyClicks(focus, "c");
        QGuiApplication::clipboard()->setText("d\ne");
        paste();
        QTest::keyClicks(focus, "f");
        QCOMPARE(box->text(), QString("axbcd ef"));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("axbcd e"));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("axbc"));
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("axb"));
    }

    // A read-only box, such as a swatch, takes no paste.
    void aReadOnlyBoxTakesNoPaste()
    {
        QWidget window;
        QLineEdit *swatch = Controls::swatch(&window, "Text2");
        window.show();
        QGuiApplication::clipboard()->setText("pasted");
        QTest::keyClick(swatch, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(swatch->text(), QString());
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

    // Edit Tag opens a wizard only on a tag it can write again: a value
    // its controls would turn into another is refused, and a dialog open
    // meanwhile keeps what it showed.
    void aValueTheControlsWouldChangeIsNotEdited()
    {
        FakeDialogContext context;
        WizardWindows wizards(context, {wizardKind<SizeListWizard>()});
        const int page = context.addDocument("Untitled", "<BASEFONT SIZE=9>");
        QCOMPARE(wizards.editTagAt(context.document(page), 3), WizardWindows::CannotShow);
        QVERIFY(!DialogInput::shownWindow("SizeList"));

        auto *dialog = static_cast<SizeListWizard *>(wizards.open("SizeList"));
        dialog->sizes->setCurrentText("3");
        QCOMPARE(wizards.editTagAt(context.document(page), 3), WizardWindows::CannotShow);
        QCOMPARE(dialog->sizes->currentText(), QString("3"));
        dialog->ok();
        QCOMPARE(context.document(page)->text(), QString("<BASEFONT SIZE=3><BASEFONT SIZE=9>"));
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
