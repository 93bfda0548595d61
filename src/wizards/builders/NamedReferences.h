#pragma once

#include <QStringView>

// The HTML standard's named character references ("amp;", "copy;", and
// the older forms without a semicolon such as "copy").

inline constexpr int kLongestReferenceName = 32;

struct NamedReferenceMatch {
    qsizetype length = 0; // characters of the name matched; 0 for none
    char32_t first = 0;   // the code point it stands for
    char32_t second = 0;  // a second code point, or 0
};

// The longest name in the table that `text` (the characters after '&')
// starts with, as the standard's named character reference state reads
// it: "notin;" for "notin;x", "not" for "noti;".
NamedReferenceMatch longestNamedReference(QStringView text);
