#pragma once

#include <QString>

class TextBox;
struct Markup;

// What an insertion puts in the place of the selection: `before`, then the
// selected text itself when the selection is kept, then `after`, each in
// the document's own line breaks. The one rule behind every insertion and
// behind every view of what an insertion will do, so the two cannot
// differ.
struct InsertedText {
    QString before;
    bool keepsSelection = true;
    QString after;

    // The whole text that takes the place of this selection.
    QString around(const QString &selection) const
    {
        return keepsSelection ? before + selection + after : before + after;
    }
};

// The markup as it goes into a document whose line break is lineBreak
// ("\r\n", "\n" or "\r"): its CR LF pairs become that line break.
InsertedText insertedText(const Markup &markup, const QString &lineBreak);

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
