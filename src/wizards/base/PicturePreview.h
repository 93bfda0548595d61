#pragma once

#include <QDateTime>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

class DialogContext;
class PathPair;
class QLabel;
class QLineEdit;

// A small copy of the picture a path box names (picThumbnail), with its
// real width and height below it as "640 x 400" (lblPictureSize), or in
// its place a short text saying why there is none: "No picture", "File
// not found", "Cannot read this picture", or "Not a file on this
// computer" for a web address. A picture whose header gives its size but
// that cannot be decoded (too large for the reader, or damaged) has its
// size below "Too large or damaged to show". Nothing is ever asked or
// reported in a dialog.
//
// A path that is not absolute is taken in the folder of the active
// document, as a browser opening the page from disk takes it (an
// untitled document has none). The picture is the one OK writes: the
// pair's value (its relative box, with "Use Relative" ticked), or its
// path box while that gives nothing. While shown, the preview follows
// every change of the pair and of the active document, and it looks at the
// file again whenever it is shown; a file unchanged since it was last
// read is not read again.
class PicturePreview : public QWidget {
    Q_OBJECT

public:
    // Made on the path box's parent, for the dialog to place.
    PicturePreview(DialogContext &context, PathPair *pair, QLineEdit *pathBox);

    // The picture's real size, while one is shown.
    std::optional<QSize> pictureSize() const { return size_; }

signals:
    // Another picture is shown, or none any more.
    void pictureChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void showText(const QString &text);

    DialogContext &context_;
    QPointer<PathPair> pair_;
    QLabel *thumbnail_;
    QLabel *sizeText_;
    std::optional<QSize> size_;
    // The file last read, as it was then.
    QString readPath_;
    QDateTime readStamp_;
    qint64 readLength_ = -1;
};

// The other side of a size whose ratio is kept, from what the user typed
// into one side: for a whole number of pixels written in digits alone,
// that number scaled by to / from, rounded, at least 1; for anything else
// (a percentage, a blank, nothing) an empty text, which leaves the other
// side to the browser, and the browser keeps the picture's ratio.
QString keptRatioSide(const QString &typed, int from, int to);
