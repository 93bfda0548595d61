#pragma once

#include "markup/Markup.h"

#include <QString>

// The hyperlink dialog's fields.
struct HyperLinkFields {
    QString address; // the relative box or the address box, as "Use Relative" says
    QString title;   // Text4
    QString name;    // Text1
    QString target;  // Combo3
    QString rel;     // Combo4
    QString rev;     // Combo5
};

// The selection wrapped in a link:
//   opening " <A HREF=\"" address "\"", then for each filled optional field
//   in the order title, name, target, rel, rev: " title=\"" value "\"  "
//   (one blank before, a quote and two blanks after), then ">";
//   closing "</A>".
// The address is written even when empty; no line break anywhere.
Markup buildHyperLinkMarkup(const HyperLinkFields &fields);
