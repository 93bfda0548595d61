#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "app/SystemQuitWatcher.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/RecoveryFolders.h"
#include "support/ChildProcess.h"
#include "support/DocumentFixture.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/PrivateFile.h"
#include "support/TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include <unistd.h>

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

QStringList copies(const QString &folder = CrashRecovery::defaultFolder())
{
    return QDir(folder).entryList({QStringLiteral("*.tavelo-recovery")}, QDir::Files);
}

// How long the recovery waits after a change in these tests: a moment, so
// that each test waits for the copy itself rather than a fixed time.
constexpr int kShortDelay = 10;

// The child process: an editor's documents with their recovery, in the
// folder the next start looks in. It opens a file, takes some typing, and
// waits until the copy is written; then it is killed.
int typeAndWait(const QString &path)
{
    DocumentFixture d;
    CrashRecovery recovery(d.prompts, d, CrashRecovery::defaultFolder(), kShortDelay);
    Document *document = d.files.LoadFileIntoWindow(path);
    if (!document)
        return 2;
    recovery.watch(document);
    DocumentFixture::type(*document, QStringLiteral("typed before the crash "));
    if (!QTest::qWaitFor([] { return !copies().isEmpty(); }, 10000))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    QTest::qWait(60000);
    return 4;
}

// Writes a copy as a run that is gone would have left it: the mark, the
// version, the caption, the encoding and the text as `writeText` puts it.
template <typename WriteText>
bool writeStaleCopy(const QString &path, quint32 version, WriteText writeText)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << quint32(0x54564C52) << version << QStringLiteral("Untitled:7") << qint32(0);
    writeText(out);
    return out.status() == QDataStream::Ok;
}

// Leaves in the folder a copy of "<p>kept</p>" as a run that is over left
// it: with its lock file, or, from an earlier version, without one. Returns
// its path, empty when it could not be left.
QString leaveEndedRunsCopy(const QString &folder, bool withLock)
{
    QDir().mkpath(folder);
    const QString run =
        withLock ? QString::number(endedProcessId()) + QStringLiteral("-1") : QStringLiteral("999999999");
    RunLock lock(run);
    if (withLock && !lock.holdIn(folder))
        return QString();
    const QString path = folder + QLatin1Char('/') + run + QStringLiteral("-1.tavelo-recovery");
    return writeStaleCopy(path, 2, [](QDataStream &out) { out << QByteArray("<p>kept</p>"); }) ? path : QString();
}

// Scripted prompts that, with the restore question up, first let another
// start do what it does at the same moment.
class PromptsAskingMeanwhile : public ScriptedPrompts {
public:
    std::function<void()> meanwhile;

    MessageAnswer message(const MessageRequest &request) override
    {
        if (meanwhile)
            std::exchange(meanwhile, nullptr)();
        return ScriptedPrompts::message(request);
    }
};

// The child process: a start that offers the copies in the folder the next
// start looks in. With its question up, it starts a program, reports
// "asking" and the program's process number, and waits; then it is killed.
class AskingAndWaiting : public ScriptedPrompts {
public:
    MessageAnswer message(const MessageRequest &request) override
    {
        messageRequests << request;
        program.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        if (program.waitForStarted()) {
            std::printf("asking\n%lld\n", static_cast<long long>(program.processId()));
            std::fflush(stdout);
        }
        QTest::qWait(60000);
        return MessageAnswer::Cancel;
    }

    QProcess program;
};

int offerAndWait()
{
    DocumentFixture d;
    AskingAndWaiting prompts;
    CrashRecovery recovery(prompts, d, CrashRecovery::defaultFolder(), kShortDelay);
    recovery.offerRestore();
    return 4;
}

} // namespace

