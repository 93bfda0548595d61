#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <utility>

// At most one window of a kind. open() gives the window that is open, or
// one that make() creates when there is none. A window is open until it
// reports QDialog::finished: it has closed for good and deletes itself
// later, so the next open() makes a new one. The window still open when
// the holder goes goes with it.
template <class Window>
class SingleWindow {
public:
    SingleWindow() = default;
    ~SingleWindow()
    {
        QObject::disconnect(finished_);
        delete window_.data();
    }
    SingleWindow(const SingleWindow &) = delete;
    SingleWindow &operator=(const SingleWindow &) = delete;

    // The open window, or null.
    Window *window() const { return window_.data(); }

    template <class Make>
    Window *open(Make &&make)
    {
        if (!window_) {
            Window *made = std::forward<Make>(make)();
            window_ = made;
            finished_ = QObject::connect(made, &QDialog::finished, made, [this] { forget(); });
        }
        return window_.data();
    }

private:
    void forget()
    {
        QObject::disconnect(finished_);
        window_.clear();
    }

    QPointer<Window> window_;
    QMetaObject::Connection finished_;
};
