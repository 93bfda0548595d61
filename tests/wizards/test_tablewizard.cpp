/*
 * Drives the table wizard through its own controls and compares the document text, the control
 * values and the life of the dialog with what is expected. Two tests build a table and look at the
 * exact HTML inserted at the selection; the others cover the initial values, the Tab order, and
 * what OK and Cancel do to the dialog. Each test makes its own WizardFixture, adds a document
 * where one is needed, and then opens the dialog.
 */
#include "edit/TextBox.h"
#include "support/Selection.h"
#include "support/TestMain.h"
#include "support/WizardExamples.h"
#include "support/WizardFixture.h"

#include <QPointer>

using namespace DialogInput;

namespace {

const char *const Table = "TableWiz";

// Compared character for character: the rows are followed by a blank line before the closing tag,
// and no line break comes after it.
const QString workedExample = "<TABLE border=1 cellpadding=1 cellspacing=1>\r\n"
                              "<TR> <th>A</th> <th>B</th></TR>\r\n"
                              "<TR> <td>1</td> <td rowspan=\"2\">2</td></TR>\r\n"
                              "\r\n"
                              "</TABLE>";

} // namespace

class TestTableWizard : public QObject {
    Q_OBJECT

private slots:
    void theWorkedExampleThroughItsControls()
    {
        WizardFixture w;
        // The text is 8 characters long, 6 for the tag and 2 for the line break, so the empty
        // selection at 8 below puts the caret at its very end.
        const int doc = w.context.addDocument("/home/ann/a.htm", "<BODY>\r\n");
        TextBox *text = w.context.document(doc);
        text->select(8, 0);
        WizardDialog *dialog = w.open(Table);
        fillTheTableExample(dialog);
        press(dialog, "OK");

        QCOMPARE(text->text(), "<BODY>\r\n" + workedExample);
        // After OK the caret stands behind the inserted table with nothing selected.
        QCOMPARE(selectionOf(*text), (Selection{int(text->text().size()), 0}));
        QVERIFY(!dialog->isVisible());
    }

    void theSelectedTextFollowsTheTable()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm", "one two");
        // Selects "two", the 3 characters from position 4. The table goes in front of them and
        // they stay in the document.
        w.context.document(doc)->select(4, 3);
        WizardDialog *dialog = w.open(Table);
        // With these three boxes emptied, the border, cellpadding and cellspacing attributes are
        // left out altogether, not written without a value. Only width=50 remains in the tag.
        retype(box(dialog, "Text14"), "");
        retype(box(dialog, "Text15"), "");
        retype(box(dialog, "Text16"), "");
        QTest::keyClicks(box(dialog, "Text17"), "50");
        toggle(dialog, "Check3");
        QTest::keyClicks(box(dialog, "Text5"), "Cap");
        // Ticks the last row and the last column only, so the one cell expected is where they
        // cross. The unticked rows and columns leave no empty tags behind.
        toggle(dialog, "Check2(3)");
        toggle(dialog, "Check1(3)");
        // A cell with a span and no text is still a cell.
        QTest::keyClicks(box(dialog, "Text13(3)"), "2");
        QTest::keyClick(box(dialog, "Text13(3)"), Qt::Key_Return); // OK is the default button

        QCOMPARE(w.context.document(doc)->text(),
                 QString("one <TABLE width=50>\r\n<CAPTION>Cap</CAPTION><TR> <td colspan=\"2\"></td>"
                         "</TR>\r\n\r\n</TABLE>two"));
    }

    void theControlsAndTheirDesignValues()
    {
        WizardFixture w;
        WizardDialog *dialog = w.open(Table);
        QCOMPARE(dialog->windowTitle(), QString("Table Wizard"));
        QCOMPARE(check(dialog, "Check2(0)")->text(), QString("Head"));
        // Index 0 is the heading row, whose box reads "Head" and is checked above; the other three
        // read "Row".
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                QCOMPARE(check(dialog, QString("Check2(%1)").arg(i))->text(), QString("Row"));
            QCOMPARE(check(dialog, QString("Check1(%1)").arg(i))->text(), QString("Column"));
            // Text5 is the single caption box and has no index, so the number 5 is skipped and
            // each row has 12 boxes.
            for (int name = 1; name <= 13; ++name) {
                if (name != 5)
                    QCOMPARE(box(dialog, QString("Text%1(%2)").arg(name).arg(i))->text(), QString());
            }
        }
        QCOMPARE(check(dialog, "Check3")->text(), QString("Include Caption"));
        QCOMPARE(box(dialog, "Text14")->text(), QString("1"));
        QCOMPARE(box(dialog, "Text15")->text(), QString("1"));
        QCOMPARE(box(dialog, "Text16")->text(), QString("1"));
        QCOMPARE(box(dialog, "Text17")->text(), QString());
        QVERIFY(control<QPushButton>(dialog, "OK")->isDefault());
        // Four rows of 12 boxes make 48, and Text5 and Text14 to Text17 bring the total to 53. A
        // line edit added anywhere in the dialog changes this count.
        QCOMPARE(dialog->findChildren<QLineEdit *>().size(), 4 * 12 + 5);
    }

    void tabGoesAlongEachRowThenItsSpans()
    {
        WizardFixture w;
        WizardDialog *dialog = w.open(Table);
        // The walk starts from the control that has the focus, so that is fixed first.
        check(dialog, "Check1(0)")->setFocus(Qt::TabFocusReason);
        // 19 presses of Tab give 20 names, as the starting control is listed too. That is enough
        // to cross from the end of row 0, Text13(0), into row 1.
        QCOMPARE(tabWalk(19), QStringList({"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)",
                                     "Check2(0)", "Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)",
                                     "Text6(0)", "Text7(0)", "Text8(0)", "Text9(0)", "Text10(0)",
                                     "Text11(0)", "Text12(0)", "Text13(0)", "Check2(1)",
                                     "Text1(1)", "Text2(1)"}));
    }

    void okHidesAndKeepsCancelStartsAfresh()
    {
        WizardFixture w;
        w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(Table);
        retype(box(dialog, "Text14"), "3");
        QTest::keyClicks(box(dialog, "Text4(2)"), "cell");
        toggle(dialog, "Check2(0)");
        press(dialog, "OK");

        // The same pointer comes back: OK only hid the dialog, so the next opening shows it with
        // its texts and ticks as they were left.
        QCOMPARE(w.open(Table), dialog);
        QCOMPARE(box(dialog, "Text14")->text(), QString("3"));
        QCOMPARE(box(dialog, "Text4(2)")->text(), QString("cell"));
        QVERIFY(check(dialog, "Check2(0)")->isChecked());

        // A QPointer becomes null when its object is destroyed, which a plain pointer would not
        // show.
        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Cancel");
        QVERIFY(!loadedWizard(Table));
        // Opened before the pending deletes are run, so the wizard must not hand back the
        // cancelled dialog, which may still exist at this point.
        WizardDialog *fresh = w.open(Table);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QCOMPARE(box(fresh, "Text14")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text15")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text16")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text4(2)")->text(), QString());
        QVERIFY(!check(fresh, "Check2(0)")->isChecked());
    }
};

TAVELO_TEST_MAIN(TestTableWizard)
#include "test_tablewizard.moc"
