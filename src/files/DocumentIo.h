#pragma once

#include "files/DocumentCodec.h"

#include <QString>

// Reading a document file whole, and writing one atomically.

struct ReadResult {
    bool ok = false;
    DecodedBytes decoded;
    QString error; // the system's description when !ok
};

ReadResult readDocumentFile(const QString &path);

// Who may read a file written anew: as the system's defaults say (an
// existing file keeps its own permissions), or its owner alone (0600).
enum class FileAccess { Default, OwnerOnly };

// Writes the bytes to the path through a temporary file beside it that then
// replaces the target, so a failed write leaves the old file as it was.
// A file without write permission is not replaced. Returns the system's
// description of the error, or an empty text on success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes,
                            FileAccess access = FileAccess::Default);

// The size of the file in bytes, or -1 when it cannot be measured.
qint64 fileLength(const QString &path);

// What identifies a file's content on disk without reading it, so that a
// change by another program can be noticed.
struct DiskStamp {
    bool exists = false; // a regular file is there
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    bool operator==(const DiskStamp &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode
               && size == other.size && modifiedNs == other.modifiedNs;
    }
};

DiskStamp diskStamp(const QString &path);
