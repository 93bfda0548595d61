#pragma once

#include <QString>

#include <optional>

// An element of a page named by its start tag in the source: the tag's
// name (lower case) and the position just after that name in the text, where
// an attribute can be added to the tag to find the element in the page
// whatever the browser's parser adds, copies or moves around it.
struct SourceElement {
    QString name;
    int nameEnd = 0;
};

// The element the caret (a position in UTF-16 characters) is in: the one
// whose start tag holds the caret, else the innermost element opened
// before the caret and not yet closed there. Comments, declarations and
// the text of script, style, textarea, title and the like hold no tags;
// quoted attribute values may hold ">". Void elements (br, img, ...) never
// enclose anything; an end tag closes the nearest open element of its name
// and those opened inside it. Nothing when the caret is outside every
// element.
std::optional<SourceElement> elementAtCaret(const QString &text, int caret);
