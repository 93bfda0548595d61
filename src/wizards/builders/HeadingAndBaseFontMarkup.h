#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>
#include <optional>

// The headings wizard (up to six headings at once) and the base font
// wizard.

inline constexpr int kHeadingRows = 6;

struct HeadingRow {
    bool ticked = false; // Check1(r - 1)
    QString level;       // Text1(r - 1): "1" to "6" once checked
    QString text;        // BodyHeadNumtxt(r - 1)
};

struct HeadingsFields {
    std::array<HeadingRow, kHeadingRows> rows; // rows 1 to 6, top to bottom

    // At design each row's level is its row number.
    HeadingsFields()
    {
        for (int i = 0; i < kHeadingRows; ++i)
            rows[size_t(i)].level = QString::number(i + 1);
    }
};

// The level a level box may keep: a whole number from 1 to 6 once the
// blanks around it are removed, written as that number ("3" for " 3" or
// "03"). Nothing for anything else ("2a", "1.5", "0", "7", ""): the box
// goes back to its row number.
std::optional<QString> acceptedHeadingLevel(const QString &typed);

// After any selected text, for each ticked row top to bottom: CR LF,
// "<H" level ">", the text, "</H" level ">"; one more CR LF after row 6
// when it is ticked. Nothing at all when no row is ticked. An empty text
// gives an empty element.
Markup buildHeadingsMarkup(const HeadingsFields &fields);

struct BaseFontFields {
    QString size = QStringLiteral("4"); // Text1, written as typed
};

// "<BASEFONT SIZE=" size ">" in front of any selected text (the size
// between quotes only when it cannot stand without); nothing when the size
// box is empty.
Markup buildBaseFontMarkup(const BaseFontFields &fields);
