#include "wizards/base/Controls.h"

#include "edit/OptionButtons.h"
#include "services/HtmlColor.h"
#include "services/Prompts.h"
#include "wizards/base/DialogContext.h"
#include "wizards/base/PathPair.h"
#include "wizards/base/WizardDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

const char *const kSortedProperty = "tavelo_sortedList";

template <class Widget>
Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// Runs the handler when the watched control loses the focus to another
// control of its window, not when a pop-up of its own takes it.
class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QObject *owner, std::function<void()> handler)
        : QObject(owner), handler_(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        // Neither a pop-up (a drop-down list opening takes the focus more
        // than once) nor another window taking the focus counts, nor the
        // focus going to no control at all, as when the window is hidden
        // or destroyed (the handler must never see a half-destroyed
        // dialog); a hidden control loses the focus to no other control.
        const auto *control = static_cast<QWidget *>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const QWidget *now = QApplication::focusWidget();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason
            && !QApplication::activePopupWidget() && now && now->window() == control->window()
            && control->isVisible())
            handler_();
        return false;
    }

private:
    std::function<void()> handler_;
};

// A list box's Click: every change of its selection, and a mouse click on
// the entry already selected, which changes no selection but is a click
// all the same.
class ListClickWatcher : public QObject {
public:
    ListClickWatcher(QListWidget *list, QObject *context, std::function<void()> handler)
        : QObject(context), list_(list), handler_(std::move(handler))
    {
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            pressedOnSelected_ = false;
            handler_();
        });
        connect(list, &QListWidget::itemClicked, this, [this] {
            if (pressedOnSelected_)
                handler_();
            pressedOnSelected_ = false;
        });
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && list_) {
            const QListWidgetItem *item =
                list_->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            pressedOnSelected_ = item && item->isSelected();
        }
        return false;
    }

private:
    QPointer<QListWidget> list_;
    std::function<void()> handler_;
    bool pressedOnSelected_ = false;
};

// A one-line box takes a pasted text as one line: each line break in it,
// CR LF, CR or LF, becomes one blank, as the box shows it (QLineEdit would
// show blanks but keep the breaks in its value). Typing brings in no line
// break, so every other key passes untouched, at no cost. Each way Qt
// pastes is taken here: the Paste keys (Ctrl+V, Shift+Insert), the
// context menu's Paste, and the middle button's paste of the selection
// where the window system has one.
//
// The edit part of a combo box gets its keys and its menu requests from
// the combo box, which has the focus and hands them on by calling the
// part's event() directly, past its filters: there the combo box is
// watched as well (owner), for everything but the mouse, which reaches the
// edit part itself.
class OneLinePaste : public QObject {
public:
    explicit OneLinePaste(QLineEdit *box, QWidget *owner = nullptr) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        if (owner)
            owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (box_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                paste(QClipboard::Clipboard);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (watched == box_ && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                box_->deselect();
                paste(QClipboard::Selection);
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            event->accept();
            return true;
        default:
            return false;
        }
    }

private:
    static QString oneLine(QString text)
    {
        if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
            return text;
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }

    // As QLineEdit pastes: in place of the selection, as an undo step of
    // its own, apart from the typing before and after it.
    void paste(QClipboard::Mode mode)
    {
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (text.isEmpty() && !box_->hasSelectedText())
            return;
        separateUndoSteps();
        box_->insert(oneLine(text));
        separateUndoSteps();
    }

    // The box starts a new undo step at its next change once its cursor
    // has moved; moved away and back, the cursor and the selection stay.
    void separateUndoSteps()
    {
        const int cursor = box_->cursorPosition();
        const int start = box_->selectionStart();
        const int length = int(box_->selectedText().size());
        if (box_->text().isEmpty())
            return;
        box_->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
        if (start < 0) {
            box_->setCursorPosition(cursor);
            return;
        }
        // The cursor at either end of the selection, as it was.
        if (cursor == start)
            box_->setSelection(start + length, -length);
        else
            box_->setSelection(start, length);
    }

