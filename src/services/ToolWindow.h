#pragma once

#include <QDialog>
#include <QPointer>

#include <utility>

// A modeless top-level window opened from a document window's menu: a
// wizard dialog (WizardDialog), the script toolbox or Text Import. It
// lives until it is unloaded, which destroys it, so the next opening
// starts afresh. Unless a window says otherwise, it ignores Esc (it has no
// Cancel button) and a close from the window system (its close box, where
// it has one) unloads it.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    // The window named formName and captioned caption, with these flags.
    ToolWindow(const QString &formName, const QString &caption, Qt::WindowFlags flags,
               QWidget *parent);

    // True from the moment the window is unloaded until it is destroyed.
    bool isUnloaded() const { return unloaded_; }

    // Shows the window, in front of the others and active.
    void showInFront();

public slots:
    // Hides and destroys the window.
    void unload();

protected:
    // What a close from the window system does to the window on show;
    // false refuses the close. Unloading it, unless a window says
    // otherwise.
    virtual bool closeWindow()
    {
        unload();
        return true;
    }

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
        window->showInFront();
        return window;
    }

private:
    QPointer<Window> window_;
};
