#include "app/CrashRecovery.h"

#include "app/DocumentFactory.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"
#include "services/AppPaths.h"
#include "services/Prompts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>
#include <sys/types.h>

namespace {

const quint32 kMagic = 0x54564C52; // "TVLR"
// Version 3 holds the text in UTF-8 as the editor does, and whether the
// file was read without a final line break; version 2, of earlier runs,
// the text alone, and version 1 the text in UTF-16.
const quint32 kVersion = 3;
const quint32 kUtf8Version = 2;
const quint32 kUtf16Version = 1;
const char kSuffix[] = ".tavelo-recovery";

struct Copy {
    QString caption;
    int encoding = 0;
    QString text;
    bool keepMissingFinalBreak = false;
};

bool readCopy(const QString &path, Copy &copy)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    quint32 magic = 0, version = 0;
    qint32 encoding = 0;
    in >> magic >> version;
    if (magic != kMagic || (version != kVersion && version != kUtf8Version && version != kUtf16Version))
        return false;
    in >> copy.caption >> encoding;
    if (version == kUtf16Version) {
        in >> copy.text;
    } else {
        QByteArray utf8;
        in >> utf8;
        copy.text = fromUtf8KeepingMark(utf8);
    }
    if (version == kVersion)
        in >> copy.keepMissingFinalBreak;
    copy.encoding = encoding;
    return in.status() == QDataStream::Ok;
}

QStringList recoveryFolders(const QString &folder)
{
    QStringList folders{folder};
    const QString fallback = CrashRecovery::fallbackFolder();
    if (!fallback.isEmpty() && fallback != folder)
        folders << fallback;
    return folders;
}

bool processIsAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// When a process started, in the system's clock ticks since boot; 0 where
// that cannot be read. With the process number it names one run: a number
// alone comes round again (in a sandbox, often the same at every run).
quint64 processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The fields after the program's name, which is in parentheses and may
    // hold anything, start with the third; the start is the 22nd.
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    return fields.size() > 19 ? fields.at(19).toULongLong() : 0;
}

quint64 thisRunsStart()
{
    static const quint64 start = processStart(QCoreApplication::applicationPid());
    return start;
}

// This run, as its copies are named: "PROCESS-START".
QString thisRun()
{
    return QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(thisRunsStart());
}

// By the process: whether the run of this name is still going. Only for a
// run whose lock tells nothing: another PID namespace may give a live run's
// number to another process, or to none.
bool processOfRunIsAlive(const QString &run)
{
    const QStringList parts = run.split(QLatin1Char('-'));
    const qint64 pid = parts.value(0).toLongLong();
    const bool withStart = parts.size() == 2;
    const quint64 start = withStart ? parts.at(1).toULongLong() : 0;
    // An earlier run that had this run's number is gone.
    if (pid == QCoreApplication::applicationPid())
        return false;
    if (!processIsAlive(pid))
        return false;
    // A live process under that number may be another program that came
    // after; where its start cannot be read, it is taken for that run.
    const quint64 now = withStart ? processStart(pid) : 0;
    return now == 0 || now == start;
}

// The run that wrote the copy of this name. A copy is named
// "PROCESS-START-N"; those of earlier versions "PROCESS-N".
QString runOf(const QString &copyName)
{
    return copyName.section(QLatin1Char('-'), 0, -2);
}

// The name of the copy at the path, without its suffix.
QString copyNameOf(const QFileInfo &copy)
{
    return copy.fileName().chopped(int(sizeof(kSuffix) - 1));
}

// Whether the run that wrote the copy of this name in the folder is still
// going: this one, or another whose lock is held (by the run, or by a start
// offering its copies). Runs of earlier versions, which hold no lock, are
// judged by the process alone.
bool runIsAlive(const QString &folder, const QString &copyName)
{
    const QString run = runOf(copyName);
    // This run's own, whether or not a lock could be had where they are.
    if (run == thisRun())
        return true;
    switch (RunLock::stateOf(folder, run)) {
    case RunLock::State::Live:
        return true;
    case RunLock::State::Ended:
        return false;
    case RunLock::State::Unknown:
        break;
    }
    return processOfRunIsAlive(run);
}

// A copy made by a later version of the program, in a form this one cannot
// read: it is left for that version.
bool fromALaterVersion(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    quint32 magic = 0, version = 0;
    in >> magic >> version;
    return in.status() == QDataStream::Ok && magic == kMagic && version > kVersion;
}

// The copies whose run is no longer alive.
QStringList staleCopiesIn(const RecoveryFolders &folders)
{
    QStringList stale;
    for (const QString &path : folders.copies(QLatin1String(kSuffix))) {
        const QFileInfo copy(path);
        if (!runIsAlive(copy.absolutePath(), copyNameOf(copy)) && !fromALaterVersion(path))
            stale << path;
    }
    return stale;
}

} // namespace

