#include "edit/HtmlTags.h"

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

using Names = std::initializer_list<QLatin1StringView>;

bool isOneOf(QStringView name, Names names)
{
    for (const QLatin1StringView &known : names)
        if (known.size() == name.size() && name.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// HTML's empty elements, with those of HTML 3.0 and the vendors' that the
// program writes without an end tag (TAB, RANGE, BGSOUND, EMBED).
bool isVoid(QStringView name)
{
    return isOneOf(name, {"AREA"_L1, "BASE"_L1, "BASEFONT"_L1, "BGSOUND"_L1, "BR"_L1, "COL"_L1,
                          "EMBED"_L1, "FRAME"_L1, "HR"_L1, "IMG"_L1, "INPUT"_L1, "ISINDEX"_L1,
                          "KEYGEN"_L1, "LINK"_L1, "META"_L1, "NEXTID"_L1, "PARAM"_L1, "RANGE"_L1,
                          "SOURCE"_L1, "SPACER"_L1, "TAB"_L1, "TRACK"_L1, "WBR"_L1});
}

// Elements whose end tag HTML lets a page leave out: the next one of the
// same name, or the end of the parent, closes them.
bool endTagIsOptional(QStringView name)
{
    return isOneOf(name, {"P"_L1, "LI"_L1, "DT"_L1, "DD"_L1, "OPTION"_L1, "OPTGROUP"_L1, "TR"_L1,
                          "TD"_L1, "TH"_L1, "THEAD"_L1, "TBODY"_L1, "TFOOT"_L1, "COLGROUP"_L1});
}

// Elements whose content is no markup, up to their own end tag (a
// PLAINTEXT has none: it runs to the end of the page). The content of
// NOFRAMES, NOEMBED, NOSCRIPT and IFRAME is read as markup: authors write
// markup there on purpose, for browsers without those features.
constexpr QLatin1StringView kRawTextElements[] = {"SCRIPT"_L1, "STYLE"_L1, "TEXTAREA"_L1,
                                                  "TITLE"_L1,  "XMP"_L1,   "PLAINTEXT"_L1};

bool isRawTextElement(QStringView name)
{
    for (const QLatin1StringView &known : kRawTextElements)
        if (known.size() == name.size() && name.compare(known, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

// The last of the names that is the same as this one; -1 when none is.
qsizetype lastSame(const std::vector<QStringView> &names, QStringView name)
{
    for (qsizetype i = qsizetype(names.size()) - 1; i >= 0; --i)
        if (sameName(names[size_t(i)], name))
            return i;
    return -1;
}

QString joined(QStringView a, QStringView b)
{
    QString text;
    text.reserve(a.size() + b.size());
    return text.append(a).append(b);
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// The last index before `end` holding c; -1 when there is none.
int lastCharBefore(QStringView text, QChar c, int end)
{
    if (end <= 0)
        return -1;
    return int(text.lastIndexOf(c, qMin<qsizetype>(end, text.size()) - 1));
}

// The last index where needle lies wholly before `end`; -1 when none does.
int lastBefore(QStringView text, QStringView needle, int end,
               Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    const qsizetype from = qMin<qsizetype>(end, text.size()) - needle.size();
    if (from < 0)
        return -1;
    return int(text.lastIndexOf(needle, from, cs));
}

int firstFrom(QStringView text, QStringView needle, int from,
              Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    if (from > text.size())
        return -1;
    return int(text.indexOf(needle, qMax(0, from), cs));
}

// Follows the attributes of a tag one character at a time: a quote right
// after an '=' (spaces between) opens a value that the same quote closes;
// anything else there begins a value that runs to a blank.
class QuotedValues {
public:
    // Takes the next character; true when it belongs to a quoted value,
    // its quotes included.
    bool take(QChar c)
    {
        if (!quote_.isNull()) {
            if (c == quote_)
                quote_ = QChar();
            return true;
        }
        if ((c == u'"' || c == u'\'') && afterEquals_) {
            quote_ = c;
            afterEquals_ = false;
            return true;
        }
        if (c.isSpace()) {
            unquoted_ = false;
        } else if (c == u'=') {
            afterEquals_ = true;
        } else {
            unquoted_ = unquoted_ || afterEquals_;
            afterEquals_ = false;
        }
        return false;
    }
    // Whether the characters taken end inside a quoted value.
    bool inValue() const { return !quote_.isNull(); }
    // Whether they end inside a value without quotes (HREF=a/b/).
    bool inUnquotedValue() const { return unquoted_; }

private:
    QChar quote_;
    bool afterEquals_ = false;
    bool unquoted_ = false;
};

// What a '<' begins.
struct Parsed {
    int nameStart = 0;
    int nameEnd = 0;       // == nameStart: no element name ("< ", "<!", "<?")
    bool closing = false;
    bool selfClosing = false;
    int end = -1;          // one past the '>'; -1 when there is none
    bool ranOut = false;   // the text ended inside the tag

    bool named() const { return nameEnd > nameStart; }
};

// Reads the tag whose '<' is at lt, up to `limit`: quoted values (after
// an '=') may hold '>' and '<'; an unquoted '<' ends a tag left unfinished.
Parsed parseTag(QStringView text, int lt, int limit)
{
    Parsed p;
    limit = qMin<int>(limit, int(text.size()));
    int i = lt + 1;
    if (i < limit && text[i] == u'/') {
        p.closing = true;
        ++i;
    }
    p.nameStart = p.nameEnd = i;
    if (i < limit && text[i].isLetter()) {
        while (i < limit && isNameChar(text[i]))
            ++i;
        p.nameEnd = i;
    }
    QuotedValues values;
    for (; i < limit; ++i) {
        const QChar c = text[i];
        if (values.take(c))
            continue;
        if (c == u'>') {
            p.end = i + 1;
            // A '/' that ends an unquoted value is the value's own.
            p.selfClosing = text[i - 1] == u'/' && !values.inUnquotedValue();
            return p;
        }
        if (c == u'<')
            return p;
    }
    p.ranOut = true;
    return p;
}

HtmlTag tagOf(QStringView text, int lt, const Parsed &p)
{
    HtmlTag tag;
    tag.start = lt;
    tag.end = p.end;
    tag.name = text.mid(p.nameStart, p.nameEnd - p.nameStart).toString();
    tag.closing = p.closing;
    return tag;
}

// The last start tag of a raw text block that begins before `end`.
int lastRawOpen(QStringView text, QStringView name, int end)
{
    const QString needle = joined(u"<", name);
    int at = lastBefore(text, needle, end, Qt::CaseInsensitive);
    while (at >= 0) {
        const int after = at + int(needle.size());
        if (after < text.size() && !isNameChar(text[after]))
            return at;
        at = lastBefore(text, needle, after - 1, Qt::CaseInsensitive);
    }
    return -1;
}

// The first end tag of a raw text block from `from` on.
int firstRawClose(QStringView text, QStringView name, int from)
{
    const QString needle = joined(u"</", name);
    for (int at = firstFrom(text, needle, from, Qt::CaseInsensitive); at >= 0;
         at = firstFrom(text, needle, at + 1, Qt::CaseInsensitive)) {
        const int after = at + int(needle.size());
        if (after < text.size() && !isNameChar(text[after]))
            return at;
    }
    return -1;
}

// What holds the caret, read forward from the start of the text as a
// browser reads it, so that a tag written inside a comment or inside a raw
// text block (a "<TITLE>" in a script's string) opens nothing.
struct Reading {
    enum Kind {
        Text,    // running text
        Comment, // a comment; `start` is its "<!--"
        RawText, // a raw text block's content; `start` is its start tag's '<'
        Tag,     // a tag, which runs on to the caret at least; `start` is its '<'
    } kind = Text;
    int start = -1;
};

Reading readTo(QStringView text, int position)
{
    int i = 0;
    while (true) {
        const int lt = int(text.indexOf(u'<', i));
        if (lt < 0 || lt >= position)
            return {};
        if (text.mid(lt).startsWith(u"<!--")) {
            const int close = firstFrom(text, u"-->", lt + 4);
            if (close < 0 || close + 3 > position)
                return {Reading::Comment, lt};
            i = close + 3;
            continue;
        }
        const Parsed p = parseTag(text, lt, position);
        if (p.ranOut)
            return {Reading::Tag, lt};
        if (p.end < 0) {
            i = lt + 1;
            continue;
        }
        i = p.end;
        const QStringView name = text.mid(p.nameStart, p.nameEnd - p.nameStart);
        if (!p.named() || p.closing || !isRawTextElement(name))
            continue;
        const int close = firstRawClose(text, name, p.end);
        if (close < 0 || close >= position)
            return {Reading::RawText, lt};
        i = close;
    }
}

// The raw text block the caret stands in, if any.
std::optional<HtmlTag> rawBlockAround(QStringView text, int position, bool &reachedEdge)
{
    const Reading reading = readTo(text, position);
    if (reading.kind == Reading::RawText)
        return tagOf(text, reading.start, parseTag(text, reading.start, position));
    // The stretch may begin inside a block; a longer one may tell.
    reachedEdge = true;
    return std::nullopt;
}

// Walks the tags before a position, last first, passing over comments
// and the content of raw text blocks.
class BackwardTags {
public:
    BackwardTags(QStringView text, int position) : text_(text), i_(position) {}

    // The next tag back with an element name; false when the text runs
    // out first.
    bool next()
    {
        while (true) {
            const int gt = lastCharBefore(text_, u'>', i_);
            if (gt < 0)
                return false;
            if (gt >= 2 && text_[gt - 1] == u'-' && text_[gt - 2] == u'-') {
                const int open = lastBefore(text_, u"<!--", gt - 1);
                if (open < 0)
                    return false;
                i_ = open;
                continue;
            }
            int lt = lastCharBefore(text_, u'<', gt);
            if (lt < 0)
                return false;
            lt = tagStartBefore(lt, gt);
            i_ = lt;
            parsed_ = parseTag(text_, lt, gt + 1);
            if (!parsed_.named() || parsed_.end < 0)
                continue;
            if (parsed_.closing && isRawTextElement(name())) {
                // The block goes by whole: back to its start tag.
                const int open = lastRawOpen(text_, name(), lt);
                if (open < 0)
                    return false;
                i_ = open;
                continue;
            }
            return true;
        }
    }
    // The next start tag back of an element that has content; the names
    // of the end tags passed on the way go to the end of endTags.
    bool nextContentStart(std::vector<QStringView> &endTags)
    {
        while (next()) {
            if (parsed_.closing)
                endTags.push_back(name());
            else if (!parsed_.selfClosing && !isVoid(name()))
                return true;
        }
        return false;
    }
    QStringView name() const { return text_.mid(parsed_.nameStart, parsed_.nameEnd - parsed_.nameStart); }
    HtmlTag tag() const { return tagOf(text_, i_, parsed_); }

private:
    // The '<' of the tag that ends at gt, read back from the last '<' before
    // it, lt. A quoted value may hold a '<' ("return i<n"): a quote left
    // open between lt and gt tells that lt may lie in a value, and an
    // earlier '<' whose tag reads on to gt is the tag's own.
    int tagStartBefore(int lt, int gt) const
    {
        const QStringView between = text_.mid(lt, gt - lt);
        if (between.count(u'"') % 2 == 0 && between.count(u'\'') % 2 == 0)
            return lt;
        int earlier = lt;
        for (int tries = 0; tries < 8; ++tries) {
            earlier = lastCharBefore(text_, u'<', earlier);
            if (earlier < 0)
                break;
            const Parsed p = parseTag(text_, earlier, gt + 1);
            if (p.named() && p.end == gt + 1)
                return earlier;
            if (p.end >= 0 && p.end <= lt)
                break; // a whole tag ends before lt: lt's stands
        }
        return lt;
    }

    QStringView text_;
    int i_;
    Parsed parsed_;
};

} // namespace

TagSearch tagAt(QStringView text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    // The tag the '<' at lt belongs to, its own or one whose quoted value
    // holds it, when that holds the caret. Nothing in a comment is a tag,
    // nor anything in a raw text block but the end tag that closes it.
    auto named = [&](int lt, TagSearch &result) {
        const Reading around = readTo(text, lt + 1);
        if (around.kind != Reading::Tag)
            return false;
        const Parsed p = parseTag(text, around.start, int(text.size()));
        result.reachedEdge = p.ranOut;
        if (!p.named() || p.end < 0 || p.end < position)
            return false;
        result.tag = tagOf(text, around.start, p);
        return true;
    };
    TagSearch result;
    if (position < text.size() && text[position] == u'<' && named(position, result))
        return result;
    const int lt = lastCharBefore(text, u'<', position);
    if (lt < 0) {
        result.reachedEdge = true;
        return result;
    }
    named(lt, result);
    return result;
}

TagSearch openElementBefore(QStringView text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    TagSearch result;
    if (std::optional<HtmlTag> block = rawBlockAround(text, position, result.reachedEdge)) {
        result.tag = block;
        return result;
    }
    // Inside a comment, the elements open before the comment.
    int from = position;
    const int commentOpen = lastBefore(text, u"<!--", position);
    if (commentOpen >= 0 && lastBefore(text, u"-->", position) < commentOpen)
        from = commentOpen;

    // End tags met on the way back, not yet matched by their start tags;
    // and the names of elements closed again on the way.
    std::vector<QStringView> closedLater;
    std::vector<QStringView> closed;
    BackwardTags tags(text, from);
    while (tags.nextContentStart(closedLater)) {
        const QStringView name = tags.name();
        if (const qsizetype at = lastSame(closedLater, name); at >= 0) {
            closedLater.erase(closedLater.begin() + at);
            closed.push_back(name);
            continue;
        }
        // An element whose end tag may be left out is closed by the end of
        // an element around it met later, or by a later one of its name.
        if (endTagIsOptional(name) && (!closedLater.empty() || lastSame(closed, name) >= 0))
            continue;
        result.tag = tags.tag();
        return result;
    }
    result.reachedEdge = true;
    return result;
}

namespace {

// The end tag of a start tag, read forward; see partnerOf.
TagSearch endTagOf(QStringView text, const HtmlTag &tag)
{
    TagSearch result;
    const QStringView wanted = tag.name;
    if (isVoid(wanted))
        return result;
    std::vector<QStringView> openedSince;
    int i = tag.end;
    while (true) {
        const int lt = int(text.indexOf(u'<', i));
        if (lt < 0)
            break;
        if (text.mid(lt).startsWith(u"<!--")) {
            const int close = firstFrom(text, u"-->", lt + 4);
            if (close < 0)
                break;
            i = close + 3;
            continue;
        }
        const Parsed p = parseTag(text, lt, int(text.size()));
        if (p.ranOut)
            break;
        if (!p.named() || p.end < 0) {
            i = lt + 1;
            continue;
        }
        i = p.end;
        const QStringView name = text.mid(p.nameStart, p.nameEnd - p.nameStart);
        if (!p.closing) {
            if (p.selfClosing || isVoid(name))
                continue;
            if (openedSince.empty() && sameName(name, wanted) && endTagIsOptional(wanted))
                return result; // closed by its next sibling
            openedSince.push_back(name);
            if (isRawTextElement(name)) {
                const int close = firstRawClose(text, name, p.end);
                if (close < 0)
                    break;
                i = close;
            }
            continue;
        }
        if (const qsizetype at = lastSame(openedSince, name); at >= 0) {
            openedSince.resize(size_t(at));
            continue;
        }
        if (sameName(name, wanted)) {
            result.tag = tagOf(text, lt, p);
            return result;
        }
        if (endTagIsOptional(wanted))
            return result; // closed by the end of its parent
        // An end tag without a start: passed over.
    }
    result.reachedEdge = true;
    return result;
}

// The start tag of an end tag, read back. Each start tag met on the way
// takes one of the end tags passed and not taken yet, as reading forward
// from it would: the nearest when that has its name; otherwise an element
// whose end tag may be left out is closed by that nearest one (its
// parent's) and takes none, and any other takes the nearest of its name.
// The start tag found is read forward once more, so that the two
// directions agree also where tags are misnested.
TagSearch startTagOf(QStringView text, const HtmlTag &tag)
{
    // A misnested text can offer many start tags that reading forward
    // sends elsewhere, each read forward to the end tag: the reading stops
    // after this many characters so read, a few times the text's length
    // (or a megabyte), and then none is the partner.
    const qsizetype budget = std::max<qsizetype>(qsizetype(1) << 20, 4 * text.size());
    qsizetype read = 0;
    TagSearch result;
    const QStringView wanted = tag.name;
    // The end tags passed, not taken yet; the last is the nearest.
    std::vector<QStringView> pending;
    BackwardTags tags(text, tag.start);
    while (tags.nextContentStart(pending)) {
        const QStringView name = tags.name();
        if (!pending.empty() && sameName(pending.back(), name)) {
            pending.pop_back();
            continue;
        }
        if (endTagIsOptional(name)) {
            if (!pending.empty() || !sameName(name, wanted))
                continue; // closed by the end of its parent
        } else if (const qsizetype at = lastSame(pending, name); at >= 0) {
            pending.erase(pending.begin() + at);
            continue;
        } else if (!sameName(name, wanted)) {
            continue; // an element left open inside this one
        }
        const HtmlTag start = tags.tag();
        const TagSearch forward = endTagOf(text.left(tag.end), start);
        if (forward.tag && forward.tag->start == tag.start) {
            result.tag = start;
            return result;
        }
        read += tag.end - start.start;
        if (read > budget)
            return result;
    }
    result.reachedEdge = true;
    return result;
}

} // namespace

TagSearch partnerOf(QStringView text, const HtmlTag &tag)
{
    const QStringView wanted = tag.name;
    if (isRawTextElement(wanted)) {
        TagSearch result;
        // A block's content is no markup: its partner is the nearest tag of
        // its name the other way; an end tag after the one that closed
        // that block closes nothing.
        const int at = tag.closing ? lastRawOpen(text, wanted, tag.start)
                                   : firstRawClose(text, wanted, tag.end);
        // A start tag ends before its end tag does.
        const int limit = tag.closing ? tag.start : int(text.size());
        const Parsed p = at < 0 ? Parsed() : parseTag(text, at, limit);
        if (at < 0 || (p.ranOut && !tag.closing))
            result.reachedEdge = true;
        else if (p.end >= 0 && (!tag.closing || firstRawClose(text, wanted, p.end) == tag.start))
            result.tag = tagOf(text, at, p);
        return result;
    }
    return tag.closing ? startTagOf(text, tag) : endTagOf(text, tag);
}

RegionAt regionAt(QStringView text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    RegionAt at;
    const Reading reading = readTo(text, position);
    switch (reading.kind) {
    case Reading::Text:
        return at;
    case Reading::Comment:
        at.region = TagRegion::Other;
        return at;
    case Reading::RawText:
        at.region = TagRegion::RawText;
        at.tag = tagOf(text, reading.start, parseTag(text, reading.start, position));
        return at;
    case Reading::Tag:
        break;
    }
    // A tag that runs on to the caret; a '<' in one of its quoted values
    // is part of it.
    const int lt = reading.start;
    const Parsed p = parseTag(text, lt, position);
    const QChar next = lt + 1 < position ? text[lt + 1] : QChar();
    if (next == u'!' || next == u'?' || p.closing) {
        at.region = TagRegion::Other;
        return at;
    }
    if (!p.named())
        return at; // "a < b": a '<' in running text
    // Still in the name, or in a quoted value?
    QuotedValues values;
    for (int i = p.nameEnd; i < position; ++i)
        values.take(text[i]);
    if (p.nameEnd == position || values.inValue()) {
        at.region = TagRegion::Other;
        return at;
    }
    at.region = TagRegion::StartTag;
    at.tag.start = lt;
    at.tag.end = position;
    at.tag.name = text.mid(p.nameStart, p.nameEnd - p.nameStart).toString();
    return at;
}

int unclosedBlockOpening(QStringView text, bool &found)
{
    found = true;
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text[i] == u'>' && i >= 2 && text[i - 1] == u'-' && text[i - 2] == u'-')
            return -1;
        if (text[i] != u'<')
            continue;
        const QStringView rest = text.mid(i);
        if (rest.startsWith(u"<!--"))
            return i;
        const bool closing = rest.size() > 1 && rest[1] == u'/';
        const int nameStart = i + (closing ? 2 : 1);
        int nameEnd = nameStart;
        while (nameEnd < text.size() && text[nameEnd].isLetter() && text[nameEnd].unicode() < 0x80)
            ++nameEnd;
        const bool ended = nameEnd == text.size() || text[nameEnd].isSpace() || text[nameEnd] == u'>'
                           || text[nameEnd] == u'/';
        if (ended && isRawTextElement(text.mid(nameStart, nameEnd - nameStart)))
            return closing ? -1 : i;
    }
    found = false;
    return -1;
}

// Attributes as HTML reads them: a name runs to a blank, '/', '=' or '>';
// a value follows an '=' (blanks allowed around it), quoted or running to
// a blank or '>'. A quote elsewhere, as in an unquoted value like Bob's,
// opens nothing.
QStringList attributesWritten(QStringView tagText)
{
    QStringList names;
    const int n = int(tagText.size());
    auto endsName = [](QChar c) { return c.isSpace() || c == u'/' || c == u'=' || c == u'>' || c == u'<'; };
    auto skipBlanks = [&](int i) {
        while (i < n && tagText[i].isSpace())
            ++i;
        return i;
    };
    int i = 1;
    while (i < n && isNameChar(tagText[i]))
        ++i;
    while (true) {
        while (i < n && (tagText[i].isSpace() || tagText[i] == u'/'))
            ++i;
        if (i >= n || tagText[i] == u'>' || tagText[i] == u'<')
            break;
        const int start = i;
        while (i < n && (i == start || !endsName(tagText[i])))
            ++i;
        if (tagText[start].isLetter())
            names << tagText.mid(start, i - start).toString().toUpper();
        const int afterName = skipBlanks(i);
        if (afterName >= n || tagText[afterName] != u'=')
            continue;
        i = skipBlanks(afterName + 1);
        if (i < n && (tagText[i] == u'"' || tagText[i] == u'\'')) {
            const qsizetype close = tagText.indexOf(tagText[i], i + 1);
            if (close < 0)
                break; // the tag ends inside the value
            i = int(close) + 1;
        } else {
            while (i < n && !tagText[i].isSpace() && tagText[i] != u'>')
                ++i;
        }
    }
    return names;
}

bool nearestTagIsLowerCase(QStringView text, int position)
{
    BackwardTags tags(text, std::clamp(position, 0, int(text.size())));
    while (tags.next()) {
        const QStringView name = tags.name();
        const bool hasLower = std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLower(); });
        const bool hasUpper = std::any_of(name.begin(), name.end(), [](QChar c) { return c.isUpper(); });
        if (hasLower || hasUpper)
            return hasLower && !hasUpper;
    }
    return false;
}
