/*
 * Paints the program's pictures in code, with no image files. The public functions make a pixmap,
 * set up a painter and call the shape helpers, which draw in proportion to the rectangle they are
 * given, so one shape serves several sizes. The helpers leave their pen and brush set in the
 * painter, so each sets its own before drawing.
 */
#include "app/ToolbarArt.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace ToolbarArt {
namespace {

const QColor kInk(40, 52, 70);
const QColor kPaper(252, 252, 246);
const QColor kAccent(38, 110, 190);
const QColor kWarm(222, 150, 40);

qreal devicePixelRatio()
{
    // Without an application object the ratio is taken as 1.
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// Width and height are in logical units: at a ratio of 2, a 25 by 22 button gets 50 by 44 pixels,
// while painters still use 25 by 22. The fill is needed because a new pixmap's content is
// undefined.
QPixmap canvas(int w, int h)
{
    const qreal dpr = devicePixelRatio();
    QPixmap pixmap(QSize(w, h) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A sheet with its top right corner cut off and folded. The fold is 0.3 of the width on both axes,
// so it stays at 45 degrees whatever the sheet's shape: 39 units on a sheet 130 wide.
void page(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    const qreal fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

// The back goes first, so that the front flap covers its lower part. The flap's top right corner
// reaches past r by 0.08 of the width, 1.2 units at a width of 15, so the caller must leave room
// there.
void folder(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(kWarm.lighter(120));
    QPainterPath back;
    back.moveTo(r.left(), r.bottom());
    back.lineTo(r.left(), r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.15);
    back.lineTo(r.left() + r.width() * 0.45, r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.top() + r.height() * 0.3);
    back.lineTo(r.right(), r.bottom());
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kWarm);
    QPainterPath front;
    front.moveTo(r.left(), r.bottom());
    front.lineTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.45);
    front.lineTo(r.right() + r.width() * 0.08, r.top() + r.height() * 0.45);
    front.lineTo(r.right(), r.bottom());
    front.closeSubpath();
    p.drawPath(front);
}

void scissors(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.4));
    const QPointF pivot(r.center().x(), r.top() + r.height() * 0.45);
    p.drawLine(QPointF(r.left() + r.width() * 0.25, r.top()), QPointF(r.right() - r.width() * 0.3, r.bottom() - r.height() * 0.3));
    p.drawLine(QPointF(r.right() - r.width() * 0.25, r.top()), QPointF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.3));
    // Keeps the rings open; a brush left from earlier drawing would fill them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kAccent, 1.6));
    const qreal ring = r.width() * 0.18;
    // Centred one radius above the bottom edge, so the ring just touches it.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.25, r.bottom() - ring), ring, ring);
    p.drawEllipse(QPointF(r.right() - r.width() * 0.25, r.bottom() - ring), ring, ring);
    Q_UNUSED(pivot);
}

void clipboard(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(r, 2, 2);
    // Sets the brush to the paper colour, so the clip below must set its own again.
    page(p, r.adjusted(r.width() * 0.18, r.height() * 0.2, -r.width() * 0.18, -r.height() * 0.08));
    p.setBrush(QColor(120, 125, 135));
    // The clip starts 1 unit above r. The caller moves r down by 0.08 of its height, 1.2 units at
    // a height of 15, which keeps the clip inside the glyph's square.
    p.drawRect(QRectF(r.center().x() - r.width() * 0.2, r.top() - 1, r.width() * 0.4, r.height() * 0.18));
}

void disk(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kAccent);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.38));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.38, r.width() * 0.5, r.height() * 0.38));
}

void globe(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.2));
    // The centre lies up and to the left of the middle, which makes the ball look lit from there.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.6);
    g.setColorAt(0, kAccent.lighter(160));
    g.setColorAt(1, kAccent);
    p.setBrush(g);
    p.drawEllipse(r);
    // The meridian is a second ellipse, 0.4 of the width; filled, it would paint over the shading.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kPaper, 1.0));
    p.drawEllipse(r.adjusted(r.width() * 0.3, 0, -r.width() * 0.3, 0));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
}

void questionMark(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(250, 220, 90));
    p.drawEllipse(r);
    QFont font = QApplication::font();
    font.setBold(true);
    // Sized in pixels to follow the rectangle, not the user's font size: a height of 15 gives 10,
    // a height of 24 gives 16.
    font.setPixelSize(int(r.height() * 0.7));
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

