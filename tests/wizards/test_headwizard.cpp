/*
 * Works the dialog opened as headwizfrm through its controls and compares the document text that
 * OK leaves behind. Every test starts from a fresh WizardFixture, adds one document to its
 * context, opens the dialog, changes whatever boxes it needs and then presses OK, by Command1 or
 * by Return. The lines of the expected HEAD block keep a fixed order however the boxes were
 * filled, and a box left empty adds no line or attribute of its own. The date box opens with
 * today's date, so a test that expects another text must clear it before OK.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QApplication>
#include <QDate>
#include <QLocale>

using namespace DialogInput;

namespace {
// Formats the date by the system locale's short format, so the expected text follows the settings
// of the machine that runs the tests instead of being fixed.
QString today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}
} // namespace

class TestHeadWizard : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningOkAtOnce()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "abc");
        // Start 3, length 0: the caret stands after abc with nothing selected, so the block is
        // appended.
        f.context.document(doc)->select(3, 0);
        WizardDialog *dialog = f.open("headwizfrm");
        QCOMPARE(box(dialog, "Text6")->text(), today());
        press(dialog, "Command1");
        const QString block = "<HEAD>\r\n<META HTTP-EQUIV=\"Creation-Date\" CONTENT=\"" + today()
                              + "\">\r\n</HEAD>\r\n";
        QCOMPARE(f.context.document(doc)->text(), "abc" + block);
        QCOMPARE(f.context.document(doc)->SelStart(), int(("abc" + block).size())); // after the last CR LF
    }

    void everyFieldReplacesTheSelection()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "<p>old head</p>");
        // Eight characters from position 3 are exactly old head, so the P tags stay on both sides
        // of the block.
        f.context.document(doc)->select(3, 8);
        WizardDialog *dialog = f.open("headwizfrm");
        // The title first, as the form has it; it is still written last.
        type(dialog, "Text1", "Home");
        press(dialog, "Check1");
        type(dialog, "Text2", "a, b");
        type(dialog, "Text4", "About us");
        box(dialog, "Text6")->clear();
        type(dialog, "Text6", "1/2/96");
        type(dialog, "Text7", "http://x.org/");
        type(dialog, "Text8", "_top");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<p><HEAD>\r\n"
                         "<BASE HREF=\"http://x.org/\" TARGET=\"_top\" > \r\n"
                         "<ISINDEX>\r\n"
                         "<META NAME=\"keywords\" CONTENT=\"a, b\" > \r\n"
                         "<META NAME=\"description\" CONTENT=\"About us\"> \r\n"
                         "<META HTTP-EQUIV=\"Creation-Date\" CONTENT=\"1/2/96\">\r\n"
                         "<TITLE>Home</TITLE>\r\n"
                         "</HEAD>\r\n</p>"));
    }

    // Typed as a user goes: the title, Tab, the keywords. Tab leads from
    // the title to the keywords, so the space between two words lands in
    // the box, not on IsIndex.
    void tabFromTheTitleLeadsToTheKeywords()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("headwizfrm");
        // The keys go to whatever widget has the focus, not to a box looked up by name, so a wrong
        // tab order shows in the result.
        QWidget *typing = QApplication::focusWidget();
        QCOMPARE(typing, box(dialog, "Text1"));
        QTest::keyClicks(typing, "Our cats");
        QTest::keyClick(typing, Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "cats dogs");
        QCOMPARE(box(dialog, "Text2")->text(), QString("cats dogs"));
        QVERIFY(!check(dialog, "Check1")->isChecked());
        box(dialog, "Text6")->clear();
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<HEAD>\r\n<META NAME=\"keywords\" CONTENT=\"cats dogs\" > \r\n"
                         "<TITLE>Our cats</TITLE>\r\n</HEAD>\r\n"));
    }

    void enterPressesOkAndTheDateStaysFromTheFirstOpening()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("headwizfrm");
        box(dialog, "Text6")->clear();
        type(dialog, "Text7", "http://x.org/");
        QTest::keyClick(box(dialog, "Text7"), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        // With the date cleared, the address is all that is written. TARGET is left out because
        // Text8 is empty.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<HEAD>\r\n<BASE HREF=\"http://x.org/\" > \r\n</HEAD>\r\n"));
        // Hidden, not unloaded: the cleared date stays cleared.
        QCOMPARE(f.open("headwizfrm"), dialog);
        QCOMPARE(box(dialog, "Text6")->text(), QString());
        QCOMPARE(box(dialog, "Text7")->text(), QString("http://x.org/"));
    }
};

TAVELO_TEST_MAIN(TestHeadWizard)
#include "test_headwizard.moc"
