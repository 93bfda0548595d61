/*
 * Tests the path first, then asks the reader for a size: a known size lets scaling be set before
 * decoding, otherwise the decoded image supplies it. The status is set ahead of each step that may
 * fail, so early returns carry the right one.
 */
#include "services/PictureFile.h"

#include <QFileInfo>
#include <QImageReader>

PictureFile readPictureFile(const QString &path, const QSize &bounds)
{
    PictureFile picture;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return picture;
    picture.status = PictureFile::Unreadable;
    QImageReader reader(path);
    const auto fits = [&bounds](const QSize &size) {
        return size.width() <= bounds.width() && size.height() <= bounds.height();
    };
    const auto fitted = [&bounds](const QSize &size) {
        // Bounds of 100x100 turn 5000x10 into 100x0; expandedTo makes that 100x1, since an empty
        // size gives no picture.
        return size.scaled(bounds, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
    QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        if (!fits(size))
            reader.setScaledSize(fitted(size));
        picture.thumbnail = reader.read();
        if (picture.thumbnail.isNull()) {
            picture.status = PictureFile::SizeOnly;
            picture.size = size;
            return picture;
        }
    } else {
        // No size in the header: the whole picture, then scaled.
        const QImage whole = reader.read();
        size = whole.size();
        // The proportions are already settled by fitted(), hence IgnoreAspectRatio.
        picture.thumbnail = whole.isNull() || fits(size)
                                ? whole
                                : whole.scaled(fitted(size), Qt::IgnoreAspectRatio,
                                               Qt::SmoothTransformation);
    }
    if (picture.thumbnail.isNull())
        return picture;
    picture.status = PictureFile::Read;
    picture.size = size;
    return picture;
}
