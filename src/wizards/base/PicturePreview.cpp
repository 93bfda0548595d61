/*
 * Resolves the picture address held by a path pair to a local file and shows its thumbnail and
 * pixel size, or a short message in their place. Changes of the pair, changes of the active
 * document and the widget's own show event all lead to refresh(), which does nothing while hidden.
 * Messages go through showText(), which also drops the known size and the record of the last file
 * read. A separate function scales one side of a size to match the other.
 */
#include "wizards/base/PicturePreview.h"

#include "services/PictureFile.h"
#include "wizards/base/DialogContext.h"
#include "wizards/base/PathPair.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Where the path leads on this computer; empty for a web address.
QString localFile(const QString &path, const QString &documentCaption)
{
    const QUrl url(path);
    // A scheme of one letter is a drive, as in C:\pictures\a.gif.
    if (url.isValid() && url.scheme().size() > 1)
        return url.isLocalFile() ? url.toLocalFile() : QString();
    // An absolute path is used literally: a '#' or "%20" in it is part of the file's name.
    if (QFileInfo(path).isAbsolute())
        return path;
    // For a document /site/a.htm, "img/b%20c.gif?x" leads to /site/img/b c.gif.
    const QFileInfo document(documentCaption);
    if (documentCaption.isEmpty() || !document.isAbsolute())
        return QString(); // relative to nothing: no file
    // An address, as the browser resolves it: escapes decoded, a query or
    // a fragment no part of the file's name.
    return QUrl::fromLocalFile(document.absoluteFilePath()).resolved(QUrl(path)).toLocalFile();
}

} // namespace

PicturePreview::PicturePreview(DialogContext &context, PathPair *pair, QLineEdit *pathBox)
    : QWidget(pathBox->parentWidget()), context_(context), pair_(pair),
      thumbnail_(new QLabel(this)), sizeText_(new QLabel(this))
{
    setObjectName(QStringLiteral("picPreview"));
    thumbnail_->setObjectName(QStringLiteral("picThumbnail"));
    sizeText_->setObjectName(QStringLiteral("lblPictureSize"));
    // Fixed sizes, so nothing moves whatever it shows.
    const int side = fontMetrics().height() * 5;
    thumbnail_->setFixedSize(side, side);
    thumbnail_->setFrameShape(QFrame::StyledPanel);
    thumbnail_->setAlignment(Qt::AlignCenter);
    thumbnail_->setWordWrap(true);
    thumbnail_->setTextFormat(Qt::PlainText);
    sizeText_->setAlignment(Qt::AlignCenter);
    sizeText_->setTextFormat(Qt::PlainText);
    sizeText_->setFixedWidth(
        qMax(side, fontMetrics().horizontalAdvance(QStringLiteral("88888 x 88888"))));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(thumbnail_, 0, Qt::AlignHCenter);
    column->addWidget(sizeText_, 0, Qt::AlignHCenter);

    connect(pair, &PathPair::changed, this, &PicturePreview::refresh);
    // A relative address can keep its text while the document changes, and then leads to another
    // file without the pair reporting a change.
    context_.onActiveDocumentChanged(this, [this] { refresh(); });
    showText(QStringLiteral("No picture"));
}

// The widget already counts as visible here, so refresh() passes its own check and catches up with
// whatever changed while hidden.
void PicturePreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
}

void PicturePreview::showText(const QString &text)
{
    thumbnail_->setPixmap(QPixmap());
    thumbnail_->setText(text);
    sizeText_->clear();
    // Forgetting the file makes the next refresh() read it even if it is unchanged, since its
    // thumbnail is gone.
    readPath_.clear();
    if (size_) {
        size_.reset();
        emit pictureChanged();
    }
}

void PicturePreview::refresh()
{
    // Hidden, it waits until it is shown.
    if (!isVisible())
        return;
    QString path = pair_ ? pair_->value() : QString();
    if (path.isEmpty() && pair_)
        path = pair_->path();
    if (path.isEmpty()) {
        showText(QStringLiteral("No picture"));
        return;
    }
    // A document set on the pair takes precedence over the active one.
    const QString file = localFile(path, pair_ ? pair_->documentCaption() : context_.activeCaption());
    if (file.isEmpty() && QUrl(path).scheme().size() > 1) {
        showText(QStringLiteral("Not a file on this computer"));
        return;
    }
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) {
        showText(QStringLiteral("File not found"));
        return;
    }
    const QString canonical = info.absoluteFilePath();
    // Path, time and length must all match for the labels to stand as they are.
    if (canonical == readPath_ && info.lastModified() == readStamp_ && info.size() == readLength_)
        return;

    const PictureFile picture =
        readPictureFile(canonical, thumbnail_->contentsRect().size());
    if (picture.status == PictureFile::Missing || picture.status == PictureFile::Unreadable) {
        showText(picture.status == PictureFile::Missing ? QStringLiteral("File not found")
                                                        : QStringLiteral("Cannot read this picture"));
    } else {
        if (picture.status == PictureFile::SizeOnly)
            thumbnail_->setText(QStringLiteral("Too large or damaged to show"));
        else
            thumbnail_->setPixmap(QPixmap::fromImage(picture.thumbnail));
        sizeText_->setText(QStringLiteral("%1 x %2").arg(picture.size.width()).arg(picture.size.height()));
        // An empty size_ differs from every size, so the first picture after a message is always
        // reported.
        const bool changed = size_ != picture.size;
        size_ = picture.size;
        if (changed)
            emit pictureChanged();
    }
    // Set after showText() has cleared it, so an unreadable file is not tried again until it
    // changes.
    readPath_ = canonical;
    readStamp_ = info.lastModified();
    readLength_ = info.size();
}

// With from 640 and to 400, "320" gives "200"; "50%" gives an empty text.
QString keptRatioSide(const QString &typed, int from, int to)
{
    if (typed.isEmpty() || from <= 0 || to <= 0
        || !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return QString();
    bool ok = false;
    const qlonglong value = typed.toLongLong(&ok);
    // Digits alone can still overflow, or be zero.
    if (!ok || value < 1)
        return QString();
    // A side no picture could have is left for the user to mend.
    const double other = double(value) * to / from;
    if (other > double(std::numeric_limits<int>::max()))
        return QString();
    // A tiny result is raised to 1: "1" scaled from 1000 to 10 is 0.01, which rounds to 0.
    return QString::number(qMax<qlonglong>(1, qRound64(other)));
}
