#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What a wizard shows of a picture file: its real width and height and a
// small copy of it.
struct PictureFile {
    enum Status {
        Read,         // size and thumbnail are there
        SizeOnly,     // the header gives the size, but the picture cannot be
                      // decoded: more than the reader may hold (a format that
                      // decodes whole only), or damaged after the header
        Missing,      // no file at that path (or not a regular file)
        Unreadable,   // a file, but not a picture this program can read
    };

    Status status = Missing;
    QSize size;       // the picture's own size; invalid unless Read or SizeOnly
    QImage thumbnail; // fits the bounds, never larger than the picture; null unless Read
};

// Reads the picture file at path, scaled to fit within bounds as it is
// read: the reader is told the small size before it decodes, so a format
// that can decode at a smaller size (JPEG) never holds the whole picture;
// the others are decoded whole and then scaled. The size comes from the
// file's header where the format has one. Nothing is reported to the
// user.
PictureFile readPictureFile(const QString &path, const QSize &bounds);
