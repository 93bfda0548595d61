/*
 * Works out the tag pair at the caret when the box reports a caret move or a text change, and
 * keeps the box's marks in step with it.
 */
#include "edit/TagPairHighlight.h"

#include "edit/TagFinder.h"
#include "edit/TextBox.h"

TagPairHighlight::TagPairHighlight(TextBox *box) : QObject(box), box_(box)
{
    connect(box, &TextBox::caretMoved, this, &TagPairHighlight::follow);
    connect(box, &TextBox::changed, this, [this] {
        // An edit can leave the caret where it was, as a forward delete does, so the caret's
        // position alone would not show that the pair is stale.
        textChanged_ = true;
        follow();
    });
}

void TagPairHighlight::follow()
{
    // A keystroke both changes the text and moves the caret; the pair is
    // worked out once.
    const int caret = box_->SelStart();
    if (caret == caret_ && !textChanged_)
        return;
    caret_ = caret;
    textChanged_ = false;
    const TagFinder finder(*box_, kReach);
    const std::optional<HtmlTag> tag = finder.tagAt(caret);
    const std::optional<HtmlTag> partner = tag ? finder.partnerOf(*tag) : std::nullopt;
    if (partner) {
        box_->markTagPair(tag->start, tag->end, partner->start, partner->end);
        marked_ = true;
    } else if (marked_) {
        // Clearing goes over the whole text, so it is left out when nothing is marked.
        box_->clearTagPair();
        marked_ = false;
    }
}
