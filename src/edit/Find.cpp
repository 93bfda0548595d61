#include "edit/Find.h"

#include "edit/OptionButtons.h"
#include "edit/TextBox.h"
#include "services/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

QString cannotFindMessage(const QString &pattern)
{
    // A text of many lines (a selection taken as the find text) would make
    // the message taller than the screen: its first line, shortened.
    constexpr qsizetype kShown = 80;
    const auto lineBreak = std::find_if(pattern.begin(), pattern.end(), [](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) || c == QChar(0x2029);
    });
    qsizetype cut = lineBreak - pattern.begin();
    if (cut > kShown)
        cut = kShown;
    if (cut < pattern.size() && cut > 0 && pattern.at(cut - 1).isHighSurrogate())
        --cut;
    const QString shown = cut < pattern.size() ? pattern.left(cut) + QChar(0x2026) : pattern;
    return QStringLiteral("Cannot find \"") + shown + QLatin1Char('"');
}

void SearchState::noteSearch(TextBox *box, int position)
{
    LastFindPosition = position;
    LastFindBox = box;
    LastFindRevision = box ? box->revision() : 0;
    LastFindText = FindText;
}

bool SearchState::continuesIn(const TextBox *box) const
{
    return !FreshFind && box && box == LastFindBox && box->revision() == LastFindRevision
           && FindText == LastFindText && box->SelStart() == LastFindPosition;
}

bool SearchActiveDocument(TextBox *editor, SearchState &state, Prompts &prompts)
{
    if (!editor)
        return false;

    const QString &pattern = state.FindText;
    const int caret = editor->SelStart();
    // Right after a search the caret stands on the match found: continue
    // one character on from it. Any other search starts at the caret
    // itself: a fresh one, one in another text box or after an edit, and
    // one for another find text, whose match may begin right there.
    const int start = caret + (state.continuesIn(editor) ? 1 : 0);

    // Case-insensitive comparison folds each character on the spot, so the
    // match positions and lengths are those of the document itself.
    const Qt::CaseSensitivity sensitivity =
        state.FindMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;

    qsizetype match = -1;
    if (!pattern.isEmpty()) {
        if (state.FindDirection == SearchDirection::Down) {
            match = editor->find(pattern, start, true, sensitivity);
        } else if (start >= 2) {
            // Up skips the beginning just before start: the nearest
            // candidate begins at start - 2; only matches that fit inside
            // the text count.
            match = editor->find(pattern, start - 2, false, sensitivity);
        }
    }

    if (match >= 0) {
        editor->select(int(match), int(pattern.size()));
        state.noteSearch(editor, int(match));
    } else {
        prompts.inform(cannotFindMessage(pattern));
        state.noteSearch(editor, caret); // the selection stays as it was
    }
    state.FreshFind = false;
    return match >= 0;
}

