#pragma once

#include "files/DocumentCodec.h"

#include <QString>

// Reading a document file whole, and writing one atomically.

struct ReadResult {
    bool ok = false;
    DecodedText decoded;
    QString error; // the system's description when !ok
};

ReadResult readDocumentFile(const QString &path);

// Writes the bytes to the path through a temporary file beside it that then
// replaces the target, so a failed write leaves the old file as it was.
// A file without write permission is not replaced. Returns the system's
// description of the error, or an empty text on success.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

// The size of the file in bytes, or -1 when it cannot be measured.
qint64 fileLength(const QString &path);
