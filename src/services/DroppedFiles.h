#pragma once

#include <QStringList>

class QMimeData;

// The local files a drag carries, in its order; empty when it carries none
// (text, or addresses that are not local files).
QStringList droppedFiles(const QMimeData *data);
