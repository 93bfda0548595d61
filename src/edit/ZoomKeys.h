#pragma once

#include <QObject>

class TextBox;

// The zoom keys of a text box: Ctrl+Plus (Ctrl+= on most layouts) zooms
// in, Ctrl+Minus out, Ctrl+0 back to the font's own size. They act while
// the focus is in the box; the box itself zooms with Ctrl+wheel.
class ZoomKeys : public QObject {
    Q_OBJECT

public:
    // Lives as long as the box.
    explicit ZoomKeys(TextBox *box);
};
