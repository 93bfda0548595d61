#pragma once

#include <QString>

#include <optional>

// An element of a page named by its place in the source: the `ordinal`-th
// (from 0) start tag named `name` (lower case), as a browser's
// getElementsByTagName(name)[ordinal] finds it.
struct SourceElement {
    QString name;
    int ordinal = 0;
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
