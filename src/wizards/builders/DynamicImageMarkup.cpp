/*
 * Assembles one IMG element that can name both a still image and a clip, appending the fields in a
 * fixed order and skipping empty ones.
 */
#include "wizards/builders/DynamicImageMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildDynamicImageMarkup(const DynamicImageFields &f)
{
    QString text = CRLF + QStringLiteral("<IMG")
                   + quotedIfFilled(QStringLiteral(" src="), f.still)
                   + quotedIfFilled(QStringLiteral(" alt="), f.alt)
                   + quotedIfFilled(QStringLiteral(" dynsrc="), f.clip)
                   + quotedIfFilled(QStringLiteral(" start="), f.start)
                   + quotedIfFilled(QStringLiteral(" loop="), f.loop)
                   + quotedIfFilled(QStringLiteral(" loopdelay="), f.loopDelay);
    // This attribute has no value, so it is added as a bare word; the default fields give just
    // <IMG loop="-1"> between line breaks.
    if (f.controls)
        text += QStringLiteral(" controls");
    text += QStringLiteral(">") + CRLF;
    return Markup::after(text);
}