CrashRecovery::CrashRecovery(Prompts &prompts, DocumentFactory &documents, const QString &folder,
                             int delayMilliseconds, QObject *parent)
    : QObject(parent), prompts_(prompts), documents_(documents),
      folders_(recoveryFolders(folder), std::make_shared<RunLock>(thisRun())), delay_(delayMilliseconds)
{
}

CrashRecovery::~CrashRecovery()
{
    // Each writer finishes its write as it goes; a report it sends back
    // then goes with this object.
    watched_.clear();
}

QString CrashRecovery::defaultFolder()
{
    return AppPaths::dataDir() + QStringLiteral("/recovery");
}

QString CrashRecovery::fallbackFolder()
{
    // Read as it is set: where it is not, Qt would make one of its own and
    // warn about it at every start.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QString() : runtime + QStringLiteral("/Tavelo/recovery");
}

QString CrashRecovery::cannotKeepMessage(const QStringList &refusals)
{
    return QStringLiteral("Can't keep a recovery copy of the unsaved changes:\r\n")
           + refusals.join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\nUntil a copy can be kept, save your documents to keep your work.");
}

QString CrashRecovery::copyName(const Watched &watched) const
{
    return QStringLiteral("%1-%2").arg(thisRun()).arg(watched.number) + QLatin1String(kSuffix);
}

void CrashRecovery::watch(Document *document)
{
    if (watched_.contains(document))
        return;
    Watched &watched = watched_[document];
    watched.number = ++lastNumber_;
    watched.writer = std::make_shared<QThreadPool>();
    watched.writer->setMaxThreadCount(1);
    watched.timer = new QTimer(document);
    watched.timer->setSingleShot(true);
    watched.timer->setInterval(delay_);
    connect(watched.timer, &QTimer::timeout, this, [this, document] {
        if (document->isModified())
            writeInBackground(document);
    });
    connect(document, &Document::textChanged, this, [this, document] {
        if (document->isModified())
            watched_.value(document).timer->start();
    });
    // A text can become modified without a change of its own: kept
    // against a file that another program changed, it is held by no file.
    connect(document, &Document::modifiedChanged, this, [this, document](bool modified) {
        if (modified)
            watched_.value(document).timer->start();
        else
            removeCopy(document);
    });
    // Written to its file, an unchanged text needs no copy: one made for
    // an in-place write goes once the write has completed.
    connect(document, &Document::fileChanged, this, [this, document] {
        if (!document->isModified())
            removeCopy(document);
    });
    connect(document, &QObject::destroyed, this, [this, document] {
        watched_.remove(document);
        setUnkept(document, false);
    });
}

void CrashRecovery::forget(Document *document)
{
    removeCopy(document);
    if (watched_.contains(document)) {
        delete watched_.value(document).timer;
        disconnect(document, nullptr, this, nullptr);
        watched_.remove(document);
    }
}

void CrashRecovery::removeCopy(Document *document)
{
    const auto found = watched_.constFind(document);
    if (found == watched_.constEnd())
        return;
    found->timer->stop();
    settleWrites(*found);
    folders_.remove(copyName(*found));
    setUnkept(document, false);
}

void CrashRecovery::settleWrites(const Watched &watched)
{
    ++*watched.latest;
    watched.writer->waitForDone();
}

void CrashRecovery::writeAll()
{
    for (auto it = watched_.cbegin(); it != watched_.cend(); ++it)
        if (it.key()->isModified())
            writeNow(it.key(), Report::Never);
}

bool CrashRecovery::keepNow(Document *document)
{
    return writeNow(document, Report::Once);
}

QByteArray CrashRecovery::copyBytes(const Document &document)
{
    return copyBytes(document.caption(), int(document.encoding()), document.textBox()->utf8(),
                     document.keepsMissingFinalBreak());
}

QByteArray CrashRecovery::copyBytes(const QString &caption, int encoding, const QByteArray &utf8,
                                    bool keepMissingFinalBreak)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out << kMagic << kVersion << caption << qint32(encoding) << utf8 << keepMissingFinalBreak;
    return bytes;
}

