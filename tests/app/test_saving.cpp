// Saves where the folder will not take a new file, and saves cut short by
// a kill: the file is written all the same where it can be, nothing is
// lost where it cannot, and what a killed save left behind goes at the
// next save of the same file, and nothing else with it.
//
// Tests run as root, whom no folder refuses: a folder that refuses new
// files is stood for by setNewFileRule, and a full file system is a small
// tmpfs mount (root only; elsewhere those cases are skipped).

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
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

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

#include <sys/stat.h>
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

const QByteArray kVersionA(1024 * 1024, 'a');
const QByteArray kVersionB = QByteArray(1024 * 1024 - 7, 'b') + "</html>";

// The child: saves the page again and again, the two versions in turn,
// until it is killed; with namedOnly, as on a file system without unnamed
// files (a network share, say), where every temporary file has a name.
int saveUntilKilled(const QString &path, bool namedOnly)
{
    if (namedOnly)
        setNewFileRule([](const QString &, NewFileKind kind) {
            return kind == NewFileKind::Unnamed ? EOPNOTSUPP : 0;
        });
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
    // anything about it.
    void aFolderThatRefusesNewFilesIsWrittenInPlace_data()
    {
        QTest::addColumn<int>("refusal"); // 0: the folder's real permissions
        QTest::addColumn<QString>("typed");
        QTest::newRow("no permission") << EACCES << "<h1>new</h1>";
        QTest::newRow("not permitted") << EPERM << "<h1>new</h1>";
        QTest::newRow("real read-only folder") << 0 << "<h1>new</h1>";
        QTest::newRow("saved unchanged") << EACCES << "";
    }

    void aFolderThatRefusesNewFilesIsWrittenInPlace()
    {
        QFETCH(int, refusal);
        QFETCH(QString, typed);
        FrameFixture f;
        const QString folder = f.files.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        const quint64 before = inode(path);
        f.open(path);
        f.type(typed);

        std::optional<RefusingFolders> refusing;
        if (refusal) {
            refusing.emplace(QStringList{folder}, refusal);
        } else {
            if (geteuid() == 0)
                QSKIP("root writes into any folder: the other rows stand for it");
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        f.choose(QStringLiteral("mnuFSave"));
        if (!refusal)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(f.prompts.messageRequests.isEmpty(), qPrintable(f.prompts.lastMessage()));
        QCOMPARE(FrameFixture::readFile(path), typed.toUtf8() + QByteArray("<p>old</p>\r\n"));
        QCOMPARE(inode(path), before);
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("page.htm")});
        QVERIFY(!f.active()->isModified());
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
        RefusingFolders refusing({folder}, EACCES);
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

    // Where no copy can be kept either, the file is not rewritten in
    // place: the save fails as the folder's refusal says.
    void noInPlaceWriteWithoutACopy()
    {
        FrameFixture f;
        const QString folder = f.files.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        QVERIFY(writeBytes(path, "<p>old</p>\r\n"));
        f.open(path);
        f.type(QStringLiteral("new"));
        RefusingFolders refusing({folder, CrashRecovery::defaultFolder(), CrashRecovery::fallbackFolder()},
                                 EACCES);
        f.choose(QStringLiteral("mnuFSave"));
        const QStringList messages = f.prompts.messageTexts();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.at(0).startsWith(QStringLiteral("Can't keep a recovery copy")));
        QCOMPARE(messages.at(1), QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n")
                                     + systemMessage(EACCES));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>old</p>\r\n"));
        QVERIFY(f.active()->isModified());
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
    // but the file.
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
        const QString folder = f.files.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.htm");
        const QByteArray original("<p>first</p>\r\n");
        QVERIFY(writeBytes(path, original));
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int leftBehind = 0;
        for (int kill = 0; kill < 20; ++kill) {
            ChildProcess saving({namedOnly ? QStringLiteral("--save-named-until-killed")
                                           : QStringLiteral("--save-until-killed"),
                                 path});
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
    if (argc == 3 && (qstrcmp(argv[1], "--save-until-killed") == 0
                      || qstrcmp(argv[1], "--save-named-until-killed") == 0)) {
        QCoreApplication app(argc, argv);
        return saveUntilKilled(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[1], "--save-named-until-killed") == 0);
    }
    QApplication app(argc, argv);
    TestSaving test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_saving.moc"
