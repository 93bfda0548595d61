#pragma once

#include "markup/Markup.h"

#include <QString>

// Three one-field wizards: the named anchor, the range tag and the script
// block.

struct AnchorFields {
    QString name; // Text1
};

// "<A name=\"name\">" before and "</A>" after the selected text.
Markup buildAnchorMarkup(const AnchorFields &fields);

struct RangeFields {
    QString id;        // Text1
    QString className; // Text2
    QString from;      // Text3
    QString to;        // Text4
};

// "<RANGE", then ID, CLASS, FROM and TO="..." for each filled box in that
// order, then ">"; in front of any selected text, with no end tag.
Markup buildRangeMarkup(const RangeFields &fields);

struct ScriptBlockFields {
    QString language; // List1: selected entry or empty
};

// The selected text goes inside a comment that hides it from browsers
// without scripts:
//   opening: <SCRIPT LANGUAGE="language"> CR LF <!--Hide from older Browsers CR LF CR LF
//   closing: CR LF CR LF --></SCRIPT>
// With nothing selected: the start tag, the comment's first line, three
// empty lines, and "-->" directly followed by "</SCRIPT>". No language
// chosen: LANGUAGE="".
Markup buildScriptBlockMarkup(const ScriptBlockFields &fields);
