#pragma once

#include "services/SingleWindow.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>

class Prompts;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBox;

// Which way a search goes; the value is the index of its option button.
enum class SearchDirection { Up = 0, Down = 1 };

// The search state, kept for the whole run of the program and shared by
// all document windows.
struct SearchState {
    QString FindText;                                 // the text last taken from a search dialog
    bool FindMatchCase = false;                       // letter case must match
    SearchDirection FindDirection = SearchDirection::Down;
    bool FreshFind = false;                           // from Search > Find until the next search
    int LastFindPosition = 0;                         // the selection start right after the last search
    // What the last search was made in and for: the text box, the revision
    // of its text then, and the find text.
    QPointer<TextBox> LastFindBox;
    quint64 LastFindRevision = 0;
    QString LastFindText;

    // A search for FindText has just been made in box and left its
    // selection start at position.
    void noteSearch(TextBox *box, int position);
    // Whether a search in box now goes on from the last one, one character
    // past the match it left the caret on: not fresh, in the same box with
    // its text unchanged since, for the same find text, and with the caret
    // still where that search left it.
    bool continuesIn(const TextBox *box) const;
};

// Searches the editor's text for state.FindText from its caret, down or up,
// without wrapping around, and selects the match. Not found: the message
// "Cannot find "..."" and the selection stays. Returns whether a match was
// selected. A null editor (no document open) is left alone.
bool SearchActiveDocument(TextBox *editor, SearchState &state, Prompts &prompts);

// "Cannot find "..."" with the find text; a long one or one of many lines
// shows its beginning, up to the first line break or 80 characters, and
// an ellipsis.
QString cannotFindMessage(const QString &pattern);

// The find and replace dialogs: modeless, gone when closed, on the
// program's one search state. Both show the find text box `Text1` under its
// label `Label1` "Fi&nd What:", the match-case box `chkCase`, the direction
// frame `Frame1` with its option buttons `optDirection(0)` (up) and
// `optDirection(1)` (down), and the Cancel button `cmdcancel`, which Esc
// presses. Clicking the case box or a direction stores it in the state at
// once; Cancel stores the find text and the case box and closes the dialog.
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(const QString &name, const QString &caption, SearchState &state, QWidget *parent);

    QLineEdit *findTextBox() const { return text_; }
    QCheckBox *caseBox() const { return case_; }

    // Shows the state's letter case and direction.
    void showOptions();
    // Only the direction (what the find dialog shows when it loads).
    void showDirection();

signals:
    // A click has stored the case or the direction in the state.
    void optionsWritten();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The option button of that direction in the frame.
    QAbstractButton *directionButton(SearchDirection direction) const;
    // Cancel: the find text and the case box go to the state.
    virtual void storeOnCancel();
    // Tab moves through the controls in this order.
    static void setTabOrderOf(std::initializer_list<QWidget *> controls);
    // The dialog's layout: the grid of texts and options, and beside it
    // the command buttons in a column (Cancel last), sized to its content.
    void layOut(QGridLayout *grid, std::initializer_list<QPushButton *> commands);

    SearchState &state_;
    QLabel *findLabel_;
    QLineEdit *text_;
    QCheckBox *case_;
    QGroupBox *directionFrame_;
    QPushButton *cancel_;

private:
    QButtonGroup *direction_;
};

// The modeless find dialog `frmFind`. It works on the search state it is
// given; its Find button stores the text and calls search. Cancel (or Esc)
// stores the text and the case box and closes the dialog, which then
// deletes itself.
class FindDialog : public SearchDialog {
    Q_OBJECT

public:
    FindDialog(SearchState &state, std::function<void()> search, QWidget *parent = nullptr);

private:
    void findClicked();

    std::function<void()> search_;
    QPushButton *find_;
};

// What the find and the replace commands of the document windows share:
// the program's one search state, the prompts, the active document's
// editor at the moment a command runs, and at most one dialog, created on
// first use (a top-level window over the dialog parent) and destroyed by
// Cancel; the state outlives it.
template <class Dialog>
class SearchCommands {
public:
    SearchCommands(SearchState &state, Prompts &prompts, std::function<TextBox *()> activeEditor,
                   QWidget *dialogParent)
        : state_(state), prompts_(prompts), activeEditor_(std::move(activeEditor)),
          dialogParent_(dialogParent)
    {
    }
    SearchCommands(const SearchCommands &) = delete;
    SearchCommands &operator=(const SearchCommands &) = delete;

    // The dialog while it is loaded, else null.
    Dialog *dialog() const { return dialog_.window(); }

    // A document's text box got the focus: a visible dialog comes to the front.
    void bringDialogToFront()
    {
        if (Dialog *open = dialog(); open && open->isVisible())
            open->raise();
    }

protected:
    // The active document's editor, or null when none is open.
    TextBox *editor() const { return activeEditor_ ? activeEditor_() : nullptr; }
    QWidget *dialogParent() const { return dialogParent_.data(); }
    // The loaded dialog, or the one make() creates when there is none.
    template <class Make>
    Dialog *loadDialog(Make &&make)
    {
        return dialog_.open(std::forward<Make>(make));
    }
    // Shows the dialog, in front of the others and active.
    static void showInFront(Dialog *dialog)
    {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }

    SearchState &state_;
    Prompts &prompts_;

private:
    std::function<TextBox *()> activeEditor_;
    QPointer<QWidget> dialogParent_;
    SingleWindow<Dialog> dialog_;
};

// Search > Find and Search > Find Next of the document windows. All
// commands work on the active document at the moment they run, and do
// nothing without one.
class FindController : public SearchCommands<FindDialog> {
public:
    FindController(SearchState &state, Prompts &prompts,
                   std::function<TextBox *()> activeEditor, QWidget *dialogParent = nullptr);

    // Search > Find: the dialog shows the active document's selection, or
    // the last find text when nothing is selected.
    void openFind();
    // Search > Find Next (F3): searches again, or opens the dialog while
    // there is no find text yet.
    void findNext();

private:
    void search();
};
