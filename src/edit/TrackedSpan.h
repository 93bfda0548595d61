#pragma once

#include <QObject>
#include <QPointer>

class TextBox;

// A span [start, end) of a text box's text, followed through the changes
// made to the text after it was marked: a change wholly before it (text
// put in at its start included) moves it, one wholly after it (or at its
// end) leaves it where it is, and one that reaches into it, such as a
// character typed inside or a text read in afresh, loses it for good.
// A change before it is signalled (changedBefore()), after the span has
// followed it: the text the span holds stays, but what comes before it may
// now read it otherwise (a comment opened in front of a tag).
class TrackedSpan : public QObject {
    Q_OBJECT

public:
    TrackedSpan(TextBox *box, int start, int end);

    // The box, or null once it is gone.
    TextBox *box() const { return box_.data(); }
    bool isLost() const { return lost_; }
    int start() const { return start_; }
    int end() const { return end_; }

signals:
    void changedBefore();

private:
    void follow(int position, int removed, int added);

    QPointer<TextBox> box_;
    int start_;
    int end_;
    bool lost_ = false;
};
