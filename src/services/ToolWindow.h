#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

// A modeless window opened from a document window's menu that is not a
// wizard (the script toolbox, Text Import). It lives until it is
// unloaded, which destroys it, so the next opening starts afresh. Having
// no Cancel button, it ignores Esc; a close from the window system (its
// close box, where it has one) runs closeWindow().
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;

    // True from the moment the window is unloaded until it is destroyed.
    bool isUnloaded() const { return unloaded_; }

public slots:
    // Hides and destroys the window.
    void unload();

protected:
    // What closing the window does; unloading it, unless a window says
    // otherwise.
    virtual void closeWindow() { unload(); }

    // Esc: nothing.
    void reject() override {}
    void closeEvent(QCloseEvent *event) override;

private:
    bool unloaded_ = false;
};

// At most one window of a kind: opening shows the loaded one (brought to
// the front) or makes a new one when none is loaded.
template <class Window>
class SingleToolWindow {
public:
    ~SingleToolWindow() { delete window_.data(); }

    // The loaded window, or null.
    Window *loaded() const
    {
        return window_ && !window_->isUnloaded() ? window_.data() : nullptr;
    }

    // make() creates the window when none is loaded.
    template <class Make>
    Window *open(Make &&make)
    {
        Window *window = loaded();
        if (!window) {
            window = std::forward<Make>(make)();
            window_ = window;
        }
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

private:
    QPointer<Window> window_;
};
