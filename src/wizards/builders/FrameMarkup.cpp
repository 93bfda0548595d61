#include "wizards/builders/FrameMarkup.h"

#include "wizards/builders/MarkupText.h"

#include <QStringList>

QString frameSizeList(const FrameSetFields::SizeList &sizes)
{
    QStringList written;
    for (const QString &size : sizes) {
        if (!size.isEmpty())
            written << size + QLatin1Char('%');
    }
    return written.join(QStringLiteral(", "));
}

Markup buildFrameSetMarkup(const FrameSetFields &fields)
{
    QString opening = CRLF + QStringLiteral("<FRAMESET");
    if (fields.writeRows)
        opening += QStringLiteral(" rows=\"") + frameSizeList(fields.rows) + QLatin1Char('"');
    if (fields.writeColumns)
        opening += QStringLiteral(" cols=\"") + frameSizeList(fields.columns) + QLatin1Char('"');
    opening += QLatin1Char('>') + CRLF + QStringLiteral("<NOFRAMES>") + fields.noFramesText
               + QStringLiteral("</NOFRAMES>") + CRLF;
    return Markup::around(opening, QStringLiteral("</FRAMESET>") + CRLF);
}

Markup buildFrameSourceMarkup(const FrameSourceFields &fields)
{
    QString opening = CRLF + QStringLiteral("<FRAME src=\"") + fields.source + QLatin1Char('"')
                      + ifFilled(" scrolling=\"", fields.scrolling, "\"");
    if (fields.noResize)
        opening += QStringLiteral(" NORESIZE");
    opening += ifFilled(" marginwidth=\"", fields.marginWidth, "\"")
               + ifFilled(" marginheight=\"", fields.marginHeight, "\"")
               + ifFilled(" name=\"", fields.name, "\"") + QLatin1Char('>') + CRLF;
    return Markup::around(opening, QStringLiteral("</FRAME>") + CRLF);
}
