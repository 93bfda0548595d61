#pragma once

class QKeyEvent;

// Whether the key is one the Edit menu's text commands hold: copy, cut,
// paste, delete, undo and redo, in their standard forms and in the
// program's own (Alt+Backspace, Shift+Alt+Backspace, Ctrl+Y, Shift+Del,
// Ctrl+Ins, Shift+Ins). A pane with the focus that has text of its own
// claims these, so that they never edit the document out of sight.
bool isEditingKey(const QKeyEvent *key);