    // The box's own menu, its Paste pasting on one line.
    void showMenu(const QPoint &at)
    {
        QMenu *menu = box_->createStandardContextMenu();
        // Its Paste is the entry Qt connects to the box's paste() (by name).
        for (QAction *action : menu->actions()) {
            if (QObject::disconnect(action, SIGNAL(triggered()), box_, SLOT(paste())))
                QObject::connect(action, &QAction::triggered, this,
                                 [this] { paste(QClipboard::Clipboard); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit *box_;
};

// A multi-line box holds its lines as paragraphs of a QTextDocument, and
// so cannot hold as themselves the characters the document takes for
// paragraph ends: a paragraph separator (U+2029) and the two frame marks
// (U+FDD0, U+FDD1). Each stands in the box as a line separator (U+2028),
// shown as a line break, whose format names the character it stands for.
// A line separator of the text itself stays as it is: the box makes none
// of its own (Shift+Enter starts a new line as Enter does), so each one it
// holds is the text's own, and the value gives every character back.
const int kStandsForProperty = QTextFormat::UserProperty + 1;

bool needsStandIn(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Puts the text in place of the cursor's selection, as one undo step.
void insertKeeping(QTextCursor cursor, const QString &text)
{
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kStandsForProperty);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !needsStandIn(text.at(i)))
            continue;
        if (i > start)
            cursor.insertText(text.mid(start, i - start), plain);
        if (i < text.size()) {
            QTextCharFormat standIn = plain;
            standIn.setProperty(kStandsForProperty, int(text.at(i).unicode()));
            cursor.insertText(QString(QChar::LineSeparator), standIn);
        }
        start = i + 1;
    }
    cursor.endEditBlock();
}

// The box's text from position from to position to, each character as it
// was given, its lines joined with lineBreak. Unlike the document's plain
// text this also keeps a no-break space as it is.
QString keptText(const QTextDocument *document, int from, int to, QLatin1String lineBreak)
{
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from)
            text += lineBreak;
        const int blockEnd = block.position() + block.length() - 1;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = qMax(from, fragment.position());
            const int end = qMin(qMin(to, blockEnd), fragment.position() + fragment.length());
            if (start >= end)
                continue;
            QString piece = fragment.text().mid(start - fragment.position(), end - start);
            const QVariant standsFor = fragment.charFormat().property(kStandsForProperty);
            if (standsFor.isValid())
                piece.replace(QChar::LineSeparator, QChar(char16_t(standsFor.toInt())));
            text += piece;
        }
    }
    return text;
}

// The multi-line box: what is pasted or dropped into it comes in as the
// value does, and a copy from it takes the characters as they were given.
class MultiLineBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!isReadOnly() && event->matches(QKeySequence::InsertLineSeparator)) {
            QTextCursor cursor = textCursor();
            cursor.insertBlock();
            setTextCursor(cursor);
            ensureCursorVisible();
            event->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }

    QMimeData *createMimeDataFromSelection() const override
    {
        const QTextCursor cursor = textCursor();
        auto *copied = new QMimeData;
        copied->setText(keptText(document(), cursor.selectionStart(), cursor.selectionEnd(),
                                 QLatin1String("\n")));
        return copied;
    }

    void insertFromMimeData(const QMimeData *source) override
    {
        if (isReadOnly() || !source || !source->hasText()) {
            QPlainTextEdit::insertFromMimeData(source);
            return;
        }
        QTextCursor cursor = textCursor();
        insertKeeping(cursor, source->text());
        setTextCursor(cursor);
        ensureCursorVisible();
    }
};

// A caption as a screen reader should say it: without the '&' that marks
// an access key ("&&" stands for one '&') and without a closing colon.
QString spokenCaption(const QString &caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                spoken += caption.at(++i);
            continue;
        }
        spoken += caption.at(i);
    }
    spoken = spoken.trimmed();
    if (spoken.endsWith(QLatin1Char(':')))
        spoken.chop(1);
    return spoken.trimmed();
}

// Adds an entry at the end, or in its place when the list is sorted.
void addEntry(QListWidget *list, const QString &text)
{
    int row = list->count();
    if (list->property(kSortedProperty).toBool()) {
        // After the entries that sort before it or equal to it.
        row = 0;
        while (row < list->count()
               && QString::compare(list->item(row)->text(), text, Qt::CaseInsensitive) <= 0)
            ++row;
    }
    list->insertItem(row, text);
}

} // namespace

