#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>

// The tab set wizard (up to five named tab positions) and the tab to
// wizard (a jump to one of them).

inline constexpr int kTabSetRows = 5;

struct TabSetRow {
    bool ticked = false; // Check1(r - 1)
    QString name;        // Text1(r - 1)
    QString indent;      // Text2(r - 1), in en
};

struct TabSetFields {
    std::array<TabSetRow, kTabSetRows> rows; // rows 1 to 5, top to bottom

    // At design rows 1 and 2 are ticked, and row r names "tab-r" at r * 10.
    TabSetFields()
    {
        for (int i = 0; i < kTabSetRows; ++i)
            rows[size_t(i)] = {i < 2, QStringLiteral("tab-%1").arg(i + 1),
                               QString::number((i + 1) * 10)};
    }
};

// In front of any selected text: CR LF, then for each ticked row top to
// bottom "<TAB INDENT=indent ID=\"name\">" and CR LF (the indent without
// quotes where the value allows it). A row with an empty indent box writes "<TAB ID=\"name\">". No
// row ticked: the CR LF alone.
Markup buildTabSetMarkup(const TabSetFields &fields);

struct TabToFields {
    QString name = QStringLiteral("tab-1"); // Text1
    QString align;                          // List1: selected entry or empty
};

// "<TAB TO=\"name\"", then " align=\"align\"" when an alignment is
// chosen, then ">"; in front of any selected text. The name need not be
// one that Tab Set defined; an empty name gives TO="".
Markup buildTabToMarkup(const TabToFields &fields);
