#pragma once

#include "edit/Find.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class Prompts;
class QLineEdit;
class QPushButton;
class TextBox;

// Replace: when the editor's selection is state.FindText (letter case as
// state.FindMatchCase says), it becomes replacement as one undo step; then
// the next occurrence is searched for as SearchActiveDocument does, down
// from the end of the replacement or up from its beginning. Without a
// matching selection this is just the search. Returns whether the selection
// was replaced. A null editor or an empty find text is left alone.
bool ReplaceAndSearchActiveDocument(TextBox *editor, SearchState &state,
                                    const QString &replacement, Prompts &prompts);

// Replace All: every occurrence of state.FindText in the editor's whole
// text, whatever the caret and the direction, replaced as one undo step; the
// caret keeps its place in the text around it. Then the message "Replaced
// N occurrences." ("Replaced 1 occurrence."), or "Cannot find "..."" when
// there is none. Returns the number replaced. A null editor or an empty
// find text is left alone.
int ReplaceAllInActiveDocument(TextBox *editor, const SearchState &state,
                               const QString &replacement, Prompts &prompts);

// The modeless replace dialog `frmReplace`. Like the find dialog it works on
// the search state it is given: direction and case go to the state as they
// are clicked, the find text when a button takes it. Each button stores the
// text and calls its action; Cancel (or Esc) stores the text and the case box
// and closes the dialog, which then deletes itself.
class ReplaceDialog : public SearchDialog {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> findNext;
        std::function<void()> replace;
        std::function<void()> replaceAll;
    };

    ReplaceDialog(SearchState &state, Actions actions, QWidget *parent = nullptr);

    QLineEdit *replacementBox() const { return replacement_; }

    // Shows the state's direction and case, and its find text when another
    // dialog has stored a new one since this dialog last took or showed it.
    // Runs whenever the dialog becomes the active window.
    void showState();

signals:
    // A button has stored the find text in the state.
    void findTextWritten();

protected:
    bool event(QEvent *event) override;
    void storeOnCancel() override;

private:
    void takeFindText();
    void run(const std::function<void()> &action);

    Actions actions_;
    QString knownFindText_; // the state's find text as this dialog last saw it
    QLineEdit *replacement_;
    QPushButton *findNext_;
    QPushButton *replace_;
    QPushButton *replaceAll_;
};

// Search > Replace of the document windows, on the program's one search
// state shared with the find dialog; the last replacement text outlives the
// dialog too. All commands work on the active document at the moment they
// run, and do nothing without one.
class ReplaceController : public SearchCommands<ReplaceDialog> {
public:
    ReplaceController(SearchState &state, Prompts &prompts,
                      std::function<TextBox *()> activeEditor, QWidget *dialogParent = nullptr);

    // Keeps an open find dialog showing what the replace dialog writes to
    // the shared state: the find text a button takes, the case and the
    // direction as they are clicked. Optional; null unlinks. (The other way
    // round needs no link: the replace dialog shows the state whenever it
    // becomes the active window.)
    void shareWith(const FindController *find) { find_ = find; }

    // Search > Replace: the dialog shows the active document's selection,
    // or the last find text when nothing is selected, and the last
    // replacement text.
    void openReplace();

private:
    void takeReplacement();
    FindDialog *openFindDialog() const;
    void showFindTextInFindDialog();
    void showOptionsInFindDialog();

    const FindController *find_ = nullptr;
    QString replacement_;
};
