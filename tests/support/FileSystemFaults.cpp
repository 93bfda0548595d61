/*
 * Brings about real file system failures through Linux calls and undoes them in destructors. Each
 * class tries its setup in the constructor and notes whether it worked, and its destructor undoes
 * only what that note or an open descriptor shows was done. HeldOpens also runs a listener thread,
 * which shares three atomics with the test's threads and is woken through a pipe.
 */
#include "support/FileSystemFaults.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QStringList folderEntries(const QString &folder)
{
    // QDir leaves out dangling links, sockets and pipes unless System is given. A missing folder
    // gives an empty list, the same as an empty one.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

namespace {

// Sets or clears the folder's immutable flag; false when it cannot.
bool setImmutable(const QByteArray &folder, bool immutable)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // FS_IOC_SETFLAGS replaces the whole set of flags, so the present ones are read first and only
    // the immutable bit is changed.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

const char kFiller[] = "/.filler";

} // namespace

ImmutableFolder::ImmutableFolder(const QString &folder) : folder_(QFile::encodeName(folder))
{
    marked_ = setImmutable(folder_, true);
}

ImmutableFolder::~ImmutableFolder()
{
    if (marked_)
        setImmutable(folder_, false);
}

SmallMount::SmallMount(const QString &folder, const char *size) : folder_(QFile::encodeName(folder))
{
    QDir().mkpath(folder);
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    // The mount point has to exist before this call. With a size of "64k" the options read
    // "size=64k,mode=0755".
    mounted_ = geteuid() == 0
               && ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallMount::~SmallMount()
{
    // A detached unmount succeeds even while a file on the mount is still open.
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
}

bool SmallMount::makeReadOnly()
{
    return mounted_ && ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool SmallMount::fill()
{
    if (!mounted_)
        return false;
    const int fd = ::open((folder_ + kFiller).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    static const char block[4096] = {};
    ssize_t n;
    // A short write still counts as progress, and the loop goes on until write fails. Only ENOSPC
    // means full; another error gives false.
    do {
        n = ::write(fd, block, sizeof block);
    } while (n > 0 || (n < 0 && errno == EINTR));
    // errno is read before close, which may change it.
    const bool full = n < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

void SmallMount::makeRoom()
{
    ::unlink((folder_ + kFiller).constData());
}

MirrorMount::MirrorMount(const QString &source, const QString &mountPoint)
    : mountPoint_(QFile::encodeName(mountPoint))
{
    QDir().mkpath(source);
    QDir().mkpath(mountPoint);
    if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty())
        return;
    // bindfs goes to the background once the mount is there.
    QProcess bindfs;
    // With forwarded channels the process left in the background writes to the test's own output,
    // not to a pipe that ends with this QProcess.
    bindfs.setProcessChannelMode(QProcess::ForwardedChannels);
    bindfs.start(QStringLiteral("bindfs"), {source, mountPoint});
    // waitForFinished must come first: it is false after 20 seconds or a failed start, when the
    // exit code alone could still read 0.
    mounted_ = bindfs.waitForFinished(20000) && bindfs.exitStatus() == QProcess::NormalExit
               && bindfs.exitCode() == 0;
}

MirrorMount::~MirrorMount()
{
    if (!mounted_)
        return;
    // umount2 needs privileges; fusermount lets an ordinary user unmount their own FUSE mount, and
    // -z detaches it even when busy.
    if (::umount2(mountPoint_.constData(), MNT_DETACH) != 0)
        QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-uz"), QFile::decodeName(mountPoint_)});
}

HeldOpens::HeldOpens(const QStringList &folders, Answer answer, int holdMs)
    : owner_(::gettid()), refuse_(answer == Answer::Refuse), holdMs_(holdMs)
{
    // Permission events need a content class group. FAN_REPORT_TID puts a thread id in event->pid,
    // which is what makes the comparison with owner_ work.
    notify_ = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | FAN_REPORT_TID, O_RDONLY | O_LARGEFILE);
    if (notify_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0)
        return;
    // FAN_ONDIR covers opens of the folder itself and FAN_EVENT_ON_CHILD those of its direct
    // children. A failed mark returns with watching_ false and no thread started; the destructor
    // still closes the descriptors.
    for (const QString &folder : folders)
        if (::fanotify_mark(notify_, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR | FAN_EVENT_ON_CHILD, AT_FDCWD,
                            QFile::encodeName(folder).constData())
            != 0)
            return;
    watching_ = true;
    listener_ = std::thread([this] { listen(); });
}

HeldOpens::~HeldOpens()
{
    // The flag is set before the byte is written, so the listener finds it set when poll wakes. It
    // answers an open it still holds before the join returns.
    stopping_ = true;
    if (listener_.joinable()) {
        const char wake = 0;
        (void)!::write(wake_[1], &wake, 1);
        listener_.join();
    }
    // Closing the group lets every open it has not answered through.
    for (int fd : {notify_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

void HeldOpens::release()
{
    // Set before the wake-up, as in the destructor. It stays set, so an open that arrives after
    // release() is held only until the listener's next pass.
    released_ = true;
    const char wake = 0;
    (void)!::write(wake_[1], &wake, 1);
}

bool HeldOpens::respond(int fd, bool allow)
{
    // The kernel matches the answer to the waiting open by this descriptor, so it is closed only
    // after the write.
    const fanotify_response response{fd, __u32(allow ? FAN_ALLOW : FAN_DENY)};
    const bool sent = ::write(notify_, &response, sizeof response) == sizeof response;
    ::close(fd);
    return sent;
}

void HeldOpens::listen()
{
    int held = -1;
    QElapsedTimer holding;
    while (!stopping_) {
        if (held >= 0 && (released_ || holding.elapsed() >= holdMs_)) {
            respond(held, !refuse_);
            held = -1;
            state_ = 2;
        }
        pollfd waits[2] = {{notify_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // A negative timeout makes poll wait without limit, which is right only when nothing is
        // held. With holdMs_ 500 and 120 ms gone it is 380; at 501 ms the difference would be -1,
        // hence the floor of 0.
        const int timeout = held >= 0 ? int(std::max<qint64>(0, holdMs_ - holding.elapsed())) : -1;
        if (::poll(waits, 2, timeout) < 0 && errno != EINTR)
            break;
        // An undrained byte would make every later poll return at once.
        if (waits[1].revents & POLLIN) {
            char drained[16];
            (void)!::read(wake_[0], drained, sizeof drained);
        }
        if (!(waits[0].revents & POLLIN))
            continue;
        alignas(fanotify_event_metadata) char buffer[4096];
        const ssize_t size = ::read(notify_, buffer, sizeof buffer);
        if (size <= 0)
            continue;
        ssize_t left = size;
        for (auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer); FAN_EVENT_OK(event, left);
             event = FAN_EVENT_NEXT(event, left)) {
            // An event without a descriptor, such as a queue overflow, has no open to answer.
            if (event->fd < 0)
                continue;
            // The thread that made this object may be the one that calls release(), so its own
            // opens must not wait.
            if (event->pid == owner_) {
                respond(event->fd, true);
            } else if (state_ == 0) {
                // Leaving the event unanswered is what keeps the opening thread blocked. state_
                // never returns to 0, so only one open is ever held.
                held = event->fd;
                holding.start();
                state_ = 1;
            } else {
                respond(event->fd, !refuse_);
            }
        }
    }
    if (held >= 0)
        respond(held, !refuse_);
}
