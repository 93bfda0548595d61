/*
 * Exercises two wizards that insert picture markup: a dynamic image, an IMG with a dynsrc clip and
 * perhaps a still image, and a figure, a FIG with caption, credit, description and image map. Each
 * path box fills a relative box beside it, and a check box decides which of the two is written. OK
 * inserts the markup and hides the dialog with its fields kept, so a later opening in the same
 * test goes on from what was typed before. Cancel destroys it, and the next opening shows the
 * design values.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"

#include <QFile>
#include <QPointer>

using namespace DialogInput;

namespace {

const char *const Dynamic = "DynaImageFrm";
const char *const Figure = "FigWiz";

} // namespace

class TestPictureWizards : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test, failed ones too, so the graphic editor set up by one
    // test does not reach the next.
    void cleanup() { QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor)); }

    void dynamicImageOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Dynamic);
        QCOMPARE(box(d, "Text3")->text(), QString("-1"));
        auto *start = control<QComboBox>(d, "Combo1");
        // The last entry is a value of its own that joins the two before it with a comma; it goes
        // into the start attribute like the others.
        QCOMPARE(entries(start), QStringList({"", "fileopen", "mouseover", "fileopen,mouseover"}));
        QCOMPARE(start->currentText(), QString());
        QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
        QVERIFY(control<QCheckBox>(d, "Check3")->isChecked());
        QVERIFY(!control<QCheckBox>(d, "Check2")->isChecked());
        QVERIFY(control<QPushButton>(d, "Command3")->isDefault());
        // Resizable, with a close box.
        QVERIFY(d->minimumSize() != d->maximumSize());
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
    }

    void dynamicImageWorkedExampleThroughTheControls()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "Watch");
        f.context.document(doc)->select(0, 5);
        WizardDialog *d = f.open(Dynamic);
        retype(box(d, "Text1"), f.path("site/av/intro.avi"));
        QCOMPARE(box(d, "Text2")->text(), QString("av/intro.avi"));
        // The list starts on its empty entry, so one Down moves to "fileopen".
        QTest::keyClick(control<QComboBox>(d, "Combo1"), Qt::Key_Down);
        QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("fileopen"));
        // Check2 adds the bare word "controls", an attribute without a value.
        toggle(d, "Check2");
        press(d, "Command3");
        // The image is put after the selected text, on a line of its own.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("Watch\r\n<IMG dynsrc=\"av/intro.avi\" start=\"fileopen\" loop=\"-1\" "
                         "controls>\r\n"));
        QVERIFY(!d->isVisible());
    }

    void dynamicImageSourcesFollowTheirCheckBoxes()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Dynamic);
        // Untouched: only the loop.
        d->ok();
        // The loop box is the only one filled by design, so the element holds just that attribute.
        // The start list's empty entry writes none.
        QCOMPARE(f.context.document(doc)->text(), QString("\r\n<IMG loop=\"-1\">\r\n"));

        // The still image's relative box emptied by hand: no src, whatever
        // the path box holds; the clip picked in a parent folder.
        loadText(*f.context.document(doc), QString());
        // The dialog was only hidden by OK, so d still points to it and the fields carry over from
        // one part of this test to the next.
        f.open(Dynamic);
        retype(box(d, "Text5"), f.path("site/still.gif"));
        // Typing the path has just filled this box, so it has to be emptied afterwards; the other
        // way round the path would fill it again.
        box(d, "Text6")->selectAll();
        QTest::keyClick(box(d, "Text6"), Qt::Key_Delete);
        f.context.scripted.answerFile(f.path("clips/c.avi"));
        press(d, "Command1");
        QCOMPARE(box(d, "Text2")->text(), QString("../clips/c.avi"));
        // The loop stays empty for the rest of the test, which is why the last comparison has no
        // loop either.
        box(d, "Text3")->clear();
        QTest::keyClicks(box(d, "Text7"), "Clip");
        d->ok();
        // The still image's path box is still filled, yet no src appears: while Check3 is ticked
        // the relative box alone counts.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("\r\n<IMG alt=\"Clip\" dynsrc=\"../clips/c.avi\">\r\n"));

        // Unticked, the still image's path box as typed.
        loadText(*f.context.document(doc), QString());
        f.open(Dynamic);
        // Check3 belongs to the still image and Check1 to the clip. Unticked, each writes its path
        // box, so both full paths appear, and alt stands between src and dynsrc.
        toggle(d, "Check3");
        toggle(d, "Check1");
        d->ok();
        QCOMPARE(f.context.document(doc)->text(),
                 "\r\n<IMG src=\"" + f.path("site/still.gif") + "\" alt=\"Clip\" dynsrc=\""
                     + f.path("clips/c.avi") + "\">\r\n");
    }

    void dynamicImageFindWithAnUntitledDocument()
    {
        WizardFixture f;
        // Without a saved page there is no folder to start from, so the button gives a message,
        // and the relative box simply repeats what was typed.
        f.context.addDocument("Untitled");
        WizardDialog *d = f.open(Dynamic);
        retype(box(d, "Text5"), "b.gif");
        press(d, "Command2");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QCOMPARE(box(d, "Text5")->text(), QString("b.gif"));
        QCOMPARE(box(d, "Text6")->text(), QString("b.gif"));
    }

    void dynamicImageCloseBoxAndCancelUnload()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("a.htm", "keep");
        for (const bool closeBox : {true, false}) {
            QPointer<WizardDialog> d = f.open(Dynamic);
            retype(box(d, "Text3"), "3");
            // Moves the list off its empty entry, so that the check on the fresh dialog has a
            // change to miss.
            QTest::keyClick(control<QComboBox>(d, "Combo1"), Qt::Key_Down);
            if (closeBox)
                d->close();
            else
                press(d, "Command4");
            processDeferredDeletes();
            QVERIFY(d.isNull());
            WizardDialog *fresh = f.open(Dynamic);
            QCOMPARE(box(fresh, "Text3")->text(), QString("-1"));
            QCOMPARE(control<QComboBox>(fresh, "Combo1")->currentText(), QString());
            // Still four entries, so the list is filled once for each new dialog and not added to.
            QCOMPARE(control<QComboBox>(fresh, "Combo1")->count(), 4);
        }
        // Checked after both rounds: neither way of leaving has inserted anything.
        QCOMPARE(f.context.document(doc)->text(), QString("keep"));
    }

    void figureOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Figure);
        auto *align = control<QListWidget>(d, "List1");
        QCOMPARE(entries(align), QStringList({"", "left", "center", "right"}));
        QVERIFY(align->selectedItems().isEmpty());
        QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
        QVERIFY(control<QCheckBox>(d, "Check2")->isChecked());
        QVERIFY(!control<QCheckBox>(d, "Check3")->isChecked());
        QVERIFY(control<QPushButton>(d, "Command4")->isDefault());
        // Unlike the dynamic image dialog, this one has no close box.
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void figureWorkedExampleThroughTheControls()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "Next");
        f.context.document(doc)->select(0, 4);
        WizardDialog *d = f.open(Figure);
        QTest::keyClicks(box(d, "Text7"), "Our town");
        retype(box(d, "Text1"), f.path("site/pics/map.gif"));
        QCOMPARE(box(d, "Text2")->text(), QString("pics/map.gif"));
        QTest::keyClicks(box(d, "Text14"), "Photo by us");
        press(d, "Command4");
        // Text7 gives the caption and Text14 the credit, each on an indented line of its own. The
        // figure goes in ahead of the selected text, where the dynamic image goes after it.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<FIG src=\"pics/map.gif\">\r\n"
                         "     <CAPTION>Our town</CAPTION>\r\n"
                         "     <CREDIT>Photo by us</CREDIT>\r\n"
                         "</FIG>Next"));
        QVERIFY(!d->isVisible());
    }

    void figureEveryAttributeThroughTheControls()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Figure);
        // Text4 is the width and Text3 the height, though the markup names the height first and
        // puts no quotes round either number.
        QTest::keyClicks(box(d, "Text4"), "200");
        QTest::keyClicks(box(d, "Text3"), "100");
        auto *description = control<QPlainTextEdit>(d, "Text15");
        QTest::keyClicks(description, "one");
        // In this box of several lines Return starts a new line and does not press OK. The break
        // is written as "\r\n" inside a single paragraph.
        QTest::keyClick(description, Qt::Key_Return);
        QTest::keyClicks(description, "two");
        toggle(d, "Check3");
        auto *align = control<QListWidget>(d, "List1");
        pick(align, "right");
        QTest::keyClicks(box(d, "Text13"), "en");
        QTest::keyClicks(box(d, "Text12"), "wide");
        QTest::keyClicks(box(d, "Text5"), "f1");
        // Set before Command3 asks for the file. From site/ the map in maps/ is reached as
        // ../maps/town.map.
        f.context.scripted.answerFile(f.path("maps/town.map"));
        press(d, "Command3");
        QCOMPARE(box(d, "Text8")->text(), QString("../maps/town.map"));
        press(d, "Command4");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<FIG height=100 width=200 align=\"right\" units=\"en\" class=\"wide\" "
                         "id=\"f1\" NOFLOW IMAGEMAP=\"../maps/town.map\">\r\n"
                         "     <p>one\r\ntwo</p>\r\n"
                         "</FIG>"));

        // Hidden, it keeps everything; Cancel unloads and the next opening
        // starts afresh.
        QPointer<WizardDialog> kept = f.open(Figure);
        // OK only hid the dialog, so the opening gives back the same object and d may still be
        // used.
        QCOMPARE(kept.data(), d);
        QCOMPARE(box(d, "Text4")->text(), QString("200"));
        QCOMPARE(align->selectedItems().constFirst()->text(), QString("right"));
        QCOMPARE(align->count(), 4);
        press(d, "Command5");
        // The unloaded dialog goes away only once its deferred delete is processed, so this comes
        // before the check for null. After it, d and align must not be used.
        processDeferredDeletes();
        QVERIFY(kept.isNull());
        WizardDialog *fresh = f.open(Figure);
        QCOMPARE(box(fresh, "Text4")->text(), QString());
        QCOMPARE(control<QPlainTextEdit>(fresh, "Text15")->toPlainText(), QString());
        // With the caret at the very start, the new figure lands in front of the first one, and
        // the comparison can look at the beginning of the text alone.
        f.context.document(doc)->select(0, 0);
        fresh->ok();
        // A figure with no fields filled is still written, as an opening and a closing tag on two
        // lines.
        QVERIFY(f.context.document(doc)->text().startsWith("<FIG>\r\n</FIG><FIG height=100"));
    }

    void figurePreviewEditStartsTheGraphicEditor()
    {
        WizardFixture f;
        const QString record = f.path("editor.txt");
        installStandIn(f.context, ProgramSetting::GraphicEditor, f.dir.path(), "paint", record);
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Figure);
        // The picture is not created in this test: only the path handed to the editor matters.
        retype(box(d, "Text1"), f.path("site/pics/b.gif"));
        press(d, "Command2");
        // The editor runs as a separate process, so the test waits up to ten seconds for its
        // record instead of looking once.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QCOMPARE(recorded(record), QStringList({"1", f.path("site/pics/b.gif")}));
        // The editor starts in the page's folder, site/, not in the picture's folder, site/pics/.
        QCOMPARE(f.context.scripted.starts.constFirst().workingFolder, f.path("site"));
        // Starting the editor must not close or hide the wizard, so that the user can go on
        // filling it in.
        QVERIFY(d->isVisible());
    }

};

// The moc output is included after the class because the class is defined here and not in a
// header.
TAVELO_TEST_MAIN(TestPictureWizards)
#include "test_picturewizards.moc"
