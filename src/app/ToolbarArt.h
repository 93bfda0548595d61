#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, painted at start: the toolbar buttons in
// their released and pressed looks, the toolbar icons, the splash image
// and the program icon.
namespace ToolbarArt {

enum class Glyph { NewPage, OpenFolder, Scissors, Copy, Paste, Save, Preview, Help };

QPixmap button(Glyph glyph, bool pressed);
QPixmap icon(Glyph glyph);
QPixmap splash();
QIcon programIcon();

} // namespace ToolbarArt
