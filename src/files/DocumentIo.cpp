#include "files/DocumentIo.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}
} // namespace

ReadResult readDocumentFile(const QString &path)
{
    ReadResult result;
    const QFileInfo info(path);
    if (info.isDir()) {
        result.error = systemError(EISDIR);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Positions in a document count in int: a larger file is not read,
    // rather than read and then mishandled.
    constexpr qint64 largest = std::numeric_limits<int>::max();
    if (file.size() > largest) {
        result.error = systemError(EFBIG);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    // It may have grown since it was measured.
    if (bytes.size() > largest) {
        result.error = systemError(EFBIG);
        return result;
    }
    result.decoded = decodeDocumentToUtf8(bytes);
    result.ok = true;
    return result;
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

qint64 fileLength(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return -1;
    return info.size();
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
