#pragma once

#include "markup/Markup.h"

#include <QString>

// The marquee wizard's fields; a list's value is empty while nothing or its
// empty entry is selected.
struct MarqueeFields {
    QString text = QStringLiteral("Scrolling text"); // Text1, the marquee's own text
    QString align;                                   // AlignMarqueeList
    QString behavior;                                // MarqueeBehaviorList
    QString bgColor;                                 // MarqueeBKColorList, the name as listed
    QString direction;                               // MarqueeDirectionList
    QString height;                                  // Text2
    QString hspace;                                  // Text3
    QString loop = QStringLiteral("-1");             // Text4
    QString scrollAmount;                            // Text5
    QString scrollDelay;                             // Text8
    QString vspace;                                  // Text6
    QString width;                                   // Text7
};

// "<MARQUEE ", then each filled attribute in alphabetical order (ALIGN,
// BEHAVIOR, BGCOLOR, DIRECTION, HEIGHT, HSPACE, LOOP, SCROLLAMOUNT,
// SCROLLDELAY, VSPACE, WIDTH) as NAME="value" followed by one blank, then
// ">" and the marquee's text; the closing text is "</MARQUEE>". So there
// is always a blank before ">", and the selection follows the text with
// nothing between. Values go in unchanged.
Markup buildMarqueeMarkup(const MarqueeFields &fields);
