#include "wizards/builders/MarqueeMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildMarqueeMarkup(const MarqueeFields &f)
{
    const QString end = QStringLiteral("\" ");
    QString opening = QStringLiteral("<MARQUEE ");
    opening += ifFilled(QStringLiteral("ALIGN=\""), f.align, end);
    opening += ifFilled(QStringLiteral("BEHAVIOR=\""), f.behavior, end);
    opening += ifFilled(QStringLiteral("BGCOLOR=\""), f.bgColor, end);
    opening += ifFilled(QStringLiteral("DIRECTION=\""), f.direction, end);
    opening += ifFilled(QStringLiteral("HEIGHT=\""), f.height, end);
    opening += ifFilled(QStringLiteral("HSPACE=\""), f.hspace, end);
    opening += ifFilled(QStringLiteral("LOOP=\""), f.loop, end);
    opening += ifFilled(QStringLiteral("SCROLLAMOUNT=\""), f.scrollAmount, end);
    opening += ifFilled(QStringLiteral("SCROLLDELAY=\""), f.scrollDelay, end);
    opening += ifFilled(QStringLiteral("VSPACE=\""), f.vspace, end);
    opening += ifFilled(QStringLiteral("WIDTH=\""), f.width, end);
    opening += QStringLiteral(">") + f.text;
    return Markup::around(opening, QStringLiteral("</MARQUEE>"));
}
