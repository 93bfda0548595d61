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
    return adapted.replace(QStringLiteral("\r\n"), lineBreak);
}
} // namespace

void InsertMarkup(TextBox *editor, const QString &opening, const QString &closing)
{
    if (!editor)
        return;
    const QString lineBreak = editor->lineBreak();
    const QString selected = editor->SelText();
    editor->SetSelText(inDocumentStyle(opening, lineBreak) + selected
                       + inDocumentStyle(closing, lineBreak));
}

void ReplaceSelection(TextBox *editor, const QString &text)
{
    if (!editor)
        return;
    editor->SetSelText(inDocumentStyle(text, editor->lineBreak()));
}

void WriteMarkup(TextBox *editor, const Markup &markup)
{
    if (markup.isEmpty())
        return;
    if (markup.insertion == Markup::Insertion::ReplaceSelection)
        ReplaceSelection(editor, markup.opening + markup.closing);
    else
        InsertMarkup(editor, markup.opening, markup.closing);
}
