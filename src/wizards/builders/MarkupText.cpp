/*
 * Turns single field values into pieces of markup for the builders; the attribute variants test
 * for emptiness first, then leave the quoting to quoted() or unquoted().
 */
#include "wizards/builders/MarkupText.h"

QString ifFilled(const QString &before, const QString &value, const QString &after)
{
    if (value.isEmpty())
        return QString();
    return before + value + after;
}

QString quoted(const QString &value)
{
    QString text = value;
    text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString unquoted(const QString &value)
{
    // With nothing after the '=', the next word could be read as the value, so an empty one gets a
    // pair of quotes.
    if (value.isEmpty())
        return quoted(value);
    // One such character is enough: "50%" stays bare, "5 0" goes between quotes.
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\t': case u'\n': case u'\f': case u'\r': case u' ':
        case u'"': case u'\'': case u'=': case u'<': case u'>': case u'`':
            return quoted(value);
        default:
            break;
        }
    }
    return value;
}

QString quotedIfFilled(const QString &before, const QString &value, const QString &after)
{
    if (value.isEmpty())
        return QString();
    return before + quoted(value) + after;
}

QString unquotedIfFilled(const QString &before, const QString &value)
{
    if (value.isEmpty())
        return QString();
    return before + unquoted(value);
}
