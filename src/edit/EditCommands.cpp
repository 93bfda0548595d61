#include "edit/EditCommands.h"

#include "edit/TextBox.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>

namespace {

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

} // namespace

void CutSelection(TextBox *editor)
{
    if (!editor)
        return;
    clipboard()->setText(editor->SelText());
    editor->SetSelText(QString());
}

void CopySelection(TextBox *editor)
{
    if (!editor)
        return;
    clipboard()->setText(editor->SelText());
}

void PasteClipboard(TextBox *editor)
{
    if (!editor)
        return;
    // text() is empty when the clipboard holds no text, e.g. only a picture.
    editor->SetSelText(clipboard()->text());
}

void DeleteForward(TextBox *editor)
{
    if (!editor)
        return;
    const int start = editor->SelStart();
    if (editor->SelLength() == 0) {
        if (start >= editor->length())
            return;
        const QString next = editor->textRange(start, 2);
        // A CR LF line break and a character outside the basic plane are
        // two UTF-16 units each and go as a whole. A lone CR (a document
        // with CR line breaks) goes alone, taking nothing of the next line.
        const bool pair = next == QLatin1String("\r\n")
            || (next.size() == 2 && next.at(0).isHighSurrogate() && next.at(1).isLowSurrogate());
        const int count = pair ? 2 : 1;
        editor->select(start, count);
    }
    editor->SetSelText(QString());
}

void SelectAllText(TextBox *editor)
{
    if (!editor)
        return;
    editor->SetSelStart(0);
    editor->SetSelLength(editor->length());
}

void InsertTimeDate(TextBox *editor)
{
    if (!editor)
        return;
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    editor->SetSelText(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                       + locale.toString(now, locale.timeFormat(QLocale::LongFormat)));
}
