#pragma once

#include "files/DocumentCodec.h"

#include <QString>

#include <functional>
#include <limits>

// Reading a document file whole, and writing one atomically.

// The most bytes a document may hold: positions in it count in int.
inline constexpr qint64 kLargestDocument = std::numeric_limits<int>::max();

struct ReadResult {
    bool ok = false;
    // The file holds more bytes than the limit allowed; none are kept.
    bool tooLarge = false;
    DecodedBytes decoded;
    QByteArray contentHash; // of the bytes read (contentHash())
    QString error;          // the reason when !ok
};

// Reads a regular file whole. Anything else (a directory, a pipe, a
// device) is refused before it is read, and opening never waits for a
// writer. At most limit + 1 bytes are ever read, so a file that grows
// while it is read cannot exhaust memory: more than limit gives tooLarge.
ReadResult readDocumentFile(const QString &path, qint64 limit = kLargestDocument);

// "Can't open file: " and the path, then the reason on a line of its own.
QString cannotOpenMessage(const QString &path, const QString &reason);
// The same for a file named by bytes that are no UTF-8: the name shows
// them replaced, and as a path it would name another file.
QString nameNotUtf8Message(const QString &name);

// Who may read a file written anew: as the system's defaults say (an
// existing file keeps its own permissions), or its owner alone (0600).
enum class FileAccess { Default, OwnerOnly };

// Called before a file is rewritten in place; false keeps the file as it
// is and the write fails.
using InPlaceGuard = std::function<bool()>;

// Writes the bytes to the path through a temporary file beside it that then
// replaces the target, so a failed write leaves the old file as it was.
// The temporary file has no name while it is written, where the file
// system allows that, so a save killed meanwhile leaves nothing behind;
// it is named just before it replaces the target, and elsewhere from the
// start, after the target and the process writing it
// (".page.htm.tavelo-save-<pid>-<random>"). What a killed save left of the
// same file (that name, our own, its process gone) is removed at the next
// save. A symbolic link is followed, and its target written; a link is
// never replaced by the new file.
//
// The new file takes the old one's permissions, its extended attributes
// (its access control list among them), its owner and its group.
//
// A file without write permission is not replaced. When the folder
// refuses a new file or its taking the old one's place (EACCES, EPERM: a
// sticky folder lets only a file's owner replace it), or the new file
// cannot have the old one's owner, group or one of its attributes (only
// root gives a file another owner), but the file itself may be written,
// and a guard is given, the guard runs and the file is then rewritten in
// place: its room is claimed before a byte changes, and a write that fails
// part way puts the old bytes back where it can. Without a guard, the save
// fails for the reason the system gave.
//
// Returns the system's description of the error, or an empty text on
// success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes,
                            FileAccess access = FileAccess::Default,
                            const InPlaceGuard &beforeWritingInPlace = {});

// The file that writing the path writes, in canonical form: its symbolic
// links followed as the system follows them (a relative target counts from
// the folder the link really is in), also when the last one leads nowhere
// yet, so that the file is made where the link points. Where a folder on
// the way is missing, the name the last link leads to, unresolved; the
// path as given when it cannot be followed (too many links). Writing
// either gives the system's reason.
QString writeTarget(const QString &path);

// What identifies a file's content on disk without reading it, so that a
// change by another program can be noticed. The modification time can be
// set back (a copy that keeps times, a coarse file system), the status
// change time cannot: a write in place that keeps size and time still
// changes the stamp.
struct DiskStamp {
    bool exists = false; // a regular file is there
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 statusChangedNs = 0;
    // The hash of the bytes when they were last read or written; empty
    // when not known. Not part of the comparison.
    QByteArray contentHash;

    bool operator==(const DiskStamp &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode
               && size == other.size && modifiedNs == other.modifiedNs
               && statusChangedNs == other.statusChangedNs;
    }
};

DiskStamp diskStamp(const QString &path);

// What contentHash holds for these bytes.
QByteArray contentHash(const QByteArray &bytes);

// Whether the file at path, stamped now, still holds what known describes:
// the same stamp, or one where only the status change time differs (a
// change of permissions, a new link, a rename) and the bytes read now have
// the hash known keeps. Only that case reads the file.
bool isUnchangedFile(const DiskStamp &known, const DiskStamp &now, const QString &path);
