#pragma once

#include <QList>
#include <QString>

class QMimeData;

// A local file a drag carries. An address of this computer's own (no
// host, "localhost" or its own name) is one; an address of another
// computer's gives the path it names there, which no file here has.
struct DroppedFile {
    QString path;
    // False when the address names the file by bytes that are no UTF-8:
    // the path then shows them replaced, and names another file.
    bool nameIsUtf8 = true;
};

// The local files a drag carries, in its order; empty when it carries none
// (text, or addresses that are not files).
QList<DroppedFile> droppedFiles(const QMimeData *data);
