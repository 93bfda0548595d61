// The pictures the image, figure and body wizards show: a thumbnail of the
// file their path box names and its real size, or a short text instead;
// and the image wizard's offer of that size for its size boxes, with the
// ratio kept as one of them is typed into.

#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"
#include "wizards/base/PicturePreview.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

using namespace DialogInput;

namespace {

struct PictureWizard {
    const char *form;
    const char *pathBox;
};

const PictureWizard kWizards[] = {
    {"ImageWiz", "Text1"},
    {"FigWiz", "Text1"},
    {"BodyAttribWizard", "Text11"},
};

QLabel *thumbnail(const QWidget *dialog)
{
    return control<QLabel>(dialog, "picThumbnail");
}

QString sizeText(const QWidget *dialog)
{
    return control<QLabel>(dialog, "lblPictureSize")->text();
}

// A saved page in site/ with a 640 x 400 picture beside it in site/img/.
struct PictureFixture {
    WizardFixture f;
    int doc = f.addSavedDocument("site/page.htm", "text");

    PictureFixture()
    {
        QDir().mkpath(f.path("site/img"));
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        if (!picture.save(f.path("site/img/logo.png"))
            || !picture.save(f.path("site/img/menu#2 100%.png"), "PNG"))
            QTest::qFail("could not save the pictures", __FILE__, __LINE__);
        QFile text(f.path("site/img/notes.png"));
        if (!text.open(QIODevice::WriteOnly) || text.write("not a picture") < 0)
            QTest::qFail("could not write the file", __FILE__, __LINE__);
        // A black 9000 x 8000 BMP of 24 bits needs 288 MB decoded, more
        // than the reader may hold. Its headers (the file's size, the
        // pixels' offset 54; the info header's size 40, the width and
        // height, one plane, 24 bits, no compression, 72 dpi), then a file
        // as long as its pixels need, which takes no room on disk.
        QFile huge(f.path("site/img/huge.bmp"));
        const QByteArray headers = QByteArray::fromHex(
            "424d" "36e6df0c" "00000000" "36000000"
            "28000000" "28230000" "401f0000" "0100" "1800" "00000000" "00000000"
            "130b0000" "130b0000" "00000000" "00000000");
        if (!huge.open(QIODevice::WriteOnly) || huge.write(headers) != headers.size()
            || !huge.resize(0x0cdfe636))
            QTest::qFail("could not write the file", __FILE__, __LINE__);
    }
};

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // The reader's own default limit, whatever the environment sets.
    void initTestCase() { QImageReader::setAllocationLimit(256); }
    void cleanup() { resetMarkupViewSetting(); }

