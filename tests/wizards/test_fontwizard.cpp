#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QLabel>

using namespace DialogInput;

namespace {

const char *const Font = "FontWizfrm";
const char *const kPage = "/home/ann/page.htm";

} // namespace

class TestFontWizard : public QObject {
    Q_OBJECT

private slots:
    void designValues()
    {
        WizardFixture f;
        f.context.addDocument(kPage, "Hi");
        WizardDialog *w = f.open(Font);
        QCOMPARE(w->objectName(), QString("FontWizfrm"));
        QCOMPARE(w->windowTitle(), QString("Font Wizard"));
        QCOMPARE(control<QLabel>(w, "Label2(0)")->text(), QString("Netscape / Microsoft"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("Select Color"));
        // The colour code: read-only, in the text colour of any other box
        // (not the grey of a disabled one).
        QLineEdit *text1 = box(w, "Text1");
        QVERIFY(text1->text().isEmpty());
        QVERIFY(text1->isEnabled() && text1->isReadOnly());
        QCOMPARE(text1->palette().color(text1->foregroundRole()),
                 box(w, "Text3")->palette().color(box(w, "Text3")->foregroundRole()));
        QTest::keyClicks(text1, "123456");
        QVERIFY(text1->text().isEmpty());
        QVERIFY(box(w, "Text2")->text().isEmpty());
        QCOMPARE(swatchColor(w, "Text2"), QColor(Qt::black));
        QVERIFY(box(w, "Text3")->text().isEmpty());
        QListWidget *modes = list(w, "List2");
        QListWidget *faces = list(w, "List1");
        QCOMPARE(entries(modes), QStringList({"ABS", "REL+", "REL-"}));
        QCOMPARE(entries(faces), QStringList({"Arial", "Courier New", "Times New Roman"}));
        QVERIFY(modes->selectedItems().isEmpty() && faces->selectedItems().isEmpty());
        QPushButton *ok = control<QPushButton>(w, "Command2");
        QCOMPARE(ok->text(), QString("OK"));
        // OK is the default button once the focus leaves Select Color,
        // which answers Enter while it has the focus.
        box(w, "Text3")->setFocus(Qt::TabFocusReason);
        QVERIFY(ok->isDefault());
        control<QWidget>(w, "Command1")->setFocus(Qt::TabFocusReason);
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QString("Cancel"));
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QString("Help"));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));

        // The first control has the focus (not the default button, where a
        // Space meant for Select Color would press OK), and Tab goes
        // through the controls as they are laid out.
        QCOMPARE(w->focusWidget(), control<QPushButton>(w, "Command1"));
        QCOMPARE(tabWalk(7), QStringList({"Command1", "Text3", "List2", "List1", "chkShowMarkup",
                                          "Command2", "Command3", "Command4"}));
    }

    // The worked example through the real controls: size 2, REL+, pure red
    // confirmed in the colour dialog, Arial, the selection Hi.
    void theWorkedExampleThroughItsControls()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "Hi");
        f.context.document(doc)->select(0, 2);
        WizardDialog *w = f.open(Font);
        QTest::keyClicks(box(w, "Text3"), "2");
        pick(list(w, "List2"), "REL+");
        f.context.scripted.answerColor(QColor(255, 0, 0));
        press(w, "Command1");
        QCOMPARE(box(w, "Text1")->text(), QString("FF0000"));
        QCOMPARE(swatchColor(w, "Text2"), QColor(255, 0, 0));
        pick(list(w, "List1"), "Arial");
        press(w, "Command2");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<FONT SIZE=\"+2\" COLOR=\"#FF0000\" FACE=\"Arial\">Hi</FONT>"));
        QVERIFY(!w->isVisible());
        QCOMPARE(f.context.document(doc)->SelLength(), 0);
    }

    // Qt's colours are red-green-blue; the text box shows HTML's order,
    // six digits, never red and blue swapped.
    void colourTextIsHtmlOrder_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("pure red") << QColor(255, 0, 0) << "FF0000";
        QTest::newRow("pure blue") << QColor(0, 0, 255) << "0000FF";
        QTest::newRow("leading zeros") << QColor(0, 0, 8) << "000008";
        QTest::newRow("mixed") << QColor(0x12, 0x34, 0x56) << "123456";
        QTest::newRow("black") << QColor(0, 0, 0) << "000000";
    }

    void colourTextIsHtmlOrder()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        WizardFixture f;
        f.context.addDocument(kPage, "Hi");
        WizardDialog *w = f.open(Font);
        f.context.scripted.answerColor(color);
        press(w, "Command1");
        QCOMPARE(box(w, "Text1")->text(), text);
        QCOMPARE(swatchColor(w, "Text2"), color);
    }

    void doubleClickOnTheSwatchChoosesTheColourToo()
    {
        WizardFixture f;
        f.context.addDocument(kPage, "Hi");
        WizardDialog *w = f.open(Font);
        f.context.scripted.answerColor(QColor(0, 128, 0));
        QTest::mouseDClick(box(w, "Text2"), Qt::LeftButton);
        QCOMPARE(f.context.scripted.colorRequests.size(), 1);
        QCOMPARE(box(w, "Text1")->text(), QString("008000"));
        QCOMPARE(swatchColor(w, "Text2"), QColor(0, 128, 0));
        f.context.scripted.answerColor(QColor(0, 128, 0));
        press(w, "Command1");
        QCOMPARE(box(w, "Text1")->text(), QString("008000"));
    }

    // A cancelled colour dialog changes nothing: before any colour was
    // chosen no colour is written, and a chosen one stays.
    void cancelledColourDialogChangesNothing()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "Hi");
        f.context.document(doc)->select(0, 2);
        WizardDialog *w = f.open(Font);
        f.context.scripted.answerColor(std::nullopt);
        press(w, "Command1");
        QVERIFY(box(w, "Text1")->text().isEmpty());
        QCOMPARE(swatchColor(w, "Text2"), QColor(Qt::black));

        f.context.scripted.answerColor(QColor(0, 0, 255));
        press(w, "Command1");
        f.context.scripted.answerColor(std::nullopt);
        QTest::mouseDClick(box(w, "Text2"), Qt::LeftButton);
        QCOMPARE(box(w, "Text1")->text(), QString("0000FF"));
        QCOMPARE(swatchColor(w, "Text2"), QColor(0, 0, 255));
        // Each dialog started from the colour chosen last.
        QCOMPARE(f.context.scripted.colorRequests,
                 QList<QColor>({QColor(Qt::black), QColor(Qt::black), QColor(0, 0, 255)}));

        // Nothing filled, nothing chosen: the bare tags.
        WizardFixture bare;
        const int bareDoc = bare.context.addDocument(kPage, "Hi");
        bare.context.document(bareDoc)->select(0, 2);
        WizardDialog *plain = bare.open(Font);
        bare.context.scripted.answerColor(std::nullopt);
        press(plain, "Command1");
        press(plain, "Command2");
        QCOMPARE(bare.context.document(bareDoc)->text(), QString("<FONT>Hi</FONT>"));
    }

    // Enter in any control but a command button acts as OK; on Select Color
    // it opens the colour dialog. The dialog opens in the size box, so
    // that Enter there is OK too.
    void enterAnywhereActsAsOk()
    {
        {
            WizardFixture f;
            const int doc = f.context.addDocument(kPage, "Hi");
            WizardDialog *w = f.open(Font);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString("Text3"));
            control<QWidget>(w, "Command1")->setFocus();
            f.context.scripted.answerColor(std::nullopt);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(f.context.scripted.colorRequests.size(), 1);
            QCOMPARE(f.context.document(doc)->text(), QString("Hi"));
            QVERIFY(w->isVisible());
        }
        for (const char *name : {"Text3", "List2", "List1"}) {
            WizardFixture f;
        const int doc = f.context.addDocument(kPage, "Hi");
            WizardDialog *w = f.open(Font);
            QTest::keyClicks(box(w, "Text3"), "4");
            QWidget *target = control<QWidget>(w, name);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QCOMPARE(f.context.document(doc)->text(), QString("<FONT SIZE=\"4\"></FONT>Hi"));
            QVERIFY(!w->isVisible());
        }
    }

    // OK hides the dialog: everything comes back, the swatch and the colour
    // the colour dialog starts from included, and the lists are not filled
    // twice.
    void okHidesAndKeepsEverything()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "Hi");
        WizardDialog *w = f.open(Font);
        QTest::keyClicks(box(w, "Text3"), "1");
        pick(list(w, "List2"), "REL-");
        pick(list(w, "List1"), "Courier New");
        f.context.scripted.answerColor(QColor(0x80, 0, 0));
        press(w, "Command1");
        press(w, "Command2");
        QVERIFY(!w->isVisible());

        QCOMPARE(f.open(Font), w);
        QCOMPARE(box(w, "Text3")->text(), QString("1"));
        QCOMPARE(list(w, "List2")->currentItem()->text(), QString("REL-"));
        QCOMPARE(list(w, "List1")->currentItem()->text(), QString("Courier New"));
        QCOMPARE(list(w, "List1")->count(), 3);
        QCOMPARE(box(w, "Text1")->text(), QString("800000"));
        QCOMPARE(swatchColor(w, "Text2"), QColor(0x80, 0, 0));
        f.context.scripted.answerColor(std::nullopt);
        press(w, "Command1");
        QCOMPARE(f.context.scripted.colorRequests.constLast(), QColor(0x80, 0, 0));

        press(w, "Command2");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<FONT SIZE=\"-1\" COLOR=\"#800000\" FACE=\"Courier New\"></FONT>"
                         "<FONT SIZE=\"-1\" COLOR=\"#800000\" FACE=\"Courier New\"></FONT>Hi"));
    }

    void cancelUnloadsAndTheNextOpeningStartsAfresh()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "Hi");
        QPointer<WizardDialog> w = f.open(Font);
        QTest::keyClicks(box(w, "Text3"), "1");
        pick(list(w, "List1"), "Arial");
        f.context.scripted.answerColor(QColor(255, 255, 0));
        press(w, "Command1");
        press(w, "Command3");
        QCOMPARE(f.context.document(doc)->text(), QString("Hi"));
        processDeferredDeletes();
        QVERIFY(w.isNull());

        WizardDialog *fresh = f.open(Font);
        QVERIFY(box(fresh, "Text3")->text().isEmpty());
        QVERIFY(box(fresh, "Text1")->text().isEmpty());
        QCOMPARE(swatchColor(fresh, "Text2"), QColor(Qt::black));
        QVERIFY(list(fresh, "List1")->selectedItems().isEmpty());
        f.context.scripted.answerColor(std::nullopt);
        press(fresh, "Command1");
        QCOMPARE(f.context.scripted.colorRequests.constLast(), QColor(Qt::black));
    }
};

TAVELO_TEST_MAIN(TestFontWizard)
#include "test_fontwizard.moc"
