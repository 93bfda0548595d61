#include "files/RecoveryFolders.h"

#include "files/DocumentIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kLockSuffix[] = ".tavelo-lock";

QString lockPath(const QString &folder, const QString &run)
{
    return folder + QLatin1Char('/') + run + QLatin1String(kLockSuffix);
}

// Opened close-on-exec: a program started from here (a browser) must not
// hold the lock on after this run is over.
int openLock(const QString &path, int flags)
{
    return ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Whether the descriptor is still the file at the path: a run that finds
// a lock free removes its file while holding it, and a lock taken on the
// file it removed holds nothing.
bool isFileAt(int fd, const QString &path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
           && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool anyCopyOf(const QString &folder, const QString &run)
{
    return !QDir(folder).entryList({run + QStringLiteral("-*")}, QDir::Files).isEmpty();
}

// Removes the lock file at the path if its lock can be taken, while it is
// held.
void removeIfFree(const QString &path)
{
    const int fd = openLock(path, O_RDWR);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isFileAt(fd, path))
        ::unlink(QFile::encodeName(path).constData());
    ::close(fd);
}

// One try at the lock of the file at the path, taken alone.
enum class LockTry {
    Taken,     // `fd` holds it
    Retry,     // removed as it was opened, or another start looking at it
    HeldAlone, // by its run, or by a start offering the run's copies
    Failed,    // the file cannot be opened or locked
};

LockTry tryLockAlone(const QString &path, int &fd)
{
    fd = openLock(path, O_RDWR | O_CREAT);
    if (fd < 0)
        return LockTry::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (isFileAt(fd, path))
            return LockTry::Taken;
        ::close(fd);
        return LockTry::Retry;
    }
    const int error = errno;
    // Another start looking at the lock for a moment holds it shared.
    const bool onlyLookedAt = error == EWOULDBLOCK && ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    if (error != EWOULDBLOCK)
        return LockTry::Failed;
    return onlyLookedAt ? LockTry::Retry : LockTry::HeldAlone;
}

// The tries, a moment apart, before a lock that stays busy is given up.
constexpr int kLockTries = 50;

void pauseBeforeNextTry()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

RunLock::~RunLock()
{
    for (auto it = held_.cbegin(); it != held_.cend(); ++it) {
        const QString path = lockPath(it.key(), run_);
        // Copies left (the system asked the program to end) keep the file
        // for the next start to find free.
        if (!anyCopyOf(it.key(), run_) && isFileAt(it.value(), path))
            ::unlink(QFile::encodeName(path).constData());
        ::close(it.value());
    }
}

bool RunLock::holdIn(const QString &folder)
{
    const QString path = lockPath(folder, run_);
    const std::lock_guard<std::mutex> locked(mutex_);
    const auto found = held_.constFind(folder);
    if (found != held_.constEnd()) {
        if (isFileAt(found.value(), path))
            return true;
        // The folder was emptied meanwhile: the lock is taken afresh.
        ::close(found.value());
        held_.remove(folder);
    }
    // Another start may be looking at the lock for a moment, or have
    // removed its file as it was opened here.
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        int fd = -1;
        switch (tryLockAlone(path, fd)) {
        case LockTry::Taken:
            held_.insert(folder, fd);
            return true;
        case LockTry::Failed:
            return false;
        case LockTry::Retry:
        case LockTry::HeldAlone:
            break;
        }
        pauseBeforeNextTry();
    }
    return false;
}

RunLock::State RunLock::stateOf(const QString &folder, const QString &run)
{
    const int fd = openLock(lockPath(folder, run), O_RDONLY);
    if (fd < 0)
        return State::Unknown;
    // Shared, so that two starts looking at once do not take each other
    // for the run.
    const bool taken = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    const int error = errno;
    ::close(fd);
    if (taken)
        return State::Ended;
    return error == EWOULDBLOCK ? State::Live : State::Unknown;
}

RunClaim::RunClaim(const QString &folder, const QString &run)
{
    const QString path = lockPath(folder, run);
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        int fd = -1;
        switch (tryLockAlone(path, fd)) {
        case LockTry::Taken:
            fd_ = fd;
            return;
        case LockTry::Failed:
            return;
        case LockTry::HeldAlone:
            heldElsewhere_ = true;
            return;
        case LockTry::Retry:
            break;
        }
        pauseBeforeNextTry();
    }
    // Looked at without end: left to the next start.
    heldElsewhere_ = true;
}

RunClaim::~RunClaim()
{
    if (fd_ >= 0)
        ::close(fd_);
}

RecoveryFolders::Kept RecoveryFolders::keep(const QString &name, const QByteArray &bytes) const
{
    Kept kept;
    for (const QString &folder : folders_) {
        // The copies hold unsaved text, sometimes of files only their owner
        // may read: the folder and every copy are the owner's alone.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        const QString path = folder + QLatin1Char('/') + name;
        // Held before the copy is there, so that no other start takes the
        // copy for one of a run that is over. Where no lock can be had, the
        // copy is judged as an earlier version's, by its name.
        if (lock_)
            lock_->holdIn(folder);
        const QString error = writeFileAtomically(path, bytes, FileAccess::OwnerOnly);
        if (error.isEmpty()) {
            kept.path = path;
            break;
        }
        kept.refusals << folder + QStringLiteral(": ") + error;
    }
    if (!kept.path.isEmpty())
        for (const QString &folder : folders_)
            if (folder + QLatin1Char('/') + name != kept.path)
                QFile::remove(folder + QLatin1Char('/') + name);
    return kept;
}

void RecoveryFolders::remove(const QString &name) const
{
    for (const QString &folder : folders_)
        QFile::remove(folder + QLatin1Char('/') + name);
}

QStringList RecoveryFolders::copies(const QString &suffix) const
{
    QMap<QString, QFileInfo> newest;
    for (const QString &folder : folders_) {
        const QFileInfoList found =
            QDir(folder).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files);
        for (const QFileInfo &info : found) {
            auto known = newest.find(info.fileName());
            if (known == newest.end())
                newest.insert(info.fileName(), info);
            else if (info.lastModified() > known->lastModified())
                *known = info;
        }
    }
    QStringList paths;
    for (const QFileInfo &info : std::as_const(newest))
        paths << info.filePath();
    return paths;
}

void RecoveryFolders::removeEndedLocks() const
{
    const QString suffix = QLatin1String(kLockSuffix);
    for (const QString &folder : folders_) {
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
            const QString run = name.chopped(suffix.size());
            if (!anyCopyOf(folder, run))
                removeIfFree(lockPath(folder, run));
        }
    }
}
