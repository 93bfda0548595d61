#include "edit/TextBox.h"
#include "support/FakeDialogContext.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/FilePicker.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

// A path box, its relative box and the check box, as a wizard has them.
struct PairWidgets {
    QWidget window;
    QLineEdit *path = new QLineEdit(&window);
    QLineEdit *relative = new QLineEdit(&window);
    QCheckBox *check = new QCheckBox(QStringLiteral("Use Relative"), &window);
};

class TestPathPair : public QObject {
    Q_OBJECT

private slots:
    void browseRefusesWithoutASavedDocument_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("first window") << "Untitled";
        QTest::newRow("new window") << "Untitled:3";
        QTest::newRow("no document") << QString();
    }

    void browseRefusesWithoutASavedDocument()
    {
        QFETCH(QString, caption);
        FakeDialogContext context;
        if (!caption.isNull())
            context.addDocument(caption);
        PairWidgets w;
        PathPair pair(context, w.path, w.relative, w.check);
        pair.setPath("/home/ann/typed.gif");
        const QString relative = w.relative->text();

        QCOMPARE(pair.browse(), QString());
        QCOMPARE(context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QCOMPARE(context.scripted.messageRequests.constFirst().title, QString("Tavelo"));
        QVERIFY(context.scripted.fileRequests.isEmpty());
        // What was typed stays.
        QCOMPARE(w.path->text(), QString("/home/ann/typed.gif"));
        QCOMPARE(w.relative->text(), relative);
    }

    void browseUsesTheSharedDialog()
    {
        FakeDialogContext context;
        context.addDocument("/home/ann/site/a.htm");
        // As left by File > Open.
        context.CMDialog1.setTitle("Open");
        context.CMDialog1.setFilter("Hypertext(*.htm*)|*.htm*");
        context.CMDialog1.setFileName("/home/ann/site/old.htm");
        context.scripted.answerFile("/home/ann/site/img/b.gif");

        QCOMPARE(BrowseForFile(context, context.activeCaption()), QString("/home/ann/site/img/b.gif"));
        QCOMPARE(context.scripted.fileRequests.size(), 1);
        const FileDialogRequest request = context.scripted.fileRequests.constFirst();
        QCOMPARE(request.kind, FileDialogRequest::Kind::Open);
        QCOMPARE(request.title, QString("Browse"));
        const QStringList browseFilters = {"Hypertext(*.htm*) (*.htm*)",
                                           "Image (*.gif *.jpeg *.avi *.jpg *.bmp *.tif)",
                                           "Sound (*.au *.wav)", "Text (*.txt *.doc)", "All (*)"};
        QCOMPARE(request.nameFilters, browseFilters);
        QCOMPARE(request.filterIndex, 0);
        QCOMPARE(request.fileName, QString("/home/ann/site/old.htm"));
        QCOMPARE(context.CMDialog1.fileName(), QString("/home/ann/site/img/b.gif"));
        QVERIFY(context.scripted.messageRequests.isEmpty());
        // What was set stays for the next caller that sets nothing.
        context.scripted.cancelFile();
        QVERIFY(!context.CMDialog1.showOpen());
        QCOMPARE(context.scripted.fileRequests.size(), 2);
        const FileDialogRequest next = context.scripted.fileRequests.constLast();
        QCOMPARE(next.title, QString("Browse"));
        QCOMPARE(next.nameFilters, browseFilters);
        QCOMPARE(next.filterIndex, 0);
        QCOMPARE(next.fileName, QString("/home/ann/site/img/b.gif"));
    }

    void browseFillsThePairAndCancelKeepsIt()
    {
        FakeDialogContext context;
        context.addDocument("C:\\web\\site\\a.htm");
        PairWidgets w;
        PathPair pair(context, w.path, w.relative, w.check);

        context.scripted.answerFile("C:\\web\\site\\img\\b.gif");
        QCOMPARE(pair.browse(), QString("C:\\web\\site\\img\\b.gif"));
        QCOMPARE(w.path->text(), QString("C:\\web\\site\\img\\b.gif"));
        QCOMPARE(w.relative->text(), QString("img/b.gif"));

        // A cancel leaves the pick, and a relative form edited by hand.
        w.relative->setText("img/logo.gif");
        context.scripted.cancelFile();
        QCOMPARE(pair.browse(), QString());
        QCOMPARE(w.path->text(), QString("C:\\web\\site\\img\\b.gif"));
        QCOMPARE(w.relative->text(), QString("img/logo.gif"));
        QVERIFY(context.scripted.messageRequests.isEmpty());
    }

    // The relative form belongs to the document active when the dialog is
    // shown, and to the one active after a change while it is on show;
    // what the user or the dialog put in the relative box stays.
    void relativeBoxFollowsTheActiveDocument()
    {
        FakeDialogContext context;
        const int index = context.addDocument("/home/ann/site/index.htm");
        PairWidgets w;
        PathPair pair(context, w.path, w.relative, w.check);
        w.window.show();
        QTest::keyClicks(w.path, "/home/ann/site/images/bg.png");
        QCOMPARE(w.relative->text(), QString("images/bg.png"));

        // Hidden, then shown again over a page in another folder.
        w.window.hide();
        const int contact = context.addDocument("/home/ann/site/pages/contact.htm");
        w.window.show();
        QCOMPARE(w.relative->text(), QString("../images/bg.png"));
        QCOMPARE(pair.value(), QString("../images/bg.png"));

        // On show, another document becomes active, then none.
        context.addDocument("/home/ann/site/images/gallery.htm");
        QCOMPARE(w.relative->text(), QString("bg.png"));
        context.activate(-1);
        QCOMPARE(w.relative->text(), QString("/home/ann/site/images/bg.png"));
        context.activate(index);
        QCOMPARE(w.relative->text(), QString("images/bg.png"));

        // Edited by hand, the relative box stays as the user left it.
        w.relative->selectAll();
        QTest::keyClicks(w.relative, "art/bg.png");
        context.activate(contact);
        w.window.hide();
        w.window.show();
        QCOMPARE(w.relative->text(), QString("art/bg.png"));
        // A value the dialog shows stays as well.
        pair.showValue("shown.png");
        context.activate(index);
        QCOMPARE(w.relative->text(), QString("shown.png"));
        // The next change of the path box works it out again.
        QTest::keyClick(w.path, Qt::Key_Backspace);
        QCOMPARE(w.relative->text(), QString("images/bg.pn"));
    }

    void typingRefreshesOnEveryCharacter()
    {
        FakeDialogContext context;
        context.addDocument("/home/ann/site/a.htm");
        PairWidgets w;
        PathPair pair(context, w.path, w.relative, w.check);
        QStringList shown;
        for (const QChar c : QStringLiteral("/home/ann/img/b")) {
            QTest::keyClick(w.path, c.toLatin1());
            shown << w.relative->text();
        }
        QCOMPARE(shown, QStringList({"/", "/h", "/ho", "/hom", "/home", "../../", "../../a",
                                     "../../an", "../../ann", "../", "../i", "../im", "../img",
                                     "../img/", "../img/b"}));

        // Another document becomes active: the next character follows it.
        context.addDocument("/home/ann/img/index.htm");
        QTest::keyClick(w.path, '.');
        QCOMPARE(w.relative->text(), QString("b."));
        // No document at all: the path itself.
        context.activate(-1);
        QTest::keyClick(w.path, 'g');
        QCOMPARE(w.relative->text(), QString("/home/ann/img/b.g"));
    }

    void valueFollowsTheCheckBox()
    {
        FakeDialogContext context;
        context.addDocument("/home/ann/site/a.htm");
        PairWidgets w;
        w.check->setChecked(false);
        PathPair pair(context, w.path, w.relative, w.check);
        QVERIFY(w.check->isChecked()); // ticked at start

        w.path->setText("/home/ann/site/img/b.gif");
        QCOMPARE(pair.value(), QString("img/b.gif"));
        w.check->setChecked(false);
        QCOMPARE(pair.value(), QString("/home/ann/site/img/b.gif"));

        // The relative box can be edited; the next change of the path
        // overwrites it.
        w.check->setChecked(true);
        w.relative->setText("pics/b.gif");
        QCOMPARE(pair.value(), QString("pics/b.gif"));
        w.path->setText("/home/ann/site/c.gif");
        QCOMPARE(pair.value(), QString("c.gif"));

        // A web address reads the same both ways.
        w.path->setText("http://example.com/b.gif");
        QCOMPARE(pair.value(), QString("http://example.com/b.gif"));
        w.check->setChecked(false);
        QCOMPARE(pair.value(), QString("http://example.com/b.gif"));
    }

    // A fragment or a query typed after a file's path goes after the
    // file's address as typed; a '#' or '?' that is part of a file's
    // name, or of a path that names no file, is escaped. The folder
    // "%1" holds site/a.htm (the document), site/b.htm, site/a#b.htm and
    // pics/c?.gif.
    void aFragmentOrQueryAfterAFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("relative");
        QTest::newRow("a fragment") << "%1/site/b.htm#part" << "b.htm#part";
        QTest::newRow("a query and a fragment") << "%1/site/b.htm?q=1#top" << "b.htm?q=1#top";
        QTest::newRow("a folder up") << "%1/pics/c?.gif?v=2" << "../pics/c%3F.gif?v=2";
        QTest::newRow("a file named so") << "%1/site/a#b.htm" << "a%23b.htm";
        QTest::newRow("that file, a fragment") << "%1/site/a#b.htm#x" << "a%23b.htm#x";
        QTest::newRow("no such file") << "%1/site/new.htm#part" << "new.htm%23part";
        QTest::newRow("a web address") << "http://example.com/b.htm#part"
                                       << "http://example.com/b.htm#part";
    }

    void aFragmentOrQueryAfterAFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("site") && QDir(dir.path()).mkpath("pics"));
        for (const char *name : {"site/a.htm", "site/b.htm", "site/a#b.htm", "pics/c?.gif"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        FakeDialogContext context;
        context.addDocument(dir.filePath("site/a.htm"));
        PairWidgets w;
        PathPair pair(context, w.path, w.relative, w.check);
        pair.setPath(path.arg(dir.path()));
        QCOMPARE(w.relative->text(), relative);
    }

    // Browse to a page, then "#part" typed after its path: the address of
    // the page with that fragment, in every wizard's path pair.
    void aFragmentTypedAfterBrowse_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("written"); // the address's attribute
        QTest::newRow("hyperlink") << "HyperLinkTxtfrm" << "Command2" << "HREF=\"b.htm#part\"";
        QTest::newRow("area map") << "ClientAreaMapfrm" << "Command2" << "href=\"b.htm#part\"";
        QTest::newRow("frame source") << "FrameSourceWiz" << "OK" << "src=\"b.htm#part\"";
    }

    void aFragmentTypedAfterBrowse()
    {
        QFETCH(QString, form);
        QFETCH(QString, ok);
        QFETCH(QString, written);
        DialogInput::WizardFixture f;
        f.addSavedDocument("site/b.htm", QString());
        const int doc = f.addSavedDocument("site/a.htm", QString());
        QWidget *d = f.open(form);
        f.context.scripted.answerFile(f.path("site/b.htm"));
        DialogInput::press(d, "Command1");
        QLineEdit *relative = DialogInput::box(d, "Text2");
        QCOMPARE(relative->text(), QString("b.htm"));
        QLineEdit *path = form == "HyperLinkTxtfrm" ? DialogInput::combo(d, "Combo1")->lineEdit()
                                                    : DialogInput::box(d, "Text1");
        path->end(false);
        QTest::keyClicks(path, "#part");
        QCOMPARE(relative->text(), QString("b.htm#part"));
        DialogInput::press(d, ok);
        const QString text = f.context.document(doc)->text();
        QVERIFY2(text.contains(written), qPrintable(text));
    }

    void comboPathBox()
    {
        FakeDialogContext context;
        context.addDocument("/home/ann/site/a.htm");
        QWidget window;
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({"/home/ann/site/one.htm", "/home/ann/two.htm"});
        combo->setEditText(QString());
        auto *relative = new QLineEdit(&window);
        auto *check = new QCheckBox("Use RelPath", &window);
        PathPair pair(context, combo, relative, check);

        combo->setEditText("/home/ann/site/x/y.htm");
        QCOMPARE(pair.value(), QString("x/y.htm"));
        QTest::keyClick(combo->lineEdit(), 'l');
        QCOMPARE(relative->text(), QString("x/y.html"));
        // Choosing an entry shows that entry's relative form.
        combo->setCurrentIndex(1);
        QCOMPARE(pair.path(), QString("/home/ann/two.htm"));
        QCOMPARE(pair.value(), QString("../two.htm"));
    }
};

TAVELO_TEST_MAIN(TestPathPair)
#include "test_pathpair.moc"
