#pragma once

#include "markup/Markup.h"

#include <QString>

// The figure dialog's fields.
struct FigureFields {
    QString source;      // the image source, relative or as typed (Check1)
    QString height;      // Text3
    QString width;       // Text4
    QString align;       // List1, empty while none is selected
    QString units;       // Text13
    QString className;   // Text12
    QString id;          // Text5
    bool noWrap = false; // Check3
    QString imageMap;    // the image map, relative or as typed (Check2)
    QString caption;     // Text7
    QString description; // Text15, CR LF line breaks
    QString credit;      // Text14
};

// An HTML 3 figure, put in front of the selection:
//   "<FIG", then each filled attribute in this order: " src=\"" source "\"",
//   " height=" and " width=" (no quotes where the value
//   allows it; height first), " align=\"",
//   " units=\"", " class=\"", " id=\"" (each closed by "\""), " NOFLOW"
//   when ticked, " IMAGEMAP=\"" map "\""; then ">" CR LF;
//   then for each filled text, five blanks and the line with its CR LF:
//   "<CAPTION>" caption "</CAPTION>", "<p>" description "</p>",
//   "<CREDIT>" credit "</CREDIT>"; then "</FIG>" with no line break.
Markup buildFigureMarkup(const FigureFields &fields);
