/*
 * Drives four form dialogs through their real controls and compares the exact markup, CR LF breaks
 * included, that OK writes into the document. Each test builds a fresh WizardFixture, opens a
 * dialog by its name and fills it with keys, picks and toggles. The dialogs share two ways out: OK
 * hides the dialog, so the next opening returns the same object with its fields kept, while Cancel
 * unloads it, so the next opening gives a new one with its starting values. Some tests open a
 * dialog without a document; those never press OK.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/Controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

using namespace DialogInput;

namespace {

const char *const Form = "FormWiz";
const char *const Input = "FormInputWiz";
const char *const SelectList = "FormList";
const char *const TextArea = "FormTextAreaWiz";

// isVisible() is true only when the dialog itself is on show too. After OK has hidden the dialog
// it is false for each control, so ask while the dialog is open.
bool shown(const QWidget *dialog, const QString &name)
{
    return control<QWidget>(dialog, name)->isVisible();
}

// The input item's type-dependent controls and whether each shows.
QString typeFieldsShown(const QWidget *dialog)
{
    QStringList names;
    // This order is the order of the names in the expected strings: radio gives "Check2 Label4"
    // because Check2 stands before Label4 here. A reordered or added name changes the strings the
    // tests compare with.
    for (const char *name : {"Check1", "Check2", "Label5", "Text5", "Label6", "Text6", "Label4",
                             "Label1(3)", "Label2(0)", "Text3", "Label2(1)", "List2"}) {
        if (shown(dialog, name))
            names << name;
    }
    return names.join(' ');
}

} // namespace

class TestFormWizards : public QObject {
    Q_OBJECT

private slots:
    // Form wizard.

    void formThroughItsControls()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm", "X");
        w.context.document(doc)->select(0, 1);
        // Set before open(), since the list sizes are recorded while the dialog opens. "List1:3"
        // means that List1 held three entries at that moment.
        w.context.watched = Form;
        WizardDialog *dialog = w.open(Form);
        // Both lists are filled, the empty entry first, before the opening step.
        QCOMPARE(w.context.listsAtSteps, QStringList({"List1:3", "List2:3"}));
        QCOMPARE(entries(list(dialog, "List1")), QStringList({"", "Get", "Post"}));
        QCOMPARE(entries(list(dialog, "List2")),
                 QStringList({"", "application/x-www-form-urlencoded", "multipart/form-data"}));
        QCOMPARE(box(dialog, "Text1")->text(), QString("http://"));
        QCOMPARE(control<QLabel>(dialog, "Label2")->text(),
                 QString("Use the Input, Select List, Wizards for each input item."));

        retype(box(dialog, "Text1"), "");
        pick(list(dialog, "List1"), "Post");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(), QString("\r\n<FORM method=\"Post\">\r\n\r\nX</FORM>\r\n"));
    }

    void formEmptyEntriesDropTheirAttributes()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(Form);
        pick(list(dialog, "List1"), "Get");
        pick(list(dialog, "List1"), "");
        pick(list(dialog, "List2"), "multipart/form-data");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("\r\n<FORM action=\"http://\" enctype=\"multipart/form-data\">\r\n\r\n</FORM>\r\n"));
    }

    void formKeepsAfterOkAndStartsAfreshAfterCancel()
    {
        WizardFixture w;
        w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(Form);
        retype(box(dialog, "Text1"), "/cgi-bin/go");
        pick(list(dialog, "List2"), "multipart/form-data");
        press(dialog, "Command1");
        QCOMPARE(w.open(Form), dialog);
        QCOMPARE(box(dialog, "Text1")->text(), QString("/cgi-bin/go"));
        QCOMPARE(Controls::value(list(dialog, "List2")), QString("multipart/form-data"));
        QCOMPARE(list(dialog, "List1")->count(), 3); // filled once

        // The plain pointer dangles once the deferred delete has run; the QPointer turns null
        // instead and can still be asked.
        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Command2");
        WizardDialog *fresh = w.open(Form);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QCOMPARE(box(fresh, "Text1")->text(), QString("http://"));
        QCOMPARE(Controls::value(list(fresh, "List2")), QString());
        // An empty value alone could also be the list's empty first entry, so the selection is
        // counted as well: the new dialog has nothing selected.
        QCOMPARE(list(fresh, "List2")->selectedItems().size(), 0);
    }

    // Input item wizard.

    void inputItemStartsWithOnlyItsCommonFields()
    {
        WizardFixture w;
        WizardDialog *dialog = w.open(Input);
        QCOMPARE(entries(list(dialog, "List1")),
                 QStringList({"checkbox", "hidden", "image", "password", "radio", "reset", "submit",
                              "text", "file"}));
        QCOMPARE(entries(list(dialog, "List2")), QStringList({"top", "middle", "bottom"}));
        QCOMPARE(Controls::value(list(dialog, "List1")), QString());
        // No type is chosen yet, but the hint for radio buttons shows from the start. It goes away
        // once a type other than radio is picked.
        QCOMPARE(typeFieldsShown(dialog), QString("Label4"));
        for (const char *name : {"Text4", "List1", "Text1", "Text2", "Command1"})
            QVERIFY2(shown(dialog, name), name);
        QCOMPARE(control<QLabel>(dialog, "Label1(3)")->text(), QString("Image "));
        QCOMPARE(control<QLabel>(dialog, "Label2(0)")->text(), QString("Source"));
        QCOMPARE(control<QLabel>(dialog, "Label2(1)")->text(), QString("Align"));
        QCOMPARE(control<QLabel>(dialog, "Label4")->text(),
                 QString("Radio Buttons must have a name and value assigned."));
    }

    // QtTest runs inputItemSwitchesItsFieldsByType() once for each row added here; the "_data"
    // suffix pairs the two. The size boxes and Check2 have no column because they end up empty and
    // unticked in every row.
    void inputItemSwitchesItsFieldsByType_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("fieldsShown");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("align");
        QTest::addColumn<bool>("checkboxTicked");

        const QString sizes = "Label5 Text5 Label6 Text6";
        const QString image = "Label1(3) Label2(0) Text3 Label2(1) List2";
        // Every row fills in "pic.gif" and "bottom" and sets both ticks. Checkbox and radio empty
        // the source and the alignment; image, text and password keep both, although only image
        // shows them. The tick of Check1 survives only where the new type is checkbox.
        QTest::newRow("checkbox") << "text" << "checkbox" << "Check1" << "" << "" << true;
        QTest::newRow("radio") << "text" << "radio" << "Check2 Label4" << "" << "" << false;
        QTest::newRow("image") << "text" << "image" << image << "pic.gif" << "bottom" << false;
        QTest::newRow("text") << "password" << "text" << sizes << "pic.gif" << "bottom" << false;
        QTest::newRow("password") << "text" << "password" << sizes << "pic.gif" << "bottom" << false;
        // These four show none of the type fields, the radio hint included. They empty the source
        // but keep the alignment, so the two are not cleared together.
        for (const char *plain : {"hidden", "reset", "submit", "file"})
            QTest::newRow(plain) << "text" << plain << "" << "" << "bottom" << false;
        // A click on the type already selected is a choice as well.
        QTest::newRow("radio again") << "radio" << "radio" << "Check2 Label4" << "" << "" << false;
        QTest::newRow("checkbox again") << "checkbox" << "checkbox" << "Check1" << "" << "" << true;
        QTest::newRow("text again") << "text" << "text" << sizes << "pic.gif" << "bottom" << false;
    }

    void inputItemSwitchesItsFieldsByType()
    {
        QFETCH(QString, previous);
        QFETCH(QString, type);
        QFETCH(QString, fieldsShown);
        QFETCH(QString, source);
        QFETCH(QString, align);
        QFETCH(bool, checkboxTicked);

        WizardFixture w;
        WizardDialog *dialog = w.open(Input);
        // Every field holds something: the image's source and alignment,
        // a size and maximum length, and both ticks.
        pick(list(dialog, "List1"), "image");
        // Text3 and List2 show only for the image type, so they are filled before the pick of the
        // previous type hides them.
        QTest::keyClicks(box(dialog, "Text3"), "pic.gif");
        pick(list(dialog, "List2"), "bottom");
        pick(list(dialog, "List1"), previous);
        // The sizes are typed after that pick because picking a type empties Text5 and Text6;
        // typed earlier, they would be gone already and the checks below would prove nothing.
        QTest::keyClicks(box(dialog, "Text5"), "20");
        QTest::keyClicks(box(dialog, "Text6"), "40");
        // setChecked() sets the state without a click, which matters because Check1 shows only for
        // checkbox and Check2 only for radio, so at least one of them is hidden here.
        check(dialog, "Check1")->setChecked(true);
        check(dialog, "Check2")->setChecked(true);

        pick(list(dialog, "List1"), type);
        QCOMPARE(typeFieldsShown(dialog), fieldsShown);
        QCOMPARE(box(dialog, "Text5")->text(), QString());
        QCOMPARE(box(dialog, "Text6")->text(), QString());
        QCOMPARE(box(dialog, "Text3")->text(), source);
        QCOMPARE(Controls::value(list(dialog, "List2")), align);
        QCOMPARE(check(dialog, "Check1")->isChecked(), checkboxTicked);
        QVERIFY(!check(dialog, "Check2")->isChecked());
    }

    void inputItemThroughItsControls()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm", "Find");
        // The item does not wrap the selection as the form does: the selected "Find" stays and the
        // markup follows it.
        w.context.document(doc)->select(0, 4);
        WizardDialog *dialog = w.open(Input);
        QTest::keyClicks(box(dialog, "Text4"), "Search: ");
        // The image's source stays in its box but is no attribute of a text.
        pick(list(dialog, "List1"), "image");
        QTest::keyClicks(box(dialog, "Text3"), "go.gif");
        pick(list(dialog, "List1"), "text");
        QTest::keyClicks(box(dialog, "Text5"), "20");
        QTest::keyClicks(box(dialog, "Text6"), "40");
        QTest::keyClicks(box(dialog, "Text1"), "q");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("FindSearch: <INPUT type=\"text\" size=\"20\" MaxLength=\"40\" name=\"q\">\r\n"));
    }

    void inputItemRadioAndCheckboxTicks()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(Input);
        pick(list(dialog, "List1"), "radio");
        toggle(dialog, "Check2");
        QTest::keyClicks(box(dialog, "Text1"), "size");
        QTest::keyClicks(box(dialog, "Text2"), "L");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("<INPUT type=\"radio\" CHECKED name=\"size\" value=\"L\">\r\n"));

        // Hidden after OK: the type and its fields come back as they were.
        QCOMPARE(w.open(Input), dialog);
        QCOMPARE(Controls::value(list(dialog, "List1")), QString("radio"));
        QCOMPARE(typeFieldsShown(dialog), QString("Check2 Label4"));
        QVERIFY(check(dialog, "Check2")->isChecked());

        // The next button of the group: a click on its type, selected
        // already, clears the default tick, so only one comes out CHECKED.
        pick(list(dialog, "List1"), "radio");
        QVERIFY(!check(dialog, "Check2")->isChecked());
        // Text1 still holds "size" from before OK, which puts both buttons in one group; only the
        // value is new.
        retype(box(dialog, "Text2"), "M");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("<INPUT type=\"radio\" CHECKED name=\"size\" value=\"L\">\r\n"
                         "<INPUT type=\"radio\" name=\"size\" value=\"M\">\r\n"));

        w.open(Input);
        pick(list(dialog, "List1"), "checkbox");
        // Check1 is unticked at this point, so toggle() ticks it, and the second pick must leave
        // it so. Name and value are still "size" and "M" from the radio item.
        toggle(dialog, "Check1");
        pick(list(dialog, "List1"), "checkbox"); // keeps its tick
        press(dialog, "Command1");
        QVERIFY(w.context.document(doc)->text().endsWith(
            "<INPUT type=\"checkbox\" CHECKED name=\"size\" value=\"M\">\r\n"));
    }

    void inputItemCancelStartsAfresh()
    {
        WizardFixture w;
        WizardDialog *dialog = w.open(Input);
        QTest::keyClicks(box(dialog, "Text4"), "Name");
        pick(list(dialog, "List1"), "image");
        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Command2");
        WizardDialog *fresh = w.open(Input);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QCOMPARE(box(fresh, "Text4")->text(), QString());
        QCOMPARE(Controls::value(list(fresh, "List1")), QString());
        QCOMPARE(typeFieldsShown(fresh), QString("Label4"));
    }

    // Select list wizard.

    void selectListThroughItsControls()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(SelectList);
        QVERIFY(check(dialog, "Check2(0)")->isChecked());
        QTest::keyClicks(box(dialog, "Text4"), "c");
        // Red gets SELECTED without a click because row 0 starts ticked, and no value because
        // Text2(0) stays empty. Blue has "b" in Text2(1) and an unticked Check2(1), so it gets the
        // value alone.
        QTest::keyClicks(box(dialog, "Text1(0)"), "Red");
        QTest::keyClicks(box(dialog, "Text1(1)"), "Blue");
        QTest::keyClicks(box(dialog, "Text2(1)"), "b");
        // A row without an option text is skipped, whatever else it holds.
        QTest::keyClicks(box(dialog, "Text2(7)"), "lost");
        toggle(dialog, "Check3(7)");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("\r\n<SELECT name=\"c\">\r\n     <OPTION SELECTED>Red</OPTION>\r\n"
                         "     <OPTION value=\"b\">Blue</OPTION>\r\n</SELECT>\r\n"));
    }

    void selectListRowsAndTheirOrder()
    {
        WizardFixture w;
        WizardDialog *dialog = w.open(SelectList);
        // The rows are numbered 0 to 11. arrayName() joins a name and an index, as "Text1" and 4
        // give "Text1(4)".
        for (int i = 0; i < 12; ++i) {
            for (const char *name : {"Text1", "Text2"})
                QCOMPARE(box(dialog, Controls::arrayName(name, i))->text(), QString());
            QCOMPARE(check(dialog, Controls::arrayName("Check2", i))->isChecked(), i == 0);
            QVERIFY(!check(dialog, Controls::arrayName("Check3", i))->isChecked());
        }
        // Tab runs along an option row, then to the next row.
        box(dialog, "Text1(4)")->setFocus(Qt::TabFocusReason);
        // The walk lists the control it starts from as well, so four Tabs give five names: the
        // four controls of row 4, then the first of row 5.
        QCOMPARE(tabWalk(4),
                 QStringList({"Text1(4)", "Text2(4)", "Check2(4)", "Check3(4)", "Text1(5)"}));
    }

    void selectListKeepsAfterOkAndTicksTheFirstRowAgainAfterCancel()
    {
        WizardFixture w;
        w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(SelectList);
        // Turns the default tick off, so that finding it off after OK shows kept state and finding
        // it on after Cancel shows a new dialog. Row 11, filled below, is the last one, so the far
        // end of the rows is covered too.
        toggle(dialog, "Check2(0)");
        toggle(dialog, "Check1");
        QTest::keyClicks(box(dialog, "Text1(11)"), "last");
        press(dialog, "Command1");
        QCOMPARE(w.open(SelectList), dialog);
        QVERIFY(!check(dialog, "Check2(0)")->isChecked());
        QVERIFY(check(dialog, "Check1")->isChecked());
        QCOMPARE(box(dialog, "Text1(11)")->text(), QString("last"));

        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Command2");
        WizardDialog *fresh = w.open(SelectList);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QVERIFY(check(fresh, "Check2(0)")->isChecked());
        QVERIFY(!check(fresh, "Check1")->isChecked());
        QCOMPARE(box(fresh, "Text1(11)")->text(), QString());
    }

    // Textarea wizard.

    void textAreaThroughItsControls()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm", "after");
        // Set before open() as for the form, but here the step is reached while List1 is still
        // empty, which gives "List1:0".
        w.context.watched = TextArea;
        WizardDialog *dialog = w.open(TextArea);
        // The opening step comes first, then the list is filled.
        QCOMPARE(w.context.listsAtSteps, QStringList({"List1:0"}));
        QCOMPARE(entries(list(dialog, "List1")), QStringList({" ", "off", "virtual", "physical"}));
        QCOMPARE(box(dialog, "Text2")->text(), QString("TextName"));
        QCOMPARE(box(dialog, "Text3")->text(), QString("60"));
        QCOMPARE(box(dialog, "Text4")->text(), QString("5"));

        QTest::keyClicks(box(dialog, "Text5"), "Notes");
        retype(box(dialog, "Text3"), "");
        // This entry is one space, not an empty string. It counts as a choice and is written as
        // wrap=" ", while the emptied Text3 drops cols.
        pick(list(dialog, "List1"), " ");
        // Lines typed in the multi-line box arrive with CR LF breaks, also
        // those Shift+Enter makes.
        auto *text = control<QPlainTextEdit>(dialog, "Text1");
        retype(text, "one");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "two");
        // Return starts a new paragraph, while Shift+Return puts in a line separator (U+2028).
        // Both must be written as CR LF, unlike a U+2028 that was pasted, which the next test
        // expects unchanged.
        QTest::keyClick(text, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(text, "three");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("Notes <TEXTAREA name=\"TextName\" rows=\"5\" wrap=\" \">one\r\ntwo\r\nthree\r\n"
                         "</TEXTAREA>\r\nafter"));
    }

    // A text pasted into the multi-line box arrives as it was, its line and
    // paragraph separators included, though the box shows both as line
    // breaks; copied from the box and pasted back, it keeps them too.
    void textAreaKeepsPastedSeparators()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(TextArea);
        auto *text = control<QPlainTextEdit>(dialog, "Text1");
        retype(text, "");
        QGuiApplication::clipboard()->setText(QStringLiteral("a\u2028b\u2029c\r\nd"));
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\u2028b\u2029c\nd"));
        // Ctrl+End drops the selection and goes to the end. Without it the paste would replace the
        // selected text and leave one copy instead of two.
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        press(dialog, "Command1");
        // The second copy starts right behind the first, hence "da". The breaks that were CR LF
        // and LF on the clipboard are both written as CR LF.
        QCOMPARE(w.context.document(doc)->text(),
                 QStringLiteral("<TEXTAREA name=\"TextName\" cols=\"60\" rows=\"5\">"
                                "a\u2028b\u2029c\r\nda\u2028b\u2029c\r\nd\r\n</TEXTAREA>\r\n"));
    }

    void textAreaDesignValuesAfterCancel()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(TextArea);
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("<TEXTAREA name=\"TextName\" cols=\"60\" rows=\"5\">Delete this text and "
                         "enter your comments here.\r\n</TEXTAREA>\r\n"));

        QCOMPARE(w.open(TextArea), dialog);
        retype(box(dialog, "Text2"), "other");
        // An empty text is kept state like any other: the next opening must not put the default
        // text back.
        retype(control<QPlainTextEdit>(dialog, "Text1"), "");
        pick(list(dialog, "List1"), "off");
        press(dialog, "Command1");
        QCOMPARE(w.open(TextArea), dialog);
        QCOMPARE(box(dialog, "Text2")->text(), QString("other"));
        QCOMPARE(Controls::value(control<QPlainTextEdit>(dialog, "Text1")), QString());

        press(dialog, "Command2");
        WizardDialog *fresh = w.open(TextArea);
        QCOMPARE(box(fresh, "Text2")->text(), QString("TextName"));
        QCOMPARE(Controls::value(list(fresh, "List1")), QString());
        QCOMPARE(Controls::value(control<QPlainTextEdit>(fresh, "Text1")),
                 QString("Delete this text and enter your comments here."));
    }

    // All four.
};

// The test slots are found through the meta-object that Q_OBJECT declares, so a new test has to be
// a private slot to be run.
TAVELO_TEST_MAIN(TestFormWizards)
#include "test_formwizards.moc"
