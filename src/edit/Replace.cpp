/*
 * Replaces text in an editor and runs the dialog that asks for it. A button of the dialog first
 * stores the find text in the shared search state, then calls an action the controller supplied;
 * the action fetches the replacement text from the dialog and works on the editor that is active
 * at that moment. What the dialog stores is also passed on to an open find dialog. The replacement
 * text is kept in the controller, which fills the next dialog with it.
 */
#include "edit/Replace.h"

#include "edit/ReplaceText.h"
#include "edit/TextBox.h"
#include "services/Prompts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

Qt::CaseSensitivity sensitivityOf(const SearchState &state)
{
    return state.FindMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

bool ReplaceAndSearchActiveDocument(TextBox *editor, SearchState &state,
                                    const QString &replacement, Prompts &prompts)
{
    if (!editor || state.FindText.isEmpty())
        return false;

    bool replaced = false;
    // The whole selection has to equal the find text; one that merely contains it is left alone
    // and only the search runs.
    if (editor->SelText().compare(state.FindText, sensitivityOf(state)) == 0) {
        const int start = editor->SelStart();
        editor->SetSelText(replacement); // the caret is now after the replacement
        replaced = true;
        if (state.FindDirection == SearchDirection::Down) {
            // Down: from the end of the replacement itself, so that neither
            // the new text nor an occurrence right after it is skipped.
            state.FreshFind = true;
        } else {
            // Up: only an occurrence that ends before the replacement, so
            // that neither the new text nor text joined across it is taken.
            const int latest = start - int(state.FindText.size());
            const int match = latest >= 0 ? editor->find(state.FindText, latest, false, sensitivityOf(state)) : -1;
            state.FreshFind = false;
            if (match >= 0) {
                editor->select(match, int(state.FindText.size()));
                state.noteSearch(editor, match);
            } else {
                // SetSelText left the caret after the new text; with nothing found it goes back to
                // the beginning of the replacement.
                editor->SetSelStart(start);
                state.noteSearch(editor, start);
                prompts.inform(cannotFindMessage(state.FindText));
            }
            return true;
        }
    }
    // Reached after a replacement downwards and when the selection did not match. The result tells
    // of the replacement only, not of whether this search found anything.
    SearchActiveDocument(editor, state, prompts);
    return replaced;
}

int ReplaceAllInActiveDocument(TextBox *editor, const SearchState &state,
                               const QString &replacement, Prompts &prompts)
{
    if (!editor || state.FindText.isEmpty())
        return 0;

    const QString &find = state.FindText;
    const QString source = editor->text();
    const QList<qsizetype> matches = occurrencesOf(source, find, sensitivityOf(state));
    if (matches.isEmpty()) {
        prompts.inform(cannotFindMessage(find));
        return 0;
    }

    // One edit from the first occurrence to the end of the last: one undo
    // step, and the text outside that range stays untouched.
    const qsizetype first = matches.constFirst();
    // With matches at 4 and 12 and a find text of 3 characters, the range is 4 to 15 and 11
    // characters are selected below.
    const qsizetype end = matches.constLast() + find.size();
    // Has to be worked out before select(), which moves the selection start it is computed from.
    const qsizetype caret =
        positionAfterReplacing(editor->SelStart(), matches, find.size(), replacement.size());
    editor->select(int(first), int(end - first));
    editor->SetSelText(replacedRange(source, first, end, matches, find.size(), replacement));
    editor->SetSelStart(int(caret));

    const int count = int(matches.size());
    prompts.inform(count == 1 ? QStringLiteral("Replaced 1 occurrence.")
                             : QStringLiteral("Replaced %1 occurrences.").arg(count));
    return count;
}

ReplaceDialog::ReplaceDialog(SearchState &state, Actions actions, QWidget *parent)
    : SearchDialog(QStringLiteral("frmReplace"), QStringLiteral("Replace"), state, parent),
      actions_(std::move(actions)), knownFindText_(state.FindText)
{
    auto *replaceLabel = new QLabel(QStringLiteral("Re&place With:"), this);
    replaceLabel->setObjectName(QStringLiteral("Label2"));
    replacement_ = new QLineEdit(this);
    replacement_->setObjectName(QStringLiteral("Text2"));
    // A QLineEdit otherwise holds at most 32767 characters and would cut a longer text.
    replacement_->setMaxLength(std::numeric_limits<int>::max());
    replaceLabel->setBuddy(replacement_);

    findNext_ = new QPushButton(QStringLiteral("&Find Next"), this);
    findNext_->setObjectName(QStringLiteral("cmdFind"));
    findNext_->setDefault(true);
    replace_ = new QPushButton(QStringLiteral("&Replace"), this);
    replace_->setObjectName(QStringLiteral("cmdReplace"));
    replaceAll_ = new QPushButton(QStringLiteral("Replace &All"), this);
    replaceAll_->setObjectName(QStringLiteral("cmdReplaceAll"));

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel_, 0, 0);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replacement_, 1, 1);
    grid->addWidget(case_, 2, 0);
    grid->addWidget(directionFrame_, 2, 1);
    layOut(grid, {findNext_, replace_, replaceAll_});
    // Tab goes the way the dialog reads: the two texts, the options, the
    // buttons.
    setTabOrderOf({text_, replacement_, case_, directionButton(SearchDirection::Up),
                   directionButton(SearchDirection::Down), findNext_, replace_, replaceAll_, cancel_});

    // Nothing to find yet; the last direction and case.
    for (QPushButton *button : {findNext_, replace_, replaceAll_})
        button->setEnabled(false);
    showOptions();

    // textChanged also comes when the program sets the text, so filling the box from the selection
    // or the state enables the buttons as typing does.
    connect(text_, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (QPushButton *button : {findNext_, replace_, replaceAll_})
            button->setEnabled(!text.isEmpty());
    });
    connect(findNext_, &QPushButton::clicked, this, [this] { run(actions_.findNext); });
    connect(replace_, &QPushButton::clicked, this, [this] { run(actions_.replace); });
    connect(replaceAll_, &QPushButton::clicked, this, [this] { run(actions_.replaceAll); });
}

