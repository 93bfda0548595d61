#include "files/DocumentIo.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

const char kNotRegular[] = "Not a regular file";

QString notRegular()
{
    return QString::fromLatin1(kNotRegular);
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now; the system's answer (0, or -1 with errno).
    int reset()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int fd_;
};

int openFile(const QByteArray &name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Writes all of the bytes at the offset; false with errno on failure (a
// full disk stops a write part way without an error of its own).
bool writeAllAt(int fd, const char *data, qint64 size, off_t offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(std::min<qint64>(size - done, 1 << 30)),
                                   offset + off_t(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Only a best effort follows where this is used.
bool truncateTo(int fd, off_t size)
{
    return ::ftruncate(fd, size) == 0;
}

// Set by the test while recovery copies are written by another thread.
std::mutex newFileRuleLock;

NewFileRule &newFileRule()
{
    static NewFileRule rule;
    return rule;
}

// The temporary file of a save: "." + the file's name + this mark + the
// writing process + "-" + six random letters or digits.
const char kSaveMark[] = ".tavelo-save-";
constexpr int kRandomLength = 6;

QByteArray savePrefix(const QByteArray &fileName)
{
    // The name keeps within the system's limit: a long file name is cut,
    // leaving room for the mark, a process number and the random part.
    constexpr qsizetype room = NAME_MAX - 1 - qsizetype(sizeof(kSaveMark) - 1) - 20 - 1 - kRandomLength;
    return '.' + fileName.left(room) + kSaveMark;
}

bool isSaveTail(const char *tail, pid_t &pid)
{
    const char *p = tail;
    qint64 number = 0;
    while (*p >= '0' && *p <= '9' && number < (qint64(1) << 40))
        number = number * 10 + (*p++ - '0');
    if (p == tail || *p++ != '-')
        return false;
    for (int i = 0; i < kRandomLength; ++i, ++p)
        if (!((*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')))
            return false;
    pid = pid_t(number);
    return *p == '\0' && pid > 0;
}

bool processIsAlive(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the temporary files that saves of this file were killed in:
// only ours (the name of this file's saves, a regular file of our own)
// and only where the process that wrote it is gone.
void removeLeftOvers(const QByteArray &folder, const QByteArray &prefix)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        pid_t pid = 0;
        if (std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0
            || !isSaveTail(name + prefix.size(), pid))
            continue;
        struct stat info {};
        if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        // A save of our own is not running now: saves run one at a time.
        if (pid != self && processIsAlive(pid))
            continue;
        ::unlinkat(dirFd, name, 0);
    }
    ::closedir(dir);
}

// The test's answer for the folder, when there is one: an errno value.
int ruledOut(const QByteArray &folder, NewFileKind kind)
{
    NewFileRule rule;
    {
        const std::lock_guard<std::mutex> locked(newFileRuleLock);
        rule = newFileRule();
    }
    return rule ? rule(QFile::decodeName(folder), kind) : 0;
}

// A file system that has no unnamed files answers one of these.
bool noUnnamedFiles(int code)
{
    return code == EOPNOTSUPP || code == EISDIR || code == EINVAL;
}

// A new file without a name in the folder, open for writing; -1 with errno.
int createUnnamed(const QByteArray &folder, mode_t mode)
{
    if (const int refused = ruledOut(folder, NewFileKind::Unnamed)) {
        errno = refused;
        return -1;
    }
    return openFile(folder, O_TMPFILE | O_WRONLY, mode);
}

QByteArray temporaryName(const QByteArray &folder, const QByteArray &prefix)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = folder + '/' + prefix + QByteArray::number(qint64(::getpid())) + '-';
    for (int i = 0; i < kRandomLength; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof(letters) - 1))];
    return name;
}

// A new file named prefix + process + random part in the folder, open for
// writing; -1 with errno when the folder refuses it.
int createNamed(const QByteArray &folder, const QByteArray &prefix, mode_t mode, QByteArray &name)
{
    if (const int refused = ruledOut(folder, NewFileKind::Named)) {
        errno = refused;
        return -1;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder, prefix);
        const int fd = openFile(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the unnamed file its temporary name; false with errno.
bool nameUnnamed(int fd, const QByteArray &folder, const QByteArray &prefix, QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder, prefix);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        // Without the proc file system, the descriptor itself (which
        // needs a privilege).
        if (errno == ENOENT
            && ::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        if (errno != EEXIST) {
            name.clear();
            return false;
        }
    }
    name.clear();
    errno = EEXIST;
    return false;
}

// The file a path names, its symbolic links followed (also when the last
// one leads nowhere yet, so the file is made where the link points).
QString writeTarget(const QString &path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// Rewrites the existing file in place. The bytes it held are kept first,
// and its new size claimed, so a full disk refuses before anything
// changes; should a write still stop part way, the old bytes go back.
QString writeInPlace(const QByteArray &name, const QByteArray &bytes)
{
    int fd = openFile(name, O_RDWR | O_NOCTTY);
    const bool readable = fd >= 0;
    if (!readable)
        fd = openFile(name, O_WRONLY | O_NOCTTY);
    Descriptor file(fd);
    if (!file.valid())
        return systemError(errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return systemError(errno);
    if (!S_ISREG(info.st_mode))
        return notRegular();
    QByteArray old;
    if (readable && info.st_size <= kLargestDocument) {
        old.resize(qsizetype(info.st_size));
        qint64 got = 0;
        while (got < old.size()) {
            const ssize_t n = ::pread(file.get(), old.data() + got, size_t(old.size() - got), off_t(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        old.resize(qsizetype(got));
    }
    if (bytes.size() > info.st_size) {
        // Its answer is the error itself, not errno; a file system that
        // cannot claim room ahead is simply written.
        const int code = ::posix_fallocate(file.get(), info.st_size, off_t(bytes.size() - info.st_size));
        if (code == ENOSPC || code == EDQUOT || code == EFBIG) {
            truncateTo(file.get(), info.st_size);
            return systemError(code);
        }
    }
    if (!writeAllAt(file.get(), bytes.constData(), bytes.size(), 0)
        || !truncateTo(file.get(), off_t(bytes.size())) || ::fdatasync(file.get()) != 0) {
        const int code = errno;
        if (readable && old.size() == info.st_size
            && writeAllAt(file.get(), old.constData(), old.size(), 0))
            truncateTo(file.get(), off_t(old.size()));
        return systemError(code);
    }
    if (file.reset() != 0)
        return systemError(errno);
    return QString();
}

} // namespace

void setNewFileRule(NewFileRule rule)
{
    const std::lock_guard<std::mutex> locked(newFileRuleLock);
    newFileRule() = std::move(rule);
}

ReadResult readDocumentFile(const QString &path, qint64 limit)
{
    ReadResult result;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a pipe can wait for a writer,
    // and opening a device can do something of its own.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        result.error = systemError(errno);
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.error = systemError(EISDIR);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegular();
        return result;
    }
    // Without waiting, should the path have become a pipe since.
    Descriptor file(openFile(name, O_RDONLY | O_NONBLOCK | O_NOCTTY));
    if (!file.valid()) {
        result.error = systemError(errno);
        return result;
    }
    if (::fstat(file.get(), &info) != 0) {
        result.error = systemError(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = notRegular();
        return result;
    }
    limit = std::clamp<qint64>(limit, 0, kLargestDocument);
    const qint64 most = limit + 1;
    if (info.st_size >= most) {
        result.tooLarge = true;
        result.error = systemError(EFBIG);
        return result;
    }
    // Room for the size measured and one byte more, so that the end is
    // seen in one pass; a file that grows meanwhile gets more room, up to
    // the one byte past the limit that tells it is too large.
    QByteArray bytes;
    bytes.resize(qsizetype(std::min<qint64>(info.st_size + 1, most)));
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got >= most)
                break;
            bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(got * 2, 4096), most)));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.error = systemError(errno);
            return result;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > limit) {
        result.tooLarge = true;
        result.error = systemError(EFBIG);
        return result;
    }
    bytes.resize(qsizetype(got));
    result.decoded = decodeDocumentToUtf8(bytes);
    result.ok = true;
    return result;
}

QString cannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n") + reason;
}

QString nameNotUtf8Message(const QString &name)
{
    return cannotOpenMessage(name, QStringLiteral("Its name is not valid UTF-8"));
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes, FileAccess access,
                            const InPlaceGuard &beforeWritingInPlace)
{
    const QString target = writeTarget(path);
    const QByteArray name = QFile::encodeName(target);
    struct stat old {};
    const bool exists = ::stat(name.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return systemError(errno);
    if (exists && S_ISDIR(old.st_mode))
        return systemError(EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return notRegular();
    // A file marked read-only is not replaced, even where the user could.
    if (exists && !(old.st_mode & S_IWUSR))
        return systemError(EACCES);
    // Nor one the system would not let us write: its own reason tells why
    // (no permission, a read-only file system).
    if (exists && ::access(name.constData(), W_OK) != 0)
        return systemError(errno);

    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray prefix = savePrefix(QFile::encodeName(info.fileName()));
    removeLeftOvers(folder, prefix);

    // Until the old file's permissions are copied, no one else may read
    // the new one.
    const mode_t mode = exists || access == FileAccess::OwnerOnly ? 0600 : 0666;
    QByteArray temporary; // empty while the file has no name
    int fd = createUnnamed(folder, mode);
    if (fd < 0 && noUnnamedFiles(errno))
        fd = createNamed(folder, prefix, mode, temporary);
    Descriptor file(fd);
    if (!file.valid()) {
        const int code = errno;
        if (exists && (code == EACCES || code == EPERM) && beforeWritingInPlace) {
            if (!beforeWritingInPlace())
                return systemError(code);
            return writeInPlace(name, bytes);
        }
        return systemError(code);
    }
    auto fail = [&](int code) {
        file.reset();
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        return systemError(code);
    };
    if (exists && access == FileAccess::Default) {
        // The owner and group too, where the system lets us (root does);
        // elsewhere the new file stays ours.
        [[maybe_unused]] const bool sameOwner = ::fchown(file.get(), old.st_uid, old.st_gid) == 0;
        if (::fchmod(file.get(), old.st_mode & 07777) != 0)
            return fail(errno);
    }
    if (!writeAllAt(file.get(), bytes.constData(), bytes.size(), 0) || ::fdatasync(file.get()) != 0)
        return fail(errno);
    if (temporary.isEmpty() && !nameUnnamed(file.get(), folder, prefix, temporary))
        return fail(errno);
    if (file.reset() != 0)
        return fail(errno);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return fail(errno);
    // The new name is on disk too, so that the system's crash cannot give
    // the old file back: a folder that cannot be synced (some file systems
    // refuse) still holds the saved file.
    if (Descriptor where(openFile(folder, O_RDONLY | O_DIRECTORY)); where.valid())
        ::fsync(where.get());
    return QString();
}

DiskStamp diskStamp(const QString &path)
{
    DiskStamp stamp;
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}
