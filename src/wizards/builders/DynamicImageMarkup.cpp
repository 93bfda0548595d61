#include "wizards/builders/DynamicImageMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildDynamicImageMarkup(const DynamicImageFields &f)
{
    const QString quote = QStringLiteral("\"");
    QString text = CRLF + QStringLiteral("<IMG")
                   + ifFilled(QStringLiteral(" src=\""), f.still, quote)
                   + ifFilled(QStringLiteral(" alt=\""), f.alt, quote)
                   + ifFilled(QStringLiteral(" dynsrc=\""), f.clip, quote)
                   + ifFilled(QStringLiteral(" start=\""), f.start, quote)
                   + ifFilled(QStringLiteral(" loop=\""), f.loop, quote)
                   + ifFilled(QStringLiteral(" loopdelay=\""), f.loopDelay, quote);
    if (f.controls)
        text += QStringLiteral(" controls");
    text += QStringLiteral(">") + CRLF;
    return Markup::after(text);
}
