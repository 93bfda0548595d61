#pragma once

#include <vector>

class DocumentWindow;

// The document windows as the frame arranges them: the Window menu's
// commands and the window list at the end of the File menu. The frame
// implements it.
class WindowArrangement {
public:
    virtual ~WindowArrangement() = default;

    virtual void cascadeWindows() = 0;
    virtual void tileWindows() = 0;

    // The open windows in the order the window lists show them (as the
    // windows, in slot order; as tabs, in the order of the tabs), the
    // active one (null when none), and bringing one to the front.
    virtual std::vector<DocumentWindow *> openWindows() const = 0;
    virtual DocumentWindow *activeWindow() const = 0;
    virtual void activate(DocumentWindow *window) = 0;
};
