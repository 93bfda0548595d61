/*
 * Builds the markup for a frame set and for a single frame, both wrapped around the selection.
 * Only the frame set uses the size list, once for rows and once for columns.
 */
#include "wizards/builders/FrameMarkup.h"

#include "wizards/builders/MarkupText.h"

#include <QStringList>

// Filled sizes are collected before joining, so gaps leave no stray comma. The default rows, three
// filled and two empty, give "10%, 80%, 10%".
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
        opening += QStringLiteral(" rows=") + quoted(frameSizeList(fields.rows));
    if (fields.writeColumns)
        opening += QStringLiteral(" cols=") + quoted(frameSizeList(fields.columns));
    // The NOFRAMES element is closed within the opening text, so the selection lands after it and
    // still inside the frame set.
    opening += QLatin1Char('>') + CRLF + QStringLiteral("<NOFRAMES>") + fields.noFramesText
               + QStringLiteral("</NOFRAMES>") + CRLF;
    return Markup::around(opening, QStringLiteral("</FRAMESET>") + CRLF);
}

Markup buildFrameSourceMarkup(const FrameSourceFields &fields)
{
    // The source is quoted unconditionally, while the optional attributes that follow vanish when
    // empty.
    QString opening = CRLF + QStringLiteral("<FRAME src=") + quoted(fields.source)
                      + quotedIfFilled(" scrolling=", fields.scrolling);
    if (fields.noResize)
        opening += QStringLiteral(" NORESIZE");
    opening += quotedIfFilled(" marginwidth=", fields.marginWidth)
               + quotedIfFilled(" marginheight=", fields.marginHeight)
               + quotedIfFilled(" name=", fields.name) + QLatin1Char('>') + CRLF;
    return Markup::around(opening, QStringLiteral("</FRAME>") + CRLF);
}
