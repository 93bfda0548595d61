#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QDialog *shownImport()
{
    QDialog *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("ImportTxtfrm") && window->isVisible())
            found = qobject_cast<QDialog *>(window);
    return found;
}

struct Import {
    FrameFixture &f;
    QDialog *dialog;

    explicit Import(FrameFixture &fixture) : f(fixture)
    {
        f.choose(QStringLiteral("importtxtmnu"));
        dialog = shownImport();
        if (!dialog)
            QTest::qFail("Import Text did not open", __FILE__, __LINE__);
    }

    QPlainTextEdit *box() const { return dialog->findChild<QPlainTextEdit *>("Text1"); }
    QString text() const
    {
        QString plain = box()->toPlainText();
        return plain.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    void press(const char *button) const
    {
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    // Open, with the file dialog answering path.
    void openFile(const QString &path) const
    {
        f.prompts.answerFile(path);
        press("Command1");
    }
};

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestImportText : public QObject {
    Q_OBJECT

private slots:
    void dialogAsDesigned()
    {
        FrameFixture f;
        Import import(f);
        QDialog *d = import.dialog;
        QCOMPARE(d->windowTitle(), QString("Import Text"));
        QVERIFY(!d->isModal());
        QVERIFY(!(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                       | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(d->minimumSize(), d->maximumSize());
        QStringList captions;
        for (const char *name : {"Command1", "Command2", "Command4", "Command5"})
            captions << d->findChild<QPushButton *>(QLatin1String(name))->text();
        QCOMPARE(captions, QStringList({"Open ", "Paste All", "Clear", "Close"}));
        QVERIFY(import.text().isEmpty());
        // At most one.
        f.choose(QStringLiteral("importtxtmnu"));
        QCOMPARE(shownImport(), d);
    }

    // Open sets the shared dialog's title for good, and leaves its file
    // name and filter as the last user left them.
    void openUsesTheSharedDialog()
    {
        FrameFixture f;
        const QString page = f.writeFile(QStringLiteral("page.htm"), "<p>\r\n");
        f.open(page);
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("notes.txt"), "Notes"));
        const FileDialogRequest &asked = f.prompts.fileRequests.constLast();
        QVERIFY(asked.kind == FileDialogRequest::Kind::Open);
        QCOMPARE(asked.title, QString("Open File For Insert"));
        QCOMPARE(asked.fileName, page);
        QCOMPARE(asked.nameFilters, QStringList{"Hypertext(*.htm*) (*.htm*)"});
        QCOMPARE(import.text(), QString("Notes\r\n"));

        // File > Open after an import shows the same title.
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFOpen"));
        QCOMPARE(f.prompts.fileRequests.constLast().title, QString("Open File For Insert"));
    }

    void sizeLimit()
    {
        FrameFixture f;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("exact.txt"), QByteArray(32000, 'x')));
        QCOMPARE(import.text(), QString(32000, QLatin1Char('x')) + "\r\n");
        QVERIFY(f.prompts.messageRequests.isEmpty());

        import.openFile(f.writeFile(QStringLiteral("over.txt"), QByteArray(32001, 'y')));
        QCOMPARE(f.prompts.messageTexts(), QStringList{"File too large import"});
        const MessageRequest &message = f.prompts.messageRequests.constLast();
        QVERIFY(message.buttons == MessageButtons::Ok && message.icon == MessageIcon::None);
        QCOMPARE(message.title, QString("Tavelo"));
        QCOMPARE(import.text(), QString(32000, QLatin1Char('x')) + "\r\n");
    }

