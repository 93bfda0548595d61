/*
 * Turns markup into an edit of the editor's selection. The public editing functions all end in
 * insert(), which has insertedText() work out the text in the document's line breaks and writes it
 * with a single SetSelText call.
 */
#include "markup/Insertion.h"

#include "edit/TextBox.h"
#include "markup/Markup.h"

namespace {
// Markup is written with CR LF line breaks; a document that uses another
// style gets its own.
QString inDocumentStyle(const QString &markup, const QString &lineBreak)
{
    if (lineBreak == QLatin1String("\r\n") || !markup.contains(QLatin1Char('\r')))
        return markup;
    QString adapted = markup;
    // Only whole pairs are replaced: for "\n", "A\r\nB" becomes "A\nB".
    return adapted.replace(QStringLiteral("\r\n"), lineBreak);
}

void insert(TextBox *editor, const Markup &markup)
{
    if (!editor)
        return;
    const InsertedText text = insertedText(markup, editor->lineBreak());
    // The selected text goes back as it was; only the markup has had its breaks adapted.
    editor->SetSelText(text.around(text.keepsSelection ? editor->SelText() : QString()));
}
} // namespace

InsertedText insertedText(const Markup &markup, const QString &lineBreak)
{
    // The closing text is joined on here, since the part after stays empty.
    if (markup.insertion == Markup::Insertion::ReplaceSelection)
        return {inDocumentStyle(markup.opening + markup.closing, lineBreak), false, QString()};
    return {inDocumentStyle(markup.opening, lineBreak), true,
            inDocumentStyle(markup.closing, lineBreak)};
}

void InsertMarkup(TextBox *editor, const QString &opening, const QString &closing)
{
    insert(editor, Markup::around(opening, closing));
}

void ReplaceSelection(TextBox *editor, const QString &text)
{
    insert(editor, Markup::replacingSelection(text));
}

void WriteMarkup(TextBox *editor, const Markup &markup)
{
    if (markup.isEmpty())
        return;
    insert(editor, markup);
}
