#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A start tag read as the HTML standard's tokenizer reads one: names in any
// case, values double-quoted, single-quoted or unquoted, attributes without
// a value, character references in values decoded. Each attribute keeps
// the text it was read from beside what it means, since a wizard's fields
// hold what the user typed.

struct TagAttribute {
    QString name;  // ASCII capitals lowered, NUL as U+FFFD
    QString value; // references decoded, CR LF and CR as LF, NUL as U+FFFD
    QString writtenName;  // the name as written
    QString writtenValue; // the value as written, inside its quotes; empty for none
    QChar quote;          // '"' or '\'' around the value; null when unquoted or none
    bool hasValue = false;  // an '=' follows the name
    bool duplicate = false; // an earlier attribute has this name: the standard drops this one
    // One past the attribute's text in the text read: past its value (and
    // its closing quote), or past its name when it has no value.
    qsizetype end = 0;
};

struct StartTag {
    QString name; // ASCII capitals lowered, NUL as U+FFFD
    // Every attribute in the order written, duplicates included.
    QList<TagAttribute> attributes;
    bool selfClosing = false; // "/>"
    qsizetype start = 0;      // the '<'
    qsizetype nameEnd = 0;    // one past the tag name
    qsizetype end = 0;        // one past the '>'

    // The first attribute of that name (lower case), the one the standard
    // keeps; nullptr when there is none.
    const TagAttribute *attribute(QStringView name) const;
};

// The start tag whose '<' is at `at`: '<' and an ASCII letter, read up to
// the '>' that ends it ('>' inside quoted values does not). Nothing when
// there is no start tag there, or the text ends before its '>'.
std::optional<StartTag> readStartTag(QStringView text, qsizetype at);

// The start tag the position (a caret between characters) is inside:
// after its '<' and before its '>'. The text is read from its beginning as
// a browser reads it, so that a '<' or '>' inside a quoted value, a
// comment, or a script or style element is not taken for a tag's edge;
// nothing when the position is not inside a start tag.
std::optional<StartTag> startTagAround(QStringView text, qsizetype position);

// The start tags a caret at `position` touches, read as startTagAround
// reads them: the one it is inside; else the one that starts at it, then
// the one that ends at it (both, one or none).
QList<StartTag> startTagsAt(QStringView text, qsizetype position);
