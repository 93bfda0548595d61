#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "services/WizardDialog.h"
#include "support/DialogInput.h"
#include "support/FakeWorkspace.h"
#include "support/FrameFixture.h"
#include "support/Selection.h"
#include "support/TestMain.h"
#include "wizards/Wizards.h"

#include <QFile>
#include <QPushButton>

using namespace DialogInput;

namespace {

const char *const Table = "TableWiz";

struct Wizards {
    FakeWorkspace ws;
    WizardHost host{ws};

    Wizards() { registerWizards(host); }
    WizardDialog *open() { return host.open(QLatin1String(Table)); }
};

QLineEdit *box(const QWidget *dialog, const QString &name)
{
    return control<QLineEdit>(dialog, name);
}

QCheckBox *check(const QWidget *dialog, const QString &name)
{
    return control<QCheckBox>(dialog, name);
}

// The worked example of the table wizard, typed and ticked into the
// dialog: head and first row, first two columns, a row span.
void fillTheWorkedExample(const QWidget *dialog)
{
    toggle(check(dialog, "Check2(0)"));
    toggle(check(dialog, "Check2(1)"));
    toggle(check(dialog, "Check1(0)"));
    toggle(check(dialog, "Check1(1)"));
    QTest::keyClicks(box(dialog, "Text1(0)"), "A");
    QTest::keyClicks(box(dialog, "Text2(0)"), "B");
    QTest::keyClicks(box(dialog, "Text1(1)"), "1");
    QTest::keyClicks(box(dialog, "Text2(1)"), "2");
    QTest::keyClicks(box(dialog, "Text8(1)"), "2");
}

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
        Wizards w;
        const int doc = w.ws.addDocument("/home/ann/a.htm", "<BODY>\r\n");
        TextBox *text = w.ws.document(doc);
        text->select(8, 0);
        WizardDialog *dialog = w.open();
        fillTheWorkedExample(dialog);
        press(control<QPushButton>(dialog, "OK"));

        QCOMPARE(text->text(), "<BODY>\r\n" + workedExample);
        QCOMPARE(selectionOf(*text), (Selection{int(text->text().size()), 0}));
        QVERIFY(!dialog->isVisible());
    }

    void theSelectedTextFollowsTheTable()
    {
        Wizards w;
        const int doc = w.ws.addDocument("/home/ann/a.htm", "one two");
        w.ws.document(doc)->select(4, 3);
        WizardDialog *dialog = w.open();
        retype(box(dialog, "Text14"), "");
        retype(box(dialog, "Text15"), "");
        retype(box(dialog, "Text16"), "");
        QTest::keyClicks(box(dialog, "Text17"), "50");
        toggle(check(dialog, "Check3"));
        QTest::keyClicks(box(dialog, "Text5"), "Cap");
        toggle(check(dialog, "Check2(3)"));
        toggle(check(dialog, "Check1(3)"));
        // A cell with a span and no text is still a cell.
        QTest::keyClicks(box(dialog, "Text13(3)"), "2");
        QTest::keyClick(box(dialog, "Text13(3)"), Qt::Key_Return); // OK is the default button

        QCOMPARE(w.ws.document(doc)->text(),
                 QString("one <TABLE width=50>\r\n<CAPTION>Cap</CAPTION><TR> <td colspan=\"2\"></td>"
                         "</TR>\r\n\r\n</TABLE>two"));
    }

    void theControlsAndTheirDesignValues()
    {
        Wizards w;
        WizardDialog *dialog = w.open();
        QCOMPARE(dialog->windowTitle(), QString("Table Wizard"));
        QCOMPARE(check(dialog, "Check2(0)")->text(), QString("Head"));
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                QCOMPARE(check(dialog, QString("Check2(%1)").arg(i))->text(), QString("Row"));
            QCOMPARE(check(dialog, QString("Check1(%1)").arg(i))->text(), QString("Column"));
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
        QCOMPARE(dialog->findChildren<QLineEdit *>().size(), 4 * 12 + 5);
    }

    void tabGoesAlongEachRowThenItsSpans()
    {
        Wizards w;
        WizardDialog *dialog = w.open();
        QStringList order;
        QWidget *widget = check(dialog, "Check1(0)");
        for (int i = 0; i < 20; ++i) {
            order << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
        }
        QCOMPARE(order, QStringList({"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)",
                                     "Check2(0)", "Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)",
                                     "Text6(0)", "Text7(0)", "Text8(0)", "Text9(0)", "Text10(0)",
                                     "Text11(0)", "Text12(0)", "Text13(0)", "Check2(1)",
                                     "Text1(1)", "Text2(1)"}));
    }

    void okHidesAndKeepsCancelStartsAfresh()
    {
        Wizards w;
        w.ws.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open();
        retype(box(dialog, "Text14"), "3");
        QTest::keyClicks(box(dialog, "Text4(2)"), "cell");
        toggle(check(dialog, "Check2(0)"));
        press(control<QPushButton>(dialog, "OK"));

        QCOMPARE(w.open(), dialog);
        QCOMPARE(box(dialog, "Text14")->text(), QString("3"));
        QCOMPARE(box(dialog, "Text4(2)")->text(), QString("cell"));
        QVERIFY(check(dialog, "Check2(0)")->isChecked());

        press(control<QPushButton>(dialog, "Cancel"));
        QVERIFY(!w.host.loaded(Table));
        WizardDialog *fresh = w.open();
        QVERIFY(fresh != dialog);
        QCOMPARE(box(fresh, "Text14")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text15")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text16")->text(), QString("1"));
        QCOMPARE(box(fresh, "Text4(2)")->text(), QString());
        QVERIFY(!check(fresh, "Check2(0)")->isChecked());
    }

    void okWithNoDocumentInsertsNothing()
    {
        Wizards w;
        const int doc = w.ws.addDocument("/home/ann/a.htm", "kept");
        WizardDialog *dialog = w.open();
        w.ws.activate(-1);
        fillTheWorkedExample(dialog);
        press(control<QPushButton>(dialog, "OK"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(w.ws.document(doc)->text(), QString("kept"));
        QCOMPARE(w.host.loaded(Table), dialog);
    }

    void helpShowsTheTablePage()
    {
        Wizards w;
        ExternalPrograms::setHelpSiteBase(QString());
        QFile file(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("/usr/bin/browser\r\n");
        file.close();
        w.ws.externalPrograms.LoadProgramPath(ProgramSetting::Browser);
        WizardDialog *dialog = w.open();
        press(control<QPushButton>(dialog, "Help"));
        QCOMPARE(w.ws.scripted.starts.size(), 1);
        QCOMPARE(w.ws.scripted.starts.constFirst().arguments,
                 QStringList{w.ws.externalPrograms.helpSiteBase() + "Tavelo/Table.html"});
        QVERIFY(dialog->isVisible());
    }

    void fromTheBodyMenuIntoTheActiveDocument()
    {
        FrameFixture f;
        f.choose("tablewizmnu");
        WizardDialog *dialog = f.frame->wizards().loaded(Table);
        QVERIFY(dialog && dialog->isVisible());
        fillTheWorkedExample(dialog);
        press(control<QPushButton>(dialog, "OK"));
        QCOMPARE(f.editor()->text(), workedExample);
        QVERIFY(f.active()->isModified());
    }
};

TAVELO_TEST_MAIN(TestTableWizard)
#include "test_tablewizard.moc"
