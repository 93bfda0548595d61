// The start tag reader on any text, against a reference that follows the
// HTML standard's tokenizer states one by one, the way the html5lib
// tokenizer tests describe them: where the reference reads a start tag at
// the beginning, the reader must read the same name, attributes and
// self-closing flag, end at the same place, and find it around any
// position inside; where it reads none, the reader must read none. A tag
// found around any other position must hold it. A tag
// a wizard writes is then read back and written again: every attribute
// keeps its value, and writing the result again changes nothing.
//
// Input: the text (UTF-8).

#include "wizards/builders/NamedReferences.h"
#include "wizards/builders/StartTag.h"
#include "wizards/builders/TagFields.h"

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Stops the run, naming the line of the property that did not hold.
void check(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_start_tag.cpp:%d: the property does not hold\n", line);
    std::abort();
}
#define CHECK(condition) check(condition, __LINE__)

using Attributes = QList<QPair<QString, QString>>;

struct ReferenceTag {
    QString name;
    Attributes attributes; // the first of each name, in order
    bool selfClosing = false;
    qsizetype end = 0; // one past '>', in the text after line breaks became LF
};

bool alpha(char16_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool alnum(char16_t c) { return alpha(c) || (c >= '0' && c <= '9'); }
bool blank(char16_t c) { return c == '\t' || c == '\n' || c == '\f' || c == ' '; }
char16_t lowered(char16_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : (c == 0 ? 0xFFFD : c); }

QString codePoint(char32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;
    static const char32_t c1[32] = {0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x2C6, 0x2030, 0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F,
                                    0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178};
    if (c >= 0x80 && c <= 0x9F)
        c = c1[c - 0x80];
    return QString::fromUcs4(&c, 1);
}

// The standard's tokenizer from the data state, up to its first token.
std::optional<ReferenceTag> referenceStartTag(QString s)
{
    // Preprocessing the input stream.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    enum State {
        TagOpen, TagName, BeforeAttributeName, AttributeName, AfterAttributeName,
        BeforeAttributeValue, DoubleQuoted, SingleQuoted, Unquoted, AfterQuoted, SelfClosing,
    };
    ReferenceTag tag;
    QString name, value;
    bool inAttribute = false;
    const auto finish = [&] {
        if (!inAttribute)
            return;
        bool seen = false;
        for (const auto &a : tag.attributes)
            seen = seen || a.first == name;
        if (!seen)
            tag.attributes.append({name, value});
        inAttribute = false;
    };
    const auto start = [&] {
        finish();
        name.clear();
        value.clear();
        inAttribute = true;
    };
    // The character reference state with an attribute value to return to.
    const auto reference = [&](qsizetype &i) {
        // i is at the character after '&'.
        const qsizetype n = s.size();
        if (i < n && s[i] == u'#') {
            qsizetype j = i + 1;
            const bool hex = j < n && (s[j] == u'x' || s[j] == u'X');
            if (hex)
                ++j;
            const auto digit = [&](char16_t c) {
                return (c >= '0' && c <= '9')
                       || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
            };
            if (j >= n || !digit(s[j].unicode())) {
                value += s.mid(i - 1, j - i + 1);
                i = j;
                return;
            }
            uint64_t code = 0;
            while (j < n && digit(s[j].unicode())) {
                const char16_t c = s[j].unicode();
                const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                code = std::min<uint64_t>(code * (hex ? 16 : 10) + uint64_t(d), 0x110000);
                ++j;
            }
            if (j < n && s[j] == u';')
                ++j;
            value += codePoint(char32_t(code));
            i = j;
            return;
        }
        if (i < n && alnum(s[i].unicode())) {
            const NamedReferenceMatch m = longestNamedReference(QStringView(s).mid(i));
            if (m.length) {
                const qsizetype after = i + m.length;
                if (s[after - 1] != u';' && after < n
                    && (s[after] == u'=' || alnum(s[after].unicode()))) {
                    value += s.mid(i - 1, m.length + 1);
                } else {
                    value += codePoint(m.first);
                    if (m.second)
                        value += codePoint(m.second);
                }
                i = after;
                return;
            }
            // The ambiguous ampersand state: letters and digits as they are.
            value += u'&';
            while (i < s.size() && alnum(s[i].unicode()))
                value += s[i++];
            return;
        }
        value += u'&';
    };

    if (s.isEmpty() || s[0] != u'<')
        return std::nullopt;
    State state = TagOpen;
    for (qsizetype i = 1;;) {
        if (i >= s.size())
            return std::nullopt; // every state here ends in eof-in-tag, or is no tag
        const char16_t c = s[i].unicode();
        switch (state) {
        case TagOpen:
            if (!alpha(c))
                return std::nullopt;
            state = TagName;
            continue;
        case TagName:
            ++i;
            if (blank(c)) state = BeforeAttributeName;
            else if (c == '/') state = SelfClosing;
            else if (c == '>') { tag.end = i; return tag; }
            else tag.name += lowered(c);
            continue;
        case BeforeAttributeName:
            if (blank(c)) { ++i; continue; }
            if (c == '/' || c == '>') { state = AfterAttributeName; continue; }
            start();
            if (c == '=') { name += u'='; ++i; }
            state = AttributeName;
            continue;
        case AttributeName:
            if (blank(c) || c == '/' || c == '>') { state = AfterAttributeName; continue; }
            ++i;
            if (c == '=') state = BeforeAttributeValue;
            else name += lowered(c);
            continue;
        case AfterAttributeName:
            ++i;
            if (blank(c)) continue;
            if (c == '/') { finish(); state = SelfClosing; continue; }
            if (c == '=') { state = BeforeAttributeValue; continue; }
            if (c == '>') { finish(); tag.end = i; return tag; }
            --i;
            start();
            state = AttributeName;
            continue;
        case BeforeAttributeValue:
            if (blank(c)) { ++i; continue; }
            if (c == '"') { ++i; state = DoubleQuoted; continue; }
            if (c == '\'') { ++i; state = SingleQuoted; continue; }
            if (c == '>') { ++i; finish(); tag.end = i; return tag; }
            state = Unquoted;
            continue;
        case DoubleQuoted:
        case SingleQuoted:
            ++i;
            if (c == (state == DoubleQuoted ? '"' : '\'')) { state = AfterQuoted; continue; }
            if (c == '&') reference(i);
            else value += c == 0 ? QChar(0xFFFD) : QChar(c);
            continue;
        case Unquoted:
            ++i;
            if (blank(c)) { finish(); state = BeforeAttributeName; continue; }
            if (c == '>') { finish(); tag.end = i; return tag; }
            if (c == '&') reference(i);
            else value += c == 0 ? QChar(0xFFFD) : QChar(c);
            continue;
        case AfterQuoted:
            finish();
            if (blank(c)) { ++i; state = BeforeAttributeName; continue; }
            if (c == '/') { ++i; state = SelfClosing; continue; }
            if (c == '>') { ++i; tag.end = i; return tag; }
            state = BeforeAttributeName;
            continue;
        case SelfClosing:
            if (c == '>') { tag.selfClosing = true; tag.end = i + 1; return tag; }
            state = BeforeAttributeName;
            continue;
        }
    }
}

