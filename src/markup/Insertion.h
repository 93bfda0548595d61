#pragma once

#include <QString>

class TextBox;
struct Markup;

// The one edit behind every markup command and wizard: the selection of
// the editor becomes opening + selected text + closing. Afterwards nothing
// is selected and the caret stands after the closing text. A null editor
// (no document open) is left alone. Line breaks in the markup follow the
// document's own style.
void InsertMarkup(TextBox *editor, const QString &opening, const QString &closing);

// The selection is replaced by the text.
void ReplaceSelection(TextBox *editor, const QString &text);

// A wizard's markup through the insertion it names; markup with nothing
// to write leaves the document (and its selection) alone.
void WriteMarkup(TextBox *editor, const Markup &markup);
