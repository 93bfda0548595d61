// Saves where the folder will not take a new file, and saves cut short by
// a kill: the file is written all the same where it can be, nothing is
// lost where it cannot, and what a killed save left behind goes at the
// next save of the same file, and nothing else with it.
//
// Tests often run as root, whom permission bits stop nothing: a folder
// that refuses new files is then one without write permission saved into
// by a child process that has given up the capabilities that override
// them, or one marked immutable, which stops root too. A full file system
// is a small tmpfs mount and one without unnamed files a bindfs mount
// (root only, and bindfs; elsewhere those cases are skipped).

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "support/ChildProcess.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <QtEndian>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

QStringList recoveryCopies()
{
    QStringList found;
    for (const QString &folder : {CrashRecovery::defaultFolder(), CrashRecovery::fallbackFolder()})
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.tavelo-recovery")}, QDir::Files))
            found << folder + QLatin1Char('/') + name;
    return found;
}

quint64 inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// What a symbolic link holds; empty when the path is no link.
QString linkText(const QString &link)
{
    char text[PATH_MAX];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(text, qsizetype(n)));
}

// Who may do what with the file: its owner, group and permissions.
QString ownership(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("<missing>");
    return QStringLiteral("owner %1 group %2 mode %3")
        .arg(info.st_uid).arg(info.st_gid).arg(info.st_mode & 07777, 0, 8);
}

// The file's extended attributes, each as its name, "=" and its value in
// hexadecimal.
QStringList extendedAttributes(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    char list[4096];
    const ssize_t size = ::listxattr(name.constData(), list, sizeof list);
    QStringList found;
    for (ssize_t at = 0; at < size; at += ssize_t(std::strlen(list + at)) + 1) {
        char value[4096];
        const ssize_t n = ::getxattr(name.constData(), list + at, value, sizeof value);
        found << QString::fromLatin1(list + at) + QLatin1Char('=')
                     + (n < 0 ? QStringLiteral("<unreadable>")
                              : QString::fromLatin1(QByteArray(value, qsizetype(n)).toHex()));
    }
    found.sort();
    return found;
}

// An access control list as the system keeps it in an extended attribute:
// each entry its kind, permissions and user or group.
QByteArray controlList(std::initializer_list<std::array<quint32, 3>> entries)
{
    QByteArray list;
    auto append = [&list](auto value) {
        const auto little = qToLittleEndian(value);
        list.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    append(quint32(POSIX_ACL_XATTR_VERSION));
    for (const auto &[kind, permissions, id] : entries) {
        append(quint16(kind));
        append(quint16(permissions));
        append(quint32(id));
    }
    return list;
}

// Where a test's files are on the build folder's file system: the
// system's temporary folder may take no extended attributes.
QString onTheBuildFileSystem()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/saving-XXXXXX");
}

// The exit code of a child that could not become the saver asked for.
constexpr int kNoSuchSaver = 77;

QString numbers(const QList<uint> &list)
{
    QStringList parts;
    for (uint number : list)
        parts << QString::number(number);
    return parts.join(QLatin1Char(','));
}

// The groups argument of a child that keeps its own groups.
const char kOwnGroups[] = "own";

