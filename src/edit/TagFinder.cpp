/*
 * Runs the scans of HtmlTags.h on stretches cut from a TextBox and gives their answers in the
 * box's positions. tagAt, openElementBefore and partnerOf go through search, which widens the
 * stretch while a scan finds no tag and has met its edge. regionAt, nearestTagIsLowerCase and
 * textFrom read once, without widening. GoToMatchingTag joins these readings into one caret move.
 */
#include "edit/TagFinder.h"

#include "edit/TextBox.h"

#include <algorithm>

bool TagFinder::splitsAPair(int position) const
{
    if (position <= 0 || position >= box_.length())
        return false;
    const QString around = box_.textRange(position - 1, 2);
    return around.size() == 2 && around[0].isHighSurrogate() && around[1].isLowSurrogate();
}

int TagFinder::readingStart(int start) const
{
    if (splitsAPair(start))
        --start;
    // Looked for over kBlockReach at most, as this runs at every keystroke.
    if (start > 0) {
        const int farthest = std::min(kBlockReach, reach_);
        // With reach_ at 65536 or more, this looks back 16384 characters and then 65536. Most
        // calls can thus end without reading the longer stretch.
        for (int reach = kNear * 4;; reach *= 4) {
            reach = std::min(reach, farthest);
            int from = std::max(0, start - reach);
            if (splitsAPair(from))
                --from;
            bool found = false;
            const int opening = unclosedBlockOpening(box_.textRange(from, start - from), found);
            // The opening is an offset into the stretch, so from is added to make it a position in
            // the box.
            if (opening >= 0)
                start = from + opening;
            if (found || from == 0 || reach == farthest)
                break;
        }
    }
    return start;
}

template <class Scan>
std::optional<HtmlTag> TagFinder::search(int from, int to, bool before, bool after, Scan scan,
                                         bool readForward) const
{
    // The stretch [from - reach, to + reach) on the sides asked for, the
    // reach growing until the answer is certain.
    const int length = box_.length();
    // The default reach_ of 262144 gives 4096, 32768, 262144. Going straight to reach_ once it is
    // less than eight times off makes the last round hit it exactly, which the test at the end
    // relies on, and keeps the product from overflowing.
    for (int reach = std::min(kNear, reach_);; reach = reach > reach_ / 8 ? reach_ : reach * 8) {
        int start = before ? std::max(0, from - reach) : from;
        int end = after ? std::min(length, to + reach) : to;
        // A stretch never parts the two halves of a character outside the
        // basic plane, so that its positions stay the box's.
        if (splitsAPair(start))
            --start;
        if (splitsAPair(end))
            ++end;
        if (readForward)
            start = readingStart(start);
        const QString text = box_.textRange(start, end - start);
        TagSearch found = scan(QStringView(text), start);
        if (found.tag) {
            found.tag->start += start;
            found.tag->end += start;
            return found.tag;
        }
        const bool wholeText = (!before || start == 0) && (!after || end == length);
        // Widening helps only if the scan met an edge that more text could move. The ends of the
        // box's text are final, and so is reach_.
        if (!found.reachedEdge || wholeText || reach == reach_)
            return std::nullopt;
    }
}

std::optional<HtmlTag> TagFinder::tagAt(int position) const
{
    return search(
        position, position, true, true,
        [position](QStringView text, int start) { return ::tagAt(text, position - start); }, true);
}

std::optional<HtmlTag> TagFinder::openElementBefore(int position) const
{
    return search(position, position, true, false, [position](QStringView text, int start) {
        return ::openElementBefore(text, position - start);
    });
}

std::optional<HtmlTag> TagFinder::partnerOf(const HtmlTag &tag) const
{
    // An end tag's partner lies before it and a start tag's after it, so the stretch is the tag
    // and that one side.
    const bool backward = tag.closing;
    return search(tag.start, tag.end, backward, !backward, [&tag](QStringView text, int start) {
        // The scan gets a copy of the tag in the stretch's positions; search shifts the answer
        // back.
        HtmlTag local = tag;
        local.start -= start;
        local.end -= start;
        return ::partnerOf(text, local);
    });
}

RegionAt TagFinder::regionAt(int position) const
{
    const int start = readingStart(std::max(0, position - kNear));
    // The text stops short of position, so the character there has no say: a '<' just typed can be
    // asked about without counting as a tag itself.
    const QString text = box_.textRange(start, position - start);
    RegionAt at = ::regionAt(text, position - start);
    at.tag.start += start;
    at.tag.end += start;
    return at;
}

bool TagFinder::nearestTagIsLowerCase(int position) const
{
    int start = std::max(0, position - kNear);
    if (splitsAPair(start))
        --start;
    return ::nearestTagIsLowerCase(box_.textRange(start, position - start), position - start);
}

QString TagFinder::textFrom(const HtmlTag &tag) const
{
    return box_.textRange(tag.start, std::min(kNear, box_.length() - tag.start));
}

bool GoToMatchingTag(TextBox *box)
{
    if (!box)
        return false;
    // A reach of at least the whole length lets search widen to both ends of the text;
    // readingStart still looks back kBlockReach at most.
    const TagFinder finder(*box, std::max(box->length(), TagFinder::kReach));
    const int caret = box->SelStart();
    std::optional<HtmlTag> target;
    // On a tag without a partner the target stays empty; the enclosing element is not tried
    // instead.
    if (const std::optional<HtmlTag> tag = finder.tagAt(caret))
        target = finder.partnerOf(*tag);
    else
        target = finder.openElementBefore(caret);
    if (target)
        box->SetSelStart(target->start);
    return target.has_value();
}
