/*
 * Writes the MARQUEE start tag attribute by attribute, adds the marquee's text, and gives the
 * result to Markup::around with the end tag.
 */
#include "wizards/builders/MarqueeMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildMarqueeMarkup(const MarqueeFields &f)
{
    const QString end = QStringLiteral(" ");
    // This blank and the one ending each attribute keep the pieces apart without any separator
    // test; the default fields give LOOP="-1" as the only attribute.
    QString opening = QStringLiteral("<MARQUEE ");
    opening += quotedIfFilled(QStringLiteral("ALIGN="), f.align, end);
    opening += quotedIfFilled(QStringLiteral("BEHAVIOR="), f.behavior, end);
    opening += quotedIfFilled(QStringLiteral("BGCOLOR="), f.bgColor, end);
    opening += quotedIfFilled(QStringLiteral("DIRECTION="), f.direction, end);
    opening += quotedIfFilled(QStringLiteral("HEIGHT="), f.height, end);
    opening += quotedIfFilled(QStringLiteral("HSPACE="), f.hspace, end);
    opening += quotedIfFilled(QStringLiteral("LOOP="), f.loop, end);
    opening += quotedIfFilled(QStringLiteral("SCROLLAMOUNT="), f.scrollAmount, end);
    opening += quotedIfFilled(QStringLiteral("SCROLLDELAY="), f.scrollDelay, end);
    opening += quotedIfFilled(QStringLiteral("VSPACE="), f.vspace, end);
    opening += quotedIfFilled(QStringLiteral("WIDTH="), f.width, end);
    // The text is element content, not an attribute value, so it skips quoted() and a '"' in it
    // stays.
    opening += QStringLiteral(">") + f.text;
    return Markup::around(opening, QStringLiteral("</MARQUEE>"));
}