class TestCrashRecovery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
    }

    void aChangedDocumentIsCopiedAndSavingRemovesTheCopy()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        Document *document = d.files.LoadFileIntoWindow(d.writeFile(QStringLiteral("a.htm"), "<p>\r\n"));
        recovery.watch(document);
        QVERIFY(copies(folder).isEmpty());
        DocumentFixture::type(*document, QStringLiteral("x"));
        QTRY_COMPARE(copies(folder).size(), 1);
        QVERIFY(d.files.Save(*document));
        QVERIFY(copies(folder).isEmpty());

        DocumentFixture::type(*document, QStringLiteral("y"));
        QTRY_COMPARE(copies(folder).size(), 1);
        // Undone back to the saved text: nothing left to keep.
        document->textBox()->undo();
        QVERIFY(!document->isModified());
        QVERIFY(copies(folder).isEmpty());

        DocumentFixture::type(*document, QStringLiteral("z"));
        QTRY_COMPARE(copies(folder).size(), 1);
        recovery.forget(document);
        QVERIFY(copies(folder).isEmpty());
        // A forgotten document is no longer copied.
        DocumentFixture::type(*document, QStringLiteral("!"));
        recovery.writeAll();
        QVERIFY(copies(folder).isEmpty());
    }

    // Copies are written beside the typing, by a thread of their own: one
    // under way when the document is saved or closed does not outlive it.
    void aCopyUnderWayDoesNotOutliveTheSave()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        const QByteArray page = QByteArray("<p>\r\n").repeated(1 << 20);
        Document *document = d.files.LoadFileIntoWindow(d.writeFile(QStringLiteral("a.htm"), page));
        recovery.watch(document);
        for (int round = 0; round < 5; ++round) {
            DocumentFixture::type(*document, QStringLiteral("x"));
            // The copy's moment comes: it is being written.
            QTest::qWait(2 * kShortDelay);
            if (round % 2 == 0) {
                QVERIFY(d.files.Save(*document));
            } else {
                document->textBox()->undo();
                QVERIFY(!document->isModified());
            }
            QTest::qWait(4 * kShortDelay);
            QVERIFY2(copies(folder).isEmpty(), qPrintable(QString::number(round)));
        }
        // The copy holds the text as it stands when written.
        DocumentFixture::type(*document, QStringLiteral("y"));
        QTRY_COMPARE(copies(folder).size(), 1);
        recovery.forget(document);
        QVERIFY(copies(folder).isEmpty());
    }

    // A copy written by a later version, in a form this one cannot read, is
    // left for that version: not offered, not removed.
    void aLaterVersionsCopyIsLeftAlone()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/999999999-1.tavelo-recovery");
        QVERIFY(writeStaleCopy(path, 99, [](QDataStream &out) { out << QByteArray("text in a later form"); }));
        d.NewDocument();
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        QVERIFY(recovery.staleCopies().isEmpty());
        QCOMPARE(recovery.offerRestore(), 0);
        QVERIFY(d.prompts.messageRequests.isEmpty());
        QVERIFY(QFile::exists(path));
    }

    // A copy written by an earlier version (its text in UTF-16) still
    // comes back.
    void anEarlierRunsCopyComesBack()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeStaleCopy(folder + QStringLiteral("/999999999-1.tavelo-recovery"), 1,
                               [](QDataStream &out) { out << QStringLiteral("\uFEFF<p>caf\u00e9</p>\r\n"); }));
        d.NewDocument();
        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        QCOMPARE(recovery.offerRestore(), 1);
        QCOMPARE(d.document(1)->textBox()->text(), QStringLiteral("\uFEFF<p>caf\u00e9</p>\r\n"));
        QVERIFY(d.document(1)->isModified());
    }

    // The frame has its documents watched from their start: a change is
    // kept (here at once, as when the system asks the program to end),
    // saving or closing drops the copy, and the end leaves nothing behind,
    // the run's lock file included.
    void theFramesDocumentsAreWatched()
    {
        {
            FrameFixture f;
            f.open(f.writeFile(QStringLiteral("a.htm"), "<p>\r\n"));
            f.type(QStringLiteral("x"));
            f.frame->recovery().writeAll();
            QCOMPARE(copies().size(), 1);
            f.choose(QStringLiteral("mnuFSave"));
            QVERIFY(copies().isEmpty());

            f.type(QStringLiteral("y"));
            f.frame->recovery().writeAll();
            QCOMPARE(copies().size(), 1);
            f.prompts.answerMessage(MessageAnswer::No);
            f.choose(QStringLiteral("mnuFClose"));
            QVERIFY(copies().isEmpty());
        }
        QCOMPARE(folderEntries(CrashRecovery::defaultFolder()), QStringList());
    }

    void copiesAreTheOwnersAlone()
    {
        // A folder left readable by an earlier run is closed too.
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        Document &document = d.NewDocument();
        recovery.watch(&document);
        DocumentFixture::type(document, QStringLiteral("secret"));
        QTRY_COMPARE(copies(folder).size(), 1);
        QCOMPARE(permissionBits(folder), 0700);
        const QString copy = folder + QLatin1Char('/') + copies(folder).constFirst();
        QCOMPARE(permissionBits(copy), 0600);
        // Written again, it stays so.
        DocumentFixture::type(document, QStringLiteral(" more"));
        recovery.writeAll();
        QCOMPARE(permissionBits(copy), 0600);
    }

    void copiesOfTheLiveRunAreNotOffered()
    {
        FrameFixture f;
        f.type(QStringLiteral("unsaved"));
        f.frame->recovery().writeAll();
        QCOMPARE(copies().size(), 1);
        QVERIFY(f.frame->recovery().staleCopies().isEmpty());
    }

    // A copy is named by its run: its process number and when the process
    // started. Numbers come round again (in a sandbox, often the same at
    // every run): a copy under this run's number, or a live process's, from
    // an earlier run is offered, and this run's copies do not replace it.
    void anEarlierRunWithTheSameNumberIsNotThisOne()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(folder));
        const qint64 self = QCoreApplication::applicationPid();
        const qint64 parent = qint64(::getppid());
        auto startOf = [](qint64 pid) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return QByteArray();
            const QByteArray line = stat.readAll();
            return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
        };
        if (startOf(parent).isEmpty())
            QSKIP("no proc file system here");
        auto name = [&folder](qint64 pid, const QByteArray &start, int n) {
            return folder + QStringLiteral("/%1-%2%3.tavelo-recovery")
                                .arg(pid)
                                .arg(start.isEmpty() ? QString() : QString::fromLatin1(start + '-'))
                                .arg(n);
        };
        auto text = [](QDataStream &out) { out << QByteArray("<p>earlier</p>\r\n"); };
        const QStringList earlier{name(self, "1", 1), name(self, QByteArray(), 2), name(parent, "1", 3)};
        const QStringList live{name(parent, startOf(parent), 4), name(parent, QByteArray(), 5)};
        for (const QString &path : earlier + live)
            QVERIFY(writeStaleCopy(path, 2, text));

        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        QStringList stale = recovery.staleCopies();
        stale.sort();
        QStringList expected = earlier;
        expected.sort();
        QCOMPARE(stale, expected);
        // This run's own copy stands beside them.
        Document &document = d.NewDocument();
        recovery.watch(&document);
        DocumentFixture::type(document, QStringLiteral("now"));
        recovery.writeAll();
        QCOMPARE(copies(folder).size(), 6);
        for (const QString &path : earlier)
            QVERIFY(DocumentFixture::readFile(path).endsWith("<p>earlier</p>\r\n"));
        stale = recovery.staleCopies();
        stale.sort();
        QCOMPARE(stale, expected);
    }

    // A run is known by its lock, not its number: a copy under a number
    // that looks gone (given out again, or in another PID namespace) is
    // left alone while its run holds the lock, at every start beside it,
    // and offered once the run is over; its lock file goes with it.
    void aRunIsKnownByItsLock()
    {
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(folder));
        const QString run = QString::number(endedProcessId()) + QStringLiteral("-1");
        auto lock = std::make_unique<RunLock>(run);
        QVERIFY(lock->holdIn(folder));
        const QString copy = folder + QLatin1Char('/') + run + QStringLiteral("-1.tavelo-recovery");
        QVERIFY(writeStaleCopy(copy, 2, [](QDataStream &out) { out << QByteArray("<p>kept</p>"); }));
        d.NewDocument();
        for (int start = 0; start < 2; ++start) {
            CrashRecovery beside(d.prompts, d, folder, kShortDelay);
            QCOMPARE(beside.offerRestore(), 0);
        }
        QVERIFY(d.prompts.messageRequests.isEmpty());
        QVERIFY(QFile::exists(copy));

        lock.reset(); // the run ends
        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery next(d.prompts, d, folder, kShortDelay);
        QCOMPARE(next.offerRestore(), 1);
        QCOMPARE(d.document(1)->textBox()->text(), QStringLiteral("<p>kept</p>"));
        QCOMPARE(folderEntries(folder), QStringList());
    }

    // Two starts at once: while one asks about a run's copies, the other
    // takes the run for a live one, asks nothing and leaves the copies be,
    // so that they are restored once and what the first is told is done.
    // Put off, they are offered again at the next start.
    void copiesBeingOfferedAreLeftToTheStartOfferingThem_data()
    {
        QTest::addColumn<bool>("withLock");
        QTest::addColumn<MessageAnswer>("answer");
        for (const bool withLock : {true, false}) {
            const char *run = withLock ? "run with a lock file" : "earlier version's run";
            QTest::addRow("%s, restored", run) << withLock << MessageAnswer::Yes;
            QTest::addRow("%s, declined", run) << withLock << MessageAnswer::No;
            QTest::addRow("%s, not now", run) << withLock << MessageAnswer::Cancel;
        }
    }

    void copiesBeingOfferedAreLeftToTheStartOfferingThem()
    {
        QFETCH(bool, withLock);
        QFETCH(MessageAnswer, answer);
        DocumentFixture d;
        const QString folder = d.folder.filePath(QStringLiteral("recovery"));
        const QString copy = leaveEndedRunsCopy(folder, withLock);
        QVERIFY(!copy.isEmpty());
        d.NewDocument();
        PromptsAskingMeanwhile first;
        first.answerMessage(answer);
        int restoredBeside = -1;
        first.meanwhile = [&] {
            CrashRecovery beside(d.prompts, d, folder, kShortDelay);
            restoredBeside = beside.offerRestore();
        };
        CrashRecovery recovery(first, d, folder, kShortDelay);
        QCOMPARE(recovery.offerRestore(), answer == MessageAnswer::Yes ? 1 : 0);
        QCOMPARE(first.messageTexts(), QStringList{kRestoreOneQuestion});
        QCOMPARE(restoredBeside, 0);
        QVERIFY(d.prompts.messageRequests.isEmpty());
        QCOMPARE(d.documentCount(), answer == MessageAnswer::Yes ? 2 : 1);
        if (answer != MessageAnswer::Cancel) {
            // The copy is gone, and the lock file with it.
            QCOMPARE(folderEntries(folder), QStringList());
            return;
        }
        QVERIFY(QFile::exists(copy));
        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery next(d.prompts, d, folder, kShortDelay);
        QCOMPARE(next.offerRestore(), 1);
        QCOMPARE(d.document(1)->textBox()->text(), QStringLiteral("<p>kept</p>"));
        QCOMPARE(folderEntries(folder), QStringList());
    }

    // A start that dies with its restore question up leaves the copies to
    // be offered again, though a program it started runs on.
    void aStartThatDiesAskingLeavesTheCopiesToTheNext()
    {
        const QString folder = CrashRecovery::defaultFolder();
        QVERIFY(!leaveEndedRunsCopy(folder, true).isEmpty());
        ChildProcess asking({QStringLiteral("--offer-and-wait")});
        qint64 program = 0;
        const auto endProgram = qScopeGuard([&program] {
            if (program > 0)
                ::kill(pid_t(program), SIGKILL);
        });
        QVERIFY2(asking.waitForLine("asking"), "the child start did not ask");
        while (!asking.process.canReadLine() && asking.process.waitForReadyRead(5000))
            continue;
        program = asking.process.readLine().trimmed().toLongLong();
        QVERIFY(program > 0);

        DocumentFixture d;
        d.NewDocument();
        {
            CrashRecovery beside(d.prompts, d, folder, kShortDelay);
            QCOMPARE(beside.offerRestore(), 0);
            QVERIFY(d.prompts.messageRequests.isEmpty());
        }
        ::kill(pid_t(asking.process.processId()), SIGKILL);
        QVERIFY(asking.process.waitForFinished(5000));
        QCOMPARE(::kill(pid_t(program), 0), 0);

        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery next(d.prompts, d, folder, kShortDelay);
        QCOMPARE(next.offerRestore(), 1);
        QCOMPARE(d.document(1)->textBox()->text(), QStringLiteral("<p>kept</p>"));
        QCOMPARE(folderEntries(folder), QStringList());
    }

    // A killed editor's text comes back at the next start. While it runs,
    // a start beside it leaves its copy alone, also from outside the PID
    // namespace it runs in (a sandbox), where its process number names
    // another process or none.
    void aKilledEditorsTextComesBack_data()
    {
        QTest::addColumn<bool>("ownNamespace");
        QTest::newRow("beside it") << false;
        QTest::newRow("in a PID namespace of its own") << true;
    }

    void aKilledEditorsTextComesBack()
    {
        QFETCH(bool, ownNamespace);
        // The editor is the namespace's first process, killed with unshare.
        const QStringList unshare{QStringLiteral("unshare"), QStringLiteral("--pid"), QStringLiteral("--fork"),
                                  QStringLiteral("--mount-proc"), QStringLiteral("--kill-child")};
        if (ownNamespace
            && QProcess::execute(unshare.constFirst(), unshare.mid(1) + QStringList{QStringLiteral("true")}) != 0)
            QSKIP("no PID namespace to be had here (unshare needs root)");
        FrameFixture::keepProgramsFromAsking();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QVERIFY(writeBytes(path, "<p>saved</p>\r\n"));
        ChildProcess typing({QStringLiteral("--type-and-wait"), path}, QProcessEnvironment(),
                            ownNamespace ? unshare : QStringList());
        QProcess &child = typing.process;
        QVERIFY(child.waitForStarted());
        QVERIFY2(typing.waitForLine("ready"), "the child editor did not get ready");
        QCOMPARE(copies().size(), 1);
        {
            ScriptedPrompts prompts;
            StartUp beside(prompts, 0);
            beside.enableFrame();
            QVERIFY(prompts.messageRequests.isEmpty());
        }
        QCOMPARE(copies().size(), 1);

        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // In its namespace, the editor goes a moment after unshare.
        QTRY_VERIFY(CrashRecovery::anyStaleCopies());

        // The next start offers the text back, in a window of its own.
        RestoringStart next;
        QCOMPARE(next.prompts.messageTexts(), QStringList{kRestoreOneQuestion});
        DocumentWindow *restored = next.restored();
        QCOMPARE(restored->document().caption(), path);
        QCOMPARE(restored->Text1()->text(), QStringLiteral("typed before the crash <p>saved</p>\r\n"));
        QVERIFY(restored->document().isModified());
        // The old copy is gone, and its run's lock file with it; the
        // restored window keeps a copy of its own.
        QCOMPARE(folderEntries(CrashRecovery::defaultFolder()), QStringList());
        next.frame->recovery().writeAll();
        QCOMPARE(copies().size(), 1);
        // The file itself was never touched.
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>saved</p>\r\n"));
    }

    // Copies of a run that died come back each in a new document, under
    // its file's name or the new document's own, modified until written.
    void restoredCopiesStayModifiedUntilWritten()
    {
        DocumentFixture died;
        const QString folder = died.folder.filePath(QStringLiteral("recovery"));
        const QString path = died.writeFile(QStringLiteral("page.htm"), "<p>saved</p>\r\n");
        {
            CrashRecovery recovery(died.prompts, died, folder, kShortDelay);
            Document &draft = died.NewDocument();
            recovery.watch(&draft);
            // A leading U+FEFF is the text's own character: it comes back.
            draft.textBox()->SetSelText(QStringLiteral("\uFEFF"));
            DocumentFixture::type(draft, QStringLiteral("draft"));
            Document *page = died.files.LoadFileIntoWindow(path);
            recovery.watch(page);
            DocumentFixture::type(*page, QStringLiteral("<h1>"));
            recovery.writeAll();
        }
        // As if written by a process that is gone.
        QDir dir(folder);
        const QStringList written = copies(folder);
        QCOMPARE(written.size(), 2);
        for (const QString &name : written)
            QVERIFY(dir.rename(name, QStringLiteral("999999999-") + name.section(QLatin1Char('-'), 1)));

        DocumentFixture d;
        d.NewDocument(); // the next run's start window
        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        QCOMPARE(recovery.offerRestore(), 2);
        QCOMPARE(d.prompts.messageTexts(),
                 QStringList{QStringLiteral("Tavelo did not end normally. Restore the 2 unsaved documents?")});
        QCOMPARE(d.documentCount(), 3);
        QVERIFY(copies(folder).isEmpty());

        // In the order they were copied.
        Document *draft = d.document(1);
        QCOMPARE(draft->textBox()->text(), QStringLiteral("\uFEFFdraft"));
        QCOMPARE(draft->caption(), QStringLiteral("Untitled:2"));
        QVERIFY(draft->isModified());
        Document *page = d.document(2);
        QCOMPARE(page->textBox()->text(), QStringLiteral("<h1><p>saved</p>\r\n"));
        QCOMPARE(page->caption(), path);
        QVERIFY(page->isModified());
        // There is nothing to undo back to: no file holds this text.
        QVERIFY(!page->textBox()->canUndo());
        QVERIFY(d.files.Save(*page));
        QVERIFY(!page->isModified());
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<h1><p>saved</p>\r\n"));
    }

    // A file read without a final line break is saved without one after a
    // restore too, as it would have been without the crash.
    void aRestoredTextKeepsItsFilesMissingFinalBreak()
    {
        DocumentFixture died;
        const QString folder = died.folder.filePath(QStringLiteral("recovery"));
        const QString path = died.writeFile(QStringLiteral("page.htm"), "<b>bold</b>");
        {
            CrashRecovery recovery(died.prompts, died, folder, kShortDelay);
            Document *page = died.files.LoadFileIntoWindow(path);
            recovery.watch(page);
            page->textBox()->SetSelStart(page->textBox()->length());
            DocumentFixture::type(*page, QStringLiteral("x"));
            recovery.writeAll();
        }
        QDir dir(folder);
        for (const QString &name : copies(folder))
            QVERIFY(dir.rename(name, QStringLiteral("999999999-") + name.section(QLatin1Char('-'), 1)));

        DocumentFixture d;
        d.prompts.answerMessage(MessageAnswer::Yes);
        CrashRecovery recovery(d.prompts, d, folder, kShortDelay);
        QCOMPARE(recovery.offerRestore(), 1);
        Document *page = d.document(0);
        QCOMPARE(page->caption(), path);
        QVERIFY(d.files.Save(*page));
        QCOMPARE(DocumentFixture::readFile(path), QByteArray("<b>bold</b>x"));
    }

    void aQuitAskedByTheSystemArrivesOnTheEventLoop()
    {
        SystemQuitWatcher watcher;
        QSignalSpy asked(&watcher, &SystemQuitWatcher::quitRequested);
        ::raise(SIGTERM);
        QTRY_COMPARE(asked.count(), 1);
        ::raise(SIGHUP);
        QTRY_COMPARE(asked.count(), 2);
    }

    void declinedCopiesAreDropped()
    {
        QDir().mkpath(CrashRecovery::defaultFolder());
        QVERIFY(writeBytes(CrashRecovery::defaultFolder() + QStringLiteral("/999999999-2.tavelo-recovery"),
                           "not a copy"));
        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::No);
        StartUp startUp(prompts, 0);
        FrameWindow *frame = startUp.enableFrame();
        QCOMPARE(frame->openWindows().size(), size_t(1));
        QVERIFY(copies().isEmpty());
        prompts.allowUnscriptedMessages = true;
    }
};

int main(int argc, char **argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--type-and-wait") == 0)
        return typeAndWait(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], "--offer-and-wait") == 0)
        return offerAndWait();
    TestCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_crash_recovery.moc"
