/*
 * Picks the local files out of a drag's addresses and checks that each name survives decoding.
 */
#include "services/DroppedFiles.h"

#include <QFile>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>

namespace {

bool isThisComputer(const QString &host)
{
    return host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
           || host.compare(QSysInfo::machineHostName(), Qt::CaseInsensitive) == 0;
}

} // namespace

QList<DroppedFile> droppedFiles(const QMimeData *data)
{
    QList<DroppedFile> files;
    if (!data || !data->hasUrls())
        return files;
    const QList<QUrl> urls = data->urls();
    for (QUrl url : urls) {
        if (!url.isLocalFile())
            continue;
        // With a host left in, toLocalFile() would give "//localhost/tmp/a.htm" instead of
        // "/tmp/a.htm".
        if (isThisComputer(url.host()))
            url.setHost(QString());
        // The raw bytes are compared after a round trip: a lone %E9 decodes to a replacement
        // character and comes back as other bytes.
        const QByteArray name =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        files << DroppedFile{url.toLocalFile(), QFile::encodeName(QFile::decodeName(name)) == name};
    }
    return files;
}
