#include "files/DocumentIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <algorithm>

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
    result.decoded = decodeDocumentToUtf8(bytes);
    result.ok = true;
    return result;
}

QString cannotOpenMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n") + reason;
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes, FileAccess access)
{
    const QFileInfo info(path);
    if (info.isDir())
        return systemError(EISDIR);
    // A file marked read-only is not replaced, even where the user could.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner))
        return systemError(EACCES);
    // Nor one the system would not let us write: its own reason tells why
    // (no permission, a read-only file system).
    if (info.exists() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return systemError(errno);
    QSaveFile file(path);
    // Unbuffered: the bytes go to the system at once, not through a copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // The temporary file is still empty: no byte is written before only
    // its owner may read it.
    if (access == FileAccess::OwnerOnly
        && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        // A write that stops part way (the disk filled up) comes back short
        // without an error of its own; the system's reason is in errno.
        const int code = errno;
        const QString error = file.error() != QFileDevice::NoError ? file.errorString()
                                                                    : systemError(code ? code : EIO);
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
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
