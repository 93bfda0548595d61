#include "wizards/builders/StartTag.h"

#include "wizards/builders/NamedReferences.h"

namespace {

bool isSpace(char16_t c)
{
    // The tokenizer's whitespace; CR is here because the standard turns it
    // into LF before the tokenizer sees it.
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u' ' || c == u'\r';
}

bool isAsciiAlpha(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlnum(char16_t c)
{
    return isAsciiAlpha(c) || (c >= u'0' && c <= u'9');
}

QChar nameChar(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return QChar(c + (u'a' - u'A'));
    return c == 0 ? QChar(0xFFFD) : QChar(c);
}

void appendCodePoint(QString &text, char32_t code)
{
    const char32_t units[] = {code};
    text += QString::fromUcs4(units, 1);
}

// What a numeric character reference stands for: nothing valid becomes
// U+FFFD, and the C1 controls that windows-1252 gives characters become
// those characters, as the standard says.
char32_t numericReferenceValue(char32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    static const char16_t kC1[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
        0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
    };
    if (code >= 0x80 && code <= 0x9F)
        return kC1[code - 0x80];
    return code;
}

int digitValue(char16_t c, bool hex)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (hex && c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (hex && c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads the character reference whose '&' is just before `i` in an
// attribute value: appends what it stands for (or the text as written,
// where the standard leaves it) and gives the position after what it read.
qsizetype readReference(QStringView text, qsizetype i, QString &value)
{
    const qsizetype n = text.size();
    const qsizetype amp = i - 1;
    if (i < n && text[i] == u'#') {
        qsizetype j = i + 1;
        const bool hex = j < n && (text[j] == u'x' || text[j] == u'X');
        if (hex)
            ++j;
        const qsizetype digits = j;
        char32_t code = 0;
        for (; j < n; ++j) {
            const int d = digitValue(text[j].unicode(), hex);
            if (d < 0)
                break;
            if (code <= 0x10FFFF)
                code = code * (hex ? 16 : 10) + char32_t(d);
        }
        if (j == digits) { // "&#" or "&#x" without digits
            value += text.mid(amp, j - amp);
            return j;
        }
        if (j < n && text[j] == u';')
            ++j;
        appendCodePoint(value, numericReferenceValue(code));
        return j;
    }
    if (i < n && isAsciiAlnum(text[i].unicode())) {
        const NamedReferenceMatch match = longestNamedReference(text.mid(i));
        if (match.length > 0) {
            const qsizetype after = i + match.length;
            const bool withSemicolon = text[after - 1] == u';';
            // In a value, "&not=" and "&notx" stay as written (older
            // pages put such text in addresses).
            if (!withSemicolon && after < n
                && (text[after] == u'=' || isAsciiAlnum(text[after].unicode()))) {
                value += text.mid(amp, after - amp);
                return after;
            }
            appendCodePoint(value, match.first);
            if (match.second)
                appendCodePoint(value, match.second);
            return after;
        }
    }
    value += u'&';
    return i;
}

// Reads the rest of a tag from its name (at tagNameStart, just after "<" or
// "</") to its '>'. With `tag`, fills in the name and the attributes;
// without, only finds the end. Gives one past the '>', or -1 when the
// text ends first.
qsizetype scanTag(QStringView text, qsizetype tagNameStart, StartTag *tag)
{
    const qsizetype n = text.size();
    qsizetype i = tagNameStart;
    while (i < n && !isSpace(text[i].unicode()) && text[i] != u'/' && text[i] != u'>')
        ++i;
    if (tag) {
        tag->nameEnd = i;
        tag->name.reserve(i - tagNameStart);
        for (qsizetype k = tagNameStart; k < i; ++k)
            tag->name += nameChar(text[k].unicode());
    }

    TagAttribute attribute;
    const auto finishAttribute = [&](qsizetype end) {
        if (!tag)
            return;
        attribute.end = end;
        attribute.duplicate = tag->attribute(attribute.name) != nullptr;
        tag->attributes.append(attribute);
    };

    for (;;) {
        // Before an attribute name.
        while (i < n && isSpace(text[i].unicode()))
            ++i;
        if (i >= n)
            return -1;
        if (text[i] == u'>')
            return i + 1;
        if (text[i] == u'/') {
            ++i;
            if (i >= n)
                return -1;
            if (text[i] == u'>') {
                if (tag)
                    tag->selfClosing = true;
                return i + 1;
            }
            continue; // a stray '/' between attributes
        }

        // The attribute name; a leading '=' belongs to it.
        attribute = TagAttribute();
        const qsizetype nameStart = i;
        ++i;
        while (i < n && !isSpace(text[i].unicode()) && text[i] != u'/' && text[i] != u'>'
               && text[i] != u'=')
            ++i;
        if (i >= n)
            return -1;
        if (tag) {
            attribute.writtenName = text.mid(nameStart, i - nameStart).toString();
            attribute.name.reserve(attribute.writtenName.size());
            for (const QChar c : attribute.writtenName)
                attribute.name += nameChar(c.unicode());
        }
        const qsizetype nameEnd = i;

        // After the name: an '=' with the value, or the next attribute.
        while (i < n && isSpace(text[i].unicode()))
            ++i;
        if (i >= n)
            return -1;
        if (text[i] != u'=') {
            finishAttribute(nameEnd);
            continue;
        }
        ++i;
        attribute.hasValue = true;
        while (i < n && isSpace(text[i].unicode()))
            ++i;
        if (i >= n)
            return -1;
        if (text[i] == u'>') { // "a=>": an empty value
            finishAttribute(i);
            return i + 1;
        }

        const QChar quote = text[i];
        const bool quotedValue = quote == u'"' || quote == u'\'';
        if (quotedValue)
            ++i;
        const qsizetype valueStart = i;
        for (;; ++i) {
            if (i >= n)
                return -1;
            const char16_t c = text[i].unicode();
            if (quotedValue ? c == quote.unicode() : (isSpace(c) || c == u'>'))
                break;
            if (!tag)
                continue;
            if (c == u'&') {
                i = readReference(text, i + 1, attribute.value) - 1;
            } else if (c == u'\r') {
                attribute.value += u'\n';
                if (i + 1 < n && text[i + 1] == u'\n')
                    ++i;
            } else {
                attribute.value += c == 0 ? QChar(0xFFFD) : QChar(c);
            }
        }
        if (tag) {
            attribute.writtenValue = text.mid(valueStart, i - valueStart).toString();
            if (quotedValue)
                attribute.quote = quote;
        }
        if (quotedValue) {
            ++i; // the closing quote
            finishAttribute(i);
        } else {
            finishAttribute(i);
            if (text[i] == u'>')
                return i + 1;
        }
    }
}

bool nameIs(QStringView text, qsizetype from, qsizetype to, QLatin1String name)
{
    return to - from == name.size()
           && text.mid(from, to - from).compare(name, Qt::CaseInsensitive) == 0;
}

// Elements whose content is never markup: the first "</name" followed by a
// blank, '/' or '>' ends it. The content of NOFRAMES, NOEMBED, NOSCRIPT and
// IFRAME is read as markup: it is what browsers without those features
// show, and authors write markup there on purpose.
QLatin1String rawTextElement(QStringView text, qsizetype from, qsizetype to)
{
    for (const char *name : {"script", "style", "textarea", "title", "xmp", "plaintext"}) {
        if (nameIs(text, from, to, QLatin1String(name)))
            return QLatin1String(name);
    }
    return QLatin1String();
}

qsizetype endOfRawText(QStringView text, qsizetype from, QLatin1String name)
{
    if (name == QLatin1String("plaintext"))
        return -1;
    const QString closing = QLatin1String("</") + name;
    for (qsizetype at = text.indexOf(closing, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(closing, at + 1, Qt::CaseInsensitive)) {
        const qsizetype after = at + closing.size();
        if (after >= text.size())
            return -1;
        const char16_t c = text[after].unicode();
        if (isSpace(c) || c == u'/' || c == u'>')
            return at;
    }
    return -1;
}

qsizetype endOfComment(QStringView text, qsizetype from)
{
    // "<!-->" and "<!--->" end at once; otherwise "-->" or "--!>".
    if (text.mid(from).startsWith(u'>'))
        return from + 1;
    if (text.mid(from).startsWith(u"->"))
        return from + 2;
    // The first "--" that one of them follows: one pass, however many
    // comments the page has.
    for (qsizetype at = text.indexOf(u"--", from); at >= 0; at = text.indexOf(u"--", at + 1)) {
        const QStringView rest = text.mid(at + 2);
        if (rest.startsWith(u'>'))
            return at + 3;
        if (rest.startsWith(u"!>"))
            return at + 4;
    }
    return -1;
}

} // namespace

const TagAttribute *StartTag::attribute(QStringView wanted) const
{
    for (const TagAttribute &a : attributes) {
        if (a.name == wanted)
            return &a;
    }
    return nullptr;
}

std::optional<StartTag> readStartTag(QStringView text, qsizetype at)
{
    if (at < 0 || at + 1 >= text.size() || text[at] != u'<'
        || !isAsciiAlpha(text[at + 1].unicode()))
        return std::nullopt;
    StartTag tag;
    tag.start = at;
    tag.end = scanTag(text, at + 1, &tag);
    if (tag.end < 0)
        return std::nullopt;
    return tag;
}

std::optional<StartTag> startTagAround(QStringView text, qsizetype position)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (;;) {
        const qsizetype open = text.indexOf(u'<', i);
        if (open < 0 || open >= position || open + 1 >= n)
            return std::nullopt;
        const char16_t next = text[open + 1].unicode();
        qsizetype end = -1;
        if (isAsciiAlpha(next)) {
            end = scanTag(text, open + 1, nullptr);
            if (end < 0)
                return std::nullopt;
            if (position < end)
                return readStartTag(text, open);
            qsizetype nameEnd = open + 1;
            while (nameEnd < end && !isSpace(text[nameEnd].unicode()) && text[nameEnd] != u'/'
                   && text[nameEnd] != u'>')
                ++nameEnd;
            const QLatin1String raw = rawTextElement(text, open + 1, nameEnd);
            if (!raw.isEmpty()) {
                end = endOfRawText(text, end, raw);
                if (end < 0)
                    return std::nullopt;
            }
        } else if (next == u'/') {
            if (open + 2 < n && isAsciiAlpha(text[open + 2].unicode()))
                end = scanTag(text, open + 2, nullptr); // an end tag
            else
                end = text.indexOf(u'>', open + 2) + 1; // "</>" or a bogus comment
        } else if (next == u'!') {
            if (text.mid(open + 2).startsWith(u"--")) {
                end = endOfComment(text, open + 4);
            } else {
                end = text.indexOf(u'>', open + 2) + 1; // a document type or bogus comment
            }
        } else if (next == u'?') {
            end = text.indexOf(u'>', open + 2) + 1;
        } else {
            end = open + 1; // a '<' that starts nothing is text
        }
        if (end <= 0)
            return std::nullopt;
        i = end;
    }
}

QList<StartTag> startTagsAt(QStringView text, qsizetype position)
{
    if (std::optional<StartTag> around = startTagAround(text, position))
        return {std::move(*around)};
    // A tag that starts at the caret holds the next position, and one that
    // ends at it the position before.
    QList<StartTag> touching;
    if (position < text.size()) {
        if (std::optional<StartTag> next = startTagAround(text, position + 1);
            next && next->start == position)
            touching.append(std::move(*next));
    }
    if (position > 0) {
        if (std::optional<StartTag> before = startTagAround(text, position - 1);
            before && before->end == position)
            touching.append(std::move(*before));
    }
    return touching;
}
