#include "files/DocumentIo.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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

const char kBecameALink[] = "The file has become a symbolic link while it was saved";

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

// A file system that has no unnamed files answers one of these.
bool noUnnamedFiles(int code)
{
    return code == EOPNOTSUPP || code == EISDIR || code == EINVAL;
}

// A new file without a name in the folder, open for writing; -1 with errno.
int createUnnamed(const QByteArray &folder, mode_t mode)
{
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

// The path with its folder in canonical form (its links followed, no "."
// or ".." left) and its last part as it is; empty when the folder cannot
// be resolved.
QByteArray inCanonicalFolder(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    char *real = ::realpath(folder.constData(), nullptr);
    if (!real)
        return QByteArray();
    QByteArray result(real);
    std::free(real);
    if (!result.endsWith('/'))
        result += '/';
    return result + path.mid(slash + 1);
}

// What the symbolic link holds; empty when it cannot be read.
QByteArray linkText(const QByteArray &link)
{
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link.constData(), text.data(), size_t(text.size()));
        if (n < 0)
            return QByteArray();
        if (n < text.size()) {
            text.resize(qsizetype(n));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The most symbolic links a path is followed through: the system's own
// limit (MAXSYMLINKS).
constexpr int kMostLinks = 40;

} // namespace

QString writeTarget(const QString &path)
{
    const QByteArray given = QFile::encodeName(path);
    // A file that is there: the system's own answer.
    if (char *real = ::realpath(given.constData(), nullptr)) {
        const QString target = QFile::decodeName(real);
        std::free(real);
        return target;
    }
    if (errno != ENOENT)
        return path; // writing the path itself gives the system's reason
    // A name that leads nowhere yet: followed link by link as the system
    // follows them. A relative target is taken from the folder the link
    // really is in, whatever links led to it, never by taking ".." off the
    // text of the path.
    QByteArray name = given;
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(name.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            // A folder on the way that is missing: the name the last link
            // leads to, as it is, where making the file gives the system's
            // reason. Never the link itself, which a new file would replace.
            const QByteArray target = inCanonicalFolder(name);
            return QFile::decodeName(target.isEmpty() ? name : target);
        }
        const QByteArray text = linkText(name);
        if (text.isEmpty())
            return path;
        if (text.startsWith('/')) {
            name = text;
            continue;
        }
        const QByteArray link = inCanonicalFolder(name);
        if (link.isEmpty())
            return path;
        name = link.left(link.lastIndexOf('/') + 1) + text;
    }
    return path; // too many links: the system says so
}