    void whatThePathBoxNames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("pathBox");
        QTest::addColumn<QString>("typed"); // %1: the site folder
        QTest::addColumn<QString>("shown"); // the text instead of a thumbnail, or empty
        QTest::addColumn<QString>("size");
        for (const PictureWizard &w : kWizards) {
            const auto row = [&w](const char *name) {
                return &(QTest::addRow("%s: %s", w.form, name) << QString(w.form)
                                                               << QString(w.pathBox));
            };
            *row("a picture picked") << "%1/img/logo.png" << "" << "640 x 400";
            *row("a picture relative to the page") << "img/logo.png" << "" << "640 x 400";
            *row("a file address") << "file://%1/img/logo.png" << "" << "640 x 400";
            // Its address has "#" and "%" escaped, and leads to it.
            *row("a name that needs escapes") << "%1/img/menu#2 100%.png" << "" << "640 x 400";
            *row("an escaped address") << "img/menu%232 100%25.png" << "" << "640 x 400";
            *row("nothing") << "" << "No picture" << "";
            *row("no such file") << "img/none.png" << "File not found" << "";
            *row("a folder") << "img" << "File not found" << "";
            *row("not a picture") << "img/notes.png" << "Cannot read this picture" << "";
            *row("too large to decode") << "img/huge.bmp" << "Too large or damaged to show"
                                        << "9000 x 8000";
            *row("a web address") << "http://example.com/logo.png"
                                  << "Not a file on this computer" << "";
        }
    }

    // Typed into the path box, as the user types it or Find puts it
    // there: the thumbnail and the size, or the reason there is none;
    // never a dialog.
    void whatThePathBoxNames()
    {
        QFETCH(QString, form);
        QFETCH(QString, pathBox);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, size);
        PictureFixture p;
        WizardDialog *dialog = p.f.open(form);
        retype(box(dialog, pathBox), typed.contains("%1") ? typed.arg(p.f.path("site")) : typed);
        QCOMPARE(sizeText(dialog), size);
        QCOMPARE(thumbnail(dialog)->text(), shown);
        const QPixmap pixmap = thumbnail(dialog)->pixmap();
        if (shown.isEmpty()) {
            QCOMPARE(pixmap.size(), QSize(640, 400).scaled(thumbnail(dialog)->contentsRect().size(),
                                                           Qt::KeepAspectRatio));
        } else {
            QVERIFY(pixmap.isNull());
        }
        QVERIFY(p.f.context.scripted.messageRequests.isEmpty());
        QVERIFY(p.f.context.scripted.fileRequests.isEmpty());
    }

    // A relative picture belongs to the page active now: another page in
    // another folder has no such picture, and an untitled one has no
    // folder at all. The file is looked at again at every opening.
    void aRelativePictureFollowsTheActiveDocument()
    {
        PictureFixture p;
        WizardDialog *dialog = p.f.open("ImageWiz");
        retype(box(dialog, "Text1"), "img/logo.png");
        QCOMPARE(sizeText(dialog), QString("640 x 400"));
        p.f.addSavedDocument("elsewhere/other.htm", "");
        QCOMPARE(thumbnail(dialog)->text(), QString("File not found"));
        p.f.context.addDocument("Untitled:2");
        QCOMPARE(thumbnail(dialog)->text(), QString("File not found"));
        p.f.context.activate(p.doc);
        QCOMPARE(sizeText(dialog), QString("640 x 400"));

        // A picture saved while the dialog was hidden shows at its next
        // opening.
        retype(box(dialog, "Text1"), "img/later.png");
        QCOMPARE(thumbnail(dialog)->text(), QString("File not found"));
        press(dialog, "Command3"); // OK hides it
        QVERIFY(QFile::copy(p.f.path("site/img/logo.png"), p.f.path("site/img/later.png")));
        QCOMPARE(p.f.open("ImageWiz"), dialog);
        QCOMPARE(sizeText(dialog), QString("640 x 400"));
    }

    // The picture is the one OK writes: a relative address typed into the
    // relative box, or the SRC of a tag Edit Tag opens, shows; unticking
    // "Use Relative" shows the path box's picture again.
    void thePictureIsTheOneOkWrites()
    {
        PictureFixture p;
        WizardDialog *dialog = p.f.open("ImageWiz");
        retype(box(dialog, "Text1"), "img/none.png");
        QCOMPARE(thumbnail(dialog)->text(), QString("File not found"));
        retype(box(dialog, "Text2"), "img/logo.png");
        QCOMPARE(sizeText(dialog), QString("640 x 400"));
        toggle(dialog, "Check1");
        QCOMPARE(thumbnail(dialog)->text(), QString("File not found"));
        press(dialog, "Command4"); // Cancel

        TextBox *page = p.f.context.document(p.doc);
        loadText(*page, QStringLiteral("<IMG SRC=\"img/logo.png\">"));
        QCOMPARE(p.f.wizards.editTagAt(page, 3), WizardWindows::Editing);
        dialog = static_cast<WizardDialog *>(shownWindow("ImageWiz"));
        QVERIFY(dialog);
        QCOMPARE(box(dialog, "Text2")->text(), QString("img/logo.png"));
        QCOMPARE(sizeText(dialog), QString("640 x 400"));
    }

    // "Use Picture Size" fills the size boxes and keeps the ratio from
    // then on: a number of pixels typed into one box sets the other,
    // anything else typed stays as typed and empties the other; unticked,
    // the boxes are on their own again. The markup follows the boxes.
    void theImageWizardOffersThePictureSize()
    {
        PictureFixture p;
        WizardDialog *dialog = p.f.open("ImageWiz");
        QPushButton *use = button(dialog, "cmdUseSize");
        QCheckBox *keep = check(dialog, "chkKeepRatio");
        QVERIFY(!use->isEnabled() && !keep->isEnabled());
        QLineEdit *width = box(dialog, "Text5");
        QLineEdit *height = box(dialog, "Text6");

        retype(box(dialog, "Text1"), p.f.path("site/img/logo.png"));
        QVERIFY(use->isEnabled() && keep->isEnabled() && !keep->isChecked());
        // Tab takes them after the boxes they belong to.
        height->setFocus(Qt::TabFocusReason);
        QCOMPARE(tabWalk(3), QStringList({"Text6", "chkKeepRatio", "cmdUseSize", "Text7"}));
        QTest::keyClicks(width, "50");
        QCOMPARE(height->text(), QString()); // the ratio is not kept yet
        press(dialog, "cmdUseSize");
        QCOMPARE(width->text(), QString("640"));
        QCOMPARE(height->text(), QString("400"));
        QVERIFY(keep->isChecked());
        QCOMPARE(shownMarkup(dialog), QString("<IMG src=\"img/logo.png\" width=640 height=400 border=0>"));

        const struct {
            QLineEdit *typedInto;
            const char *typed;
            const char *width;
            const char *height;
        } steps[] = {
            {width, "320", "320", "200"},
            {height, "100", "160", "100"},
            {width, "333", "333", "208"}, // 208.1, rounded
            {width, "1", "1", "1"},       // never less than a pixel
            {width, "50%", "50%", ""},    // not pixels: the browser keeps the ratio
            {height, "64", "102", "64"},
            {height, " 64", "", " 64"},
            {width, "0", "0", ""},
            {width, "", "", ""},
        };
        for (const auto &step : steps) {
            retype(step.typedInto, step.typed);
            QCOMPARE(width->text(), QString(step.width));
            QCOMPARE(height->text(), QString(step.height));
        }

        retype(height, "100");
        QCOMPARE(width->text(), QString("160"));
        QTest::keyClick(keep, Qt::Key_Space);
        retype(width, "320");
        QCOMPARE(height->text(), QString("100"));

        // Another picture: its own size is offered; no picture, nothing.
        retype(box(dialog, "Text1"), "img/notes.png");
        QVERIFY(!use->isEnabled() && !keep->isEnabled());
        QCOMPARE(width->text(), QString("320"));
        // One too large to show has its size all the same.
        retype(box(dialog, "Text1"), "img/huge.bmp");
        press(dialog, "cmdUseSize");
        QCOMPARE(width->text(), QString("9000"));
        QCOMPARE(height->text(), QString("8000"));
    }

    void keptRatioSides_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("other"); // empty: the other box is emptied
        QTest::newRow("halved") << "320" << 640 << 400 << "200";
        QTest::newRow("rounded down") << "333" << 640 << 400 << "208";
        QTest::newRow("rounded up") << "7" << 4 << 3 << "5";
        QTest::newRow("at least one") << "1" << 1000 << 1 << "1";
        QTest::newRow("large") << "100000" << 3 << 2 << "66667";
        QTest::newRow("zero") << "0" << 640 << 400 << "";
        QTest::newRow("percentage") << "50%" << 640 << 400 << "";
        QTest::newRow("blank inside") << "3 2" << 640 << 400 << "";
        QTest::newRow("sign") << "+5" << 640 << 400 << "";
        QTest::newRow("nothing") << "" << 640 << 400 << "";
        QTest::newRow("beyond any number") << "99999999999999999999" << 640 << 400 << "";
        QTest::newRow("a side beyond any picture's") << "9000000000000000000" << 1 << 400 << "";
    }

    void keptRatioSides()
    {
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, other);
        QCOMPARE(keptRatioSide(typed, from, to), other);
    }
};

TAVELO_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
