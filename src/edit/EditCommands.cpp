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

// A date or time format without its time zone field (a run of "t" outside
// quoted text), the brackets that hold it alone, and the blanks and comma
// that set it apart from the field before it, or from the one after it
// when it comes first.
QString withoutTimeZone(const QString &format)
{
    const auto separator = [](QChar c) { return c.isSpace() || c == QLatin1Char(','); };
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted; // '' in quoted text closes it and opens it again
        if (quoted || c != QLatin1Char('t'))
            continue;
        qsizetype from = i;
        qsizetype to = i;
        while (to < format.size() && format.at(to) == QLatin1Char('t'))
            ++to;
        if (from > 0 && to < format.size()) {
            const QChar open = format.at(from - 1);
            const QChar close = format.at(to);
            if ((open == QLatin1Char('(') && close == QLatin1Char(')'))
                || (open == QLatin1Char('[') && close == QLatin1Char(']'))) {
                --from;
                ++to;
            }
        }
        while (from > 0 && separator(format.at(from - 1)))
            --from;
        if (from == 0) {
            while (to < format.size() && separator(format.at(to)))
                ++to;
        }
        return withoutTimeZone(format.left(from) + format.mid(to));
    }
    return format;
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
    editor->SetSelText(timeDateText(QDateTime::currentDateTime(), QLocale::system()));
}

QString timeDateText(const QDateTime &moment, const QLocale &locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + locale.toString(moment, withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}
