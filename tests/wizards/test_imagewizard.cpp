/*
 * Works two dialogs, ImageWiz for a picture with its image maps and ClientAreaMapfrm for one AREA
 * line, and compares the document text after OK. Both keep a typed path and its form relative to
 * the active document side by side, and check boxes choose which is written. File questions and
 * messages are answered or recorded by the scripted side of the context, while the external
 * programs are ones set up by the test itself. A dialog closed by OK is hidden and comes back with
 * its values; one closed by Cancel is deleted and opens afresh.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

using namespace DialogInput;

namespace {

const char *const Image = "ImageWiz";
const char *const Area = "ClientAreaMapfrm";

// What the first worked example writes; the second one expects it again, untouched, behind the new
// markup.
const char *const LogoImage = "<IMG src=\"img/b.gif\" alt=\"Logo\" border=0 align=\"middle\">";

} // namespace

class TestImageWizard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test. The program settings are kept in files, and one left
    // behind by the test that sets up both programs would spoil the test that expects no graphic
    // editor.
    void cleanup()
    {
        for (ProgramSetting setting : {ProgramSetting::GraphicEditor, ProgramSetting::MapEditor})
            QFile::remove(ExternalPrograms::settingsFilePath(setting));
    }

    void imageOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Image);
        QCOMPARE(entries(control<QListWidget>(d, "List1")),
                 QStringList({"", "top", "middle", "bottom", "left", "right", "texttop",
                              "baseline", "absbottom", "absmiddle"}));
        QVERIFY(control<QListWidget>(d, "List1")->selectedItems().isEmpty());
        QVERIFY(control<QRadioButton>(d, "Option2")->isChecked());
        QVERIFY(!control<QRadioButton>(d, "Option1")->isChecked());
        QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
        QVERIFY(control<QCheckBox>(d, "Check6")->isChecked());
        for (const char *name : {"Check2", "Check3", "Check4", "Check5"})
            QVERIFY(!control<QCheckBox>(d, name)->isChecked());
        QCOMPARE(control<QCheckBox>(d, "Check1")->text(), QString("Use Relative Path"));
        QVERIFY(control<QPushButton>(d, "Command3")->isDefault());
    }

    void theWorkedExamplesThroughTheControls()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "Pic:");
        // Covers all of Pic:, and the result keeps it: the image is written after the selection
        // instead of replacing it.
        f.context.document(doc)->select(0, 4);
        WizardDialog *d = f.open(Image);
        retype(control<QLineEdit>(d, "Text1"), f.path("site/img/b.gif"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("img/b.gif"));
        QTest::keyClicks(control<QLineEdit>(d, "Text3"), "Logo");
        pick(control<QListWidget>(d, "List1"), "middle");
        QTest::keyClick(control<QLineEdit>(d, "Text3"), Qt::Key_Return);
        QCOMPARE(f.context.document(doc)->text(), QString("Pic:") + LogoImage);
        QVERIFY(!d->isVisible());

        // The second example: the same with a server-side map, reopened with
        // every field as it was left.
        QCOMPARE(f.wizards.open(Image), d);
        // The caret goes to the start with nothing selected, so the second markup lands before
        // Pic: and the earlier image.
        f.context.document(doc)->select(0, 0);
        // Check3 and Check5 together ask for the server-side map, which adds the link around the
        // image and ISMAP inside its tag.
        toggle(d, "Check3");
        toggle(d, "Check5");
        retype(control<QLineEdit>(d, "Text9"), f.path("site/maps/b.map"));
        QCOMPARE(control<QLineEdit>(d, "Text10")->text(), QString("maps/b.map"));
        press(d, "Command3");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<A href=\"maps/b.map\">\r\n"
                         "<IMG src=\"img/b.gif\" alt=\"Logo\" border=0 align=\"middle\" ISMAP>\r\n"
                         "</A>")
                     + "Pic:" + LogoImage);
    }

    void bothMapsCentredWithBorderAndSize()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Image);
        f.context.scripted.answerFile(f.path("pics/up.gif")); // a parent folder's file
        press(d, "Command1");
        QCOMPARE(control<QLineEdit>(d, "Text1")->text(), f.path("pics/up.gif"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("../pics/up.gif"));
        // Option2, the choice at opening, writes border=0. Option1 takes the width from Text4
        // instead, so border=2 here.
        toggle(d, "Option1");
        QTest::keyClicks(control<QLineEdit>(d, "Text4"), "2");
        QTest::keyClicks(control<QLineEdit>(d, "Text5"), "100");
        QTest::keyClicks(control<QLineEdit>(d, "Text6"), "50");
        toggle(d, "Check2");
        toggle(d, "Check3");
        toggle(d, "Check4");
        toggle(d, "Check5");
        // The name is typed with its # sign. USEMAP keeps the sign, the name of the MAP element
        // drops it.
        QTest::keyClicks(control<QLineEdit>(d, "Text11"), "#nav");
        QTest::keyClicks(control<QLineEdit>(d, "Text9"), "/cgi-bin/nav.map");
        toggle(d, "Check6"); // the map file as typed
        press(d, "Command3");
        // From the outside in: CENTER from Check2 holds the server-side link, that holds the
        // image, and the client-side MAP block follows after the end of CENTER. ALT and ALIGN are
        // missing because nothing was entered for them.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<CENTER><A href=\"/cgi-bin/nav.map\">\r\n"
                         "<IMG src=\"../pics/up.gif\" USEMAP=\"#nav\" width=100 height=50 border=2 "
                         "ISMAP>\r\n</A></CENTER>\r\n"
                         "<MAP name=\"nav\">\r\n"
                         "Insert Client Side Image Map Here.\r\n"
                         "MAP THIS! works well\r\n"
                         " Use this format to enter coordinates\r\n"
                         "&lt AREA COORDS=\"20,20,20,20\" HREF=\"http this\"></MAP>\r\n"));
    }

    void findFillsEitherPathAndCancelKeepsIt()
    {
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Image);
        f.context.scripted.answerFile(f.path("site/maps/m.map"));
        // Command6 belongs to the map file: it fills Text9 and Text10 and must leave the picture's
        // Text1 alone.
        press(d, "Command6");
        QCOMPARE(control<QLineEdit>(d, "Text10")->text(), QString("maps/m.map"));
        QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString());
        // A cancelled file question must not empty the fields that the first answer filled.
        f.context.scripted.cancelFile();
        press(d, "Command6");
        QCOMPARE(control<QLineEdit>(d, "Text9")->text(), f.path("site/maps/m.map"));
        QCOMPARE(control<QLineEdit>(d, "Text10")->text(), QString("maps/m.map"));
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }

    // The page changes while the dialog is open: its relative source and
    // map file follow the page that OK writes into.
    void relativePathsFollowTheActivePage()
    {
        WizardFixture f;
        f.addSavedDocument("site/index.htm", "");
        WizardDialog *d = f.open(Image);
        f.context.scripted.answerFile(f.path("site/images/logo.png"));
        press(d, "Command1");
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("images/logo.png"));
        retype(control<QLineEdit>(d, "Text9"), f.path("site/maps/nav.map"));
        QCOMPARE(control<QLineEdit>(d, "Text10")->text(), QString("maps/nav.map"));

        // Nothing in the dialog is touched between here and the two checks: making the new page
        // active is enough to change both relative paths. From site/pages the way to
        // site/images/logo.png goes one folder up, so images/logo.png becomes ../images/logo.png.
        const int contact = f.addSavedDocument("site/pages/contact.htm", "");
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("../images/logo.png"));
        QCOMPARE(control<QLineEdit>(d, "Text10")->text(), QString("../maps/nav.map"));
        toggle(d, "Check3");
        toggle(d, "Check5");
        press(d, "Command3");
        QCOMPARE(f.context.document(contact)->text(),
                 QString("<A href=\"../maps/nav.map\">\r\n<IMG src=\"../images/logo.png\" border=0 "
                         "ISMAP>\r\n</A>"));
    }

    void findWithAnUntitledDocument()
    {
        WizardFixture f;
        // With no folder to start from, Find ends in the message, and the typed name stays and is
        // repeated unchanged in Text2.
        f.context.addDocument("Untitled");
        WizardDialog *d = f.open(Image);
        retype(control<QLineEdit>(d, "Text1"), "typed.gif");
        press(d, "Command1");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("typed.gif"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("typed.gif"));
    }

    void previewEditAndCreateMapStartTheirProgramsAndStay()
    {
        WizardFixture f;
        const QString editorRecord = f.path("editor.txt");
        const QString mapRecord = f.path("map.txt");
        installStandIn(f.context, ProgramSetting::GraphicEditor, f.dir.path(), "paint box", editorRecord);
        installStandIn(f.context, ProgramSetting::MapEditor, f.dir.path(), "mapper", mapRecord);
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Image);
        // The path holds a space and an apostrophe, and it has to reach the program as a single
        // argument, neither split nor altered by quoting.
        const QString picture = f.path("site/my pics/b's.gif");
        retype(control<QLineEdit>(d, "Text1"), picture);

        const int steps = f.context.wizardSteps;
        press(d, "Command2");
        // The program runs as its own process, so its record can appear a while after the press;
        // ten seconds are allowed.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(editorRecord), 10000);
        // The record holds the number of arguments and then the arguments: 1 and the path for the
        // picture, and 0 alone for the map program, which gets none.
        QCOMPARE(recorded(editorRecord), QStringList({"1", picture})); // not the relative form
        // The program starts in the folder of the active document, not in that of the picture.
        QCOMPARE(f.context.scripted.starts.constFirst().workingFolder, f.path("site"));
        press(d, "Command7");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mapRecord), 10000);
        QCOMPARE(recorded(mapRecord), QStringList{"0"});
        QCOMPARE(f.context.wizardSteps, steps + 2);
        QVERIFY(d->isVisible());
        QCOMPARE(control<QLineEdit>(d, "Text1")->text(), picture);
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }

    void previewEditWithoutAGraphicEditor()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Image);
        // No graphic editor is set up here, so the press has to end in the message with the dialog
        // left open.
        press(d, "Command2");
        QCOMPARE(f.context.scripted.messageTexts(),
                 QStringList{" External Application Has Not\r\n"
                             " Been Defined Or Path Has Changed\r\n"
                             "To Correct: Select Application in File-Preferences"});
        QVERIFY(d->isVisible());
    }

    void imageCancelUnloadsAndTheNextOpeningStartsAfresh()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("a.htm", "keep");
        QPointer<WizardDialog> d = f.open(Image);
        retype(control<QLineEdit>(d, "Text1"), "b.gif");
        toggle(d, "Option1");
        pick(control<QListWidget>(d, "List1"), "top");
        toggle(d, "Check1");
        press(d, "Command4");
        processDeferredDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(f.context.document(doc)->text(), QString("keep"));

        WizardDialog *fresh = f.open(Image);
        QCOMPARE(control<QLineEdit>(fresh, "Text1")->text(), QString());
        QVERIFY(control<QRadioButton>(fresh, "Option2")->isChecked());
        QVERIFY(control<QCheckBox>(fresh, "Check1")->isChecked());
        QCOMPARE(control<QListWidget>(fresh, "List1")->count(), 10);
        QVERIFY(control<QListWidget>(fresh, "List1")->selectedItems().isEmpty());
        f.context.document(doc)->select(4, 0);
        fresh->ok();
        // An untouched dialog still writes a tag: src stays empty, border=0 comes from Option2,
        // and the other attributes are left out.
        QCOMPARE(f.context.document(doc)->text(), QString("keep<IMG src=\"\" border=0>"));
    }

    void areaMapOpensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Area);
        // The captions read in the order the coordinates are written.
        const QStringList captions{"Left", "Top", "Right", "Bottom"};
        // The index in the box name is the place of the value in the coordinates: 0 is left, 1
        // top, 2 right and 3 bottom.
        for (int i = 0; i < 4; ++i) {
            auto *box = control<QLineEdit>(d, QString("Text3(%1)").arg(i));
            QCOMPARE(box->text(), QString());
            const QList<QLabel *> labels = d->findChildren<QLabel *>();
            // A caption is found through its buddy, the box it labels, so the check ties each text
            // to its box and not to a label's name.
            const auto captionOf = std::find_if(labels.begin(), labels.end(),
                                                [box](QLabel *l) { return l->buddy() == box; });
            QVERIFY(captionOf != labels.end());
            QCOMPARE((*captionOf)->text(), captions.at(i));
            if (i > 0) // side by side, in box order
                QVERIFY(box->x() > control<QLineEdit>(d, QString("Text3(%1)").arg(i - 1))->x());
        }
        auto *target = control<QComboBox>(d, "Combo1");
        QCOMPARE(entries(target), QStringList({"", "_self", "_top", "_parent", "_blank"}));
        QCOMPARE(target->currentText(), QString());
        QVERIFY(control<QPushButton>(d, "Command2")->isDefault());
        QCOMPARE(control<QLabel>(d, "Label4")->text(),
                 QString("Place Between the <MAP name=>..</MAP>        MAPTHIS! will create the "
                         "coordinates."));
    }

    void areaMapWorkedExampleAndTheNextArea()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Area);
        const char *const coords[] = {"10", "20", "110", "80"};
        for (int i = 0; i < 4; ++i)
            QTest::keyClicks(control<QLineEdit>(d, QString("Text3(%1)").arg(i)), coords[i]);
        retype(control<QLineEdit>(d, "Text1"), f.path("site/next.htm"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("next.htm"));
        auto *target = control<QComboBox>(d, "Combo1");
        // From the empty entry, one Down gives _self and a second _top.
        QTest::keyClick(target, Qt::Key_Down);
        QTest::keyClick(target, Qt::Key_Down);
        QCOMPARE(target->currentText(), QString("_top"));

        // Enter presses OK, the default button.
        QTest::keyClick(control<QLineEdit>(d, "Text1"), Qt::Key_Return);
        const QString line = "<AREA coords=\"10, 20, 110, 80\" href=\"next.htm\" target=\"_top\">\r\n";
        // The AREA line ends in its own CR LF. A second one closes the markup after the selection,
        // which is empty here.
        QCOMPARE(f.context.document(doc)->text(), line + "\r\n");
        QVERIFY(!d->isVisible());

        // Hidden, it keeps the values for the next area; its target list
        // does not grow when the focus moves on.
        QCOMPARE(f.open(Area), d);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        QTest::keyClick(target, Qt::Key_Tab);
        QCOMPARE(target->count(), 5);
        toggle(d, "Check1"); // the URL as typed
        // Just the bottom value changes, so the new line must show the other three as they were
        // kept: 10, 20, 110, 90.
        retype(control<QLineEdit>(d, "Text3(3)"), "90");
        press(d, "Command2");
        QCOMPARE(f.context.document(doc)->text(),
                 line + "\r\n<AREA coords=\"10, 20, 110, 90\" href=\"" + f.path("site/next.htm")
                     + "\" target=\"_top\">\r\n\r\n");
    }

    void areaMapAroundASelectedLineAndCancel()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("a.htm", "one");
        f.context.document(doc)->select(0, 3);
        QPointer<WizardDialog> d = f.open(Area);
        press(d, "Command2");
        // Four empty values joined by a comma and a space leave three separators. The selected
        // line stays, between the AREA line and the closing CR LF.
        QCOMPARE(f.context.document(doc)->text(), QString("<AREA coords=\", , , \" href=\"\">\r\none\r\n"));

        // OK merely hid the dialog, so this shows the same one again and d still points to it for
        // the typing.
        f.open(Area);
        QTest::keyClicks(control<QLineEdit>(d, "Text3(0)"), "5");
        press(d, "Command3");
        processDeferredDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(control<QLineEdit>(f.open(Area), "Text3(0)")->text(), QString());
    }
};

TAVELO_TEST_MAIN(TestImageWizard)
#include "test_imagewizard.moc"
