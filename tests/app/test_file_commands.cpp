/*
 * Drives opening and saving of documents through scripted answers, and checks what ends up on
 * disk. A case builds its own fixture, queues the answer for a dialog or message, then runs the
 * command that asks for it; an answer has to be queued before that command. Afterwards the case
 * compares the recorded requests, the bytes of the file, and the document's caption and modified
 * state. Failed and refused commands get the same checks, since they must leave file and document
 * as they were.
 */
#include "app/FileCommands.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/DocumentFixture.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {

// The complete expected text, compared literally, so a change to the program's wording has to be
// made here too. Its line break is a bare LF, unlike the CR LF in the "Can't open file" and "Can't
// save file" messages.
QString replaceQuestion(const QString &path)
{
    return QStringLiteral("The file [") + path
           + QStringLiteral("] has been changed by another program since Tavelo read or saved it.\n"
                            "Do you want to replace it with the text in this window?");
}

} // namespace

// The file commands on documents of their own, without a frame; the last
// case clicks the frame's save picture.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no case
    // starts with settings written by the one before.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    // Each row holds something that decoding and encoding again could lose: a byte-order mark, a
    // byte that is not valid UTF-8, the kind of line break or a missing last one.
    void unchangedFilesSaveByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8 crlf") << QByteArray("<p>caf\xC3\xA9</p>\r\n<p>\xE2\x82\xAC</p>\r\n");
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<html>\n</html>\n");
        // One mark can stand for the encoding, but the second belongs to the text. Dropping all
        // leading marks on reading and writing one back would lose three bytes.
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>\r\n");
        // The text is empty but the file is not: the three bytes must be written back, not a file
        // of length zero.
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF");
        // E9 followed by a space is not valid UTF-8, so this cannot pass as UTF-8 text. The bytes
        // 81, 8D, 8F, 90 and 9D have no character in Windows-1252 and must survive all the same.
        QTest::newRow("latin-1") << QByteArray("<p>caf\xE9 \xA9 \x80\x81\x8D\x8F\x90\x9D\xFF</p>\r\n");
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n");
        // Saving must not add a line break here, although a new document typed without one gets CR
        // LF at its end.
        QTest::newRow("no final line break") << QByteArray("<b>bold</b>");
        // The length is given because the constructor would otherwise stop at the NUL and keep
        // just the "a".
        QTest::newRow("nul bytes") << QByteArray("a\0b\r\n", 5);
        QTest::newRow("empty") << QByteArray();
    }

    void unchangedFilesSaveByteForByte()
    {
        QFETCH(QByteArray, bytes);
        DocumentFixture d;
        const QString path = d.writeFile(QStringLiteral("page.htm"), bytes);
        d.prompts.answerFile(path);
        d.files.PromptOpenFile();
        Document *document = d.newest();
        QVERIFY(document);
        QCOMPARE(document->caption(), path);
        QVERIFY(!document->isModified());
        // Loading the text must not count as an edit, or undo could empty a freshly opened
        // document.
        QVERIFY(!document->textBox()->canUndo());
        QVERIFY(d.files.Save(*document));
        QCOMPARE(DocumentFixture::readFile(path), bytes);
        QVERIFY(d.prompts.fileRequests.size() == 1); // Save of a titled document asks nothing
    }

    // The limit is inclusive: 65000 bytes open, 65001 are refused, and the refusal adds neither a
    // document nor a recent file.
    void openDialogAndSizeLimit()
    {
        DocumentFixture d;
        const QString exact = d.writeFile(QStringLiteral("exact.htm"), QByteArray(65000, 'x'));
        const QString over = d.writeFile(QStringLiteral("over.htm"), QByteArray(65001, 'x'));
        d.prompts.answerFile(exact);
        d.files.PromptOpenFile();
        // A reference into the list of requests, so it is read before the next dialog adds another
        // entry.
        const FileDialogRequest &asked = d.prompts.fileRequests.constLast();
        QVERIFY(asked.kind == FileDialogRequest::Kind::Open);
        QCOMPARE(asked.nameFilters, QStringList{QStringLiteral("Hypertext(*.htm*) (*.htm*)")});
        QVERIFY(asked.fileName.isEmpty());
        QCOMPARE(d.newest()->caption(), exact);
        QCOMPARE(d.newest()->textBox()->length(), 65000);
        QCOMPARE(d.shownRecentFiles(), QStringList{exact});

        d.prompts.answerFile(over);
        d.files.PromptOpenFile();
        QCOMPARE(d.prompts.lastMessage(), QStringLiteral("The file is too large to open."));
        QCOMPARE(d.prompts.messageRequests.constLast().title, QStringLiteral("Tavelo"));
        QCOMPARE(d.documentCount(), 1);
        QCOMPARE(d.shownRecentFiles(), QStringList{exact});
    }

    // A path that is already open gets a second document; the first one is neither reused nor
    // brought forward in its place.
    void sameFileOpensTwice()
    {
        DocumentFixture d;
        const QString path = d.writeFile(QStringLiteral("twice.htm"), "<p>");
        QVERIFY(d.files.LoadFileIntoWindow(path));
        QVERIFY(d.files.LoadFileIntoWindow(path));
        QCOMPARE(d.documentCount(), 2);
        QCOMPARE(d.newest()->caption(), path);
    }

    void unreadableFileGivesTheMessageAndNoWindow()
    {
        DocumentFixture d;
        const QString missing = d.folder.filePath(QStringLiteral("gone.htm"));
        d.prompts.answerFile(missing);
        d.files.PromptOpenFile();
        QCOMPARE(d.prompts.lastMessage(), QStringLiteral("Can't open file: ") + missing
                                              + QStringLiteral("\r\nNo such file or directory"));
        // A folder exists, so a check for existence alone would let it through; the failure has to
        // come with its own reason.
        d.prompts.answerFile(d.folder.path());
        d.files.PromptOpenFile();
        QCOMPARE(d.prompts.lastMessage(),
                 QStringLiteral("Can't open file: ") + d.folder.path() + QStringLiteral("\r\nIs a directory"));
        QCOMPARE(d.documentCount(), 0);
        // Neither path enters the recent-file list.
        QVERIFY(d.shownRecentFiles().isEmpty());
    }

    // Both commands ask for a name here, but Save offers an empty one and Save As offers
    // "Hyper.htm". Cancelling makes either return false and keeps the caption, and the text still
    // counts as modified.
    void saveAndSaveAsOfAnUntitledWindow()
    {
        DocumentFixture d;
        Document &document = d.NewDocument();
        DocumentFixture::type(document, QStringLiteral("<p>hello"));
        d.prompts.cancelFile();
        QVERIFY(!d.files.Save(document));
        QVERIFY(d.prompts.fileRequests.constLast().fileName.isEmpty());
        QVERIFY(d.prompts.fileRequests.constLast().kind == FileDialogRequest::Kind::Save);
        QCOMPARE(document.caption(), QStringLiteral("Untitled:1"));
        QVERIFY(document.isModified());

        d.prompts.cancelFile();
        QVERIFY(!d.files.SaveAs(document));
        QCOMPARE(d.prompts.fileRequests.constLast().fileName, QStringLiteral("Hyper.htm"));
        QCOMPARE(document.caption(), QStringLiteral("Untitled:1"));

        // A typed name without extension gets ".TXT".
        const QString typed = d.folder.filePath(QStringLiteral("page"));
        d.prompts.answerFile(typed);
        QVERIFY(d.files.Save(document));
        const QString written = typed + QStringLiteral(".TXT");
        QCOMPARE(document.caption(), written);
        QVERIFY(!document.isModified());
        QCOMPARE(DocumentFixture::readFile(written), QByteArray("<p>hello\r\n"));
        // A plain Save leaves the recent-file list alone.
        QVERIFY(d.shownRecentFiles().isEmpty());

        // Further saves write there without a dialog; the line break that
        // ends the file is not doubled.
        DocumentFixture::type(document, QStringLiteral("!"));
        QVERIFY(d.files.Save(document));
        // The three are the cancelled Save, the cancelled Save As and the answered Save; this last
        // save added none.
        QCOMPARE(d.prompts.fileRequests.size(), 3);
        QCOMPARE(DocumentFixture::readFile(written), QByteArray("<p>hello!\r\n"));
    }

    void saveAsOfATitledWindowOffersItsPath()
    {
        DocumentFixture d;
        const QString path = d.writeFile(QStringLiteral("a.htm"), "<p>a</p>\n");
        Document *document = d.files.LoadFileIntoWindow(path);
        const QString other = d.folder.filePath(QStringLiteral("b.htm"));
        d.prompts.answerFile(other);
        QVERIFY(d.files.SaveAs(*document));
        QCOMPARE(d.prompts.fileRequests.constLast().fileName, path);
        QCOMPARE(document->caption(), other);
        QCOMPARE(DocumentFixture::readFile(other), QByteArray("<p>a</p>\n"));
        // Loading the file directly put nothing in the list; a successful Save As enters the new
        // path. The open dialog enters its file too, a plain Save does not.
        QCOMPARE(d.shownRecentFiles(), QStringList{other});
    }

    void failedWriteLeavesEverythingAsItWas()
    {
        DocumentFixture d;
        const QString path = d.writeFile(QStringLiteral("locked.htm"), "old\r\n");
        Document *document = d.files.LoadFileIntoWindow(path);
        DocumentFixture::type(*document, QStringLiteral("new "));
        // The folder stays writable, so a save that just renamed a new file over this one would
        // get past the read-only mode; the case expects a refusal. It needs an ordinary user,
        // because mode bits do not stop root from writing.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        QVERIFY(!d.files.Save(*document));
        // The message names the file and gives the system's own reason.
        const MessageRequest &message = d.prompts.messageRequests.constLast();
        QCOMPARE(message.text, QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n")
                                   + QString::fromLocal8Bit(std::strerror(EACCES)));
        QVERIFY(message.icon == MessageIcon::Exclamation);
        QCOMPARE(message.title, QStringLiteral("Tavelo"));
        // The old bytes are still there, so the file was not emptied before the write was refused.
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("old\r\n"));
        QCOMPARE(document->caption(), path);
        QVERIFY(document->isModified());

        // Save As into a folder that does not exist fails the same way.
        d.prompts.answerFile(d.folder.filePath(QStringLiteral("no/such/dir/page.htm")));
        QVERIFY(!d.files.SaveAs(*document));
        QVERIFY(!d.prompts.lastMessage().isEmpty());
        // The caption must stay with the old path, because the next plain Save writes to the path
        // the document holds.
        QCOMPARE(document->caption(), path);
        QVERIFY(d.shownRecentFiles().isEmpty());
    }

    void aFileChangedByAnotherProgramIsNotOverwrittenUnasked()
    {
        DocumentFixture d;
        const QString path = d.writeFile(QStringLiteral("shared.htm"), "<p>mine</p>\r\n");
        Document *document = d.files.LoadFileIntoWindow(path);
        DocumentFixture::type(*document, QStringLiteral("<h1>"));
        // Another program replaces the file.
        const QString other = d.writeFile(QStringLiteral("other.htm"), "<p>theirs</p>\r\n");
        // The old file is removed first because QFile::rename does not overwrite an existing one.
        QVERIFY(QFile::remove(path) && QFile::rename(other, path));

        d.prompts.answerMessage(MessageAnswer::No);
        // Declining counts as a failed save: the other program's text stays on disk and this
        // document remains modified.
        QVERIFY(!d.files.Save(*document));
        QCOMPARE(d.prompts.lastMessage(), replaceQuestion(path));
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<p>theirs</p>\r\n"));
        QVERIFY(document->isModified());

        d.prompts.answerMessage(MessageAnswer::Yes);
        // The refusal is not remembered: the same save asks again, and this time Yes replaces the
        // file.
        QVERIFY(d.files.Save(*document));
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<h1><p>mine</p>\r\n"));
        QVERIFY(!document->isModified());
        // Our own write is no change by another program.
        const qsizetype asked = d.prompts.messageRequests.size();
        DocumentFixture::type(*document, QStringLiteral("!"));
        QVERIFY(d.files.Save(*document));
        QCOMPARE(d.prompts.messageRequests.size(), asked);

        // A deleted file is written anew without a question.
        QVERIFY(QFile::remove(path));
        DocumentFixture::type(*document, QStringLiteral("?"));
        QVERIFY(d.files.Save(*document));
        QCOMPARE(d.prompts.messageRequests.size(), asked);
        // Typing goes in at the caret, which starts before the loaded text and moves on past each
        // insertion: "<h1>", then "!", then "?", all ahead of "<p>mine</p>".
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<h1>!?<p>mine</p>\r\n"));
    }

    // Texts that no file gave: a new file named on the command line, and
    // a text restored after a crash. A file another program puts there
    // afterwards is not overwritten unasked either.
    void aFileThatCameLaterIsNotOverwrittenUnasked()
    {
        DocumentFixture d;
        const QString fresh = d.folder.filePath(QStringLiteral("new.htm"));
        // The file does not exist yet, but the document already has its path, so Save will write
        // there without a file dialog.
        Document *created = d.files.openFromCommandLine(fresh);
        QVERIFY(created);
        DocumentFixture::type(*created, QStringLiteral("<p>mine"));
        d.writeFile(QStringLiteral("new.htm"), "<p>theirs\r\n");
        d.prompts.answerMessage(MessageAnswer::No);
        QVERIFY(!d.files.Save(*created));
        QCOMPARE(d.prompts.messageTexts(), QStringList{replaceQuestion(fresh)});
        QCOMPARE(DocumentFixture::readFile(fresh), QByteArray("<p>theirs\r\n"));
        QVERIFY(created->isModified());

        // Restored, the text takes the file as it is then: saving it asks
        // nothing while no one else has written the file since.
        const QString page = d.writeFile(QStringLiteral("page.htm"), "<p>on disk\r\n");
        Document &restored = d.NewDocument();
        restored.restoreUnsaved(page, TextEncoding::Utf8, QStringLiteral("<p>restored\r\n"), false);
        QVERIFY(d.files.Save(restored));
        // The one message is still the question about new.htm. The restored text differs from the
        // file on disk, yet that difference alone raises no question.
        QCOMPARE(d.prompts.messageRequests.size(), 1);
        QCOMPARE(DocumentFixture::readFile(page), QByteArray("<p>restored\r\n"));

        Document &again = d.NewDocument();
        again.restoreUnsaved(page, TextEncoding::Utf8, QStringLiteral("<p>again\r\n"), false);
        const QString other = d.writeFile(QStringLiteral("other.htm"), "<p>theirs\r\n");
        // This time the file is swapped after the restore, so it is no longer the one the document
        // took over, and Save has to ask.
        QVERIFY(QFile::remove(page) && QFile::rename(other, page));
        d.prompts.answerMessage(MessageAnswer::No);
        QVERIFY(!d.files.Save(again));
        QCOMPARE(d.prompts.lastMessage(), replaceQuestion(page));
        QCOMPARE(DocumentFixture::readFile(page), QByteArray("<p>theirs\r\n"));
    }

    void waitCursorIsGoneAfterReadAndWrite()
    {
        DocumentFixture d;
        Document *document = d.files.LoadFileIntoWindow(d.writeFile(QStringLiteral("w.htm"), "w"));
        QVERIFY(d.files.Save(*document));
        // Qt keeps override cursors on a stack, so a single set without its matching restore, in
        // the load or the save, would leave one here.
        QVERIFY(!QApplication::overrideCursor());
    }

    void saveThroughTheToolbarPicture()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("pic.htm"), "x");
        f.open(path);
        f.type(QStringLiteral("y"));
        ToolbarPicture *save = f.toolbar()->picture(QStringLiteral("Image4"));
        QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
        // The "y" goes in before the loaded "x". The file had no final line break, and none is
        // added even though the text was edited.
        QCOMPARE(FrameFixture::readFile(path), QByteArray("yx"));
    }
};

TAVELO_TEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
