#pragma once

#include "markup/Markup.h"

#include <QString>
#include <array>

// The client area map dialog's fields.
struct AreaMapFields {
    std::array<QString, 4> coords; // Text3(0) .. Text3(3): left, top, right, bottom
    QString address;               // the relative box or the URL box ("Use Relative")
    QString target;                // Combo1
};

// One AREA line of a client-side map:
//   opening "<AREA coords=\"" the four coordinates joined by ", " (empty
//   ones too) "\"" " href=\"" address "\"" (also when empty), then
//   " target=\"" target "\">" when a target is given, else ">", then CR LF;
//   closing CR LF.
Markup buildAreaMapMarkup(const AreaMapFields &fields);