// The child of a save by someone who may do less than root: it takes on
// the groups given (unless told to keep its own) and loses the
// capabilities given, for good and before any thread starts; false when
// it cannot.
bool becomeLesserSaver(const QString &lacks, const QString &groups)
{
    std::vector<gid_t> ids;
    for (const QString &group : groups.split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids.push_back(gid_t(group.toUInt()));
    if (groups != QLatin1String(kOwnGroups) && ::setgroups(ids.size(), ids.data()) != 0)
        return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    for (const QString &lacked : lacks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const uint capability = lacked.toUInt();
        const quint32 bit = 1u << (capability % 32);
        __user_cap_data_struct &set = data[capability / 32];
        set.effective &= ~bit;
        set.permitted &= ~bit;
        set.inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Then, as that saver: opens the page in a frame, types and saves, and
// reports on its output each message shown ("message " and the text on one
// line) and then "saved" or "not saved".
int typeAndSave(const QString &path, const QString &typed)
{
    FrameFixture f;
    f.prompts.allowUnscriptedMessages = true;
    if (f.open(path)) {
        f.type(typed);
        f.choose(QStringLiteral("mnuFSave"));
    }
    for (const QString &text : f.prompts.messageTexts())
        std::printf("message %s\n", qPrintable(QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '))
                                                   .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    std::printf("%s\n", f.active() && !f.active()->isModified() ? "saved" : "not saved");
    return 0;
}

// The parent: the child's report of its save of the page, or nothing when
// it could not become that saver. Without groups, the child keeps the
// parent's.
std::optional<QStringList> saveAsLesserSaver(const QString &path, const QString &typed,
                                             const QList<uint> &lacks,
                                             const std::optional<QList<uint>> &groups = std::nullopt)
{
    ChildProcess child({QStringLiteral("--save-as-lesser-saver"), numbers(lacks),
                        groups ? numbers(*groups) : QString::fromLatin1(kOwnGroups), path, typed});
    if (!child.process.waitForFinished(60000))
        return QStringList{QStringLiteral("<the child did not end>")};
    if (child.process.exitStatus() == QProcess::NormalExit && child.process.exitCode() == kNoSuchSaver)
        return std::nullopt;
    QStringList report =
        QString::fromLocal8Bit(child.process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (child.process.exitStatus() != QProcess::NormalExit || child.process.exitCode() != 0)
        report << QStringLiteral("<ended with %1>").arg(child.process.exitCode());
    return report;
}

const QByteArray kVersionA(1024 * 1024, 'a');
const QByteArray kVersionB = QByteArray(1024 * 1024 - 7, 'b') + "</html>";

// The child: saves the page again and again, the two versions in turn,
// until it is killed.
int saveUntilKilled(const QString &path)
{
    std::printf("saving\n");
    std::fflush(stdout);
    for (int round = 0;; ++round) {
        const QString error = writeFileAtomically(path, round % 2 ? kVersionB : kVersionA);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 3;
        }
    }
}

} // namespace

class TestSaving : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        for (const QString &copy : recoveryCopies())
            QFile::remove(copy);
    }

    // The file itself may be written: it is, in place, and nothing says
    // anything about it. The save is a child's that obeys permission bits
    // (as root, it lacks the capabilities that override them).
    void aFolderThatRefusesNewFilesIsWrittenInPlace_data()
    {
        QTest::addColumn<bool>("immutable"); // else without write permission (EACCES)
        QTest::addColumn<QString>("typed");
        QTest::newRow("no permission") << false << "<h1>new</h1>";
        QTest::newRow("not permitted: immutable") << true << "<h1>new</h1>";
        QTest::newRow("saved unchanged") << false << "";
    }

    void aFolderThatRefusesNewFilesIsWrittenInPlace()
    {
        QFETCH(bool, immutable);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        const quint64 before = inode(path);

        std::optional<QStringList> report;
        if (immutable) {
            ImmutableFolder refusing(folder);
            if (!refusing.marked())
                QSKIP("only root marks a folder immutable, on a file system that has the mark");
            report = saveAsLesserSaver(path, typed, {});
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
            report = saveAsLesserSaver(path, typed, {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER});
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        if (!report)
            QSKIP("no child process can give up those capabilities here");

        QCOMPARE(*report, QStringList{QStringLiteral("saved")});
        QCOMPARE(FrameFixture::readFile(path), typed.toUtf8() + QByteArray("<p>old</p>\r\n"));
        QCOMPARE(inode(path), before);
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
        // Written, the document needs its recovery copy no longer.
        QCOMPARE(recoveryCopies(), QStringList());
    }

    // The copy is written before the file is touched: an in-place write
    // that cannot finish (the disk is full) leaves the old file as it was
    // and the new text in the copy.
    void anInPlaceWriteThatCannotFinishLosesNothing()
    {
        FrameFixture f;
        const QString folder = f.files.filePath(QStringLiteral("small"));
        SmallMount mount(folder, "64k");
        if (!mount.mounted())
            QSKIP("mounting a small file system needs root");
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        f.open(path);
        const QString big(200 * 1024, QLatin1Char('x'));
        f.editor()->SetSelText(big);
        ImmutableFolder refusing(folder);
        QVERIFY(refusing.marked());
        // Saved at once, before the copy's own moment has come.
        f.choose(QStringLiteral("mnuFSave"));

        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n")
                             + systemMessage(ENOSPC)});
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>old</p>\r\n"));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
        QVERIFY(f.active()->isModified());
        const QStringList copies = recoveryCopies();
        QCOMPARE(copies.size(), 1);
        QVERIFY(copies.constFirst().startsWith(CrashRecovery::defaultFolder()));
        // The copy holds the text as it was saved.
        QFile copy(copies.constFirst());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QDataStream in(&copy);
        quint32 magic = 0, version = 0;
        QString caption;
        qint32 encoding = 0;
        QByteArray text;
        in >> magic >> version >> caption >> encoding >> text;
        QCOMPARE(version, 3u);
        QCOMPARE(caption, path);
        QCOMPARE(text, (big + QStringLiteral("<p>old</p>\r\n")).toUtf8());
    }

    // Where no copy can be kept either (a file stands where each recovery
    // folder belongs), the file is not rewritten in place: the save fails
    // as the folder's refusal says.
    void noInPlaceWriteWithoutACopy()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        const QStringList recoveryFolders{CrashRecovery::defaultFolder(), CrashRecovery::fallbackFolder()};
        for (const QString &recovery : recoveryFolders) {
            QVERIFY(QDir(recovery).removeRecursively());
            QVERIFY(QDir().mkpath(QFileInfo(recovery).absolutePath()));
            QVERIFY(writeBytes(recovery, QByteArray()));
        }
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const std::optional<QStringList> report =
            saveAsLesserSaver(path, QStringLiteral("new"), {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER});
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString &recovery : recoveryFolders)
            QFile::remove(recovery);
        if (!report)
            QSKIP("no child process can give up those capabilities here");

        QCOMPARE(report->size(), 3);
        QVERIFY2(report->at(0).startsWith(QStringLiteral("message Can't keep a recovery copy")),
                 qPrintable(report->at(0)));
        QCOMPARE(report->at(1), QStringLiteral("message Can't save file: ") + path + QStringLiteral("  ")
                                    + systemMessage(EACCES));
        QCOMPARE(report->at(2), QStringLiteral("not saved"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>old</p>\r\n"));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
    }

    // A save through a symbolic link writes the file the link leads to,
    // as the system follows it, and keeps the link: a relative target
    // counts from the folder the link really is in, here one reached
    // through a linked folder, where taking ".." off the path's text would
    // lead to another file.
    void aSaveThroughALinkWritesTheFileItLeadsTo_data()
    {
        QTest::addColumn<QString>("opened");  // in site/pages, a link
        QTest::addColumn<QString>("savedAs"); // in site/pages; empty: Save
        QTest::addColumn<QString>("written"); // in real/shared
        QTest::addColumn<bool>("decoys");     // site/shared holds files of the same names
        QTest::newRow("relative link") << "cur.htm" << "" << "cur.htm" << true;
        QTest::newRow("nothing where the text leads") << "cur.htm" << "" << "cur.htm" << false;
        QTest::newRow("chain of links") << "chain.htm" << "" << "cur.htm" << true;
        QTest::newRow("link to no file yet") << "cur.htm" << "gone.htm" << "gone.htm" << true;
        QTest::newRow("chain to no file yet") << "cur.htm" << "gone-chain.htm" << "gone.htm" << true;
    }

    void aSaveThroughALinkWritesTheFileItLeadsTo()
    {
        QFETCH(QString, opened);
        QFETCH(QString, savedAs);
        QFETCH(QString, written);
        QFETCH(bool, decoys);
        FrameFixture f;
        const QDir top(f.files.path());
        for (const char *folder : {"real/shared", "real/pages", "site/shared"})
            QVERIFY(top.mkpath(QLatin1String(folder)));
        const QString real = top.filePath(QStringLiteral("real"));
        const QString site = top.filePath(QStringLiteral("site"));
        QVERIFY(writeBytes(real + QStringLiteral("/shared/cur.htm"), "<p>real</p>"));
        const QStringList links{QStringLiteral("cur.htm"), QStringLiteral("../shared/cur.htm"),
                                QStringLiteral("chain.htm"), QStringLiteral("cur.htm"),
                                QStringLiteral("gone.htm"), QStringLiteral("../shared/gone.htm"),
                                QStringLiteral("gone-chain.htm"), QStringLiteral("gone.htm")};
        for (qsizetype i = 0; i < links.size(); i += 2)
            QVERIFY(::symlink(QFile::encodeName(links.at(i + 1)).constData(),
                              QFile::encodeName(real + QStringLiteral("/pages/") + links.at(i)).constData())
                    == 0);
        QVERIFY(QFile::link(real + QStringLiteral("/pages"), site + QStringLiteral("/pages")));
        QStringList beside;
        if (decoys) {
            beside = QStringList{QStringLiteral("cur.htm"), QStringLiteral("gone.htm")};
            for (const QString &name : beside)
                QVERIFY(writeBytes(site + QStringLiteral("/shared/") + name, "<p>unrelated</p>"));
        }

        f.open(site + QStringLiteral("/pages/") + opened);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>real</p>"));
        f.type(QStringLiteral("<h1>"));
        if (savedAs.isEmpty()) {
            f.choose(QStringLiteral("mnuFSave"));
        } else {
            f.prompts.answerFile(site + QStringLiteral("/pages/") + savedAs);
            f.choose(QStringLiteral("mnuFSaveAs"));
        }

        QVERIFY2(f.prompts.messageRequests.isEmpty(), qPrintable(f.prompts.lastMessage()));
        QVERIFY(!f.active()->isModified());
        QCOMPARE(FrameFixture::readFile(real + QStringLiteral("/shared/") + written),
                 QByteArray("<h1><p>real</p>"));
        QCOMPARE(folderEntries(site + QStringLiteral("/shared")), beside);
        for (const QString &name : beside)
            QCOMPARE(FrameFixture::readFile(site + QStringLiteral("/shared/") + name),
                     QByteArray("<p>unrelated</p>"));
        // The links are as they were.
        for (qsizetype i = 0; i < links.size(); i += 2)
            QCOMPARE(linkText(real + QStringLiteral("/pages/") + links.at(i)), links.at(i + 1));
    }

    // The folder a link leads into is gone (renamed, unmounted) when the
    // page is saved: the save fails as the system says, the links stay
    // links, and nothing is written anywhere.
    void aLinkIntoAFolderThatIsGoneStaysALink_data()
    {
        QTest::addColumn<QString>("opened"); // in pages, a link
        QTest::newRow("relative link") << "cur.htm";
        QTest::newRow("absolute link") << "absolute.htm";
        QTest::newRow("chain of links") << "chain.htm";
    }

    void aLinkIntoAFolderThatIsGoneStaysALink()
    {
        QFETCH(QString, opened);
        FrameFixture f;
        QDir top(f.files.path());
        for (const char *folder : {"shared", "pages"})
            QVERIFY(top.mkpath(QLatin1String(folder)));
        QVERIFY(writeBytes(top.filePath(QStringLiteral("shared/cur.htm")), "<p>real</p>"));
        const QString pages = top.filePath(QStringLiteral("pages"));
        const QStringList links{QStringLiteral("absolute.htm"), top.filePath(QStringLiteral("shared/cur.htm")),
                                QStringLiteral("chain.htm"), QStringLiteral("cur.htm"),
                                QStringLiteral("cur.htm"), QStringLiteral("../shared/cur.htm")};
        QStringList names;
        for (qsizetype i = 0; i < links.size(); i += 2) {
            QVERIFY(::symlink(QFile::encodeName(links.at(i + 1)).constData(),
                              QFile::encodeName(pages + QLatin1Char('/') + links.at(i)).constData())
                    == 0);
            names << links.at(i);
        }
        const QString path = pages + QLatin1Char('/') + opened;
        f.open(path);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>real</p>"));
        f.type(QStringLiteral("<h1>"));
        QVERIFY(top.rename(QStringLiteral("shared"), QStringLiteral("moved")));
        f.choose(QStringLiteral("mnuFSave"));

        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n")
                             + systemMessage(ENOENT)});
        QVERIFY(f.active()->isModified());
        for (qsizetype i = 0; i < links.size(); i += 2)
            QCOMPARE(linkText(pages + QLatin1Char('/') + links.at(i)), links.at(i + 1));
        QCOMPARE(folderEntries(pages), names);
        QCOMPARE(folderEntries(top.path()), (QStringList{QStringLiteral("moved"), QStringLiteral("pages")}));
        QCOMPARE(folderEntries(top.filePath(QStringLiteral("moved"))), QStringList{QStringLiteral("cur.htm")});
        QCOMPARE(FrameFixture::readFile(top.filePath(QStringLiteral("moved/cur.htm"))), QByteArray("<p>real</p>"));
    }

    // Another program puts a link where the file is while it is saved
    // (held at the save's first open in the folder, after the file was
    // looked at): the link is not replaced, and the save says why.
    void aFileThatBecomesALinkDuringTheSaveIsNotReplaced()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        const QString other = dir.filePath(QStringLiteral("other.htm"));
        QVERIFY(writeBytes(path, "<p>old</p>"));
        QVERIFY(writeBytes(other, "<p>other</p>"));
        HeldOpens holding({dir.path()}, HeldOpens::Answer::Allow, 20000);
        if (!holding.watching())
            QSKIP("holding a file's opening needs root (fanotify)");
        QString error = QStringLiteral("<not saved>");
        std::thread saving([&] { error = writeFileAtomically(path, "<p>new</p>"); });
        QTRY_VERIFY_WITH_TIMEOUT(holding.holding(), 5000);
        const QString swap = dir.filePath(QStringLiteral("swap"));
        const bool swapped = ::symlink("other.htm", QFile::encodeName(swap).constData()) == 0
                             && ::rename(QFile::encodeName(swap).constData(), QFile::encodeName(path).constData()) == 0;
        holding.release();
        saving.join();
        QVERIFY(swapped);

        QCOMPARE(error, QStringLiteral("The file has become a symbolic link while it was saved"));
        QCOMPARE(linkText(path), QStringLiteral("other.htm"));
        QCOMPARE(FrameFixture::readFile(other), QByteArray("<p>other</p>"));
        QCOMPARE(folderEntries(dir.path()), (QStringList{QStringLiteral("other.htm"), QStringLiteral("page.htm")}));
    }

    // A new file takes the old one's extended attributes and access control
    // list, and no other a folder's default list would give it.
    void aSaveKeepsTheFilesExtendedAttributes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("user attributes") << "user";
        QTest::newRow("access control list") << "access";
        QTest::newRow("folder's default list the file has not") << "default";
    }

    void aSaveKeepsTheFilesExtendedAttributes()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir(onTheBuildFileSystem());
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(writeBytes(path, "<p>old</p>"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("user")) {
            if (::setxattr(name.constData(), "user.tavelo.note", "kept", 4, 0) != 0)
                QSKIP("this file system takes no user attributes");
            QVERIFY(::setxattr(name.constData(), "user.tavelo.bytes", "\0\1\2", 3, 0) == 0);
        } else {
            const QByteArray list = controlList({{ACL_USER_OBJ, 6, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_USER, 6, 4242},
                                                 {ACL_GROUP_OBJ, 4, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_MASK, 6, quint32(ACL_UNDEFINED_ID)},
                                                 {ACL_OTHER, 4, quint32(ACL_UNDEFINED_ID)}});
            const bool access = kind == QLatin1String("access");
            const QByteArray holder = access ? name : QFile::encodeName(dir.path());
            if (::setxattr(holder.constData(), access ? "system.posix_acl_access" : "system.posix_acl_default",
                           list.constData(), size_t(list.size()), 0) != 0)
                QSKIP("this file system takes no access control lists");
        }
        const QStringList attributes = extendedAttributes(path);
        const QString owned = ownership(path);
        const quint64 before = inode(path);

        FrameFixture f;
        f.open(path);
        f.type(QStringLiteral("<h1>"));
        f.choose(QStringLiteral("mnuFSave"));

        QVERIFY2(f.prompts.messageRequests.isEmpty(), qPrintable(f.prompts.lastMessage()));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<h1><p>old</p>"));
        QCOMPARE(extendedAttributes(path), attributes);
        QCOMPARE(ownership(path), owned);
        QVERIFY(inode(path) != before); // a new file took the old one's place
    }

    // Someone less than root saves a file, in a child process: where a new
    // file could not have all the old one had (another owner, a group the
    // saver is not in, an attribute only a privilege sets) or could not
    // take its place (a sticky folder of someone else's), the file is
    // rewritten in place and keeps it all, and the save says nothing about
    // it.
    void whatANewFileCannotHaveIsKeptInPlace_data()
    {
        QTest::addColumn<QList<uint>>("lacks");  // the saver's missing capabilities
        QTest::addColumn<QList<uint>>("groups"); // the saver's groups
        QTest::addColumn<uint>("owner");         // the file's; the saver is user 0
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<bool>("sticky");          // in a folder like /tmp, someone else's
        QTest::addColumn<QByteArray>("attribute"); // a security attribute of the file
        const QList<uint> user{CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER, CAP_FSETID};
        QTest::newRow("shared file of the saver's group")
            << user << QList<uint>{5678} << 1234u << 5678u << 02664u << false << QByteArray();
        QTest::newRow("someone else's file of another group")
            << user << QList<uint>{} << 1234u << 5678u << 0666u << false << QByteArray();
        QTest::newRow("own file of another group")
            << user << QList<uint>{} << 0u << 5678u << 0664u << false << QByteArray();
        QTest::newRow("security attribute")
            << QList<uint>{CAP_SYS_ADMIN} << QList<uint>{} << 0u << 0u << 0644u << false
            << QByteArray("security.tavelo");
        QTest::newRow("someone else's file in a sticky folder")
            << user << QList<uint>{} << 1234u << 1234u << 0666u << true << QByteArray();
        // Where the new file can have the owner (CAP_CHOWN, but not
        // CAP_FOWNER), the folder still refuses it the old one's place, and
        // the temporary, given that owner, is removed once it is the
        // saver's again.
        QTest::newRow("sticky folder, new file of the owner's")
            << QList<uint>{CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER} << QList<uint>{} << 1234u
            << 1234u << 0666u << true << QByteArray();
    }

    void whatANewFileCannotHaveIsKeptInPlace()
    {
        QFETCH(QList<uint>, lacks);
        QFETCH(QList<uint>, groups);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(bool, sticky);
        QFETCH(QByteArray, attribute);
        if (geteuid() != 0)
            QSKIP("a child process takes on other groups and capabilities as root only");
        QTemporaryDir dir(onTheBuildFileSystem());
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        if (sticky) {
            const QByteArray where = QFile::encodeName(folder);
            QVERIFY(::chown(where.constData(), 2222, 2222) == 0);
            QVERIFY(::chmod(where.constData(), 01777) == 0);
        }
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>"));
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(::chown(name.constData(), owner, group) == 0);
        QVERIFY(::chmod(name.constData(), mode) == 0);
        if (!attribute.isEmpty() && ::setxattr(name.constData(), attribute.constData(), "label", 5, 0) != 0)
            QSKIP("this system takes no such attribute");
        const QString owned = ownership(path);
        const quint64 before = inode(path);
        const QStringList attributes = extendedAttributes(path);

        const std::optional<QStringList> report = saveAsLesserSaver(path, QStringLiteral("<h1>"), lacks, groups);
        if (!report)
            QSKIP("no child process can become that saver here");
        QCOMPARE(*report, QStringList{QStringLiteral("saved")});
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<h1><p>old</p>"));
        QCOMPARE(ownership(path), owned);
        QCOMPARE(inode(path), before);
        QCOMPARE(extendedAttributes(path), attributes);
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
    }

    // Only the left-overs of this file's own saves go: the name a save of
    // this file gives, a regular file of ours, its process gone.
    void leftOversOfTheSameFileGoAtItsNextSave()
    {
        QTemporaryDir dir;
        const QString folder = dir.path();
        const QString dead = QString::number(endedProcessId());
        const QString self = QString::number(QCoreApplication::applicationPid());
        const QString alive = QString::number(qint64(getppid()));
        const QString mark = QStringLiteral(".page.htm.tavelo-save-");
        const QStringList removed{mark + dead + QStringLiteral("-Ab3dE9"), mark + self + QStringLiteral("-zzzzzz")};
        QStringList kept{
            mark + alive + QStringLiteral("-Ab3dE9"),                     // a save that is running
            QStringLiteral(".other.htm.tavelo-save-") + dead + QStringLiteral("-Ab3dE9"), // another file's
            mark + dead + QStringLiteral("-Ab3dE"),                       // not a name we give
            mark + dead + QStringLiteral("-Ab3dE9.bak"),
            QStringLiteral("page.htm.tavelo-save-") + dead + QStringLiteral("-Ab3dE9"),
            QStringLiteral("page.htm.bak"),
        };
        for (const QString &name : removed + kept)
            QVERIFY(writeBytes(folder + QLatin1Char('/') + name, "half a save"));
        const QString folderNamed = mark + dead + QStringLiteral("-dir000");
        QVERIFY(QDir(folder).mkdir(folderNamed));
        const QString linkNamed = mark + dead + QStringLiteral("-link00");
        QVERIFY(QFile::link(folder + QStringLiteral("/page.htm.bak"), folder + QLatin1Char('/') + linkNamed));
        kept << folderNamed << linkNamed;
        if (geteuid() == 0) {
            const QString foreign = mark + dead + QStringLiteral("-other0");
            QVERIFY(writeBytes(folder + QLatin1Char('/') + foreign, "someone else's"));
            QVERIFY(::chown(QFile::encodeName(folder + QLatin1Char('/') + foreign).constData(), 4242, 4242) == 0);
            kept << foreign;
        }

        QCOMPARE(writeFileAtomically(folder + QStringLiteral("/page.htm"), "<p>saved</p>"), QString());
        QStringList expected = kept;
        expected << QStringLiteral("page.htm");
        expected.sort();
        QCOMPARE(folderEntries(folder), expected);
        QCOMPARE(FrameFixture::readFile(folder + QStringLiteral("/page.htm")), QByteArray("<p>saved</p>"));
    }

    // The save itself in a child process, killed at random moments: the
    // file is always one whole version, and the next save leaves nothing
    // but the file. On a file system without unnamed files (a network
    // share, say), every temporary file has a name.
    void aSaveKilledAtRandomPointsLeavesNoStrayFile_data()
    {
        QTest::addColumn<bool>("namedOnly");
        QTest::newRow("unnamed temporary files") << false;
        QTest::newRow("named temporary files") << true;
    }

    void aSaveKilledAtRandomPointsLeavesNoStrayFile()
    {
        QFETCH(bool, namedOnly);
        FrameFixture f;
        QString folder = f.files.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        std::optional<MirrorMount> mirror;
        if (namedOnly) {
            mirror.emplace(folder, f.files.filePath(QStringLiteral("mirror")));
            if (!mirror->mounted())
                QSKIP("no FUSE mount without unnamed files here (it takes bindfs and /dev/fuse)");
            folder = f.files.filePath(QStringLiteral("mirror"));
            QVERIFY(::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY, 0600) < 0
                    && errno == EOPNOTSUPP);
        }
        const QString path = folder + QStringLiteral("/page.htm");
        const QByteArray original("<p>first</p>\r\n");
        QVERIFY(writeBytes(path, original));
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int leftBehind = 0;
        for (int kill = 0; kill < 20; ++kill) {
            ChildProcess saving({QStringLiteral("--save-until-killed"), path});
            QProcess &child = saving.process;
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(20000), "the child did not start saving");
            // A random moment into its saves.
            QVERIFY2(!child.waitForFinished(1 + int(random.bounded(40))), "the child stopped saving");
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(5000));
            const QByteArray now = FrameFixture::readFile(path);
            QVERIFY2(now == original || now == kVersionA || now == kVersionB,
                     qPrintable(QStringLiteral("a partial file after kill %1 (seed %2): %3 bytes")
                                    .arg(kill).arg(seed).arg(now.size())));
            leftBehind += int(folderEntries(folder).size()) - 1;
        }
        // A file without a name leaves nothing (but in the moment between
        // its naming and replacing the file); a named one is left behind
        // when the kill comes while it is written (each save removes the
        // ones before it) ...
        if (namedOnly)
            QVERIFY2(leftBehind > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
        else
            QVERIFY2(leftBehind <= 2, qPrintable(QStringLiteral("%1 left (seed %2)").arg(leftBehind).arg(seed)));

        // ... and the next save of the document removes the last. (The
        // page is larger than File > Open takes: it is opened as a recent
        // file is.)
        QVERIFY(f.frame->files().LoadFileIntoWindow(path));
        f.editor()->SetSelText(QStringLiteral("<h1>"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
        QVERIFY(FrameFixture::readFile(path).startsWith("<h1>"));
    }
};

int main(int argc, char **argv)
{
    TestEnvironment environment;
    if (argc == 3 && qstrcmp(argv[1], "--save-until-killed") == 0) {
        QCoreApplication app(argc, argv);
        return saveUntilKilled(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 6 && qstrcmp(argv[1], "--save-as-lesser-saver") == 0) {
        if (!becomeLesserSaver(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])))
            return kNoSuchSaver;
        QApplication app(argc, argv);
        return typeAndSave(QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
    }
    QApplication app(argc, argv);
    TestSaving test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_saving.moc"