    // Every line ends with CR LF in the box, whatever ended it in the file;
    // the file is decoded as File > Open decodes it.
    void lineBreaksAndEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF lines") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
        QTest::newRow("no final break") << QByteArray("a\r\nb") << "a\r\nb\r\n";
        QTest::newRow("CR lines") << QByteArray("a\rb\r\rc") << "a\r\nb\r\n\r\nc\r\n";
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9\r\n");
        QTest::newRow("latin-1") << QByteArray("caf\xE9") << QString::fromUtf8("caf\xC3\xA9\r\n");
        QTest::newRow("empty file") << QByteArray() << "";
        // The mark is skipped; a second U+FEFF is the text's own character.
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>\r\n")
                                              << QStringLiteral("\uFEFF<p>\r\n");
    }

    void lineBreaksAndEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        FrameFixture f;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("in.txt"), bytes));
        QCOMPARE(import.text(), text);
    }

    // A file that cannot be read says so, as File > Open does, and the
    // previous import stays in the box; a cancel says nothing.
    void unreadableFileAndCancel()
    {
        FrameFixture f;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("first.txt"), "first"));
        const QString missing = f.files.filePath(QStringLiteral("gone.txt"));
        import.openFile(missing);
        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{"Can't open file: " + missing + "\r\nNo such file or directory"});
        QCOMPARE(f.prompts.messageRequests.constLast().title, QString("Tavelo"));
        const QString folder = f.files.path();
        import.openFile(folder);
        QCOMPARE(f.prompts.lastMessage(), "Can't open file: " + folder + "\r\nIs a directory");
        QCOMPARE(import.text(), QString("first\r\n"));

        f.prompts.cancelFile();
        import.press("Command1");
        QCOMPARE(f.prompts.messageRequests.size(), 2);
        QCOMPARE(import.text(), QString("first\r\n"));
    }

    // Paste All goes in front of the selection of the active document, and
    // the dialog stays for the next paste; typing into the box counts.
    void pasteAll()
    {
        FrameFixture f;
        f.type(QStringLiteral("xyz"));
        f.editor()->select(0, 3);
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("abc.txt"), "abc"));
        import.press("Command2");
        QCOMPARE(f.editor()->text(), QString("abc\r\nxyz"));
        QVERIFY(shownImport());
        QTest::keyClicks(import.box(), "!"); // at the start of the box
        import.press("Command2");
        QCOMPARE(f.editor()->text(), QString("abc\r\nxyz!abc\r\n"));
        QVERIFY(f.active()->isModified());

        // Clear empties the box, and an empty box pastes nothing.
        import.press("Command4");
        QVERIFY(import.text().isEmpty());
        import.press("Command2");
        QCOMPARE(f.editor()->text(), QString("abc\r\nxyz!abc\r\n"));
    }

    // What goes into the document is the file's text, also after an edit
    // in the box: a no-break space stays one, and so do the characters the
    // box shows as line breaks but that are the file's own: line and
    // paragraph separators and the two noncharacters Qt marks frames with.
    // The edit types an x after the first two characters.
    void pasteAllKeepsTheFilesCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("no-break space")
            << QByteArray("10\xC2\xA0km\r\nline") << QStringLiteral("10x\u00A0km\r\nline\r\n");
        QTest::newRow("line separator")
            << QByteArray("a\xE2\x80\xA8" "b") << QStringLiteral("a\u2028xb\r\n");
        QTest::newRow("paragraph separators")
            << QByteArray("a\xE2\x80\xA9" "b\r\nc\xE2\x80\xA9")
            << QStringLiteral("a\u2029xb\r\nc\u2029\r\n");
        QTest::newRow("frame marks")
            << QByteArray("\xEF\xB7\x90 \xEF\xB7\x91") << QStringLiteral("\uFDD0 x\uFDD1\r\n");
    }

    void pasteAllKeepsTheFilesCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pasted);
        FrameFixture f;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("in.txt"), bytes));
        QTest::keyClick(import.box(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(import.box(), Qt::Key_Right);
        QTest::keyClick(import.box(), Qt::Key_Right);
        QTest::keyClicks(import.box(), QStringLiteral("x"));
        import.press("Command2");
        QCOMPARE(f.editor()->text(), pasted);
    }

    void pasteAllWithNoDocumentOpenDoesNothing()
    {
        FrameFixture f;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("abc.txt"), "abc"));
        f.frame->activeWindow()->closeWithoutQuestion();
        QVERIFY(!f.frame->ActiveEditor());
        import.press("Command2");
        QVERIFY(shownImport());
        QCOMPARE(import.text(), QString("abc\r\n"));
    }

    // Close discards the text and the frame stays enabled; Esc, with no
    // Cancel button to press, leaves the dialog and its text alone.
    void closeDiscardsTheText()
    {
        FrameFixture f;
        QPointer<QDialog> first = Import(f).dialog;
        Import import(f);
        import.openFile(f.writeFile(QStringLiteral("abc.txt"), "abc"));
        import.press("Command5");
        QVERIFY(!shownImport());
        QVERIFY(f.frame->isEnabled());
        processDeferredDeletes();
        QVERIFY(first.isNull());

        Import again(f);
        QVERIFY(again.text().isEmpty());
        QTest::keyClicks(again.box(), "kept");
        QTest::keyClick(again.box(), Qt::Key_Escape);
        QCOMPARE(shownImport(), again.dialog);
        QCOMPARE(again.text(), QString("kept"));
    }
};

TAVELO_TEST_MAIN(TestImportText)
#include "test_import_text.moc"
