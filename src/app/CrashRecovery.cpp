#include "app/CrashRecovery.h"

#include "app/DocumentFactory.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "services/AppPaths.h"
#include "services/Prompts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {

const quint32 kMagic = 0x54564C52; // "TVLR"
const quint32 kVersion = 1;
const char kSuffix[] = ".tavelo-recovery";

struct Copy {
    QString caption;
    int encoding = 0;
    QString text;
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
    if (magic != kMagic || version != kVersion)
        return false;
    in >> copy.caption >> encoding >> copy.text;
    copy.encoding = encoding;
    return in.status() == QDataStream::Ok;
}

bool processIsAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

CrashRecovery::CrashRecovery(Prompts &prompts, DocumentFactory &documents, const QString &folder,
                             int delayMilliseconds, QObject *parent)
    : QObject(parent), prompts_(prompts), documents_(documents), folder_(folder), delay_(delayMilliseconds)
{
}

QString CrashRecovery::defaultFolder()
{
    return AppPaths::dataDir() + QStringLiteral("/recovery");
}

QString CrashRecovery::copyPath(const Watched &watched) const
{
    return folder_ + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(watched.number)
           + QLatin1String(kSuffix);
}

void CrashRecovery::watch(Document *document)
{
    if (watched_.contains(document))
        return;
    Watched &watched = watched_[document];
    watched.number = ++lastNumber_;
    watched.timer = new QTimer(document);
    watched.timer->setSingleShot(true);
    watched.timer->setInterval(delay_);
    connect(watched.timer, &QTimer::timeout, this, [this, document] { write(document); });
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
    connect(document, &QObject::destroyed, this, [this, document] { watched_.remove(document); });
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
    QFile::remove(copyPath(*found));
}

void CrashRecovery::writeAll()
{
    for (auto it = watched_.cbegin(); it != watched_.cend(); ++it)
        write(it.key());
}

void CrashRecovery::write(Document *document)
{
    const auto found = watched_.constFind(document);
    if (found == watched_.constEnd() || !document->isModified())
        return;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out << kMagic << kVersion << document->caption() << qint32(document->encoding())
            << document->textBox()->text();
    }
    // The copies hold unsaved text, sometimes of files only their owner
    // may read: the folder and every copy are the owner's alone.
    QDir().mkpath(folder_);
    QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    writeFileAtomically(copyPath(*found), bytes, FileAccess::OwnerOnly);
}

QStringList CrashRecovery::staleCopies() const
{
    QStringList stale;
    const QDir dir(folder_);
    const QStringList names =
        dir.entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const qint64 pid = name.section(QLatin1Char('-'), 0, 0).toLongLong();
        if (pid != QCoreApplication::applicationPid() && !processIsAlive(pid))
            stale << dir.filePath(name);
    }
    return stale;
}

int CrashRecovery::offerRestore()
{
    const QStringList stale = staleCopies();
    if (stale.isEmpty())
        return 0;
    const QString question = stale.size() == 1
                        ? QStringLiteral("Tavelo did not end normally. Restore the unsaved document?")
                        : QStringLiteral("Tavelo did not end normally. Restore the %1 unsaved documents?")
                              .arg(stale.size());
    int restored = 0;
    const MessageAnswer answer = prompts_.ask(question, MessageButtons::YesNo, MessageAnswer::Yes);
    // A question that went unanswered (the program was told to end while
    // it was shown) keeps the copies for the next start.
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
            document.restoreUnsaved(caption, TextEncoding(copy.encoding), copy.text);
            ++restored;
        }
    }
    for (const QString &path : stale)
        QFile::remove(path);
    return restored;
}
