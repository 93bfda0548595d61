#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QDir>
#include <QFile>

// Edit Tag on a tag with an address: both boxes of the wizard's path pair
// name the tag's file, whichever box OK or Preview takes.

using namespace DialogInput;

namespace {

// The text of a path box: a text box, or a combo box's edit part.
QString pathBoxText(const QWidget *dialog, const QString &name)
{
    if (name.startsWith(QLatin1String("Combo")))
        return combo(dialog, name)->currentText();
    return box(dialog, name)->text();
}

// The text with "|" at the caret: the caret's place, the text without it.
int caretIn(QString &marked)
{
    const int caret = int(marked.indexOf(QLatin1Char('|')));
    marked.remove(caret, 1);
    return caret;
}

} // namespace

class TestEditTagAddresses : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::GraphicEditor)); }

    // Every path pair: the relative box holds the address as written with
    // "Use Relative" ticked, so OK unchanged writes the tag as it was; the
    // path box holds the file it leads to from the tag's document, so OK
    // with "Use Relative" unticked writes that file's full path. An address
    // that is not relative, or one in an untitled document, is the same
    // in both. The saved document is site/a.htm in the folder "%1".
    void bothBoxesNameTheTagsFile_data()
    {
        QTest::addColumn<QString>("page"); // "|" marks the caret
        QTest::addColumn<bool>("saved");   // else "Untitled"
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("pathBox");
        QTest::addColumn<QString>("relativeBox");
        QTest::addColumn<QString>("useRelative");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("address"); // the relative box's text
        QTest::addColumn<QString>("path");    // the path box's text
        QTest::addColumn<QString>("after");   // OK with "Use Relative" unticked

        // The wizard, its path pair and OK.
        struct Pair {
            const char *form, *pathBox, *relativeBox, *useRelative, *ok;
        };
        const Pair link{"HyperLinkTxtfrm", "Combo1", "Text2", "Check1", "Command2"};
        const Pair image{"ImageWiz", "Text1", "Text2", "Check1", "Command3"};
        const Pair area{"ClientAreaMapfrm", "Text1", "Text2", "Check1", "Command2"};
        const Pair clip{"DynaImageFrm", "Text1", "Text2", "Check1", "Command3"};
        const Pair still{"DynaImageFrm", "Text5", "Text6", "Check3", "Command3"};
        const Pair figure{"FigWiz", "Text1", "Text2", "Check1", "Command4"};
        const Pair figureMap{"FigWiz", "Text6", "Text8", "Check2", "Command4"};
        const Pair sound{"BackSoundfrm", "Combo1", "Text2", "Check1", "Command1"};
        const Pair applet{"Appletfrm", "Text1", "Text6", "Check2", "Command2"};
        const Pair frame{"FrameSourceWiz", "Text1", "Text2", "Check1", "OK"};
        const Pair body{"BodyAttribWizard", "Text11", "Text12", "Check2", "Command13"};
        const auto row = [](const char *name, const char *page, bool saved, const Pair &pair,
                            const char *address, const char *path, const char *after) {
            QTest::newRow(name) << page << saved << pair.form << pair.pathBox << pair.relativeBox
                                << pair.useRelative << pair.ok << address << path << after;
        };

        row("hyperlink", "<A |HREF=\"page2.htm\">x</A>", true, link, "page2.htm",
            "%1/site/page2.htm", "<A HREF=\"%1/site/page2.htm\">x</A>");
        row("image, dots and escapes", "<IMG |src=\"./pics/../pics/my%20b.gif\">", true, image,
            "./pics/../pics/my%20b.gif", "%1/site/pics/my b.gif",
            "<IMG src=\"%1/site/pics/my b.gif\">");
        row("area map, a folder up", "<AREA |coords=\"1, 2, 3, 4\" href=\"../b.htm\">", true,
            area, "../b.htm", "%1/b.htm", "<AREA coords=\"1, 2, 3, 4\" href=\"%1/b.htm\">");
        row("dynamic image, its still", "<IMG |src=\"s.gif\" dynsrc=\"clips/c.avi\">", true,
            still, "s.gif", "%1/site/s.gif", "<IMG src=\"%1/site/s.gif\" dynsrc=\"clips/c.avi\">");
        row("dynamic image, its clip", "<IMG |src=\"s.gif\" dynsrc=\"clips/c.avi\">", true, clip,
            "clips/c.avi", "%1/site/clips/c.avi",
            "<IMG src=\"s.gif\" dynsrc=\"%1/site/clips/c.avi\">");
        row("figure, its source", "<FIG |src=\"f.gif\" IMAGEMAP=\"maps/f.map\">", true, figure,
            "f.gif", "%1/site/f.gif", "<FIG src=\"%1/site/f.gif\" IMAGEMAP=\"maps/f.map\">");
        row("figure, its map", "<FIG |src=\"f.gif\" IMAGEMAP=\"maps/f.map\">", true, figureMap,
            "maps/f.map", "%1/site/maps/f.map",
            "<FIG src=\"f.gif\" IMAGEMAP=\"%1/site/maps/f.map\">");
        row("background sound", "<BGSOUND |src=\"sounds/s.wav\">", true, sound, "sounds/s.wav",
            "%1/site/sounds/s.wav", "<BGSOUND src=\"%1/site/sounds/s.wav\">");
        row("applet", "<APPLET |code=\"classes/A.class\">", true, applet, "classes/A.class",
            "%1/site/classes/A.class", "<APPLET code=\"%1/site/classes/A.class\">");
        row("frame", "<FRAME |src=\"b.htm\">", true, frame, "b.htm", "%1/site/b.htm",
            "<FRAME src=\"%1/site/b.htm\">");
        row("body", "<BODY |background=\"pics/bg.gif\">", true, body, "pics/bg.gif",
            "%1/site/pics/bg.gif", "<BODY background=\"%1/site/pics/bg.gif\">");

        row("a fragment of a page", "<A |HREF=\"b.htm#part\">x</A>", true, link, "b.htm#part",
            "%1/site/b.htm#part", "<A HREF=\"%1/site/b.htm#part\">x</A>");
        row("a query, a folder down", "<FRAME |src=\"sub/b%23c.htm?q=1#x\">", true, frame,
            "sub/b%23c.htm?q=1#x", "%1/site/sub/b#c.htm?q=1#x",
            "<FRAME src=\"%1/site/sub/b#c.htm?q=1#x\">");
        row("a fragment of the page itself", "<A |HREF=\"#top\">x</A>", true, link, "#top",
            "#top", "<A HREF=\"#top\">x</A>");

        row("a web address", "<A |HREF=\"http://example.com/a.htm\">x</A>", true, link,
            "http://example.com/a.htm", "http://example.com/a.htm",
            "<A HREF=\"http://example.com/a.htm\">x</A>");
        row("a full path", "<FRAME |src=\"/srv/www/b.htm\">", true, frame, "/srv/www/b.htm",
            "/srv/www/b.htm", "<FRAME src=\"/srv/www/b.htm\">");
        row("in an untitled document", "<A |HREF=\"page2.htm\">x</A>", false, link, "page2.htm",
            "page2.htm", "<A HREF=\"page2.htm\">x</A>");
        row("body in an untitled document", "<BODY |background=\"pics/bg.gif\">", false, body,
            "pics/bg.gif", "pics/bg.gif", "<BODY background=\"pics/bg.gif\">");
    }

    void bothBoxesNameTheTagsFile()
    {
        QFETCH(QString, page);
        QFETCH(bool, saved);
        QFETCH(QString, form);
        QFETCH(QString, pathBox);
        QFETCH(QString, relativeBox);
        QFETCH(QString, useRelative);
        QFETCH(QString, ok);
        QFETCH(QString, address);
        QFETCH(QString, path);
        QFETCH(QString, after);

        WizardFixture f;
        const int caret = caretIn(page);
        const int doc = saved ? f.addSavedDocument("site/a.htm", page)
                              : f.context.addDocument("Untitled", page);
        const QString folder = QDir::toNativeSeparators(f.dir.path());
        QCOMPARE(f.wizards.editTagAt(f.context.document(doc), caret), WizardWindows::Editing);
        WizardDialog *d = loadedWizard(form);
        QVERIFY(d && d->isVisible());

        QCOMPARE(box(d, relativeBox)->text(), address);
        QVERIFY(check(d, useRelative)->isChecked());
        QCOMPARE(pathBoxText(d, pathBox), path.arg(folder));
        QCOMPARE(shownMarkup(d), page.section(QLatin1Char('>'), 0, 0) + QLatin1Char('>'));

        toggle(d, useRelative);
        press(d, ok);
        QCOMPARE(f.context.document(doc)->text(), after.arg(folder));
    }

    // An address with a fragment read back: the path box names the page
    // and the fragment, and worked out again from there the relative box
    // gives the address as it was.
    void aFragmentReadBackIsWorkedOutAgain()
    {
        WizardFixture f;
        f.addSavedDocument("site/b.htm", QString());
        const int doc = f.addSavedDocument("site/a.htm", "<A HREF=\"b.htm#part\">x</A>");
        QCOMPARE(f.wizards.editTagAt(f.context.document(doc), 3), WizardWindows::Editing);
        WizardDialog *d = loadedWizard("HyperLinkTxtfrm");
        QVERIFY(d);
        QLineEdit *path = combo(d, "Combo1")->lineEdit();
        path->end(false);
        QTest::keyClick(path, Qt::Key_Backspace);
        QCOMPARE(box(d, "Text2")->text(), QString("b.htm#par"));
        QTest::keyClick(path, Qt::Key_T);
        QCOMPARE(box(d, "Text2")->text(), QString("b.htm#part"));
        press(d, "Command2");
        QCOMPARE(f.context.document(doc)->text(), QString("<A HREF=\"b.htm#part\">x</A>"));
    }

    // Preview/Edit on a tag's picture starts the graphic editor on the
    // file, as it does on a picture picked: with its full path.
    void previewEditsTheTagsPicture_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("preview");

        QTest::newRow("image") << "<IMG |SRC=\"pics/b.gif\">" << "ImageWiz" << "Command2";
        QTest::newRow("figure") << "<FIG |SRC=\"pics/b.gif\">" << "FigWiz" << "Command2";
        QTest::newRow("body") << "<BODY |BACKGROUND=\"pics/b.gif\">" << "BodyAttribWizard"
                              << "Command12";
    }

    void previewEditsTheTagsPicture()
    {
        QFETCH(QString, page);
        QFETCH(QString, form);
        QFETCH(QString, preview);

        WizardFixture f;
        const QString record = f.path("editor.txt");
        installStandIn(f.context, ProgramSetting::GraphicEditor, f.dir.path(), "paint", record);
        const int caret = caretIn(page);
        const int doc = f.addSavedDocument("site/a.htm", page);
        QCOMPARE(f.wizards.editTagAt(f.context.document(doc), caret), WizardWindows::Editing);
        WizardDialog *d = loadedWizard(form);
        QVERIFY(d);
        press(d, preview);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
        QCOMPARE(recorded(record),
                 QStringList({"1", QDir::toNativeSeparators(f.path("site/pics/b.gif"))}));
    }

    // A background picked with Find after Edit Tag is written relative to
    // the page, as the body wizard writes a picked one.
    void aBackgroundFoundAfterwardsIsRelative()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "<BODY BACKGROUND=\"old.gif\">");
        QCOMPARE(f.wizards.editTagAt(f.context.document(doc), 3), WizardWindows::Editing);
        WizardDialog *d = loadedWizard("BodyAttribWizard");
        QVERIFY(d);
        f.context.scripted.answerFile(f.path("site/pics/new.gif"));
        press(d, "Command11"); // Find
        press(d, "Command13"); // OK
        QCOMPARE(f.context.document(doc)->text(), QString("<BODY background=\"pics/new.gif\">"));
    }
};

TAVELO_TEST_MAIN(TestEditTagAddresses)
#include "test_edittagaddresses.moc"
