#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Reading the tags of hand-written HTML near a caret: the tag the caret is
// on, the element left open before it, a tag's partner, and what kind of
// text the caret stands in. Names may be in any letter case; end tags that
// HTML lets a page leave out (P, LI, TD, ...) may be missing; comments are
// no markup, and neither is the content of a raw text block: SCRIPT,
// STYLE, TEXTAREA, TITLE, XMP (and PLAINTEXT, to the end).
//
// Each function reads only the stretch of text it is given; positions are
// indexes into it, and a position is a caret: the place between character
// position - 1 and character position. When the stretch ran out before the
// answer was certain, the result says so, and the caller may look again in
// a longer stretch.

struct HtmlTag {
    int start = 0;  // its '<'
    int end = 0;    // one past its '>'
    QString name;   // as written
    bool closing = false; // an end tag "</NAME>"
};

struct TagSearch {
    std::optional<HtmlTag> tag;
    bool reachedEdge = false; // the stretch ended before the answer was certain
};

// The tag the caret touches: one starting at the caret first, then one
// holding it, then one ending at it. Comments and declarations are no tags,
// and neither is anything written in a comment or in a raw text block but
// the end tag that closes the block: the text is read from its start.
TagSearch tagAt(QStringView text, int position);

// The start tag of the innermost element left open before the caret: void
// elements, elements closed again, comments and what raw text blocks
// hold are passed over; an element whose end tag HTML allows to be
// left out counts as closed once another tag of the same name follows it.
// Inside a raw text block, that block is the open element.
TagSearch openElementBefore(QStringView text, int position);

// The other tag of the element: the end tag of a start tag (none when the
// element is closed without one, as a P by the end of its parent), or the
// start tag of an end tag.
TagSearch partnerOf(QStringView text, const HtmlTag &tag);

enum class TagRegion {
    Text,     // running text, where a new tag may begin
    StartTag, // inside a start tag, after its name and outside any quoted value
    RawText,  // inside a raw text block (SCRIPT, STYLE, TEXTAREA, ...)
    Other,    // a comment, a declaration, an end tag, a tag name or a quoted value
};

struct RegionAt {
    TagRegion region = TagRegion::Text;
    // StartTag: the tag as far as the caret (its end is the caret); RawText:
    // the block's start tag.
    HtmlTag tag;
};

// What the caret stands in, judged from the text before it.
RegionAt regionAt(QStringView text, int position);

// Read back from the end of the text: the '<' of a comment or raw text block
// ("<!--", "<SCRIPT" and the like) that opens after the last close of one
// ("-->", "</SCRIPT" and the like), so that what follows the text may lie
// inside it; -1 when the last such mark is a close. `found` tells whether
// the text holds such a mark at all.
int unclosedBlockOpening(QStringView text, bool &found);

// The attribute names written in a start tag's text (from its '<' on), in
// upper case.
QStringList attributesWritten(QStringView tagText);

// Whether the nearest tag before the caret has its name in lower case.
bool nearestTagIsLowerCase(QStringView text, int position);
