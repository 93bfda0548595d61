// The tag readings on any text and caret: they must never fail, and what
// they find must be a tag of the text where they say, on the side of the
// caret they promise.
//
// Input: two bytes of caret position, then the text (UTF-8).

#include "edit/HtmlTags.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// A tag found in the text: its '<' and '>' where it says, and a name.
void checkTag(const QString &text, const HtmlTag &tag)
{
    check(tag.start >= 0 && tag.start < tag.end && tag.end <= text.size());
    check(text[tag.start] == u'<' && text[tag.end - 1] == u'>');
    check(!tag.name.isEmpty());
    const int nameAt = tag.start + (tag.closing ? 2 : 1);
    check(text.mid(nameAt, tag.name.size()) == tag.name);
}

// The HTML standard's void elements: never an open element.
bool isStandardVoid(const QString &name)
{
    for (const char *v : {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta",
                          "source", "track", "wbr"})
        if (name.compare(QLatin1String(v), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const int caret = text.isEmpty() ? 0 : (data[0] << 8 | data[1]) % int(text.size() + 1);

    const TagSearch at = tagAt(text, caret);
    if (at.tag) {
        checkTag(text, *at.tag);
        check(at.tag->start <= caret && caret <= at.tag->end);
        const TagSearch partner = partnerOf(text, *at.tag);
        if (partner.tag) {
            checkTag(text, *partner.tag);
            check(partner.tag->closing != at.tag->closing);
            check(partner.tag->name.compare(at.tag->name, Qt::CaseInsensitive) == 0);
            if (at.tag->closing) {
                check(partner.tag->end <= at.tag->start);
                // Read forward again, the start tag found leads back here.
                const TagSearch back = partnerOf(text, *partner.tag);
                check(back.tag && back.tag->start == at.tag->start);
            } else {
                check(partner.tag->start >= at.tag->end);
            }
        }
        attributesWritten(QStringView(text).mid(at.tag->start));
    }

    const TagSearch open = openElementBefore(text, caret);
    if (open.tag) {
        checkTag(text, *open.tag);
        check(!open.tag->closing && open.tag->end <= caret && !isStandardVoid(open.tag->name));
    }

    const RegionAt region = regionAt(text, caret);
    if (region.region == TagRegion::StartTag) {
        check(region.tag.start < caret && region.tag.end == caret && text[region.tag.start] == u'<');
        check(text.mid(region.tag.start + 1, region.tag.name.size()) == region.tag.name);
    } else if (region.region == TagRegion::RawText) {
        checkTag(text, region.tag);
        check(region.tag.end <= caret);
    }
    nearestTagIsLowerCase(text, caret);
    return 0;
}
