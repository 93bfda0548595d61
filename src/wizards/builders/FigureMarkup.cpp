/*
 * Writes a complete FIG element as one text: a start tag built attribute by attribute, up to three
 * indented content lines, and the end tag. An empty field leaves no trace in either part.
 */
#include "wizards/builders/FigureMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {
// The indent and the line break are tied to the text, so an empty text drops the whole line. A
// description of "A" gives five blanks, "<p>A</p>" and CR LF.
QString line(const char *open, const QString &text, const char *close)
{
    return ifFilled(QStringLiteral("     ") + QLatin1String(open), text,
                    QLatin1String(close) + CRLF);
}
} // namespace

Markup buildFigureMarkup(const FigureFields &f)
{
    QString text = QStringLiteral("<FIG")
                   + quotedIfFilled(QStringLiteral(" src="), f.source)
                   + unquotedIfFilled(QStringLiteral(" height="), f.height)
                   + unquotedIfFilled(QStringLiteral(" width="), f.width)
                   + quotedIfFilled(QStringLiteral(" align="), f.align)
                   + quotedIfFilled(QStringLiteral(" units="), f.units)
                   + quotedIfFilled(QStringLiteral(" class="), f.className)
                   + quotedIfFilled(QStringLiteral(" id="), f.id);
    // NOFLOW belongs between the id and the image map, which is why the attribute chain stops here
    // and resumes below.
    if (f.noWrap)
        text += QStringLiteral(" NOFLOW");
    text += quotedIfFilled(QStringLiteral(" IMAGEMAP="), f.imageMap);
    text += QStringLiteral(">") + CRLF;
    text += line("<CAPTION>", f.caption, "</CAPTION>");
    text += line("<p>", f.description, "</p>");
    text += line("<CREDIT>", f.credit, "</CREDIT>");
    text += QStringLiteral("</FIG>");
    return Markup::before(text);
}
