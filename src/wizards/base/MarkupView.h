#pragma once

#include <QWidget>

struct InsertedText;
class QCheckBox;
class QLabel;
class SettingsStore;
class TextBox;

// Below a wizard's controls: what OK will put into the document, read-only,
// in the editor's font and colours, the kept selection highlighted in it,
// under a caption that says where it goes. A check box ("Show Markup",
// chkShowMarkup, made on the dialog for it to place) shows or hides it;
// the choice is kept in the settings store for every wizard and the next
// run.
//
// The view is a few lines high whatever it shows, and as wide as its
// dialog (at least about 40 characters): what it shows never changes the
// dialog's size. Long texts scroll inside it, and a very long selection
// (or piece of markup) is shown by its start and its end around a marked
// gap ("… 1234 characters not shown …" on a line of its own).
class MarkupView : public QWidget {
    Q_OBJECT

public:
    // The view and its check box, both on the dialog; the choice is kept
    // in the settings store.
    MarkupView(QWidget *dialog, SettingsStore &settings);

    QCheckBox *switchBox() const { return switch_; }

    // Whether the view is on, as the check box says.
    bool isOn() const;
    // Turns it on or off (the check box too).
    void setOn(bool on);
    // The choice kept in the settings store, which any wizard may have
    // changed since.
    bool keptChoice() const;

    // Shows the text that takes the place of the selection: caption says
    // where it goes ("The selection becomes:"); selection is the selected
    // text as the view shows it (see selectionExcerpt), put between the
    // pieces when they keep the selection.
    void showInsertion(const QString &caption, const InsertedText &text,
                       const QString &selection);
    // Shows no text, only the caption ("Nothing to insert").
    void showNothing(const QString &caption);

    // How much higher it makes its dialog while on.
    int viewHeight() const;

    // The selected text of the editor as the view shows it: whole, or
    // when it is long its start and end around a marked gap, read without
    // copying the rest.
    static QString selectionExcerpt(const TextBox &editor);

signals:
    // The user ticked or unticked the check box (the choice is kept by
    // then); the owner turns the view on or off with setOn().
    void switchClicked(bool on);

private:
    void show(const QString &text, int selectionStart, int selectionLength);

    SettingsStore &settings_;
    QCheckBox *switch_;
    QLabel *caption_;
    TextBox *view_;
    bool on_ = false;
};
