#pragma once

#include "markup/Markup.h"

#include <QString>

// The image dialog's fields.
struct ImageFields {
    QString source;       // the image path, relative or as typed ("Use Relative Path")
    bool center = false;  // Check2
    QString alt;          // Text3
    bool border = false;  // "Yes" (Option1) selected; "No" (Option2) otherwise
    QString borderWidth;  // Text4, used with "Yes"
    QString align;        // List1, empty while none is selected
    QString width;        // Text5
    QString height;       // Text6
    QString vspace;       // Text7
    QString hspace;       // Text8
    bool imageMap = false;   // Check3
    bool clientSide = false; // Check4, counts only with imageMap
    bool serverSide = false; // Check5, counts only with imageMap
    QString mapName;         // Text11
    QString serverMapFile;   // the map file, relative or as typed (Check6)
};

// The image element, put after the selection:
//  1. server-side map: "<A href=\"" map file "\">" CR LF;
//  2. "<IMG src=\"" source "\"" (the source also when empty);
//  3. client-side map: " USEMAP=\"#" map name "\"";
//  4. " width=", " height=", " vspace=", " hspace=" and the filled value,
//     without quotes where the value allows it (MarkupText.h);
//     " alt=\"" text "\"";
//  5. border: " border=0" with "No"; " border=" width with "Yes" and a
//     width, nothing with "Yes" alone;
//  6. " align=\"" value "\""; server-side map: " ISMAP"; ">";
//  7. server-side map: CR LF "</A>";
//  8. "Center": "<CENTER>" before all that and "</CENTER>" after it;
//  9. client-side map: the MAP skeleton for the user to fill in, CR LF
//     "<MAP name=\"" map name "\">" ... "</MAP>" CR LF.
// USEMAP is a reference to the map in the same page, so it carries a "#"
// in front of the name; a name typed with a leading "#" keeps only that
// one, and the MAP element carries the name without it.
Markup buildImageMarkup(const ImageFields &fields);
