#include "markup/Insertion.h"

#include "edit/TextBox.h"

void InsertMarkup(TextBox *editor, const QString &opening, const QString &closing)
{
    if (!editor)
        return;
    const QString selected = editor->SelText();
    editor->SetSelText(opening + selected + closing);
}

void ReplaceSelection(TextBox *editor, const QString &text)
{
    if (!editor)
        return;
    editor->SetSelText(text);
}
