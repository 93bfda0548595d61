#pragma once

#include <QObject>

class TextBox;

// Marks the start and end tag of the element whose tag the caret is on, as
// a pair, and follows the caret and the text. A tag without a partner (a
// void element, a P closed by the next one) marks nothing, and neither
// does one whose partner lies more than kReach characters away: the marks
// are worked out on every keystroke.
class TagPairHighlight : public QObject {
    Q_OBJECT

public:
    static constexpr int kReach = 64 * 1024;

    // Lives as long as the box.
    explicit TagPairHighlight(TextBox *box);

private:
    void follow();

    TextBox *box_;
    // What the marks were last worked out for.
    int caret_ = -1;
    bool textChanged_ = true;
    bool marked_ = false;
};
