#include "services/HtmlColor.h"

#include <QColor>

QString ColorToHtmlHex(const QString &text)
{
    QString t = text;
    if (t.size() < 6)
        t.prepend(QString(6 - t.size(), QLatin1Char('0')));
    return t.mid(4, 2) + t.mid(2, 2) + t.mid(0, 2);
}

QString colorToHtmlHex(const QColor &color)
{
    const QColor rgb = color.toRgb();
    const uint value = uint(rgb.blue()) << 16 | uint(rgb.green()) << 8 | uint(rgb.red());
    return ColorToHtmlHex(QString::number(value, 16).toUpper());
}
