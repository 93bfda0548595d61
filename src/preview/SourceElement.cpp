/*
 * Finds the element around a caret in one pass over the source, from the start of the text,
 * without building a tree. Comments, declarations, tags and raw text are each jumped over whole,
 * so a "<" inside them is not taken for a tag. What remains open when the scan reaches the caret
 * is a stack, and its top is the answer.
 */
#include "preview/SourceElement.h"

#include <QList>

namespace {

bool isVoid(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("area"),  QStringLiteral("base"),   QStringLiteral("basefont"), QStringLiteral("bgsound"),
        QStringLiteral("br"),    QStringLiteral("col"),    QStringLiteral("embed"),    QStringLiteral("frame"),
        QStringLiteral("hr"),    QStringLiteral("img"),    QStringLiteral("input"),    QStringLiteral("keygen"),
        QStringLiteral("link"),  QStringLiteral("meta"),   QStringLiteral("param"),    QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr"),
    };
    return names.contains(name);
}

// Elements whose content is text up to their own end tag.
bool holdsRawText(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("script"),   QStringLiteral("style"),   QStringLiteral("textarea"),
        QStringLiteral("title"),    QStringLiteral("xmp"),     QStringLiteral("iframe"),
        QStringLiteral("noembed"),  QStringLiteral("noframes"), QStringLiteral("noscript"),
        QStringLiteral("plaintext"),
    };
    return names.contains(name);
}

// ASCII letters only, so the "<" in "a < 3" or "<3" starts no tag.
bool isNameStart(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool endsName(QChar c)
{
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('>');
}

// The position just past the tag that starts at `at` (its '<'): after its
// '>', or the text's end. A quote right after "=" (spaces allowed between)
// opens a value that may hold '>'.
int tagEnd(const QString &text, int at)
{
    // Null while outside a quoted value; otherwise the character that must come again to end it.
    QChar quote;
    bool afterEquals = false;
    for (int i = at + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('>'))
            return i + 1;
        // The first character after "=" that is no space decides. In title="a>b" the quote opens a
        // value and its ">" is passed over; in title=a"> the quote comes too late, so that ">"
        // ends the tag.
        if (c == QLatin1Char('=')) {
            afterEquals = true;
        } else if (!c.isSpace()) {
            if (afterEquals && (c == QLatin1Char('"') || c == QLatin1Char('\'')))
                quote = c;
            afterEquals = false;
        }
    }
    return int(text.size());
}

} // namespace

// For "<p>a<b>c</b>d", caret 8 gives b with nameEnd 6, since the scan stops before the end tag.
// Caret 9 already gives p with nameEnd 2, because an end tag that begins before the caret is
// handled whole.
std::optional<SourceElement> elementAtCaret(const QString &text, int caret)
{
    QList<SourceElement> open;
    int i = 0;
    while (i < caret && i < text.size()) {
        if (text.at(i) != QLatin1Char('<')) {
            ++i;
            continue;
        }
        // A comment without its "-->" runs to the end of the text, which ends the scan with the
        // elements open so far.
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const int end = int(text.indexOf(QLatin1String("-->"), i + 4));
            i = end < 0 ? int(text.size()) : end + 3;
            continue;
        }
        const bool closing = i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/');
        const int nameAt = i + (closing ? 2 : 1);
        if (nameAt >= text.size() || !isNameStart(text.at(nameAt))) {
            // "<!DOCTYPE", "<?xml", a lone "<": no element.
            if (nameAt < text.size() && (text.at(i + 1) == QLatin1Char('!') || text.at(i + 1) == QLatin1Char('?')))
                i = tagEnd(text, i);
            else
                ++i;
            continue;
        }
        int nameEnd = nameAt;
        while (nameEnd < text.size() && !endsName(text.at(nameEnd)))
            ++nameEnd;
        const QString name = text.mid(nameAt, nameEnd - nameAt).toLower();
        const int end = tagEnd(text, i);
        if (closing) {
            // With div, p and b open, "</p>" matches index 1 and the cut leaves only div. An end
            // tag that matches nothing changes nothing.
            for (qsizetype k = open.size() - 1; k >= 0; --k) {
                if (open.at(k).name == name) {
                    open.resize(k);
                    break;
                }
            }
            i = end;
            continue;
        }
        const SourceElement element{name, nameEnd};
        // The caret inside the start tag itself.
        if (caret < end)
            return element;
        // Raw text elements never go on the stack. In "<title>Hi</title>" the end tag is found at
        // 9, so carets up to 9 give title; past that the scan resumes at the end tag, which then
        // matches nothing and is skipped.
        if (holdsRawText(name)) {
            const int close = int(text.indexOf(QLatin1String("</") + name, end, Qt::CaseInsensitive));
            if (close < 0 || caret <= close)
                return element;
            i = close;
            continue;
        }
        // No end tag would take a void element off the stack, so the text after it would seem to
        // lie inside it.
        if (!isVoid(name))
            open.append(element);
        i = end;
    }
    if (open.isEmpty())
        return std::nullopt;
    return open.constLast();
}
