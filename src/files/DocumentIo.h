#pragma once

#include "files/DocumentCodec.h"

#include <QString>

#include <limits>

// Reading a document file whole, and writing one atomically.

// The most bytes a document may hold: positions in it count in int.
inline constexpr qint64 kLargestDocument = std::numeric_limits<int>::max();

struct ReadResult {
    bool ok = false;
    // The file holds more bytes than the limit allowed; none are kept.
    bool tooLarge = false;
    DecodedBytes decoded;
    QString error; // the reason when !ok
};

// Reads a regular file whole. Anything else (a directory, a pipe, a
// device) is refused before it is read, and opening never waits for a
// writer. At most limit + 1 bytes are ever read, so a file that grows
// while it is read cannot exhaust memory: more than limit gives tooLarge.
ReadResult readDocumentFile(const QString &path, qint64 limit = kLargestDocument);

// "Can't open file: " and the path, then the reason on a line of its own.
QString cannotOpenMessage(const QString &path, const QString &reason);

// Who may read a file written anew: as the system's defaults say (an
// existing file keeps its own permissions), or its owner alone (0600).
enum class FileAccess { Default, OwnerOnly };

// Writes the bytes to the path through a temporary file beside it that then
// replaces the target, so a failed write leaves the old file as it was.
// A file without write permission is not replaced. Returns the system's
// description of the error, or an empty text on success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes,
                            FileAccess access = FileAccess::Default);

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