QString Controls::arrayName(const QString &name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QLineEdit *Controls::textBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *box = named(new QLineEdit(parent), name);
    // A text box holds whatever is pasted into it, cut at no length, on
    // one line.
    box->setMaxLength(std::numeric_limits<int>::max());
    new OneLinePaste(box);
    box->setText(text);
    return box;
}

QPlainTextEdit *Controls::multiLineTextBox(QWidget *parent, const QString &name,
                                           const QString &text)
{
    auto *box = named(new MultiLineBox(parent), name);
    setValue(box, text);
    return box;
}

QListWidget *Controls::listBox(QWidget *parent, const QString &name, bool sorted)
{
    auto *list = named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setProperty(kSortedProperty, sorted);
    return list;
}

QComboBox *Controls::comboBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *combo = named(new QComboBox(parent), name);
    combo->setEditable(true);
    // Entries come only from the program, never from pressing Enter, and
    // Enter chooses none either (Qt picks an equal entry unless duplicates
    // are allowed). The text is what the user types: no completion from
    // the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setDuplicatesEnabled(true);
    combo->setCompleter(nullptr);
    // Its edit part holds whatever is pasted into it, as a text box does.
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    new OneLinePaste(combo->lineEdit(), combo);
    combo->setEditText(text);
    return combo;
}

QCheckBox *Controls::checkBox(QWidget *parent, const QString &name, const QString &caption,
                              bool ticked)
{
    auto *box = named(new QCheckBox(caption, parent), name);
    box->setChecked(ticked);
    return box;
}

QRadioButton *Controls::optionButton(QWidget *parent, const QString &name, const QString &caption,
                                     bool selected)
{
    auto *button = named(new QRadioButton(caption, parent), name);
    button->setChecked(selected);
    keepTabStopOnChosen(button);
    return button;
}

QGroupBox *Controls::frame(QWidget *parent, const QString &name, const QString &caption)
{
    return named(new QGroupBox(caption, parent), name);
}

QPushButton *Controls::commandButton(QWidget *parent, const QString &name, const QString &caption,
                                     bool isDefault)
{
    auto *button = named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

QLabel *Controls::label(QWidget *parent, const QString &name, const QString &caption,
                        QWidget *buddy)
{
    auto *label = named(new QLabel(caption, parent), name);
    // A caption such as "<MAP name=>" is shown as written, never as rich text.
    label->setTextFormat(Qt::PlainText);
    if (buddy) {
        label->setBuddy(buddy);
        if (buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(spokenCaption(caption));
    }
    return label;
}

QLabel *Controls::label(QWidget *parent, const QString &caption, QWidget *buddy)
{
    return label(parent, QString(), caption, buddy);
}

QLineEdit *Controls::swatch(QWidget *parent, const QString &name)
{
    QLineEdit *box = textBox(parent, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QList<QLineEdit *> Controls::textBoxArray(QWidget *parent, const QString &name, int count)
{
    QList<QLineEdit *> boxes;
    for (int i = 0; i < count; ++i)
        boxes << textBox(parent, arrayName(name, i));
    return boxes;
}

QList<QCheckBox *> Controls::checkBoxArray(QWidget *parent, const QString &name,
                                           const QString &caption, int count)
{
    QList<QCheckBox *> boxes;
    for (int i = 0; i < count; ++i)
        boxes << checkBox(parent, arrayName(name, i), caption);
    return boxes;
}

void Controls::addEntries(QListWidget *list, const QStringList &entries)
{
    for (const QString &entry : entries)
        addEntry(list, entry);
}

void Controls::addEntries(QComboBox *combo, const QStringList &entries)
{
    const QString text = combo->currentText();
    combo->addItems(entries);
    // Adding to the list leaves an editable box's text as it was.
    if (combo->isEditable())
        combo->setEditText(text);
}

void Controls::fitToEntries(QListWidget *list)
{
    // An empty entry is as high as any other line of the list.
    int rowHeight = list->fontMetrics().height();
    for (int row = 0; row < list->count(); ++row)
        rowHeight = qMax(rowHeight, list->sizeHintForRow(row));
    const int frame = 2 * list->frameWidth();
    list->setFixedHeight(list->count() * rowHeight + frame);
    list->setFixedWidth(list->sizeHintForColumn(0) + frame
                        + 2 * list->fontMetrics().averageCharWidth());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Controls::showRows(QListWidget *list, int rows)
{
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
}

void Controls::fitWidthToEntries(QListWidget *list)
{
    list->setFixedWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                        + list->verticalScrollBar()->sizeHint().width()
                        + 2 * list->fontMetrics().averageCharWidth());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString Controls::value(const QLineEdit *box)
{
    return box->text();
}

QString Controls::value(const QPlainTextEdit *box)
{
    const QTextDocument *document = box->document();
    return keptText(document, 0, document->characterCount() - 1, QLatin1String("\r\n"));
}

QString Controls::value(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

QString Controls::value(const QComboBox *combo)
{
    return combo->currentText();
}

bool Controls::ticked(const QAbstractButton *button)
{
    return button->isChecked();
}

void Controls::setValue(QPlainTextEdit *box, const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each character of the plain text takes one position in the box: the
    // stand-ins go in as line separators and are marked where they stand.
    QList<std::pair<int, QChar>> standIns; // where, for which character
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (needsStandIn(plain.at(i))) {
            standIns.append({int(i), plain.at(i)});
            plain[i] = QChar::LineSeparator;
        }
    }
    box->setPlainText(plain);
    if (standIns.isEmpty())
        return;
    QTextDocument *document = box->document();
    // As setPlainText leaves it: nothing to undo, nothing modified.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const auto &[at, standsFor] : standIns) {
        QTextCharFormat standIn;
        standIn.setProperty(kStandsForProperty, int(standsFor.unicode()));
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(standIn);
    }
    document->setUndoRedoEnabled(true);
    document->setModified(false);
}

void Controls::setColor(QLineEdit *swatch, const QColor &color)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Base, color);
    swatch->setPalette(palette);
}

std::optional<QColor> Controls::pickColor(DialogContext &context, const QColor &start,
                                          QLineEdit *hexBox, QLineEdit *swatch)
{
    const std::optional<QColor> chosen = context.prompts().chooseColor(start);
    if (!chosen || !chosen->isValid())
        return std::nullopt;
    const QColor color = chosen->toRgb();
    hexBox->setText(htmlHexOfColor(color));
    setColor(swatch, color);
    return color;
}

void Controls::select(QListWidget *list, const QString &entry)
{
    // The entry as written, else one that differs from it only in case.
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().compare(entry, cs) == 0) {
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
                return;
            }
        }
    }
    clearSelection(list);
}