namespace {

// What a call that fills a buffer of the size it tells (listxattr,
// getxattr and their kin, called first without one) gives; false with
// errno. The size may grow between the two calls: it is asked again.
template <typename Call>
bool readSized(Call call, QByteArray &out)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0)
            return false;
        out.resize(qsizetype(size));
        if (size == 0)
            return true;
        const ssize_t got = call(out.data(), size_t(size));
        if (got >= 0) {
            out.resize(qsizetype(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    errno = ERANGE;
    return false;
}

// The names in a list of extended attributes, each ended by a NUL.
QList<QByteArray> attributeNames(const QByteArray &list)
{
    QList<QByteArray> names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

// The attributes a save leaves to the system: it takes a file's
// capabilities away whenever its bytes change (in place too), and the
// integrity values are of the old bytes; the new file gets its own.
bool leftToTheSystem(const QByteArray &attribute)
{
    return attribute == "security.capability" || attribute == "security.ima"
           || attribute == "security.evm";
}

// Gives the new file the old one's extended attributes, its access control
// list and security label among them, and takes away those the old one has
// not (a folder's default list gives a new file one of its own). 0, or the
// errno of the first that could not be set or taken away.
int copyAttributes(const QByteArray &from, int to)
{
    QByteArray oldList;
    QByteArray newList;
    // A file system without extended attributes has none to keep.
    if (!readSized([&](char *buffer, size_t size) { return ::listxattr(from.constData(), buffer, size); },
                   oldList))
        return errno == ENOTSUP ? 0 : errno;
    if (!readSized([&](char *buffer, size_t size) { return ::flistxattr(to, buffer, size); }, newList))
        return errno == ENOTSUP ? 0 : errno;
    const QList<QByteArray> kept = attributeNames(oldList);
    for (const QByteArray &attribute : attributeNames(newList))
        if (!kept.contains(attribute) && !leftToTheSystem(attribute)
            && ::fremovexattr(to, attribute.constData()) != 0 && errno != ENODATA)
            return errno;
    for (const QByteArray &attribute : kept) {
        if (leftToTheSystem(attribute))
            continue;
        QByteArray value;
        if (!readSized([&](char *buffer, size_t size) {
                return ::getxattr(from.constData(), attribute.constData(), buffer, size);
            }, value)) {
            if (errno == ENODATA) // gone meanwhile
                continue;
            return errno;
        }
        // One the new file has already (a label the system gave it) need
        // not be set, which may take a privilege.
        QByteArray present;
        if (readSized([&](char *buffer, size_t size) {
                return ::fgetxattr(to, attribute.constData(), buffer, size);
            }, present)
            && present == value)
            continue;
        if (::fsetxattr(to, attribute.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return errno;
    }
    return 0;
}

// Gives the new file what the old one had besides its bytes: its extended
// attributes, its permissions, its owner and its group; the attributes and
// permissions are set while the file is still ours, which setting them
// needs. 0, or the errno of what could not be kept.
//
// Only root gives a file another owner; anyone may give a file of their
// own a group they are in. A file someone else owns, or of a group its
// saver is not in (a file shared in a group-writable folder), thus cannot
// be replaced by a new one without changing who may read and write it.
int keepWhatTheFileHad(int fd, const QByteArray &old, const struct stat &info)
{
    if (const int code = copyAttributes(old, fd))
        return code;
    const mode_t mode = info.st_mode & 07777;
    if (::fchmod(fd, mode) != 0)
        return errno;
    struct stat made {};
    if (::fstat(fd, &made) != 0)
        return errno;
    if (made.st_uid == info.st_uid && made.st_gid == info.st_gid)
        return 0;
    if (::fchown(fd, info.st_uid, info.st_gid) != 0)
        return errno;
    // A change of owner or group takes set-user-ID and set-group-ID away.
    if ((mode & (S_ISUID | S_ISGID)) && ::fchmod(fd, mode) != 0)
        return errno;
    return 0;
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
    result.contentHash = contentHash(bytes);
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
    // The last resort for a file that may be written: rewritten in place,
    // once the guard agrees.
    auto inPlace = [&](int code) {
        if (!beforeWritingInPlace || !beforeWritingInPlace())
            return systemError(code);
        return writeInPlace(name, bytes);
    };
    Descriptor file(fd);
    if (!file.valid()) {
        const int code = errno;
        if (exists && (code == EACCES || code == EPERM))
            return inPlace(code);
        return systemError(code);
    }
    auto discard = [&] {
        file.reset();
        if (temporary.isEmpty() || ::unlink(temporary.constData()) == 0 || errno != EPERM)
            return;
        // A sticky folder lets only its owner, the file's and a saver who
        // may override that (CAP_FOWNER) remove a file. A saver who may give
        // files away without that (CAP_CHOWN alone: root confined to a few
        // capabilities, as a service or container may be) has given the
        // temporary the old file's owner: it is made ours again, and then
        // removed.
        if (::fchownat(AT_FDCWD, temporary.constData(), ::geteuid(), ::getegid(), AT_SYMLINK_NOFOLLOW) == 0)
            ::unlink(temporary.constData());
    };
    auto fail = [&](int code) {
        discard();
        return systemError(code);
    };
    if (!writeAllAt(file.get(), bytes.constData(), bytes.size(), 0))
        return fail(errno);
    // Once the bytes are written, since a write by anyone but root takes
    // the set-user-ID bit away. A new file that cannot have all the old
    // one had does not take its place.
    if (exists && access == FileAccess::Default) {
        if (const int code = keepWhatTheFileHad(file.get(), name, old)) {
            discard();
            return inPlace(code);
        }
    }
    if (::fsync(file.get()) != 0)
        return fail(errno);
    if (temporary.isEmpty() && !nameUnnamed(file.get(), folder, prefix, temporary))
        return fail(errno);
    if (file.reset() != 0)
        return fail(errno);
    // The file is the one the links led to: one that is a link itself now
    // (another program put it there meanwhile, or the links could not be
    // followed) is not replaced, which would break the link and leave the
    // file it leads to unsaved.
    struct stat replaced {};
    if (::lstat(name.constData(), &replaced) == 0 && S_ISLNK(replaced.st_mode)) {
        discard();
        return QString::fromLatin1(kBecameALink);
    }
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int code = errno;
        discard();
        // A folder like /tmp (sticky) lets only the file's owner replace
        // it, even where anyone may write it.
        if (code == EPERM || code == EACCES)
            return inPlace(code);
        return systemError(code);
    }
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
    stamp.statusChangedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

QByteArray contentHash(const QByteArray &bytes)
{
    // Every file opened, reloaded or saved is hashed: BLAKE2b takes about a
    // sixth of Qt's SHA-256 time (8 ms against 52 ms for 5 MB).
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

bool isUnchangedFile(const DiskStamp &known, const DiskStamp &now, const QString &path)
{
    if (known == now)
        return true;
    if (!known.exists || !now.exists || known.contentHash.isEmpty() || known.device != now.device
        || known.inode != now.inode || known.size != now.size || known.modifiedNs != now.modifiedNs)
        return false;
    const ReadResult read = readDocumentFile(path, now.size);
    return read.ok && read.contentHash == known.contentHash;
}
