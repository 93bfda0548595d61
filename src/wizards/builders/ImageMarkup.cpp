#include "wizards/builders/ImageMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {
QString bareMapName(const QString &name)
{
    return name.startsWith(QLatin1Char('#')) ? name.mid(1) : name;
}
} // namespace

Markup buildImageMarkup(const ImageFields &f)
{
    const bool serverMap = f.imageMap && f.serverSide;
    const bool clientMap = f.imageMap && f.clientSide;
    const QString mapName = bareMapName(f.mapName);

    QString text;
    if (serverMap)
        text += QStringLiteral("<A href=\"") + f.serverMapFile + QStringLiteral("\">") + CRLF;
    text += QStringLiteral("<IMG src=\"") + f.source + QStringLiteral("\"");
    if (clientMap)
        text += QStringLiteral(" USEMAP=\"#") + mapName + QStringLiteral("\"");
    text += ifFilled(QStringLiteral(" width="), f.width, QString())
            + ifFilled(QStringLiteral(" height="), f.height, QString())
            + ifFilled(QStringLiteral(" vspace="), f.vspace, QString())
            + ifFilled(QStringLiteral(" hspace="), f.hspace, QString())
            + ifFilled(QStringLiteral(" alt=\""), f.alt, QStringLiteral("\""));
    if (!f.border)
        text += QStringLiteral(" border=0");
    else
        text += ifFilled(QStringLiteral(" border="), f.borderWidth, QString());
    text += ifFilled(QStringLiteral(" align=\""), f.align, QStringLiteral("\""));
    if (serverMap)
        text += QStringLiteral(" ISMAP");
    text += QStringLiteral(">");
    if (serverMap)
        text += CRLF + QStringLiteral("</A>");
    if (f.center)
        text = QStringLiteral("<CENTER>") + text + QStringLiteral("</CENTER>");
    if (clientMap) {
        text += CRLF + QStringLiteral("<MAP name=\"") + mapName + QStringLiteral("\">") + CRLF
                + QStringLiteral("Insert Client Side Image Map Here.") + CRLF
                + QStringLiteral("MAP THIS! works well") + CRLF
                + QStringLiteral(" Use this format to enter coordinates") + CRLF
                + QStringLiteral("&lt AREA COORDS=\"20,20,20,20\" HREF=\"http this\">")
                + QStringLiteral("</MAP>") + CRLF;
    }
    return Markup::after(text);
}
