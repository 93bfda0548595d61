#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void unchangedFilesSaveByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("utf-8 crlf") << QByteArray("<p>caf\xC3\xA9</p>\r\n<p>\xE2\x82\xAC</p>\r\n");
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF<html>\n</html>\n");
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>\r\n");
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("latin-1") << QByteArray("<p>caf\xE9 \xA9 \x80\x81\x8D\x8F\x90\x9D\xFF</p>\r\n");
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\r\n");
        QTest::newRow("no final line break") << QByteArray("<b>bold</b>");
        QTest::newRow("nul bytes") << QByteArray("a\0b\r\n", 5);
        QTest::newRow("empty") << QByteArray();
    }

    void unchangedFilesSaveByteForByte()
    {
        QFETCH(QByteArray, bytes);
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), bytes);
        DocumentWindow *window = f.open(path);
        QCOMPARE(window->caption(), path);
        QVERIFY(!window->isModified());
        QVERIFY(!window->Text1()->canUndo());
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), bytes);
        QVERIFY(f.prompts.fileRequests.size() == 1); // Save of a titled window asks nothing
    }

    void openDialogAndSizeLimit()
    {
        FrameFixture f;
        const QString exact = f.writeFile(QStringLiteral("exact.htm"), QByteArray(65000, 'x'));
        const QString over = f.writeFile(QStringLiteral("over.htm"), QByteArray(65001, 'x'));
        f.open(exact);
        const FileDialogRequest &asked = f.prompts.fileRequests.constLast();
        QVERIFY(asked.kind == FileDialogRequest::Kind::Open);
        QCOMPARE(asked.nameFilters, QStringList{QStringLiteral("Hypertext(*.htm*) (*.htm*)")});
        QVERIFY(asked.fileName.isEmpty());
        QCOMPARE(f.active()->caption(), exact);
        QCOMPARE(f.editor()->length(), 65000);

        f.open(over);
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("The file is too large to open."));
        QCOMPARE(f.prompts.messageRequests.constLast().title, QStringLiteral("Tavelo"));
        QCOMPARE(f.active()->caption(), exact);
    }

    void sameFileOpensTwice()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("twice.htm"), "<p>");
        f.open(path);
        f.open(path);
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), path, path}));
    }

    void unreadableFileGivesTheMessageAndNoWindow()
    {
        FrameFixture f;
        const QString missing = f.files.filePath(QStringLiteral("gone.htm"));
        f.prompts.answerFile(missing);
        f.choose(QStringLiteral("mnuFOpen"));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Can't open file: ") + missing
                                              + QStringLiteral("\r\nNo such file or directory"));
        f.prompts.answerFile(f.files.path());
        f.choose(QStringLiteral("mnuFOpen"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("Can't open file: ") + f.files.path() + QStringLiteral("\r\nIs a directory"));
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        // Neither path enters the recent-file list.
        QVERIFY(!f.menuItem(QStringLiteral("mnuRecentFile(1)"))->isVisible());
    }

    void saveAndSaveAsOfAnUntitledWindow()
    {
        FrameFixture f;
        f.type(QStringLiteral("<p>hello"));
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(f.prompts.fileRequests.constLast().fileName.isEmpty());
        QVERIFY(f.prompts.fileRequests.constLast().kind == FileDialogRequest::Kind::Save);
        QCOMPARE(f.active()->caption(), QStringLiteral("Untitled"));
        QVERIFY(f.active()->isModified());

        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFSaveAs"));
        QCOMPARE(f.prompts.fileRequests.constLast().fileName, QStringLiteral("Hyper.htm"));
        QCOMPARE(f.active()->caption(), QStringLiteral("Untitled"));

        // A typed name without extension gets ".TXT".
        const QString typed = f.files.filePath(QStringLiteral("page"));
        f.prompts.answerFile(typed);
        f.choose(QStringLiteral("mnuFSave"));
        const QString written = typed + QStringLiteral(".TXT");
        QCOMPARE(f.active()->caption(), written);
        QVERIFY(!f.active()->isModified());
        QCOMPARE(FrameFixture::readFile(written), QByteArray("<p>hello\r\n"));

        // Further saves write there without a dialog; the line break that
        // ends the file is not doubled.
        f.type(QStringLiteral("!"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.fileRequests.size(), 3);
        QCOMPARE(FrameFixture::readFile(written), QByteArray("<p>hello!\r\n"));
    }

    void saveAsOfATitledWindowOffersItsPath()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("a.htm"), "<p>a</p>\n");
        f.open(path);
        const QString other = f.files.filePath(QStringLiteral("b.htm"));
        f.prompts.answerFile(other);
        f.choose(QStringLiteral("mnuFSaveAs"));
        QCOMPARE(f.prompts.fileRequests.constLast().fileName, path);
        QCOMPARE(f.active()->caption(), other);
        QCOMPARE(FrameFixture::readFile(other), QByteArray("<p>a</p>\n"));
    }

    void failedWriteLeavesEverythingAsItWas()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("locked.htm"), "old\r\n");
        f.open(path);
        f.type(QStringLiteral("new "));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        f.choose(QStringLiteral("mnuFSave"));
        // The message names the file and gives the system's own reason.
        const MessageRequest &message = f.prompts.messageRequests.constLast();
        QCOMPARE(message.text, QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n")
                                   + QString::fromLocal8Bit(std::strerror(EACCES)));
        QVERIFY(message.icon == MessageIcon::Exclamation);
        QCOMPARE(message.title, QStringLiteral("Tavelo"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("old\r\n"));
        QCOMPARE(f.active()->caption(), path);
        QVERIFY(f.active()->isModified());

        // Save As into a folder that does not exist fails the same way.
        f.prompts.answerFile(f.files.filePath(QStringLiteral("no/such/dir/page.htm")));
        f.choose(QStringLiteral("mnuFSaveAs"));
        QVERIFY(!f.prompts.lastMessage().isEmpty());
        QCOMPARE(f.active()->caption(), path);
        QVERIFY(!f.menuItem(QStringLiteral("mnuRecentFile(2)"))->isVisible());
    }

    void aFileChangedByAnotherProgramIsNotOverwrittenUnasked()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("shared.htm"), "<p>mine</p>\r\n");
        f.open(path);
        f.type(QStringLiteral("<h1>"));
        // Another program replaces the file.
        const QString other = f.writeFile(QStringLiteral("other.htm"), "<p>theirs</p>\r\n");
        QVERIFY(QFile::remove(path) && QFile::rename(other, path));

        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("The file [") + path
                     + QStringLiteral("] has been changed by another program since Tavelo read or saved it.\n"
                                      "Do you want to replace it with the text in this window?"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>theirs</p>\r\n"));
        QVERIFY(f.active()->isModified());

        f.prompts.answerMessage(MessageAnswer::Yes);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<h1><p>mine</p>\r\n"));
        QVERIFY(!f.active()->isModified());
        // Our own write is no change by another program.
        const qsizetype asked = f.prompts.messageRequests.size();
        f.type(QStringLiteral("!"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.messageRequests.size(), asked);

        // A deleted file is written anew without a question.
        QVERIFY(QFile::remove(path));
        f.type(QStringLiteral("?"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.messageRequests.size(), asked);
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<h1>!?<p>mine</p>\r\n"));
    }

    void saveThroughTheToolbarPicture()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("pic.htm"), "x");
        f.open(path);
        f.type(QStringLiteral("y"));
        ToolbarPicture *save = f.toolbar()->picture(QStringLiteral("Image4"));
        QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
        QCOMPARE(FrameFixture::readFile(path), QByteArray("yx"));
    }

    void waitCursorIsGoneAfterReadAndWrite()
    {
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("w.htm"), "w"));
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!QApplication::overrideCursor());
    }
};

TAVELO_TEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