Attributes kept(const StartTag &tag)
{
    Attributes list;
    for (const TagAttribute &a : tag.attributes) {
        if (!a.duplicate)
            list.append({a.name, a.value});
    }
    return list;
}

// Every attribute of `before` that the standard keeps is in `after` with
// the same value; a flag's value may change between empty and its name,
// lists (coordinates, frame sizes) in the blanks after their commas, and
// an input's type in case.
bool keepsEveryAttribute(const StartTag &before, const StartTag &after)
{
    for (const TagAttribute &a : before.attributes) {
        if (a.duplicate)
            continue;
        const TagAttribute *now = after.attribute(a.name);
        if (!now)
            return false;
        QString was = a.value, is = now->value;
        if (a.name == QLatin1String("coords") || a.name == QLatin1String("rows")
            || a.name == QLatin1String("cols")) {
            was.remove(QLatin1Char(' '));
            is.remove(QLatin1Char(' '));
        }
        // An input's type is the same in any case.
        const Qt::CaseSensitivity cs =
            a.name == QLatin1String("type") ? Qt::CaseInsensitive : Qt::CaseSensitive;
        const bool flag = was.isEmpty() || was.compare(a.name, Qt::CaseInsensitive) == 0;
        if (is.compare(was, cs) != 0 && !(flag && is.isEmpty()))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Around any position: a tag found holds the position, and reading it
    // from its '<' gives the same tag.
    for (const qsizetype at : {text.size() / 3, text.size() / 2, text.size()}) {
        const std::optional<StartTag> around = startTagAround(text, at);
        if (!around)
            continue;
        CHECK(around->start < at && at < around->end);
        const std::optional<StartTag> again = readStartTag(text, around->start);
        CHECK(again && again->end == around->end && again->name == around->name);
    }

    const std::optional<ReferenceTag> expected = referenceStartTag(text);
    const std::optional<StartTag> tag = readStartTag(text, 0);
    CHECK(expected.has_value() == tag.has_value());
    if (!tag)
        return 0;
    CHECK(tag->name == expected->name);
    CHECK(kept(*tag) == expected->attributes);
    CHECK(tag->selfClosing == expected->selfClosing);
    if (!text.contains(QLatin1Char('\r')))
        CHECK(tag->end == expected->end);
    CHECK(tag->start == 0 && tag->end <= text.size() && text[tag->end - 1] == u'>');
    for (const qsizetype at : {qsizetype(1), tag->end / 2 + 1, tag->end - 1}) {
        const std::optional<StartTag> around = startTagAround(text, at);
        CHECK(around && around->start == 0 && around->end == tag->end);
    }

    const std::optional<TagReading> reading = readTagFields(*tag);
    if (!reading)
        return 0;
    const std::optional<QString> again = rewriteStartTag(*tag, reading->kept, reading->fields);
    CHECK(again.has_value());
    const std::optional<StartTag> rewritten = readStartTag(*again, 0);
    CHECK(rewritten && rewritten->end == again->size() && rewritten->name == tag->name);
    CHECK(keepsEveryAttribute(*tag, *rewritten));

    const std::optional<TagReading> second = readTagFields(*rewritten);
    CHECK(second && second->fields.index() == reading->fields.index());
    CHECK(rewriteStartTag(*rewritten, second->kept, second->fields) == again);
    return 0;
}
