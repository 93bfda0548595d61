// File faults met by the file commands: each gives the system's own message
// (or none where nothing failed), and neither the document nor the file on
// disk loses anything.
//
// Tests run as root in CI, where permission bits stop nothing. There the
// read-only and full file systems are small tmpfs mounts, and the
// unreadable file is read with the permission override dropped for the
// test's thread; otherwise chmod does the job.

#include "app/FileCommands.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/DocumentFixture.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <limits>
#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A failed save names the file and the system's reason.
QString cannotSave(const QString &path, const QString &reason)
{
    return QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n") + reason;
}

// While it lives, the calling thread obeys permission bits even as root:
// the capabilities that override them leave its effective set.
class PermissionsApply {
public:
    PermissionsApply()
    {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~PermissionsApply()
    {
        if (changed_)
            syscall(SYS_capset, &header_, saved_);
    }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool changed_ = false;
};

bool canOpenForReading(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

bool canCreateIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

// File > Open with the dialog answered: the document read, or null.
Document *open(DocumentFixture &d, const QString &path)
{
    const int before = d.documentCount();
    d.prompts.answerFile(path);
    d.files.PromptOpenFile();
    return d.documentCount() > before ? d.newest() : nullptr;
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void saveIntoReadOnlyFolder()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("locked"));
        SmallMount mount(folder, "1m");
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "old\r\n"));
        // A folder that only refuses new files is written in place
        // (test_saving); a read-only file system refuses the file too.
        if (!mount.makeReadOnly())
            QSKIP("a read-only file system needs root to mount");
        const QString expected = systemMessage(EROFS);
        if (canCreateIn(folder))
            QSKIP("the file system did not become read-only");

        Document *document = open(d, path);
        QVERIFY(document);
        DocumentFixture::type(*document, QStringLiteral("new "));
        d.files.Save(*document);
        const MessageRequest &message = d.prompts.messageRequests.constLast();
        QCOMPARE(message.text, cannotSave(path, expected));
        QVERIFY(message.icon == MessageIcon::Exclamation);
        QCOMPARE(message.title, QStringLiteral("Tavelo"));
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("old\r\n"));
        QCOMPARE(document->caption(), path);
        QVERIFY(document->isModified());

        // A new file in that folder is refused the same way and leaves
        // nothing behind.
        d.prompts.answerFile(folder + QStringLiteral("/new.htm"));
        d.files.SaveAs(*document);
        QCOMPARE(d.prompts.lastMessage(), cannotSave(folder + QStringLiteral("/new.htm"), expected));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
        QCOMPARE(document->caption(), path);
        QVERIFY(document->isModified());
        QCOMPARE(document->textBox()->text(), QStringLiteral("new old\r\n"));
    }

    void saveOntoAFullFileSystem()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("small"));
        SmallMount mount(folder, "64k");
        if (!mount.mounted())
            QSKIP("mounting a small file system needs root");
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        Document *document = open(d, path);
        QVERIFY(document);
        const QString big(200 * 1024, QLatin1Char('x'));
        document->textBox()->SetSelText(big);
        d.files.Save(*document);
        const MessageRequest &message = d.prompts.messageRequests.constLast();
        QCOMPARE(message.text, cannotSave(path, systemMessage(ENOSPC)));
        QVERIFY(message.icon == MessageIcon::Exclamation);
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<p>old</p>\r\n"));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")}); // no partial file left
        QVERIFY(document->isModified());
        QCOMPARE(document->textBox()->length(), big.size() + 12);

        // Elsewhere the same text saves whole.
        const QString elsewhere = d.folder.filePath(QStringLiteral("roomy.htm"));
        d.prompts.answerFile(elsewhere);
        d.files.SaveAs(*document);
        QCOMPARE(DocumentFixture::readFile(elsewhere), (big + QStringLiteral("<p>old</p>\r\n")).toLatin1());
        QVERIFY(!document->isModified());
    }

    void saveAfterTheFileChangedUnderneath_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message"); // empty: saved without one
        QTest::addColumn<bool>("asks");       // asks first whether to replace the other program's file
        QTest::newRow("file deleted") << "delete" << QString() << false;
        QTest::newRow("file replaced by another") << "replace" << QString() << true;
        QTest::newRow("folder deleted") << "delete folder" << systemMessage(ENOENT) << false;
        QTest::newRow("file replaced by a folder") << "folder" << systemMessage(EISDIR) << false;
    }

    void saveAfterTheFileChangedUnderneath()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(bool, asks);
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("site"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>one</p>\r\n"));
        Document *document = open(d, path);
        QVERIFY(document);
        DocumentFixture::type(*document, QStringLiteral("<h1>"));

        if (change == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (change == QLatin1String("replace")) {
            const QString other = folder + QStringLiteral("/other.htm");
            QVERIFY(writeBytes(other, "someone else's\r\n"));
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else if (change == QLatin1String("delete folder")) {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkpath(path));
        }
        const qsizetype before = d.prompts.messageRequests.size();
        if (asks)
            d.prompts.answerMessage(MessageAnswer::Yes);
        d.files.Save(*document);

        if (message.isEmpty()) {
            // Save writes the document where its caption says.
            QCOMPARE(d.prompts.messageRequests.size(), before + (asks ? 1 : 0));
            QCOMPARE(DocumentFixture::readFile(path), QByteArray("<h1><p>one</p>\r\n"));
            QVERIFY(!document->isModified());
        } else {
            QCOMPARE(d.prompts.lastMessage(), cannotSave(path, message));
            QVERIFY(document->isModified());
            QCOMPARE(document->caption(), path);
            // Nothing is lost: Save As to a sound place still has it all.
            const QString rescue = d.folder.filePath(QStringLiteral("rescue.htm"));
            d.prompts.answerFile(rescue);
            d.files.SaveAs(*document);
            QCOMPARE(DocumentFixture::readFile(rescue), QByteArray("<h1><p>one</p>\r\n"));
        }
    }

    void openAwkwardFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("reason"); // why it does not
        QTest::newRow("empty file") << "file" << QByteArray() << true << QString();
        QTest::newRow("nul bytes") << "file" << QByteArray("<p>\0a\0\0b</p>\r\n\0", 15) << true << QString();
        QTest::newRow("directory") << "directory" << QByteArray() << false << systemMessage(EISDIR);
        QTest::newRow("no read permission") << "unreadable" << QByteArray("<p>secret</p>") << false
                                            << systemMessage(EACCES);
    }

    void openAwkwardFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QFETCH(QString, reason);
        DocumentFixture d;
        QString path = d.folder.filePath(QStringLiteral("awkward.htm"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(path));
        else
            path = d.writeFile(QStringLiteral("awkward.htm"), bytes);

        std::optional<PermissionsApply> permissions;
        if (kind == QLatin1String("unreadable")) {
            permissions.emplace();
            QFile::setPermissions(path, QFileDevice::Permissions());
            if (canOpenForReading(path))
                QSKIP("permission bits do not stop reading here");
        }

        Document *document = open(d, path);
        if (opens) {
            QVERIFY(document);
            QVERIFY(d.prompts.messageRequests.isEmpty());
            QCOMPARE(document->caption(), path);
            QVERIFY(!document->isModified());
            QCOMPARE(document->textBox()->text(), QString::fromLatin1(bytes));
            d.files.Save(*document);
            QCOMPARE(DocumentFixture::readFile(path), bytes);
        } else {
            QCOMPARE(d.prompts.lastMessage(), QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n") + reason);
            QCOMPARE(d.documentCount(), 0);
            QVERIFY(d.shownRecentFiles().isEmpty());
        }
    }

    // A file too large for the document's positions is refused before a
    // byte of it is read.
    void fileLargerThanADocumentCanHold()
    {
        DocumentFixture d;
        const QString path = d.folder.filePath(QStringLiteral("huge.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!file.resize(qint64(std::numeric_limits<int>::max()) + 1))
            QSKIP("no room for a sparse file here");
        file.close();
        QCOMPARE(d.files.LoadFileIntoWindow(path), nullptr);
        QCOMPARE(d.prompts.lastMessage(),
                 QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n") + systemMessage(EFBIG));
        QCOMPARE(d.documentCount(), 0);
    }

    void tenMegabytesOnOneLine()
    {
        DocumentFixture d;
        QByteArray line;
        line.reserve(10 * 1024 * 1024);
        while (line.size() < 10 * 1024 * 1024)
            line += "<td>cell</td>";
        const QString path = d.writeFile(QStringLiteral("wide.htm"), line);

        // The open dialog keeps to its limit ...
        QVERIFY(!open(d, path));
        QCOMPARE(d.prompts.lastMessage(), QStringLiteral("The file is too large to open."));
        QCOMPARE(d.documentCount(), 0);

        // ... the path without one reads it whole, and saves it unchanged.
        Document *document = d.files.LoadFileIntoWindow(path);
        QVERIFY(document);
        QCOMPARE(d.newest(), document);
        QCOMPARE(document->textBox()->length(), line.size());
        QVERIFY(!document->isModified());
        document->textBox()->SetSelStart(int(line.size()));
        QCOMPARE(document->textBox()->caretLine(), 0);
        QVERIFY(d.files.Save(*document));
        QCOMPARE(DocumentFixture::readFile(path), line);
    }
};

TAVELO_TEST_MAIN(TestFaults)
#include "test_file_faults.moc"
