#include "wizards/builders/FigureMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {
QString line(const char *open, const QString &text, const char *close)
{
    return ifFilled(QStringLiteral("     ") + QLatin1String(open), text,
                    QLatin1String(close) + CRLF);
}
} // namespace

Markup buildFigureMarkup(const FigureFields &f)
{
    const QString quote = QStringLiteral("\"");
    QString text = QStringLiteral("<FIG")
                   + ifFilled(QStringLiteral(" src=\""), f.source, quote)
                   + ifFilled(QStringLiteral(" height="), f.height, QString())
                   + ifFilled(QStringLiteral(" width="), f.width, QString())
                   + ifFilled(QStringLiteral(" align=\""), f.align, quote)
                   + ifFilled(QStringLiteral(" units=\""), f.units, quote)
                   + ifFilled(QStringLiteral(" class=\""), f.className, quote)
                   + ifFilled(QStringLiteral(" id=\""), f.id, quote);
    if (f.noWrap)
        text += QStringLiteral(" NOFLOW");
    text += ifFilled(QStringLiteral(" IMAGEMAP=\""), f.imageMap, quote);
    text += QStringLiteral(">") + CRLF;
    text += line("<CAPTION>", f.caption, "</CAPTION>");
    text += line("<p>", f.description, "</p>");
    text += line("<CREDIT>", f.credit, "</CREDIT>");
    text += QStringLiteral("</FIG>");
    return Markup::before(text);
}
