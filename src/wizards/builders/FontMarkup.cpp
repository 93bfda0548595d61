#include "wizards/builders/FontMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {
QString sizeSign(const QString &mode)
{
    if (mode == QLatin1String("REL+"))
        return QStringLiteral("+");
    if (mode == QLatin1String("REL-"))
        return QStringLiteral("-");
    return QString();
}
} // namespace

Markup buildFontMarkup(const FontFields &f)
{
    QString opening = QStringLiteral("<FONT");
    if (!f.size.isEmpty())
        opening += QStringLiteral(" SIZE=\"") + sizeSign(f.sizeMode) + f.size + QStringLiteral("\"");
    opening += ifFilled(QStringLiteral(" COLOR=\"#"), f.color, QStringLiteral("\""));
    opening += ifFilled(QStringLiteral(" FACE=\""), f.face, QStringLiteral("\""));
    opening += QStringLiteral(">");
    return Markup::around(opening, QStringLiteral("</FONT>"));
}
