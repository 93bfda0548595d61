#pragma once

#include "markup/Markup.h"

#include <QString>

// The background sound dialog's fields.
struct BackgroundSoundFields {
    QString source;                      // the sound, relative or as typed ("Use RelPath")
    QString loop = QStringLiteral("-1"); // Text1
    bool bgsound = true;                 // Check2 "Microsoft BGSOUND"
    bool embed = true;                   // Check3 "NetScape EMBED "
};

// A background sound for two families of browsers, put in front of the
// selection, each element only when ticked:
//   CR LF "<BGSOUND src=\"" source "\"" [" loop=\"" loop "\""] ">" CR LF
//   CR LF "<EMBED src=\"" source "\">" CR LF
// The source is written even when empty; only BGSOUND has a loop. With
// neither ticked there is nothing to write.
Markup buildBackgroundSoundMarkup(const BackgroundSoundFields &fields);
