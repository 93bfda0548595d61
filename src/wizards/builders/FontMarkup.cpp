/*
 * Builds a FONT tag pair from whichever of size, colour and face are filled; with none filled the
 * pair is still written, without attributes.
 */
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
    // The size is tested before the sign is joined to it, so a relative mode chosen without a size
    // writes nothing instead of a lone "+".
    if (!f.size.isEmpty())
        opening += QStringLiteral(" SIZE=") + quoted(sizeSign(f.sizeMode) + f.size);
    if (!f.color.isEmpty())
        opening += QStringLiteral(" COLOR=") + quoted(QLatin1Char('#') + f.color);
    opening += quotedIfFilled(QStringLiteral(" FACE="), f.face);
    opening += QStringLiteral(">");
    return Markup::around(opening, QStringLiteral("</FONT>"));
}