// The text is taken here, a copy of the editor's bytes; the copy is made
// and written by the writer's thread, and what came of it is reported back
// here unless a later write or a removal came first.
void CrashRecovery::writeInBackground(Document *document)
{
    const auto found = watched_.constFind(document);
    if (found == watched_.constEnd())
        return;
    const std::shared_ptr<std::atomic<int>> latest = found->latest;
    const int write = ++*latest;
    const QString name = copyName(*found);
    const QString caption = document->caption();
    const int encoding = int(document->encoding());
    const QByteArray utf8 = document->textBox()->utf8();
    const bool keepMissingFinalBreak = document->keepsMissingFinalBreak();
    const RecoveryFolders folders = folders_;
    found->writer->start([this, document, latest, write, name, caption, encoding, utf8, keepMissingFinalBreak,
                          folders] {
        if (*latest != write)
            return;
        const RecoveryFolders::Kept kept =
            folders.keep(name, copyBytes(caption, encoding, utf8, keepMissingFinalBreak));
        QMetaObject::invokeMethod(this, [this, document, latest, write, kept] {
            const auto watched = watched_.constFind(document);
            if (watched != watched_.constEnd() && watched->latest == latest && *latest == write)
                reportKept(document, kept, Report::Once);
        }, Qt::QueuedConnection);
    });
}

bool CrashRecovery::writeNow(Document *document, Report report)
{
    const auto found = watched_.constFind(document);
    if (found == watched_.constEnd())
        return false;
    settleWrites(*found);
    const QByteArray bytes = copyBytes(*document);
    return reportKept(document, folders_.keep(copyName(*found), bytes), report);
}

bool CrashRecovery::reportKept(Document *document, const RecoveryFolders::Kept &kept, Report report)
{
    if (!kept.path.isEmpty()) {
        setUnkept(document, false);
        return true;
    }
    const QString problem = cannotKeepMessage(kept.refusals);
    setUnkept(document, true, problem);
    if (report == Report::Once && !told_) {
        told_ = true;
        prompts_.warn(problem);
    } else if (report == Report::Never) {
        QString lines = problem;
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        std::fprintf(stderr, "tavelo: %s\n", qPrintable(lines));
    }
    return false;
}

void CrashRecovery::setUnkept(Document *document, bool unkept, const QString &problem)
{
    const bool before = !unkept_.isEmpty();
    if (unkept)
        unkept_.insert(document);
    else
        unkept_.remove(document);
    if (unkept) {
        emit problemChanged(problem);
    } else if (before && unkept_.isEmpty()) {
        // Every copy is kept again: a later refusal is worth a message.
        told_ = false;
        emit problemChanged(QString());
    }
}

QStringList CrashRecovery::staleCopies() const
{
    return staleCopiesIn(folders_);
}

bool CrashRecovery::anyStaleCopies()
{
    return !staleCopiesIn(RecoveryFolders(recoveryFolders(defaultFolder()))).isEmpty();
}

int CrashRecovery::offerRestore()
{
    // Two starts at once both find a run over: each run's copies are
    // claimed before they are offered, and held until they are restored or
    // removed, so that only one start asks about them and what it is told
    // (not now, too) is done. The other leaves them alone.
    std::map<QString, std::unique_ptr<RunClaim>> claims; // by lock file: folder and run
    QStringList stale;
    for (const QString &path : staleCopies()) {
        const QFileInfo copy(path);
        const QString folder = copy.absolutePath();
        const QString run = runOf(copyNameOf(copy));
        std::unique_ptr<RunClaim> &claim = claims[folder + QLatin1Char('/') + run];
        if (!claim)
            claim = std::make_unique<RunClaim>(folder, run);
        // A start that held it before may have restored or removed it.
        if (!claim->heldElsewhere() && QFile::exists(path))
            stale << path;
    }
    const int restored = stale.isEmpty() ? 0 : offer(stale);
    claims.clear();
    // The lock files of runs that are over go once their copies have.
    folders_.removeEndedLocks();
    return restored;
}

int CrashRecovery::offer(const QStringList &stale)
{
    const QString question = stale.size() == 1
                        ? QStringLiteral("Tavelo did not end normally. Restore the unsaved document?")
                        : QStringLiteral("Tavelo did not end normally. Restore the %1 unsaved documents?")
                              .arg(stale.size());
    int restored = 0;
    const MessageAnswer answer = prompts_.askOrWait(question);
    // A question put off (Escape, or its window closed) or unanswered (the
    // program was told to end while it was shown) keeps the copies for the
    // next start.
    if (answer == MessageAnswer::Cancel)
        return 0;
    if (answer == MessageAnswer::Yes) {
        for (const QString &path : stale) {
            Copy copy;
            if (!readCopy(path, copy))
                continue;
            Document &document = documents_.NewDocument();
            // An untitled copy takes the new document's own caption.
            const QString caption =
                copy.caption.startsWith(QLatin1String("Untitled")) ? document.caption() : copy.caption;
            document.restoreUnsaved(caption, TextEncoding(copy.encoding), copy.text, copy.keepMissingFinalBreak);
            ++restored;
        }
    }
    for (const QString &path : stale)
        QFile::remove(path);
    return restored;
}