void Controls::clearSelection(QListWidget *list)
{
    list->clearSelection();
}

void Controls::onClick(QListWidget *list, QObject *context, std::function<void()> handler)
{
    new ListClickWatcher(list, context, std::move(handler));
}

void Controls::onClick(QComboBox *combo, QObject *context, std::function<void()> handler)
{
    QObject::connect(combo, &QComboBox::activated, context,
                     [handler = std::move(handler)](int) { handler(); });
}

void Controls::onLostFocus(QWidget *control, std::function<void()> handler)
{
    QWidget *target = control->focusProxy() ? control->focusProxy() : control;
    target->installEventFilter(new FocusOutWatcher(control, std::move(handler)));
}

void Controls::onAnyChange(QWidget *window, std::function<void()> handler)
{
    const auto changed = [handler = std::move(handler)](auto &&...) { handler(); };
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        QObject::connect(box, &QLineEdit::textChanged, window, changed);
    for (QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        QObject::connect(box, &QPlainTextEdit::textChanged, window, changed);
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::toggled, window, changed);
    }
    for (QListWidget *list : window->findChildren<QListWidget *>())
        QObject::connect(list, &QListWidget::itemSelectionChanged, window, changed);
    // A combo box's edit part is a text box of its own, above.
    for (QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isEditable())
            QObject::connect(combo, &QComboBox::currentIndexChanged, window, changed);
    }
}

QVBoxLayout *Controls::fixedColumn(QWidget *dialog)
{
    auto *column = new QVBoxLayout(dialog);
    column->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

Controls::CommandButtons Controls::commandButtons(WizardDialog *dialog, const CommandNames &names)
{
    CommandButtons buttons{};
    buttons.ok = commandButton(dialog, QLatin1String(names.ok), QStringLiteral("OK"), true);
    buttons.cancel = commandButton(dialog, QLatin1String(names.cancel), QStringLiteral("Cancel"));
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &WizardDialog::ok);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &WizardDialog::cancel);
    if (names.help) {
        buttons.help = commandButton(dialog, QLatin1String(names.help), QStringLiteral("Help"));
        QObject::connect(buttons.help, &QPushButton::clicked, dialog, &WizardDialog::help);
    }
    return buttons;
}

