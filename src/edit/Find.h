#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class Prompts;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBox;

// The search state, kept for the whole run of the program and shared by
// all document windows.
struct SearchState {
    QString FindText;          // the text last taken from the find dialog
    int FindMatchCase = 0;     // 1: letter case must match
    int FindDirection = 1;     // 1: down, 0: up
    bool FreshFind = false;    // from Search > Find until the next search
    int LastFindPosition = 0;  // the selection start right after the last search
};

// Searches the editor's text for state.FindText from its caret, down or up,
// without wrapping around, and selects the match. Not found: the message
// "Cannot find "..."" and the selection stays. Returns whether a match was
// selected. A null editor (no document open) is left alone.
bool SearchActiveDocument(TextBox *editor, SearchState &state, Prompts &prompts);

// The match-case box `chkCase` and the direction frame `Frame1` with its
// option buttons `optDirection(0)` (up) and `optDirection(1)` (down), as
// the find and replace dialogs both show them. Returns the frame.
QGroupBox *createSearchOptions(QWidget *dialog, QCheckBox *&matchCase, QButtonGroup *&direction);

// The find and replace dialogs: modeless, gone when closed, with the find
// text box `Text1` under its label `Label1` "Fi&nd What:" and the Cancel
// button `cmdcancel`, which Esc presses (it keeps the text typed so far).
class SearchDialog : public QDialog {
    Q_OBJECT

public:
    SearchDialog(const QString &name, const QString &caption, QWidget *parent);
    QLineEdit *findTextBox() const { return text_; }
    QPushButton *cancelButton() const { return cancel_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

    QLabel *findLabel_;
    QLineEdit *text_;
    QPushButton *cancel_;
};

// The modeless find dialog `frmFind`. It works on the search state it is
// given; its Find button stores the text and calls search. Cancel (or Esc)
// stores the text and the case box and closes the dialog, which then
// deletes itself.
class FindDialog : public SearchDialog {
    Q_OBJECT

public:
    FindDialog(SearchState &state, std::function<void()> search, QWidget *parent = nullptr);

    QCheckBox *caseBox() const { return case_; }
    QPushButton *findButton() const { return find_; }

private:
    void findClicked();
    void cancelClicked();

    SearchState &state_;
    std::function<void()> search_;
    QPushButton *find_;
    QCheckBox *case_;
    QButtonGroup *direction_;
};

// Search > Find and Search > Find Next of the document windows, on the
// program's one search state. The dialog is created on first use and
// destroyed by Cancel; the state outlives it. All commands work on the
// active document at the moment they run, and do nothing without one.
class FindController {
public:
    FindController(SearchState &state, Prompts &prompts,
                   std::function<TextBox *()> activeEditor, QWidget *dialogParent = nullptr);
    ~FindController();
    FindController(const FindController &) = delete;
    FindController &operator=(const FindController &) = delete;

    // Search > Find: the dialog shows the active document's selection, or
    // the last find text when nothing is selected.
    void openFind();
    // Search > Find Next (F3): searches again, or opens the dialog while
    // there is no find text yet.
    void findNext();
    // A document's text box got the focus: a visible dialog comes to the front.
    void bringDialogToFront();

    // The dialog while it is loaded, else null.
    FindDialog *dialog() const { return dialog_; }

private:
    void search();

    SearchState &state_;
    Prompts &prompts_;
    std::function<TextBox *()> activeEditor_;
    QPointer<QWidget> dialogParent_;
    QPointer<FindDialog> dialog_;
};
