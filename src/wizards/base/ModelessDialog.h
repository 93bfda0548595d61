#pragma once

#include <QDialog>
#include <QPoint>

#include <optional>

class QScrollArea;

// A modeless top-level window opened from a document window's menu: a
// wizard dialog (WizardDialog), the script toolbox or Text Import. It
// lives until it is unloaded, which reports QDialog::finished and destroys
// it, so the next opening starts afresh. Unless a window says otherwise,
// it ignores Esc (it has no Cancel button) and a close from the window
// system (its close box, where it has one) unloads it. Hidden and shown
// again, it stands where it stood, wherever the user or the window system
// had put it.
class ModelessDialog : public QDialog {
    Q_OBJECT

public:
    // The window named formName and captioned caption, with these flags.
    ModelessDialog(const QString &formName, const QString &caption, Qt::WindowFlags flags,
                   QWidget *parent);

    // True from the moment the window is unloaded until it is destroyed.
    bool isUnloaded() const { return unloaded_; }

    // Shows the window, in front of the others and active.
    void showInFront();

    // Whether its controls stand in a scroll area (see fitScreen).
    bool scrolls() const { return scrollArea_ != nullptr; }

public slots:
    // Hides the window, reports it finished and destroys it.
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
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // Makes the window at least as wide as the window system's title bar
    // needs to show its caption whole; call it once its layout is made.
    void fitCaption();

    // A window too large for the available room of its screen (with large
    // fonts) puts its controls in a scroll area and takes the room there
    // is; it can then be resized. Tab scrolls to the control it gives the
    // focus, and so does every other way the focus moves. A window that
    // fits stays as its layout makes it. Call it once its layout is
    // complete.
    void fitScreen();

private:
    bool unloaded_ = false;
    QScrollArea *scrollArea_ = nullptr;
    // Where the window stood (its frame's top left) when it was hidden.
    std::optional<QPoint> keptPosition_;
};
