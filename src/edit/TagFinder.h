#pragma once

#include "edit/HtmlTags.h"

#include <optional>

class TextBox;

// The HTML tag readings of HtmlTags.h on a text box, over a stretch of its
// text around the caret: a few thousand characters first, a longer stretch
// only when the answer lies further off, and never more than `reach`
// characters either way, so that a keystroke in a long page costs no more
// than one in a short one. Positions are the box's.
class TagFinder {
public:
    static constexpr int kReach = 256 * 1024;

    explicit TagFinder(const TextBox &box, int reach = kReach) : box_(box), reach_(reach) {}

    // Read forward from a comment or raw text block opened up to
    // kBlockReach before the stretch and not closed there, so that a tag
    // in one is none.
    std::optional<HtmlTag> tagAt(int position) const;
    std::optional<HtmlTag> openElementBefore(int position) const;
    std::optional<HtmlTag> partnerOf(const HtmlTag &tag) const;
    // From the last kNear characters before the caret, or from the opening
    // of a comment or raw text block up to kBlockReach before them that has
    // not closed there.
    RegionAt regionAt(int position) const;
    bool nearestTagIsLowerCase(int position) const;
    // Up to kNear characters from a tag's '<' on.
    QString textFrom(const HtmlTag &tag) const;

    static constexpr int kNear = 4096;
    static constexpr int kBlockReach = 64 * 1024;

private:
    // The position lies between the two halves of one character.
    bool splitsAPair(int position) const;
    // Where a forward reading from `start` may begin: there, or at the
    // opening of a comment or raw text block up to kBlockReach before it
    // that has not closed by then.
    int readingStart(int start) const;
    // readForward: the stretch begins at a readingStart.
    template <class Scan>
    std::optional<HtmlTag> search(int from, int to, bool before, bool after, Scan scan,
                                  bool readForward = false) const;

    const TextBox &box_;
    const int reach_;
};

// Edit > Go to Matching Tag: from a tag to its partner; from text inside
// an element to the element's start tag. The caret goes before the '<'.
// Run once at the user's asking, it looks through the whole text. False
// when there is no such tag; the caret stays then.
bool GoToMatchingTag(TextBox *box);
