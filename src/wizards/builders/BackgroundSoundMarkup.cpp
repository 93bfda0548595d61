/*
 * Assembles up to two sound elements that share one source.
 */
#include "wizards/builders/BackgroundSoundMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildBackgroundSoundMarkup(const BackgroundSoundFields &f)
{
    QString text;
    // Each element brings its own line break on both sides, so with both ticked an empty line
    // stands between them.
    if (f.bgsound)
        text += CRLF + QStringLiteral("<BGSOUND src=") + quoted(f.source)
                + quotedIfFilled(QStringLiteral(" loop="), f.loop) + QStringLiteral(">") + CRLF;
    if (f.embed)
        text += CRLF + QStringLiteral("<EMBED src=") + quoted(f.source) + QStringLiteral(">") + CRLF;
    return Markup::before(text);
}
