#pragma once

#include <QString>

// Per-user folders of the program (XDG locations).
namespace AppPaths {
// ~/.config/Tavelo: the program settings files and the settings store.
QString configDir();
// ~/.local/share/Tavelo: recovery files and other data.
QString dataDir();
// The per-user settings store file (application velnorWriter).
QString settingsFile();
} // namespace AppPaths
