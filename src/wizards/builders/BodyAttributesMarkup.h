#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>
#include <optional>

// The body attributes wizard: a body start tag with background image,
// background options, margins and the five page colours, and its end tag.

// The five colour rows, top to bottom.
enum class BodyColor { Background, Text, ActiveLink, VisitedLink, Link };
inline constexpr int kBodyColorCount = 5;

struct BodyAttributesFields {
    QString imagePath;        // Text11, as typed or found
    QString relativePath;     // Text12, the relative form of the image path
    bool useRelative = true;  // Check2 "Use Relative"
    bool fixedBackground = false; // Check1 "Fixed Background (MS)"
    QString leftMargin;       // Text13
    QString topMargin;        // Text14
    // Text6 to Text10: the hex text of each row, in BodyColor order, as
    // it stands (six digits RRGGBB when set by the dialog, anything typed).
    // At design: light grey, black, red, yellow and green 008000, which
    // the swatches show.
    std::array<QString, kBodyColorCount> colors{QStringLiteral("C0C0C0"), QStringLiteral("000000"),
                                                QStringLiteral("FF0000"), QStringLiteral("FFFF00"),
                                                QStringLiteral("008000")};
};

// "<BODY", then in this order, each only when it applies:
//  - background="relative" (Use Relative ticked, relative box filled) or
//    background="path" (not ticked, path box filled);
//  - when either image box is filled and the fixed background is ticked:
//    bgproperties="fixed", then leftmargin="..." and topmargin="..." for
//    the filled margin boxes (margins are written on this path only);
//  - bgcolor, text, alink, vlink, link ="#hex" for each filled hex box
//    (a '#' typed in front of the hex text is not written twice:
//    "#FF0000" gives "#FF0000");
// then ">", CR LF and "</BODY>". In front of any selected text. Values go
// in unchanged.
Markup buildBodyAttributesMarkup(const BodyAttributesFields &fields);

// The "<->" rule: the colour value a row's hex text (RRGGBB, the markup
// order) stands for, for its swatch. A text of up to six hexadecimal
// digits is read pair by pair from the right (the blue pair becomes the
// high byte; pairs beyond the end of a shorter text are empty, and an
// empty text reads as 0). Nothing (the swatch stays as it is) for a text
// longer than six characters or holding anything but hexadecimal digits.
std::optional<uint> swatchValueOfHexText(const QString &hex);
