#pragma once

#include <QString>

class QDateTime;
class QLocale;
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
// formats, as timeDateText writes them.
void InsertTimeDate(TextBox *editor);
// The moment in the locale's formats: the short date, a blank and the long
// time without its time zone.
QString timeDateText(const QDateTime &moment, const QLocale &locale);
