#pragma once

#include "markup/Markup.h"

#include <QString>

// The dynamic image dialog's fields.
struct DynamicImageFields {
    QString clip;                        // the dynamic source, relative or as typed (Check1)
    QString start;                       // Combo1
    QString loop = QStringLiteral("-1"); // Text3
    QString loopDelay;                   // Text4
    bool controls = false;               // Check2
    QString still;                       // the still image, relative or as typed (Check3)
    QString alt;                         // Text7
};

// An image element carrying a clip, put after the selection:
//   CR LF "<IMG", then each filled field in this order: " src=\"" still,
//   " alt=\"" alt, " dynsrc=\"" clip, " start=\"" start, " loop=\"" loop,
//   " loopdelay=\"" delay (each closed by "\""), " controls" when ticked,
//   then ">" CR LF.
Markup buildDynamicImageMarkup(const DynamicImageFields &fields);
