#include "wizards/builders/BackgroundSoundMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildBackgroundSoundMarkup(const BackgroundSoundFields &f)
{
    QString text;
    if (f.bgsound)
        text += CRLF + QStringLiteral("<BGSOUND src=\"") + f.source + QStringLiteral("\"")
                + ifFilled(QStringLiteral(" loop=\""), f.loop, QStringLiteral("\""))
                + QStringLiteral(">") + CRLF;
    if (f.embed)
        text += CRLF + QStringLiteral("<EMBED src=\"") + f.source + QStringLiteral("\">") + CRLF;
    return Markup::before(text);
}
