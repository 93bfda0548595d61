#pragma once

#include "markup/Markup.h"

#include <QString>

// The font wizard's fields.
struct FontFields {
    QString size;     // Text3, the size number
    QString sizeMode; // List2: "ABS", "REL+", "REL-", or empty for none chosen
    QString color;    // Text1: six hexadecimal digits, red-green-blue; empty for none
    QString face;     // List1: the face name, empty for none chosen
};

// "<FONT" with, in this order, the size attribute when the size is not
// empty, the colour when it is not empty and the face when it is not
// empty, then ">"; the closing text is "</FONT>". The markup goes around
// the selection.
//
// The size is absolute for "ABS" and for no mode chosen (` SIZE="2"`);
// "REL+" and "REL-" write the sign inside the quotes (` SIZE="+2"`,
// ` SIZE="-1"`), which is the form browsers read. The colour is written
// as ` COLOR="#RRGGBB"`, the face as ` FACE="Arial"`. Values go in
// unchanged.
Markup buildFontMarkup(const FontFields &fields);