void ReplaceDialog::showState()
{
    // Compared with the text last seen, not with the box, so that typing not yet stored survives a
    // visit to another window. If "foo" was seen and "bar" is typed, the box keeps "bar" until the
    // state holds something other than "foo".
    if (state_.FindText != knownFindText_) {
        knownFindText_ = state_.FindText;
        text_->setText(state_.FindText);
    }
    showOptions();
}

void ReplaceDialog::takeFindText()
{
    state_.FindText = text_->text();
    // Without this, the next showState() would take the dialog's own text for one stored by
    // another dialog. It also precedes the signal, whose receiver reads the state.
    knownFindText_ = state_.FindText;
    emit findTextWritten();
}

void ReplaceDialog::run(const std::function<void()> &action)
{
    // The actions search for the text in the state, not the one in the box, so it must be stored
    // before they run.
    takeFindText();
    if (action)
        action();
}

void ReplaceDialog::storeOnCancel()
{
    takeFindText();
    state_.FindMatchCase = case_->isChecked();
}

bool ReplaceDialog::event(QEvent *event)
{
    // Coming back from the find dialog: show what was chosen there.
    if (event->type() == QEvent::WindowActivate)
        showState();
    return QDialog::event(event);
}


ReplaceController::ReplaceController(SearchState &state, Prompts &prompts,
                                     std::function<TextBox *()> activeEditor, QWidget *dialogParent)
    : SearchCommands(state, prompts, std::move(activeEditor), dialogParent)
{
}

void ReplaceController::takeReplacement()
{
    // With no dialog open, the last replacement text stays as it is.
    if (ReplaceDialog *open = dialog())
        replacement_ = open->replacementBox()->text();
}

void ReplaceController::openReplace()
{
    TextBox *active = editor();
    if (!active)
        return;

    ReplaceDialog *dialog = loadDialog([this] {
        ReplaceDialog::Actions actions;
        // The editor is asked for inside each action, not captured here, so a click works on the
        // document active then, which may differ from the one the dialog was opened on.
        actions.findNext = [this] {
            takeReplacement();
            SearchActiveDocument(editor(), state_, prompts_);
        };
        actions.replace = [this] {
            takeReplacement();
            ReplaceAndSearchActiveDocument(editor(), state_, replacement_, prompts_);
        };
        actions.replaceAll = [this] {
            takeReplacement();
            ReplaceAllInActiveDocument(editor(), state_, replacement_, prompts_);
        };
        auto *made = new ReplaceDialog(state_, std::move(actions), dialogParent());
        made->replacementBox()->setText(replacement_);
        // The replacement text outlives the dialog.
        QObject::connect(made, &QDialog::finished, made,
                         [this, made] { replacement_ = made->replacementBox()->text(); });
        QObject::connect(made, &ReplaceDialog::findTextWritten, made,
                         [this] { showFindTextInFindDialog(); });
        QObject::connect(made, &ReplaceDialog::optionsWritten, made,
                         [this] { showOptionsInFindDialog(); });
        return made;
    });

    // This must come before the box is filled: it marks the state's find text as seen. Otherwise,
    // when the dialog becomes active, showState() could put that text over the selection shown
    // here.
    dialog->showState();
    const QString selected = active->SelText();
    dialog->findTextBox()->setText(selected.isEmpty() ? state_.FindText : selected);
    state_.FreshFind = true;
    showInFront(dialog);
}

FindDialog *ReplaceController::openFindDialog() const
{
    // Null when no find controller is linked or when it has no dialog to give; both callers then
    // do nothing.
    return find_ ? find_->dialog() : nullptr;
}

void ReplaceController::showFindTextInFindDialog()
{
    if (FindDialog *find = openFindDialog())
        if (find->findTextBox()->text() != state_.FindText)
            find->findTextBox()->setText(state_.FindText);
}

void ReplaceController::showOptionsInFindDialog()
{
    if (FindDialog *find = openFindDialog())
        find->showOptions();
}
