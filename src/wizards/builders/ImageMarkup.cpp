/*
 * Assembles the image element from the dialog's fields, growing a single string front to back. Two
 * flags worked out at the start, for a server-side and a client-side map, are tested again at each
 * place where a map adds text. The order of the steps fixes the nesting: the link goes around the
 * image, CENTER around both, and the MAP skeleton comes last.
 */
#include "wizards/builders/ImageMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {
// Drops one leading '#' at most: "#nav" and "nav" both give "nav", while "##nav" gives "#nav".
QString bareMapName(const QString &name)
{
    return name.startsWith(QLatin1Char('#')) ? name.mid(1) : name;
}
} // namespace

Markup buildImageMarkup(const ImageFields &f)
{
    // Both flags can hold at once, and the image then carries USEMAP and ISMAP together.
    const bool serverMap = f.imageMap && f.serverSide;
    const bool clientMap = f.imageMap && f.clientSide;
    const QString mapName = bareMapName(f.mapName);

    QString text;
    if (serverMap)
        text += QStringLiteral("<A href=") + quoted(f.serverMapFile) + QStringLiteral(">") + CRLF;
    text += QStringLiteral("<IMG src=") + quoted(f.source);
    if (clientMap)
        text += QStringLiteral(" USEMAP=") + quoted(QLatin1Char('#') + mapName);
    text += unquotedIfFilled(QStringLiteral(" width="), f.width)
            + unquotedIfFilled(QStringLiteral(" height="), f.height)
            + unquotedIfFilled(QStringLiteral(" vspace="), f.vspace)
            + unquotedIfFilled(QStringLiteral(" hspace="), f.hspace)
            + quotedIfFilled(QStringLiteral(" alt="), f.alt);
    // Without a border, a width left in the field is ignored.
    if (!f.border)
        text += QStringLiteral(" border=0");
    else
        text += unquotedIfFilled(QStringLiteral(" border="), f.borderWidth);
    text += quotedIfFilled(QStringLiteral(" align="), f.align);
    if (serverMap)
        text += QStringLiteral(" ISMAP");
    text += QStringLiteral(">");
    if (serverMap)
        text += CRLF + QStringLiteral("</A>");
    if (f.center)
        text = QStringLiteral("<CENTER>") + text + QStringLiteral("</CENTER>");
    // Appended after the CENTER wrapping, so the skeleton stays outside it.
    if (clientMap) {
        text += CRLF + QStringLiteral("<MAP name=") + quoted(mapName) + QStringLiteral(">") + CRLF
                + QStringLiteral("Insert Client Side Image Map Here.") + CRLF
                + QStringLiteral("MAP THIS! works well") + CRLF
                + QStringLiteral(" Use this format to enter coordinates") + CRLF
                + QStringLiteral("&lt AREA COORDS=\"20,20,20,20\" HREF=\"http this\">")
                + QStringLiteral("</MAP>") + CRLF;
    }
    return Markup::after(text);
}
