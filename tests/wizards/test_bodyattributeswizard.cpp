/*
 * Exercises the BodyAttribWizard dialog, which inserts a BODY element built from five colours, a
 * background image and margins. Each colour has a swatch and a hex box: a colour dialog sets both,
 * while an apply button carries the typed hex over to the swatch. The image has a whole path in
 * Text11 and an address relative to the current document in Text12. Answers for the colour and
 * file dialogs are queued on f.context.scripted before the button that asks for them is pressed.
 * Command13 is OK; it hides the dialog, and a later open() returns the same one with its contents
 * kept.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"

using namespace DialogInput;

namespace {

// The attributes a dialog with untouched colours writes, in the order it writes them. The leading
// space lets the string follow "<BODY" or another attribute directly.
const QString kDesignColors = QStringLiteral(
    " bgcolor=\"#C0C0C0\" text=\"#000000\" alink=\"#FF0000\" vlink=\"#FFFF00\" link=\"#008000\"");

} // namespace

class TestBodyAttributesWizard : public QObject {
    Q_OBJECT

private slots:
    void firstOpeningOkAtOnce()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "Hello");
        // The whole text is selected to show that the element goes in front of the selection,
        // neither wrapping nor replacing it.
        f.context.document(doc)->select(0, 5);
        WizardDialog *dialog = f.open("BodyAttribWizard");
        // Load fills each hex box from its swatch.
        const struct {
            // A swatch and its hex box are five numbers apart, Text1 with Text6 up to Text5 with
            // Text10. The hex text is six capital digits without "#", so 0xC0 three times gives
            // "C0C0C0"; the "#" appears only in the tag.
            const char *swatch;
            const char *hex;
            QColor color;
            const char *text;
        } rows[] = {{"Text1", "Text6", QColor(0xC0, 0xC0, 0xC0), "C0C0C0"},
                    {"Text2", "Text7", Qt::black, "000000"},
                    {"Text3", "Text8", Qt::red, "FF0000"},
                    {"Text4", "Text9", Qt::yellow, "FFFF00"},
                    {"Text5", "Text10", QColor(0, 0x80, 0), "008000"}};
        for (const auto &row : rows) {
            QCOMPARE(swatchColor(dialog, row.swatch), row.color);
            QCOMPARE(box(dialog, row.hex)->text(), QString(row.text));
        }
        // Ticked from the start, this box makes OK write the relative image address; unticked, OK
        // writes the whole path.
        QVERIFY(check(dialog, "Check2")->isChecked());
        press(dialog, "Command13");
        QCOMPARE(f.context.document(doc)->text(), "<BODY" + kDesignColors + ">\r\n</BODY>Hello");
    }

    void aFoundImageRelativeOrWhole()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/site/a.htm");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        f.context.scripted.answerFile("/home/ann/site/img/back.gif");
        press(dialog, "Command11");
        QCOMPARE(box(dialog, "Text11")->text(), QString("/home/ann/site/img/back.gif"));
        // The document lies in /home/ann/site, so that folder is dropped from the front of the
        // path.
        QCOMPARE(box(dialog, "Text12")->text(), QString("img/back.gif"));
        press(dialog, "Check1");
        QTest::keyClicks(box(dialog, "Text13"), "10");
        QTest::keyClicks(box(dialog, "Text14"), "20");
        press(dialog, "Command13");
        QCOMPARE(f.context.document(doc)->text(),
                 "<BODY background=\"img/back.gif\" bgproperties=\"fixed\" leftmargin=\"10\" "
                 "topmargin=\"20\"" + kDesignColors + ">\r\n</BODY>");

        // Hidden by OK: everything is still there; unticked, the whole path.
        loadText(*f.context.document(doc), QString());
        QCOMPARE(f.open("BodyAttribWizard"), dialog);
        press(dialog, "Check2");
        // The second press unticks the box. The expected text then loses bgproperties and both
        // margins as well, although nothing here empties Text13 or Text14.
        press(dialog, "Check1");
        press(dialog, "Command13");
        QCOMPARE(f.context.document(doc)->text(),
                 "<BODY background=\"/home/ann/site/img/back.gif\"" + kDesignColors + ">\r\n</BODY>");
    }

    // Reopened on a page in another folder, the image's address leads
    // there from that page.
    void theRelativeImageFollowsThePage()
    {
        WizardFixture f;
        const int index = f.context.addDocument("/home/ann/site/index.htm");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        f.context.scripted.answerFile("/home/ann/site/images/bg.png");
        press(dialog, "Command11");
        press(dialog, "Command13");
        QVERIFY(f.context.document(index)->text().startsWith("<BODY background=\"images/bg.png\""));

        // The new document becomes the one the wizard works on. No second file answer is queued,
        // so the image has to come from the path kept in the dialog.
        const int contact = f.context.addDocument("/home/ann/site/pages/contact.htm");
        QCOMPARE(f.open("BodyAttribWizard"), dialog);
        // Worked out afresh on opening: from site/pages one step up to site, then down into
        // images.
        QCOMPARE(box(dialog, "Text12")->text(), QString("../images/bg.png"));
        press(dialog, "Command13");
        QCOMPARE(f.context.document(contact)->text(),
                 "<BODY background=\"../images/bg.png\"" + kDesignColors + ">\r\n</BODY>");
    }

    void findOnAnUntitledDocumentKeepsThePath()
    {
        WizardFixture f;
        // This name has no folder, so there is nothing to make an address relative to, and Text12
        // repeats the path typed in Text11.
        f.context.addDocument("Untitled:2");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        QTest::keyClicks(box(dialog, "Text11"), "/home/ann/x.gif");
        press(dialog, "Command11");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        // The message comes instead of the file dialog, not before it, so no answer is queued.
        QVERIFY(f.context.scripted.fileRequests.isEmpty());
        QCOMPARE(box(dialog, "Text11")->text(), QString("/home/ann/x.gif"));
        QCOMPARE(box(dialog, "Text12")->text(), QString("/home/ann/x.gif"));
    }

    void setButtonsTakeTheColourDialogsChoice()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        // Each component gives two hex digits, so 0x12, 0x34, 0x56 reads "123456". One answer is
        // queued for each of the two buttons.
        f.context.scripted.answerColor(QColor(0x12, 0x34, 0x56));
        press(dialog, "Command2"); // Set Text
        QCOMPARE(box(dialog, "Text7")->text(), QString("123456"));
        QCOMPARE(swatchColor(dialog, "Text2"), QColor(0x12, 0x34, 0x56));
        f.context.scripted.answerColor(QColor(Qt::blue));
        press(dialog, "Command5"); // Set Hyperlink
        QCOMPARE(box(dialog, "Text10")->text(), QString("0000FF"));
        QCOMPARE(swatchColor(dialog, "Text5"), QColor(Qt::blue));
        press(dialog, "Command13");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<BODY bgcolor=\"#C0C0C0\" text=\"#123456\" alink=\"#FF0000\" "
                         "vlink=\"#FFFF00\" link=\"#0000FF\">\r\n</BODY>"));
    }

    void aCancelledColourDialogLeavesTheRowAsItWas()
    {
        WizardFixture f;
        f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        // The box now differs from its red swatch. Had the cancelled dialog refilled it from the
        // swatch, it would read "FF0000".
        retype(box(dialog, "Text8"), "ABCDEF"); // typed, not applied
        f.context.scripted.answerColor(std::nullopt);
        press(dialog, "Command3"); // Set Active
        QCOMPARE(box(dialog, "Text8")->text(), QString("ABCDEF"));
        QCOMPARE(swatchColor(dialog, "Text3"), QColor(Qt::red));
        // Shows that the button really asked for a colour; without this the test would also pass
        // if the press did nothing.
        QVERIFY(f.context.scripted.allScriptedAnswersUsed());
    }

    void applyShowsTheHexTextOnTheSwatch()
    {
        WizardFixture f;
        f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        // The digits run red, green, blue, so this is blue; read the other way round it would be
        // red.
        retype(box(dialog, "Text6"), "0000FF");
        press(dialog, "Command6(0)");
        QCOMPARE(swatchColor(dialog, "Text1"), QColor(Qt::blue));
        QCOMPARE(box(dialog, "Text6")->text(), QString("0000FF")); // the text stays

        // Lower-case digits are accepted too.
        retype(box(dialog, "Text9"), "00ff00");
        press(dialog, "Command9");
        QCOMPARE(swatchColor(dialog, "Text4"), QColor(Qt::green));

        // Seven characters, or anything but hexadecimal digits: nothing.
        retype(box(dialog, "Text7"), "0000FF0");
        press(dialog, "Command7");
        QCOMPARE(swatchColor(dialog, "Text2"), QColor(Qt::black));
        // QColor itself knows "blue" as a colour name, so the swatch staying red shows that names
        // are not let through.
        retype(box(dialog, "Text8"), "blue");
        press(dialog, "Command8");
        QCOMPARE(swatchColor(dialog, "Text3"), QColor(Qt::red));
        QCOMPARE(box(dialog, "Text8")->text(), QString("blue"));

        // Emptied: black, and the attribute is left out at OK.
        box(dialog, "Text10")->clear();
        press(dialog, "Command10");
        QCOMPARE(swatchColor(dialog, "Text5"), QColor(Qt::black));
    }

    void previewEditsTheImageAsTypedOrFound()
    {
        WizardFixture f;
        setProgram(f.context, ProgramSetting::GraphicEditor, "/usr/bin/paint");
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *dialog = f.open("BodyAttribWizard");
        // Typing alone updates Text12, with no need for the find button.
        QTest::keyClicks(box(dialog, "Text11"), f.path("site/img/b.gif"));
        QCOMPARE(box(dialog, "Text12")->text(), QString("img/b.gif"));
        press(dialog, "Command12");
        QCOMPARE(f.context.scripted.starts.size(), 1);
        QCOMPARE(f.context.scripted.starts.constFirst().program, QString("/usr/bin/paint"));
        // The editor gets the whole path from Text11 as its single argument, not the relative
        // address in Text12.
        QCOMPARE(f.context.scripted.starts.constFirst().arguments, QStringList{f.path("site/img/b.gif")});
        // The working folder is the document's, not the image's site/img.
        QCOMPARE(f.context.scripted.starts.constFirst().workingFolder, f.path("site"));
        QVERIFY(dialog->isVisible());
    }
};

TAVELO_TEST_MAIN(TestBodyAttributesWizard)
#include "test_bodyattributeswizard.moc"