QHBoxLayout *Controls::buttonRow(const CommandButtons &buttons, QWidget *leading)
{
    auto *row = new QHBoxLayout;
    if (leading)
        row->addWidget(leading);
    row->addStretch();
    for (QPushButton *button : {buttons.ok, buttons.cancel, buttons.help}) {
        if (button)
            row->addWidget(button);
    }
    return row;
}

Controls::CommandButtons Controls::addCommandRow(QBoxLayout *layout, WizardDialog *dialog,
                                                 const CommandNames &names)
{
    const CommandButtons buttons = commandButtons(dialog, names);
    layout->addLayout(buttonRow(buttons));
    return buttons;
}

int Controls::addFieldRows(QGridLayout *grid, int row, QWidget *parent,
                           std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        grid->addWidget(label(parent, f.label, f.caption, f.field), row, 0);
        grid->addWidget(f.field, row++, 1);
    }
    return row;
}

void Controls::addFieldRows(QWidget *frame, std::initializer_list<Field> fields)
{
    addFieldRows(new QGridLayout(frame), 0, frame, fields);
}

void Controls::addSizeRow(QGridLayout *grid, int row, QWidget *parent, const Field &width,
                          const Field &height)
{
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(width.field);
    boxes->addWidget(label(parent, height.label, height.caption, height.field));
    boxes->addWidget(height.field);
    boxes->addStretch(1);
    for (QWidget *box : {width.field, height.field})
        setTextWidth(box, 6);
    grid->addWidget(label(parent, width.label, width.caption, width.field), row, 0);
    grid->addLayout(boxes, row, 1);
}

QFrame *Controls::line(QWidget *parent, Qt::Orientation orientation)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

void Controls::setTextWidth(QWidget *box, int characters)
{
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * characters);
}

void Controls::setFixedTextWidth(QLineEdit *box, int characters)
{
    // The text, a character's width of room at its ends, and the frame.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    box->setFixedWidth(box->fontMetrics().averageCharWidth() * (characters + 1) + 2 * frame);
}

namespace {

template <class PathBox>
Controls::PathPairControls makePathPair(DialogContext &context, PathBox *pathBox,
                                        const Controls::PathPairNames &names)
{
    QWidget *parent = pathBox->parentWidget();
    Controls::PathPairControls c{};
    c.pathBox = pathBox;
    c.label = Controls::label(parent, QLatin1String(names.label), QLatin1String(names.caption),
                              pathBox);
    c.button = Controls::commandButton(parent, QLatin1String(names.button),
                                       QLatin1String(names.buttonCaption));
    c.useRelative = Controls::checkBox(parent, QLatin1String(names.useRelative),
                                       QLatin1String(names.useRelativeCaption), true);
    c.relativeBox = Controls::textBox(parent, QLatin1String(names.relativeBox));
    c.relativeBox->setAccessibleName(QStringLiteral("Relative ")
                                     + spokenCaption(QLatin1String(names.caption)));
    c.pair = new PathPair(context, pathBox, c.relativeBox, c.useRelative);
    QObject::connect(c.button, &QPushButton::clicked, c.pair, &PathPair::browse);
    return c;
}

} // namespace

Controls::PathPairControls Controls::pathPair(DialogContext &context, QLineEdit *pathBox,
                                              const PathPairNames &names)
{
    return makePathPair(context, pathBox, names);
}

Controls::PathPairControls Controls::pathPair(DialogContext &context, QComboBox *pathBox,
                                              const PathPairNames &names)
{
    return makePathPair(context, pathBox, names);
}

int Controls::addPathPair(QGridLayout *grid, int row, const PathPairControls &controls,
                          int pathWidth)
{
    setTextWidth(controls.pathBox, pathWidth);
    grid->addWidget(controls.label, row, 0);
    grid->addWidget(controls.pathBox, row, 1);
    grid->addWidget(controls.button, row, 2);
    grid->addWidget(controls.useRelative, row + 1, 0);
    grid->addWidget(controls.relativeBox, row + 1, 1);
    return row + 2;
}

void Controls::setTabOrder(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}
