#include "edit/HtmlTags.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QSet<QString> &voidElements()
{
    // HTML's empty elements, with those of HTML 3.0 and the vendors' that
    // the program writes without an end tag (TAB, RANGE, BGSOUND, EMBED).
    static const QSet<QString> names = {
        QStringLiteral("AREA"),  QStringLiteral("BASE"),    QStringLiteral("BASEFONT"),
        QStringLiteral("BGSOUND"), QStringLiteral("BR"),    QStringLiteral("COL"),
        QStringLiteral("EMBED"), QStringLiteral("FRAME"),   QStringLiteral("HR"),
        QStringLiteral("IMG"),   QStringLiteral("INPUT"),   QStringLiteral("ISINDEX"),
        QStringLiteral("KEYGEN"), QStringLiteral("LINK"),   QStringLiteral("META"),
        QStringLiteral("NEXTID"), QStringLiteral("PARAM"),  QStringLiteral("RANGE"),
        QStringLiteral("SOURCE"), QStringLiteral("SPACER"), QStringLiteral("TAB"),
        QStringLiteral("TRACK"), QStringLiteral("WBR"),
    };
    return names;
}

// Elements whose end tag HTML lets a page leave out: the next one of the
// same name, or the end of the parent, closes them.
bool endTagIsOptional(const QString &upper)
{
    static const QSet<QString> names = {
        QStringLiteral("P"),     QStringLiteral("LI"),       QStringLiteral("DT"),
        QStringLiteral("DD"),    QStringLiteral("OPTION"),   QStringLiteral("OPTGROUP"),
        QStringLiteral("TR"),    QStringLiteral("TD"),       QStringLiteral("TH"),
        QStringLiteral("THEAD"), QStringLiteral("TBODY"),    QStringLiteral("TFOOT"),
        QStringLiteral("COLGROUP"),
    };
    return names.contains(upper);
}

// Elements whose content is no markup.
bool isRawTextElement(const QString &upper)
{
    return upper == QLatin1String("SCRIPT") || upper == QLatin1String("STYLE");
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
    QChar quote;
    bool afterEquals = false;
    for (; i < limit; ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'>') {
            p.end = i + 1;
            p.selfClosing = text[i - 1] == u'/';
            return p;
        }
        if (c == u'<')
            return p;
        if ((c == u'"' || c == u'\'') && afterEquals) {
            quote = c;
            afterEquals = false;
        } else if (c == u'=') {
            afterEquals = true;
        } else if (!c.isSpace()) {
            afterEquals = false;
        }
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

// The last start tag of a SCRIPT or STYLE block that begins before `end`.
int lastRawOpen(QStringView text, const QString &upper, int end)
{
    const QString needle = QLatin1Char('<') + upper;
    int at = lastBefore(text, needle, end, Qt::CaseInsensitive);
    while (at >= 0) {
        const int after = at + int(needle.size());
        if (after < text.size() && !isNameChar(text[after]))
            return at;
        at = lastBefore(text, needle, at + int(needle.size()) - 1, Qt::CaseInsensitive);
    }
    return -1;
}

// The SCRIPT or STYLE block the caret stands in, if any.
std::optional<HtmlTag> rawBlockAround(QStringView text, int position, bool &reachedEdge)
{
    for (const QString &upper : {QStringLiteral("SCRIPT"), QStringLiteral("STYLE")}) {
        const int open = lastRawOpen(text, upper, position);
        if (open < 0)
            continue;
        const int close = lastBefore(text, QStringLiteral("</") + upper, position, Qt::CaseInsensitive);
        if (close > open)
            continue;
        const Parsed p = parseTag(text, open, position);
        if (p.end >= 0 && p.end <= position)
            return tagOf(text, open, p);
    }
    // Either opening may lie before the stretch; a longer one may tell.
    reachedEdge = true;
    return std::nullopt;
}

// Walks the tags before a position, last first, passing over comments
// and the content of SCRIPT and STYLE blocks.
class BackwardTags {
public:
    BackwardTags(QStringView text, int position) : text_(text), i_(position) {}

    // The next tag back with an element name; false when the text runs
    // out first.
    bool next(HtmlTag &tag)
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
            const int lt = lastCharBefore(text_, u'<', gt);
            if (lt < 0)
                return false;
            i_ = lt;
            const Parsed p = parseTag(text_, lt, gt + 1);
            if (!p.named() || p.end < 0)
                continue;
            tag = tagOf(text_, lt, p);
            upper_ = tag.name.toUpper();
            selfClosing_ = p.selfClosing;
            if (tag.closing && isRawTextElement(upper_)) {
                // The block goes by whole: back to its start tag.
                const int open = lastRawOpen(text_, upper_, lt);
                if (open < 0)
                    return false;
                i_ = open;
                continue;
            }
            return true;
        }
    }
    const QString &upper() const { return upper_; }
    bool selfClosing() const { return selfClosing_; }

