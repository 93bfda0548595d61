#pragma once

#include "edit/TextBox.h"

// Puts a text into the box as a file's text would arrive: no undo history.
inline void loadText(TextBox &box, const QString &text)
{
    box.loadUtf8(text.toUtf8());
}