// Draws one glyph into r. There is no default case, so a compiler can warn when a Glyph has none
// of its own.
void glyph(QPainter &p, Glyph g, const QRectF &r)
{
    switch (g) {
    case Glyph::NewPage:
        page(p, r.adjusted(r.width() * 0.15, 0, -r.width() * 0.15, 0));
        p.setPen(QPen(kAccent, 2.0));
        // The upright of a plus sign, 0.2 of the width in from the right. The bar below runs from
        // 0.38 to 0.02, so the two cross at its middle.
        p.drawLine(QPointF(r.right() - r.width() * 0.2, r.bottom() - r.height() * 0.35), QPointF(r.right() - r.width() * 0.2, r.bottom()));
        p.drawLine(QPointF(r.right() - r.width() * 0.38, r.bottom() - r.height() * 0.17), QPointF(r.right() - r.width() * 0.02, r.bottom() - r.height() * 0.17));
        break;
    case Glyph::OpenFolder: folder(p, r); break;
    case Glyph::Scissors: scissors(p, r); break;
    case Glyph::Copy:
        page(p, QRectF(r.left(), r.top(), r.width() * 0.62, r.height() * 0.75));
        // Drawn second to lie over the first page. Its offsets and size add up to the whole of r,
        // 0.38 + 0.62 across and 0.25 + 0.75 down.
        page(p, QRectF(r.left() + r.width() * 0.38, r.top() + r.height() * 0.25, r.width() * 0.62, r.height() * 0.75));
        break;
    case Glyph::Paste: clipboard(p, r.adjusted(r.width() * 0.1, r.height() * 0.08, -r.width() * 0.1, 0)); break;
    case Glyph::Save: disk(p, r); break;
    case Glyph::Preview: globe(p, r); break;
    case Glyph::Help: questionMark(p, r); break;
    }
}

} // namespace

// The palette is read at each call, so a pixmap made earlier keeps its old colours after the
// palette changes.
QPixmap button(Glyph g, bool pressed)
{
    const int w = 25, h = 22;
    QPixmap pixmap = canvas(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = QApplication::palette();
    // Inset by half a unit so that lines one unit wide cover whole pixels at a ratio of 1 instead
    // of blurring over two.
    const QRectF frame(0.5, 0.5, w - 1, h - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? pal.color(QPalette::Mid).lighter(130) : pal.color(QPalette::Button));
    p.drawRect(frame);
    // A raised bevel while released, a sunken one while pressed.
    const QColor light = pal.color(QPalette::Light);
    const QColor dark = pal.color(QPalette::Dark);
    p.setPen(QPen(pressed ? dark : light, 1.0));
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    p.setPen(QPen(pressed ? light : dark, 1.0));
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
    // The glyph moves with the pressed face, from 5, 3 to 6, 4; its 15 units still end inside the
    // frame.
    const qreal shift = pressed ? 1.0 : 0.0;
    glyph(p, g, QRectF(5 + shift, 3 + shift, 15, 15));
    return pixmap;
}

// The glyph alone on a transparent ground, with a margin of 4 on each side that takes up what a
// shape draws beyond its rectangle.
QPixmap icon(Glyph g)
{
    QPixmap pixmap = canvas(32, 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    glyph(p, g, QRectF(4, 4, 24, 24));
    return pixmap;
}

QPixmap splash()
{
    const int w = 293, h = 336;
    QPixmap pixmap = canvas(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(24, 58, 104));
    sky.setColorAt(1, QColor(60, 130, 200));
    p.fillRect(QRect(0, 0, w, h), sky);
    // A stack of pages with a tag on the top one.
    for (int i = 2; i >= 0; --i)
        page(p, QRectF(70 + i * 10, 60 + i * 8, 130, 160));
    // If the family is missing, the style hint asks for another fixed-width font.
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPixelSize(22);
    mono.setBold(true);
    p.setFont(mono);
    p.setPen(kAccent);
    // The same rectangle as the last page drawn above, the one at i = 0, which puts the tag in the
    // middle of the top page.
    p.drawText(QRectF(70, 60, 130, 160), Qt::AlignCenter, QStringLiteral("<html>"));
    QFont title = QApplication::font();
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 240, w, 50), Qt::AlignCenter, QStringLiteral("Tavelo"));
    QFont small = QApplication::font();
    small.setPixelSize(13);
    p.setFont(small);
    p.setPen(QColor(220, 232, 245));
    p.drawText(QRectF(0, 288, w, 24), Qt::AlignCenter, QStringLiteral("HTML by hand, exactly"));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return pixmap;
}

QIcon programIcon()
{
    QIcon result;
    for (int size : {16, 32, 48, 64}) {
        // These sizes are real pixels, so canvas, which multiplies by the screen's ratio, is not
        // used.
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(size * 0.12, size * 0.04, size * 0.76, size * 0.92);
        page(p, r);
        QFont font = QApplication::font();
        font.setBold(true);
        // At least 6 pixels: size 16 works out at 5 and is raised to 6, while 32 gives 10 and 64
        // gives 21.
        font.setPixelSize(qMax(6, int(size * 0.34)));
        p.setFont(font);
        p.setPen(kAccent);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("<T>"));
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace ToolbarArt