private:
    QStringView text_;
    int i_;
    QString upper_;
    bool selfClosing_ = false;
};

} // namespace

bool isVoidElement(QStringView name)
{
    return voidElements().contains(name.toString().toUpper());
}

TagSearch tagAt(QStringView text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    auto named = [&](int lt, TagSearch &result) {
        const Parsed p = parseTag(text, lt, int(text.size()));
        result.reachedEdge = p.ranOut;
        if (!p.named() || p.end < 0 || p.end < position)
            return false;
        result.tag = tagOf(text, lt, p);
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

    BackwardTags tags(text, from);
    QHash<QString, int> closedLater;
    QSet<QString> seen;
    HtmlTag tag;
    while (tags.next(tag)) {
        const QString &upper = tags.upper();
        if (tag.closing) {
            ++closedLater[upper];
            seen.insert(upper);
            continue;
        }
        if (tags.selfClosing() || voidElements().contains(upper))
            continue;
        if (int &closed = closedLater[upper]; closed > 0) {
            --closed;
            seen.insert(upper);
            continue;
        }
        if (endTagIsOptional(upper) && seen.contains(upper))
            continue;
        result.tag = tag;
        return result;
    }
    result.reachedEdge = true;
    return result;
}

TagSearch partnerOf(QStringView text, const HtmlTag &tag)
{
    TagSearch result;
    const QString wanted = tag.name.toUpper();
    if (isRawTextElement(wanted)) {
        // A block's content is no markup: its partner is the nearest tag of
        // its name the other way.
        const int at = tag.closing ? lastRawOpen(text, wanted, tag.start)
                                   : firstFrom(text, QStringLiteral("</") + wanted, tag.end, Qt::CaseInsensitive);
        const Parsed p = at < 0 ? Parsed() : parseTag(text, at, int(text.size()));
        if (at < 0 || p.ranOut)
            result.reachedEdge = true;
        else if (p.end >= 0)
            result.tag = tagOf(text, at, p);
        return result;
    }
    if (tag.closing) {
        BackwardTags tags(text, tag.start);
        QStringList closedLater;
        HtmlTag other;
        while (tags.next(other)) {
            const QString &upper = tags.upper();
            if (other.closing) {
                closedLater << upper;
                continue;
            }
            if (tags.selfClosing() || voidElements().contains(upper))
                continue;
            if (const qsizetype at = closedLater.lastIndexOf(upper); at >= 0) {
                closedLater.resize(at);
                continue;
            }
            if (upper == wanted) {
                result.tag = other;
                return result;
            }
            // An element left open inside this one: passed over.
        }
        result.reachedEdge = true;
        return result;
    }

    if (voidElements().contains(wanted))
        return result;
    QStringList openedSince;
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
        const QString upper = text.mid(p.nameStart, p.nameEnd - p.nameStart).toString().toUpper();
        if (!p.closing) {
            if (p.selfClosing || voidElements().contains(upper))
                continue;
            if (upper == wanted && openedSince.isEmpty() && endTagIsOptional(wanted))
                return result; // closed by its next sibling
            openedSince << upper;
            if (isRawTextElement(upper)) {
                const int close = firstFrom(text, QStringLiteral("</") + upper, p.end, Qt::CaseInsensitive);
                if (close < 0)
                    break;
                i = close;
            }
            continue;
        }
        if (const qsizetype at = openedSince.lastIndexOf(upper); at >= 0) {
            openedSince.resize(at);
            continue;
        }
        if (upper == wanted) {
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

RegionAt regionAt(QStringView text, int position)
{
    position = std::clamp(position, 0, int(text.size()));
    RegionAt at;
    bool unsure = false;
    if (std::optional<HtmlTag> block = rawBlockAround(text, position, unsure)) {
        at.region = TagRegion::RawText;
        at.tag = *block;
        return at;
    }
    const int commentOpen = lastBefore(text, u"<!--", position);
    if (commentOpen >= 0 && lastBefore(text, u"-->", position) < commentOpen) {
        at.region = TagRegion::Other;
        return at;
    }
    const int lt = lastCharBefore(text, u'<', position);
    if (lt < 0)
        return at;
    const Parsed p = parseTag(text, lt, position);
    if (!p.ranOut)
        return at; // the tag ended before the caret, or was left unfinished
    if (text.mid(lt + 1, 1) == u"!" || text.mid(lt + 1, 1) == u"?" || p.closing) {
        at.region = TagRegion::Other;
        return at;
    }
    if (!p.named())
        return at; // "a < b": a '<' in running text
    // Still in the name, or in a quoted value?
    bool quoted = false;
    QChar quote;
    bool afterEquals = false;
    for (int i = p.nameEnd; i < position; ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if ((c == u'"' || c == u'\'') && afterEquals) {
            quote = c;
            afterEquals = false;
        } else if (c == u'=') {
            afterEquals = true;
        } else if (!c.isSpace()) {
            afterEquals = false;
        }
    }
    quoted = !quote.isNull();
    if (p.nameEnd == position || quoted) {
        at.region = TagRegion::Other;
        return at;
    }
    at.region = TagRegion::StartTag;
    at.tag.start = lt;
    at.tag.end = position;
    at.tag.name = text.mid(p.nameStart, p.nameEnd - p.nameStart).toString();
    return at;
}

QStringList attributesWritten(QStringView tagText)
{
    QStringList names;
    int i = 1;
    const int n = int(tagText.size());
    while (i < n && isNameChar(tagText[i]))
        ++i;
    while (i < n) {
        const QChar c = tagText[i];
        if (c == u'>' || c == u'<')
            break;
        if (c == u'"' || c == u'\'') {
            // A quoted value: passed over whole.
            const qsizetype close = tagText.indexOf(c, i + 1);
            if (close < 0)
                break;
            i = int(close) + 1;
            continue;
        }
        if (c.isLetter()) {
            const int start = i;
            while (i < n && isNameChar(tagText[i]))
                ++i;
            // A word after '=' is an unquoted value, not a name.
            int before = start - 1;
            while (before > 0 && tagText[before].isSpace())
                --before;
            if (tagText[before] != u'=')
                names << tagText.mid(start, i - start).toString().toUpper();
            continue;
        }
        ++i;
    }
    return names;
}

bool nearestTagIsLowerCase(QStringView text, int position)
{
    BackwardTags tags(text, std::clamp(position, 0, int(text.size())));
    HtmlTag tag;
    while (tags.next(tag)) {
        const bool hasLower = std::any_of(tag.name.begin(), tag.name.end(), [](QChar c) { return c.isLower(); });
        const bool hasUpper = std::any_of(tag.name.begin(), tag.name.end(), [](QChar c) { return c.isUpper(); });
        if (hasLower || hasUpper)
            return hasLower && !hasUpper;
    }
    return false;
}
