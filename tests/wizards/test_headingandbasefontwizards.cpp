#include "edit/TextBox.h"
#include "support/Selection.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/Wizards.h"

#include <QPointer>

#include <memory>

using namespace DialogInput;

namespace {

const QString kLevelMessage = QStringLiteral(" Value must be between 1 and 6");

QLineEdit *level(QWidget *dialog, int row)
{
    return box(dialog, QString("Text1(%1)").arg(row - 1));
}

QLineEdit *heading(QWidget *dialog, int row)
{
    return box(dialog, QString("BodyHeadNumtxt(%1)").arg(row - 1));
}

// Puts the focus in the box, as a click would.
void focus(QLineEdit *box)
{
    box->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box->hasFocus());
}

} // namespace

class TestHeadingAndBaseFontWizards : public QObject {
    Q_OBJECT

private slots:
    void headingsAfterTheSelection()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "Intro more");
        f.context.document(doc)->select(0, 5);
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        press(dialog, "Check1(0)");
        QTest::keyClicks(heading(dialog, 1), "One");
        press(dialog, "Check1(2)");
        QTest::keyClicks(heading(dialog, 3), "Three");
        QTest::keyClicks(heading(dialog, 4), "not ticked");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("Intro\r\n<H1>One</H1>\r\n<H3>Three</H3> more"));
        QCOMPARE(selectionOf(*f.context.document(doc)), (Selection{int(QString("Intro\r\n<H1>One</H1>\r\n<H3>Three</H3>").size()), 0}));

        // Hidden: ticks and texts stay. Row 1 now writes a level-4 heading,
        // and row 6 ends with a line break.
        loadText(*f.context.document(doc), QString());
        QCOMPARE(f.open("BHeadingsfrm"), dialog);
        retype(level(dialog, 1), "4");
        press(dialog, "Check1(2)");
        press(dialog, "Check1(5)");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<H4>One</H4>\r\n<H6></H6>\r\n"));
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }

    void levelCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("message");
        QTest::newRow("a level") << "5" << "5" << false;
        QTest::newRow("blanks removed") << " 3" << "3" << false;
        QTest::newRow("trailing letters") << "2a" << "2" << true;
        QTest::newRow("fraction") << "1.5" << "2" << true;
        QTest::newRow("0") << "0" << "2" << true;
        QTest::newRow("7") << "7" << "2" << true;
        QTest::newRow("emptied") << "" << "2" << true;
    }

    // Row 2's level box loses the focus to the next control.
    void levelCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, message);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        focus(level(dialog, 2));
        retype(level(dialog, 2), typed);
        QTest::keyClick(level(dialog, 2), Qt::Key_Tab);
        QVERIFY(heading(dialog, 2)->hasFocus());
        QCOMPARE(level(dialog, 2)->text(), shown);
        QCOMPARE(f.context.scripted.messageTexts(), message ? QStringList{kLevelMessage} : QStringList());
        if (message)
            QCOMPARE(f.context.scripted.messageRequests.constFirst().title, QString("Tavelo"));

        // What OK writes is the checked level.
        press(dialog, "Check1(1)");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), "\r\n<H" + shown + "></H" + shown + ">");
    }

    // OK checks the level of every ticked row before it writes, however
    // it is pressed: a refused level goes back to its row number, the
    // message comes once, and the dialog stays until OK finds the levels
    // standing.
    void okChecksTheTickedLevelsFirst_data()
    {
        QTest::addColumn<bool>("click"); // else Space, after a press let go elsewhere
        QTest::newRow("a click on OK") << true;
        QTest::newRow("Space on OK") << false;
    }

    void okChecksTheTickedLevelsFirst()
    {
        QFETCH(bool, click);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        press(dialog, "Check1(0)");
        focus(level(dialog, 1));
        retype(level(dialog, 1), "1 onclick=x");
        QPushButton *ok = button(dialog, "Command1");
        if (click) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            QTest::mousePress(ok, Qt::LeftButton);
            QTest::mouseRelease(ok, Qt::LeftButton, {}, ok->rect().bottomRight() + QPoint(9, 9));
            QVERIFY(ok->hasFocus());
            QTest::keyClick(ok, Qt::Key_Space);
        }
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
        QCOMPARE(level(dialog, 1)->text(), QString("1"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString());

        // The level stands now: OK writes.
        press(dialog, "Command1");
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<H1></H1>"));
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
    }

    // A row OK does not write is no reason to stay: its level box, left
    // for OK, is checked on leaving as for any other control.
    void anUntickedRowLeftForOkIsCheckedOnLeaving()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        press(dialog, "Check1(0)");
        focus(level(dialog, 2));
        retype(level(dialog, 2), "9");
        press(dialog, "Command1");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
        QCOMPARE(level(dialog, 2)->text(), QString("2"));
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<H1></H1>"));
    }

    // Enter presses OK: the heading typed where the dialog opens goes in;
    // in a level box, the level is checked first, and a refused one keeps
    // the dialog open on the row number it went back to.
    void enterPressesOkOnceTheLevelStands()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(heading(dialog, 1)->hasFocus());
        QTest::keyClicks(heading(dialog, 1), "Intro");
        press(dialog, "Check1(0)");
        focus(level(dialog, 1));
        retype(level(dialog, 1), "9");
        QTest::keyClick(level(dialog, 1), Qt::Key_Return);
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
        QCOMPARE(level(dialog, 1)->text(), QString("1"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString());

        retype(level(dialog, 1), " 2");
        QTest::keyClick(level(dialog, 1), Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<H2>Intro</H2>"));
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
    }

    void noCheckWhenTheFocusLeavesTheDialog()
    {
        WizardFixture f;
        f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        focus(level(dialog, 3));
        retype(level(dialog, 3), "9");
        QWidget elsewhere;
        QLineEdit other(&elsewhere);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
        QVERIFY(!level(dialog, 3)->hasFocus());
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
        QCOMPARE(level(dialog, 3)->text(), QString("9"));

        // Back in the dialog, the next move checks it.
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_VERIFY(level(dialog, 3)->hasFocus());
        QTest::keyClick(level(dialog, 3), Qt::Key_Tab);
        QCOMPARE(level(dialog, 3)->text(), QString("3"));
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{kLevelMessage});
    }

    // The program ends with the dialog open and an unchecked level in the
    // focused box: the dialog goes without a check (and without running
    // it on a half-destroyed dialog).
    void endingWithALevelBoxFocusedChecksNothing()
    {
        FakeDialogContext context;
        context.addDocument("/home/ann/a.htm");
        auto wizards = std::make_unique<WizardWindows>(context, allWizards());
        WizardDialog *dialog = wizards->open("BHeadingsfrm");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        focus(level(dialog, 2));
        retype(level(dialog, 2), "x");
        QPointer<QWidget> box = level(dialog, 2);
        wizards.reset(); // deletes the dialog as it stands
        QVERIFY(box.isNull());
        QVERIFY(context.scripted.messageRequests.isEmpty());
    }

    void noRowTickedAddsNothing()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "keep");
        f.context.document(doc)->select(1, 2);
        WizardDialog *dialog = f.open("BHeadingsfrm");
        QTest::keyClicks(heading(dialog, 1), "text");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("keep"));
        QCOMPARE(selectionOf(*f.context.document(doc)), (Selection{1, 2}));
    }

    void baseFont_data()
    {
        QTest::addColumn<QString>("size"); // null: left at its design value
        QTest::addColumn<QString>("text");
        QTest::newRow("as designed") << QString() << "<BASEFONT SIZE=4>Go on";
        QTest::newRow("out of range, as typed") << "9" << "<BASEFONT SIZE=9>Go on";
        QTest::newRow("emptied: nothing") << "" << "Go on";
    }

    void baseFont()
    {
        QFETCH(QString, size);
        QFETCH(QString, text);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "Go on");
        f.context.document(doc)->select(0, 2);
        WizardDialog *dialog = f.open("BaseFontWiz");
        QLineEdit *sizeBox = box(dialog, "Text1");
        QCOMPARE(sizeBox->text(), QString("4"));
        if (!size.isNull()) {
            sizeBox->clear();
            QTest::keyClicks(sizeBox, size);
        }
        QTest::keyClick(sizeBox, Qt::Key_Return); // OK is the default button
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), text);
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }
};

TAVELO_TEST_MAIN(TestHeadingAndBaseFontWizards)
#include "test_headingandbasefontwizards.moc"
