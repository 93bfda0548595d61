/*
 * Tests the two tab stop wizards by the HTML they insert in front of the selected text. Tabsetfrm
 * has five rows, each with a tick box that enables a name and an indent box, and writes one tag
 * for each ticked row. TabTofrm writes a single tag from a name and an optional alignment. The
 * Tabsetfrm tests share enabledRows, which reads the state of all five rows at once; the TabTofrm
 * test runs from a table of inputs and expected texts.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/Controls.h"

using namespace DialogInput;

namespace {

// Whether row r's name and indent boxes are enabled, rows 1 to 5.
QList<bool> enabledRows(QWidget *dialog)
{
    // Entry i of the result belongs to the controls with index i, so the first entry is for
    // Text1(0) and Text2(0).
    QList<bool> rows;
    for (int i = 0; i < 5; ++i) {
        const bool name = box(dialog, QString("Text1(%1)").arg(i))->isEnabled();
        const bool indent = box(dialog, QString("Text2(%1)").arg(i))->isEnabled();
        // QVERIFY returns without a value when it fails and so does not fit a function that
        // returns a list. qFail only records the failure, and the loop goes on.
        if (name != indent)
            QTest::qFail("a row's boxes differ", __FILE__, __LINE__);
        rows << name;
    }
    return rows;
}

} // namespace

class TestTabStopWizards : public QObject {
    Q_OBJECT

private slots:
    void tabSetAsDesigned()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "former");
        f.context.document(doc)->select(0, 6);
        WizardDialog *dialog = f.open("Tabsetfrm");
        // The first two rows start out ticked, which is why pressing OK untouched writes two tags.
        QCOMPARE(enabledRows(dialog), (QList<bool>{true, true, false, false, false}));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(check(dialog, QString("Check1(%1)").arg(i))->text(), QString());
            // Names count from 1 while the controls count from 0: row 0 holds "tab-1" and 10, row
            // 4 holds "tab-5" and 50.
            QCOMPARE(box(dialog, QString("Text1(%1)").arg(i))->text(), QString("tab-%1").arg(i + 1));
            QCOMPARE(box(dialog, QString("Text2(%1)").arg(i))->text(), QString::number((i + 1) * 10));
        }
        press(dialog, "Command1");
        // One line break comes first and one more follows each tag, so the selected "former" is
        // kept and starts on a line of its own.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("\r\n<TAB INDENT=10 ID=\"tab-1\">\r\n<TAB INDENT=20 ID=\"tab-2\">\r\nformer"));
    }

    void tickingARowEnablesItsBoxesAtOnce()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("Tabsetfrm");
        // Row 0 starts ticked, so this press unticks it, while the press on row 3 further down
        // ticks that one.
        press(dialog, "Check1(0)");
        QCOMPARE(enabledRows(dialog), (QList<bool>{false, true, false, false, false}));
        press(dialog, "Check1(3)");
        QCOMPARE(enabledRows(dialog), (QList<bool>{false, true, false, true, false}));
        // The typed letter is added to the name already there, giving "tab-4x".
        QTest::keyClicks(box(dialog, "Text1(3)"), "x");
        box(dialog, "Text2(3)")->clear(); // no indent
        press(dialog, "Command1");
        // An empty indent box drops the whole INDENT attribute. Tags follow the order of the rows,
        // not the order of ticking.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("\r\n<TAB INDENT=20 ID=\"tab-2\">\r\n<TAB ID=\"tab-4x\">\r\n"));

        // Cancel only hides: ticks, names and which boxes are enabled stay.
        QTest::keyClicks(box(dialog, "Text1(1)"), "y");
        dialog->cancel();
        QCOMPARE(f.open("Tabsetfrm"), dialog);
        QCOMPARE(enabledRows(dialog), (QList<bool>{false, true, false, true, false}));
        QCOMPARE(box(dialog, "Text1(1)")->text(), QString("tab-2y"));
    }

    void noRowTickedInsertsTheLineBreakAlone()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "x");
        f.context.document(doc)->select(0, 1);
        WizardDialog *dialog = f.open("Tabsetfrm");
        press(dialog, "Check1(0)");
        press(dialog, "Check1(1)");
        QCOMPARE(enabledRows(dialog), (QList<bool>{false, false, false, false, false}));
        press(dialog, "Command1");
        // Only the leading line break is left when there are no tags, and the selected "x" follows
        // it.
        QCOMPARE(f.context.document(doc)->text(), QString("\r\nx"));
    }

    void tabTo_data()
    {
        // Null and empty are different inputs here: QString() means leave the control alone, while
        // "" means empty the name box or click the blank entry in the list.
        QTest::addColumn<QString>("name"); // null: left as designed
        QTest::addColumn<QString>("alignment"); // null: no entry clicked
        QTest::addColumn<QString>("text");
        QTest::newRow("as designed") << QString() << QString() << "<TAB TO=\"tab-1\">sel";
        QTest::newRow("the empty entry") << QString() << "" << "<TAB TO=\"tab-1\">sel";
        QTest::newRow("char") << QString() << "char" << "<TAB TO=\"tab-1\" align=\"char\">sel";
        QTest::newRow("another name, left") << "col2" << "left" << "<TAB TO=\"col2\" align=\"left\">sel";
        QTest::newRow("name emptied") << "" << QString() << "<TAB TO=\"\">sel";
    }

    void tabTo()
    {
        QFETCH(QString, name);
        QFETCH(QString, alignment);
        QFETCH(QString, text);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "sel");
        f.context.document(doc)->select(0, 3);
        WizardDialog *dialog = f.open("TabTofrm");
        QListWidget *align = list(dialog, "List1");
        QCOMPARE(entries(align), QStringList({"left", "", "center", "right", "char"}));
        QCOMPARE(Controls::value(align), QString()); // nothing selected
        // The box is cleared first because typing would add to "tab-1". For an empty name nothing
        // is typed and the box stays blank, which still gives TO="".
        if (!name.isNull()) {
            box(dialog, "Text1")->clear();
            QTest::keyClicks(box(dialog, "Text1"), name);
        }
        // isNull lets the empty string through, so the blank entry really is clicked. The expected
        // text is then the same as with no click: no align attribute.
        if (!alignment.isNull())
            pick(align, alignment);
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), text);
    }
};

TAVELO_TEST_MAIN(TestTabStopWizards)
#include "test_tabstopwizards.moc"
