/*
 * Converts between Qt colours, blue-high colour values and HTML hexadecimal text.
 */
#include "services/HtmlColor.h"

#include <QColor>

QString ColorToHtmlHex(const QString &text)
{
    QString t = text;
    if (t.size() < 6)
        t.prepend(QString(6 - t.size(), QLatin1Char('0')));
    // Swaps the outer pairs: "A0B" is padded to "000A0B" and gives "0B0A00".
    return t.mid(4, 2) + t.mid(2, 2) + t.mid(0, 2);
}

uint colorValueOf(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return uint(rgb.blue()) << 16 | uint(rgb.green()) << 8 | uint(rgb.red());
}

QColor colorOfValue(uint value)
{
    // Bits above the lowest 24 are ignored.
    return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
}

QString htmlHexOfColor(const QColor &color)
{
    return ColorToHtmlHex(QString::number(colorValueOf(color), 16).toUpper());
}
