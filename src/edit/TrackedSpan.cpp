/*
 * Shifts a marked span with each edit the box reports, until an edit reaches into it.
 */
#include "edit/TrackedSpan.h"

#include "edit/TextBox.h"

TrackedSpan::TrackedSpan(TextBox *box, int start, int end)
    : box_(box), start_(start), end_(end)
{
    if (box)
        connect(box, &TextBox::textEdited, this, &TrackedSpan::follow);
}

void TrackedSpan::follow(int position, int removed, int added)
{
    if (lost_)
        return;
    if (position >= end_)
        return;
    // Replacing 2 characters at 8 with 5 moves a span of 10 to 20 to 13 to 23.
    if (position + removed <= start_) {
        const int shift = added - removed;
        start_ += shift;
        end_ += shift;
        emit changedBefore();
        return;
    }
    lost_ = true;
    disconnect(box_, nullptr, this, nullptr);
}
