#pragma once

class TextBox;

// The Edit menu's commands on a document's text box. Each changes the text
// in one undo step; a null text box (no document open) is left alone.

// The selection goes to the clipboard as text and is removed.
void CutSelection(TextBox *editor);
// The selection goes to the clipboard as text; the text is unchanged.
void CopySelection(TextBox *editor);
// The selection is replaced by the clipboard's text; a clipboard without
// text counts as empty text, so the selection is just removed.
void PasteClipboard(TextBox *editor);
// Delete: removes the selection or, with none, the character after the
// caret; a CR LF line break goes as a whole. At the end of the text
// nothing happens.
void DeleteForward(TextBox *editor);
// Selects the whole text.
void SelectAllText(TextBox *editor);
// Replaces the selection with the current date and time in the system's
// formats: the short date, a space, the long time.
void InsertTimeDate(TextBox *editor);
