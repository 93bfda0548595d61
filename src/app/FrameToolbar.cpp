/*
 * Builds the strip of pictures at the top of the frame and gives the button pictures their press
 * behaviour. Two tables describe the pictures; the constructor turns each row into a child widget
 * named after the row, and picture() finds it again by that name when clicks are connected or the
 * strip follows the open documents. A press borrows the pixmap of a hidden label, a move with the
 * left button held picks the look by position, and a release puts the released look back before
 * the click is emitted.
 */
#include "app/FrameToolbar.h"

#include "app/ToolbarArt.h"

#include <QHBoxLayout>
#include <QMouseEvent>

ToolbarPicture::ToolbarPicture(const QString &name, const QPixmap &picture, QWidget *parent)
    : QLabel(parent), startPicture_(picture)
{
    setObjectName(name);
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::ArrowCursor);
}

void ToolbarPicture::setLooks(QLabel *pressedStore, QLabel *releasedStore)
{
    // Kept as QPointers, so a store label that has been deleted reads as null here instead of
    // dangling.
    pressedStore_ = pressedStore;
    releasedStore_ = releasedStore;
}

void ToolbarPicture::showLook(bool pressed)
{
    // The icons are never given stores, so their pixmap stays the same whatever the mouse does.
    if (!pressedStore_)
        return;
    // The copy button's row names no released store, so it falls back to the picture it was built
    // with.
    const QLabel *store = pressed ? pressedStore_.data() : releasedStore_.data();
    setPixmap(store ? store->pixmap() : startPicture_);
}

// Over the picture: 0 < x <= w and 0 <= y <= h.
bool ToolbarPicture::isOver(const QPoint &pos) const
{
    return pos.x() > 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

void ToolbarPicture::mousePressEvent(QMouseEvent *event)
{
    showLook(true);
    event->accept();
}

void ToolbarPicture::mouseMoveEvent(QMouseEvent *event)
{
    // This compares the whole set of buttons: with a second button held as well, the look stays as
    // it was.
    if (event->buttons() == Qt::LeftButton)
        showLook(isOver(event->position().toPoint()));
    event->accept();
}

void ToolbarPicture::mouseReleaseEvent(QMouseEvent *event)
{
    showLook(false);
    event->accept();
    // Letting go outside the picture emits nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        // Paints at once instead of on the next turn of the event loop, so the released look is on
        // screen even when the click's handler opens a dialog.
        repaint();
        emit clicked();
    }
}

namespace {

// A pressable picture of the strip: its look released and pressed.
struct ButtonRow {
    const char *name;
    ToolbarArt::Glyph glyph;
    const char *tip;
    const char *pressedStore;
    const char *releasedStore; // null: the start picture
};

const ButtonRow kButtons[] = {
    {"imgFileNewButton", ToolbarArt::Glyph::NewPage, "New", "imgFileNewButtonDn", "imgFileNewButtonUp"},
    {"imgFileOpenButton", ToolbarArt::Glyph::OpenFolder, "Open", "imgFileOpenButtonDn", "imgFileOpenButtonUp"},
    {"imgCutButton", ToolbarArt::Glyph::Scissors, "Cut", "imgCutButtonDn", "imgCutButtonUp"},
    {"imgCopyButton", ToolbarArt::Glyph::Copy, "Copy", "imgCopyButtonDn", nullptr},
    {"imgPasteButton", ToolbarArt::Glyph::Paste, "Paste", "imgPasteButtonDn", "imgPasteButtonUp"},
};

// An icon of the strip.
struct IconRow {
    const char *name;
    ToolbarArt::Glyph glyph;
    const char *tip;
};

const IconRow kIcons[] = {
    {"Image5", ToolbarArt::Glyph::OpenFolder, "Open a file"},
    {"Image4", ToolbarArt::Glyph::Save, "Save"},
    {"Image3", ToolbarArt::Glyph::Preview, "Preview in the browser"},
    {"Image6", ToolbarArt::Glyph::Help, "Help"},
};

} // namespace

FrameToolbar::FrameToolbar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picToolbar"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);

    // Hidden store pictures that the buttons borrow their looks from.
    auto store = [this](const char *name, const QPixmap &picture) {
        // Child of the strip, which deletes it, but never put in the layout.
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setPixmap(picture);
        label->hide();
        return label;
    };

    for (const ButtonRow &row : kButtons) {
        const QPixmap released = ToolbarArt::button(row.glyph, false);
        auto *picture = new ToolbarPicture(QLatin1String(row.name), released, this);
        picture->setToolTip(QLatin1String(row.tip));
        QLabel *down = store(row.pressedStore, ToolbarArt::button(row.glyph, true));
        QLabel *up = row.releasedStore ? store(row.releasedStore, released) : nullptr;
        picture->setLooks(down, up);
        // The small open button sits beside the larger open icon; it is
        // the single-point picture of the strip.
        if (row.glyph == ToolbarArt::Glyph::OpenFolder)
            picture->setFixedSize(1, 1);
        layout->addWidget(picture);
    }
    layout->addSpacing(16);
    for (const IconRow &row : kIcons) {
        auto *picture = new ToolbarPicture(QLatin1String(row.name), ToolbarArt::icon(row.glyph), this);
        picture->setToolTip(QLatin1String(row.tip));
        layout->addWidget(picture);
    }
    auto *blank = new QLabel(this);
    blank->setObjectName(QStringLiteral("Image1"));
    blank->setFixedSize(25, 25);
    layout->addWidget(blank);
    layout->addStretch(1);
}

ToolbarPicture *FrameToolbar::picture(const QString &name) const
{
    // The store labels are direct children too, but plain QLabels, so the cast leaves them out. An
    // unknown name gives null.
    return findChild<ToolbarPicture *>(name, Qt::FindDirectChildrenOnly);
}

void FrameToolbar::followDocuments(bool anyOpen)
{
    for (const char *name : {"imgCutButton", "imgCopyButton", "imgPasteButton", "Image3", "Image4"}) {
        if (ToolbarPicture *p = picture(QLatin1String(name))) {
            p->setVisible(anyOpen);
            p->setEnabled(anyOpen);
        }
    }
}
