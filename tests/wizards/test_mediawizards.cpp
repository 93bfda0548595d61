/*
 * Checks two wizards that write media elements: one for a background sound, as BGSOUND, EMBED or
 * both, and one for an applet with up to four PARAM rows. A path typed or picked goes into one box
 * and its form relative to the page appears in another, so most tests save their page in the
 * fixture's folder first. OK then inserts the markup, and the whole document text is compared,
 * line ends included. The two dialogs part ways after OK: the sound dialog hides and keeps its
 * fields, while the applet dialog is destroyed.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"

#include <QPointer>

using namespace DialogInput;

namespace {

const char *const Sound = "BackSoundfrm";
const char *const Applet = "Appletfrm";

} // namespace

class TestMediaWizards : public QObject {
    Q_OBJECT

private slots:
    void soundOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Sound);
        QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString());
        // The drop-down list starts with no entries; soundBrowseAndLoop() checks that typing a
        // source adds none.
        QCOMPARE(control<QComboBox>(d, "Combo1")->count(), 0);
        QCOMPARE(box(d, "Text1")->text(), QString("-1"));
        for (const char *name : {"Check1", "Check2", "Check3"})
            QVERIFY(control<QCheckBox>(d, name)->isChecked());
        QCOMPARE(control<QCheckBox>(d, "Check1")->text(), QString("Use RelPath"));
        QCOMPARE(control<QCheckBox>(d, "Check3")->text(), QString("NetScape EMBED "));
        QVERIFY(control<QPushButton>(d, "Command1")->isDefault());
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void soundWorkedExampleThroughTheControls()
    {
        WizardFixture f;
        // The page lies in site/, which makes it the base for relative paths: site/snd/tune.wav
        // becomes snd/tune.wav.
        const int doc = f.addSavedDocument("site/a.htm", "Hello");
        f.context.document(doc)->select(0, 5);
        WizardDialog *d = f.open(Sound);
        // An editable combo box takes its typing in its line edit, so the keys have to go there
        // for the relative box to follow.
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), f.path("site/snd/tune.wav"));
        QCOMPARE(box(d, "Text2")->text(), QString("snd/tune.wav"));
        // Return in a text box presses the dialog's default button, which is Command1 here, so
        // this stands for OK.
        QTest::keyClick(box(d, "Text1"), Qt::Key_Return);
        // The markup goes in ahead of the selected text and leaves it in place. Each element
        // brings its own line end before and after it, hence the empty line between the two. Only
        // BGSOUND carries the loop.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("\r\n<BGSOUND src=\"snd/tune.wav\" loop=\"-1\">\r\n"
                         "\r\n<EMBED src=\"snd/tune.wav\">\r\nHello"));
        QVERIFY(!d->isVisible());

        // Hidden, it keeps its fields: EMBED alone now, from a parent folder.
        QCOMPARE(f.open(Sound), d);
        QCOMPARE(box(d, "Text2")->text(), QString("snd/tune.wav"));
        // Check2 governs BGSOUND and Check3 governs EMBED, so unticking Check2 leaves EMBED alone.
        toggle(d, "Check2");
        // The answer has to be set before Command4 asks for a file. The file lies one folder above
        // site/, so its relative path begins with "../".
        f.context.scripted.answerFile(f.path("up.au"));
        press(d, "Command4");
        QCOMPARE(box(d, "Text2")->text(), QString("../up.au"));
        // Emptied so that the comparison below sees the second insertion only.
        loadText(*f.context.document(doc), QString());
        press(d, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<EMBED src=\"../up.au\">\r\n"));
    }

    void soundWithNeitherElementLeavesTheDocumentAlone()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("a.htm", "text");
        // A selection inside the text, "ex", shows that OK neither replaces it nor moves it when
        // there is nothing to insert.
        f.context.document(doc)->select(1, 2);
        WizardDialog *d = f.open(Sound);
        toggle(d, "Check2");
        toggle(d, "Check3");
        press(d, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("text"));
        QCOMPARE(f.context.document(doc)->SelStart(), 1);
        QCOMPARE(f.context.document(doc)->SelLength(), 2);
        QVERIFY(!d->isVisible());
    }

    void soundBrowseAndLoop()
    {
        WizardFixture f;
        // An untitled document has no folder to be relative to, so Command4 gives a message and
        // leaves the fields as they were.
        f.context.addDocument("Untitled");
        WizardDialog *d = f.open(Sound);
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), "x.wav");
        press(d, "Command4");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("x.wav"));
        QCOMPARE(box(d, "Text2")->text(), QString("x.wav"));
        QCOMPARE(control<QComboBox>(d, "Combo1")->count(), 0); // its list does not grow

        // The loop emptied, and the source as typed.
        toggle(d, "Check1");
        // With Check1 unticked the source is written just as typed, backslashes and drive letter
        // included.
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), "C:\\snd\\a.wav");
        // An empty loop box drops the loop attribute altogether; it does not fall back to -1.
        box(d, "Text1")->clear();
        press(d, "Command1");
        QCOMPARE(f.context.ActiveEditor()->text(),
                 QString("\r\n<BGSOUND src=\"C:\\snd\\a.wav\">\r\n\r\n<EMBED src=\"C:\\snd\\a.wav\">\r\n"));
    }

    void soundCloseBoxAndCancelUnload()
    {
        WizardFixture f;
        for (const bool closeBox : {true, false}) {
            QPointer<WizardDialog> d = f.open(Sound);
            retype(box(d, "Text1"), "2");
            toggle(d, "Check3");
            if (closeBox)
                d->close();
            else
                press(d, "Command2");
            // A deleteLater() takes effect only when deferred deletes are processed; without this
            // call the pointer could still be set.
            processDeferredDeletes();
            QVERIFY(d.isNull());
            WizardDialog *fresh = f.open(Sound);
            QCOMPARE(box(fresh, "Text1")->text(), QString("-1"));
            QVERIFY(control<QCheckBox>(fresh, "Check3")->isChecked());
        }
    }

    void appletOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Applet);
        QCOMPARE(box(d, "Text2")->text(), QString("300"));
        QCOMPARE(box(d, "Text3")->text(), QString("300"));
        QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
        for (int i = 0; i < 4; ++i) {
            // The four rows are numbered 0 to 3 in their object names, as in "Check1(0)",
            // "Text4(0)" and "Text5(0)".
            auto *row = control<QCheckBox>(d, QString("Check1(%1)").arg(i));
            QVERIFY(!row->isChecked());
            QCOMPARE(row->text(), QString("Param"));
            QCOMPARE(box(d, QString("Text4(%1)").arg(i))->text(), QString());
            QCOMPARE(box(d, QString("Text5(%1)").arg(i))->text(), QString());
        }
        QVERIFY(control<QPushButton>(d, "Command2")->isDefault());
    }

    void appletWorkedExampleAndOkUnloads()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "Ticker:");
        f.context.document(doc)->select(0, 7);
        // A guarded pointer, since OK destroys this dialog and a plain one would be left dangling.
        QPointer<WizardDialog> d = f.open(Applet);
        retype(box(d, "Text1"), f.path("site/Ticker.class"));
        QCOMPARE(box(d, "Text6")->text(), QString("Ticker.class"));
        toggle(d, "Check1(0)");
        QTest::keyClicks(box(d, "Text4(0)"), "speed");
        QTest::keyClicks(box(d, "Text5(0)"), "5");
        // Return reaches the default button here too, but in this dialog that is Command2.
        QTest::keyClick(box(d, "Text5(0)"), Qt::Key_Return);
        // The applet goes in after the selected text, not ahead of it as the sound does, and only
        // the ticked row gives a PARAM.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("Ticker:<APPLET code=\"Ticker.class\" width=\"300\" height=\"300\">\r\n"
                         "     <PARAM name=\"speed\" value=\"5\">\r\n"
                         "</APPLET>"));
        processDeferredDeletes();
        QVERIFY(d.isNull());
        QVERIFY(!loadedWizard(Applet));

        WizardDialog *fresh = f.open(Applet);
        QCOMPARE(box(fresh, "Text1")->text(), QString());
        QVERIFY(!control<QCheckBox>(fresh, "Check1(0)")->isChecked());
        QCOMPARE(box(fresh, "Text4(0)")->text(), QString());
    }

    void appletRowsSizeAndPathAsTyped()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Applet);
        // classes/ lies beside site/, so the relative path has to climb out of the page's folder
        // first.
        f.context.scripted.answerFile(f.path("classes/A.class"));
        press(d, "Command1");
        QCOMPARE(box(d, "Text6")->text(), QString("../classes/A.class"));
        toggle(d, "Check2"); // the class file as picked
        // Emptied size boxes drop width and height instead of writing empty values.
        box(d, "Text2")->clear();
        box(d, "Text3")->clear();
        // All four rows are filled but only 1 and 3 get ticked, so n0 and n2 must be missing
        // below: the check box decides, not the text.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClicks(box(d, QString("Text4(%1)").arg(i)), QString("n%1").arg(i));
            QTest::keyClicks(box(d, QString("Text5(%1)").arg(i)), QString("v%1").arg(i));
        }
        toggle(d, "Check1(1)");
        toggle(d, "Check1(3)");
        press(d, "Command2");
        QCOMPARE(f.context.document(doc)->text(),
                 "<APPLET code=\"" + f.path("classes/A.class")
                     + "\">\r\n"
                       "     <PARAM name=\"n1\" value=\"v1\">\r\n"
                       "     <PARAM name=\"n3\" value=\"v3\">\r\n"
                       "</APPLET>");
    }

};

TAVELO_TEST_MAIN(TestMediaWizards)
#include "test_mediawizards.moc"