SearchDialog::SearchDialog(const QString &name, const QString &caption, SearchState &state,
                           QWidget *parent)
    : QDialog(parent),
      state_(state),
      findLabel_(new QLabel(QStringLiteral("Fi&nd What:"), this)),
      text_(new QLineEdit(this)),
      case_(new QCheckBox(QStringLiteral("Match &Case"), this)),
      directionFrame_(new QGroupBox(QStringLiteral("Direction"), this)),
      cancel_(new QPushButton(QStringLiteral("Cancel"), this)),
      direction_(new QButtonGroup(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    findLabel_->setObjectName(QStringLiteral("Label1"));
    text_->setObjectName(QStringLiteral("Text1"));
    // A search text is whatever is pasted, cut at no length.
    text_->setMaxLength(std::numeric_limits<int>::max());
    findLabel_->setBuddy(text_);
    case_->setObjectName(QStringLiteral("chkCase"));
    directionFrame_->setObjectName(QStringLiteral("Frame1"));
    auto *up = new QRadioButton(QStringLiteral("&Up"), directionFrame_);
    up->setObjectName(QStringLiteral("optDirection(0)"));
    auto *down = new QRadioButton(QStringLiteral("&Down"), directionFrame_);
    down->setObjectName(QStringLiteral("optDirection(1)"));
    direction_->addButton(up, int(SearchDirection::Up));
    direction_->addButton(down, int(SearchDirection::Down));
    auto *frameLayout = new QHBoxLayout(directionFrame_);
    frameLayout->addWidget(up);
    frameLayout->addWidget(down);
    keepTabStopOnChosen(up);
    keepTabStopOnChosen(down);
    // Enter presses the button that has the focus, Cancel as any other;
    // from elsewhere it presses the dialog's default button.
    cancel_->setObjectName(QStringLiteral("cmdcancel"));

    connect(direction_, &QButtonGroup::idClicked, this, [this](int index) {
        state_.FindDirection = SearchDirection(index);
        emit optionsWritten();
    });
    connect(case_, &QCheckBox::toggled, this, [this](bool ticked) {
        state_.FindMatchCase = ticked;
        emit optionsWritten();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        storeOnCancel();
        close();
    });
}

QAbstractButton *SearchDialog::directionButton(SearchDirection direction) const
{
    return direction_->button(int(direction));
}

void SearchDialog::showDirection()
{
    if (QAbstractButton *button = directionButton(state_.FindDirection))
        button->setChecked(true);
}

void SearchDialog::showOptions()
{
    case_->setChecked(state_.FindMatchCase);
    showDirection();
}

void SearchDialog::storeOnCancel()
{
    state_.FindText = text_->text();
    state_.FindMatchCase = case_->isChecked();
}

void SearchDialog::setTabOrderOf(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SearchDialog::layOut(QGridLayout *grid, std::initializer_list<QPushButton *> commands)
{
    auto *buttons = new QVBoxLayout;
    for (QPushButton *command : commands)
        buttons->addWidget(command);
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

FindDialog::FindDialog(SearchState &state, std::function<void()> search, QWidget *parent)
    : SearchDialog(QStringLiteral("frmFind"), QStringLiteral("Find"), state, parent),
      search_(std::move(search))
{
    find_ = new QPushButton(QStringLiteral("&Find"), this);
    find_->setObjectName(QStringLiteral("cmdFind"));
    find_->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(findLabel_, 0, 0);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(case_, 1, 0);
    grid->addWidget(directionFrame_, 1, 1);
    layOut(grid, {find_});
    // Tab goes the way the dialog reads: the text, the options, the buttons.
    setTabOrderOf({text_, case_, directionButton(SearchDirection::Up),
                   directionButton(SearchDirection::Down), find_, cancel_});

    // Load: no text yet, so nothing to find; the last direction.
    find_->setEnabled(false);
    showDirection();

    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString &text) { find_->setEnabled(!text.isEmpty()); });
    connect(find_, &QPushButton::clicked, this, &FindDialog::findClicked);
}

void FindDialog::findClicked()
{
    state_.FindText = text_->text();
    if (search_)
        search_();
}

FindController::FindController(SearchState &state, Prompts &prompts,
                               std::function<TextBox *()> activeEditor, QWidget *dialogParent)
    : SearchCommands(state, prompts, std::move(activeEditor), dialogParent)
{
}

void FindController::search()
{
    SearchActiveDocument(editor(), state_, prompts_);
}

void FindController::openFind()
{
    TextBox *active = editor();
    if (!active)
        return;

    FindDialog *dialog =
        loadDialog([this] { return new FindDialog(state_, [this] { search(); }, dialogParent()); });
    const QString selected = active->SelText();
    dialog->findTextBox()->setText(selected.isEmpty() ? state_.FindText : selected);
    state_.FreshFind = true;
    if (state_.FindMatchCase)
        dialog->caseBox()->setChecked(true);
    showInFront(dialog);
}

void FindController::findNext()
{
    if (!state_.FindText.isEmpty())
        search();
    else
        openFind();
}
