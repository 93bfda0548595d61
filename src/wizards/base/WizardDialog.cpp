#include "wizards/base/WizardDialog.h"

#include "edit/TextBox.h"
#include "edit/TrackedSpan.h"
#include "markup/Insertion.h"
#include "services/ExternalPrograms.h"
#include "services/Prompts.h"
#include "wizards/base/Controls.h"
#include "wizards/base/DialogContext.h"
#include "wizards/base/MarkupView.h"
#include "wizards/base/PathPair.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QPair>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

Qt::WindowFlags flagsOf(const WizardTraits &traits)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (traits.hasControlBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    return flags;
}

// The layout that holds the widget, below layout; null when none does.
QBoxLayout *rowOf(QLayout *layout, const QWidget *widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget)
            return qobject_cast<QBoxLayout *>(layout);
        if (QBoxLayout *found = rowOf(item->layout(), widget))
            return found;
    }
    return nullptr;
}

} // namespace

struct WizardDialog::TagEdit {
    // Where the tag stands in its document, followed through its edits.
    std::unique_ptr<TrackedSpan> span;
    StartTag tag;
    QList<TagAttribute> kept;
    QString text; // the tag as it was written
    // Whether the text before the tag left it a tag of its own when last
    // read, and whether a change before it has come since.
    bool stillATag = true;
    bool changedBefore = false;
    WizardTraits::After afterEdit = WizardTraits::Hide;
    // The controls beside the tag, each with whether it was enabled.
    QList<QPair<QPointer<QWidget>, bool>> besideTheTag;
    // The path pairs as they stood before: their fields alone would come
    // back in the relative box, ticked.
    PathPairStates pairs;
    QMetaObject::Connection documentChanged;
};

WizardDialog::WizardDialog(DialogContext &context, const WizardTraits &traits, QWidget *parent)
    : ModelessDialog(QLatin1String(traits.formName), QLatin1String(traits.caption),
                     flagsOf(traits), parent),
      context_(context), traits_(traits)
{
    markupTimer_.setSingleShot(true);
    markupTimer_.setInterval(0);
    connect(&markupTimer_, &QTimer::timeout, this, &WizardDialog::refreshMarkupView);
}

WizardDialog::~WizardDialog() = default;

void WizardDialog::load()
{
    showDesignValues();
    if (listsBeforeOpeningStep_) {
        onLoad();
        context_.wizardStep();
    } else {
        context_.wizardStep();
        onLoad();
    }
    setUpMarkupView();
    // A command button with the focus answers Enter itself (and shows it is
    // the one that will); the focus elsewhere, OK answers it again.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    focusFirstTextBox();
    fitCaption();
    fitScreen();
}

void WizardDialog::setUpMarkupView()
{
    auto *column = qobject_cast<QBoxLayout *>(layout());
    Q_ASSERT_X(column, "WizardDialog::load", "a wizard's layout is a column");
    if (!column)
        return;
    markupView_ = new MarkupView(this, context_.settings());
    column->addWidget(markupView_);
    placeSwitch(markupView_->switchBox());
    connect(markupView_, &MarkupView::switchClicked, this, &WizardDialog::switchMarkupView);
    Controls::onAnyChange(this, [this] { markupChanged(); });
    context_.onActiveDocumentChanged(this, [this] {
        followActiveEditor();
        markupChanged();
    });
    followActiveEditor();
}

void WizardDialog::placeSwitch(QCheckBox *box)
{
    // Beside the command buttons: at the left of their row, or below them
    // in a column; Tab takes it just before them or after them.
    QPushButton *ok = nullptr;
    for (QPushButton *button : findChildren<QPushButton *>())
        if (button->isDefault())
            ok = button;
    QBoxLayout *row = ok ? rowOf(layout(), ok) : nullptr;
    Q_ASSERT_X(row, "WizardDialog::load", "a wizard's OK is in a row or column of buttons");
    if (!row)
        return;
    if (row->direction() == QBoxLayout::LeftToRight) {
        row->insertWidget(0, box);
        QWidget *before = ok->previousInFocusChain();
        while (before != ok && !(before->focusPolicy() & Qt::TabFocus))
            before = before->previousInFocusChain();
        QWidget::setTabOrder(before, box);
    } else {
        int last = 0;
        for (int i = 0; i < row->count(); ++i)
            if (qobject_cast<QPushButton *>(row->itemAt(i)->widget()))
                last = i;
        row->insertWidget(last + 1, box);
    }
}

void WizardDialog::followActiveEditor()
{
    TextBox *editor = context_.ActiveEditor();
    if (editor == shownEditor_)
        return;
    if (shownEditor_)
        disconnect(shownEditor_, nullptr, this, nullptr);
    shownEditor_ = editor;
    if (!editor)
        return;
    connect(editor, &TextBox::selectionChanged, this, &WizardDialog::markupChanged);
    connect(editor, &TextBox::changed, this, &WizardDialog::markupChanged);
}

void WizardDialog::markupChanged()
{
    if (isVisible() && markupView_->isOn())
        markupTimer_.start();
}

void WizardDialog::refreshMarkupView()
{
    markupTimer_.stop();
    if (isUnloaded() || !markupView_ || !markupView_->isOn())
        return;
    if (edit_) {
        const QString problem = tagProblem(TagCheck::AfterChangesBefore);
        const std::optional<QString> tag = problem.isEmpty() ? rewrittenTag() : std::nullopt;
        if (tag)
            markupView_->showInsertion(QStringLiteral("The tag becomes:"), {*tag, false, QString()},
                                       QString());
        else
            markupView_->showNothing(problem.isEmpty() ? noTagReason() : problem);
        return;
    }
    const TextBox *editor = context_.ActiveEditor();
    if (!editor) {
        markupView_->showNothing(QStringLiteral("No document open"));
        return;
    }
    const Markup markup = buildMarkup();
    if (markup.isEmpty()) {
        markupView_->showNothing(QStringLiteral("Nothing to insert"));
        return;
    }
    const InsertedText text = insertedText(markup, editor->lineBreak());
    QString caption = QStringLiteral("At the caret:");
    if (editor->SelLength() > 0)
        caption = text.keepsSelection ? QStringLiteral("The selection becomes:")
                                      : QStringLiteral("In place of the selection:");
    markupView_->showInsertion(caption, text,
                               text.keepsSelection ? MarkupView::selectionExcerpt(*editor)
                                                   : QString());
}

void WizardDialog::switchMarkupView(bool on)
{
    const int before = height();
    markupView_->setOn(on);
    if (on)
        refreshMarkupView();
    // A fixed-size dialog takes the size its layout needs; a resizable one
    // grows or shrinks by the view, keeping the size the user gave it.
    // One that scrolls keeps its size, which the screen sets.
    if (layout()->sizeConstraint() == QLayout::SetFixedSize || scrolls()
        || !(isVisible() || testAttribute(Qt::WA_Resized)))
        return;
    // The minimum height with the view or without it, which may grow the
    // window by itself.
    markupView_->layout()->invalidate();
    markupView_->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    const int change = markupView_->viewHeight();
    resize(width(), qMax(minimumHeight(), before + (on ? change : -change)));
}

void WizardDialog::focusFirstTextBox()
{
    // A dialog that gave a control the focus keeps it there.
    if (focusWidget())
        return;
    const auto takesTab = [this](const QWidget *w) {
        return w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus);
    };
    const auto isTextBox = [](const QWidget *w) {
        return qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w)
               || (qobject_cast<const QLineEdit *>(w)
                   && !qobject_cast<const QComboBox *>(w->parentWidget()));
    };
    // The first Tab stop takes the focus, unless it is a check box, where
    // the first key typed (a space) would tick it, or a command button,
    // which Enter would press instead of OK: then the first text box takes
    // it.
    QWidget *first = nextInFocusChain();
    while (first && first != this && !takesTab(first))
        first = first->nextInFocusChain();
    if (!qobject_cast<QCheckBox *>(first) && !qobject_cast<QPushButton *>(first))
        return;
    for (QWidget *w = first; w && w != this; w = w->nextInFocusChain()) {
        if (isTextBox(w) && takesTab(w)) {
            w->setFocus();
            openingBox_ = qobject_cast<QLineEdit *>(w);
            return;
        }
    }
}

void WizardDialog::setVisible(bool visible)
{
    // Shown with the choice last made in any wizard, and what OK would
    // insert now.
    if (visible && markupView_ && !isVisible()) {
        if (markupView_->keptChoice() != markupView_->isOn())
            switchMarkupView(!markupView_->isOn());
        refreshMarkupView();
    }
    ModelessDialog::setVisible(visible);
    // Shown, a dialog hands the control it opens on a Tab focus, which
    // selects all of a text box; like every other dialog it opens with
    // the cursor after the text instead.
    if (visible && openingBox_) {
        openingBox_->deselect();
        openingBox_ = nullptr;
    }
}

void WizardDialog::ok()
{
    if (isUnloaded() || !fieldsStand())
        return;
    if (edit_) {
        writeTag();
        return;
    }
    WriteMarkup(context_.ActiveEditor(), buildMarkup());
    context_.wizardStep();
    finish(traits_.afterOk);
}

void WizardDialog::cancel()
{
    if (isUnloaded())
        return;
    context_.wizardStep();
    if (edit_)
        endTagEdit();
    else
        finish(traits_.afterCancel);
}

WizardDialog::PathPairStates WizardDialog::pathPairStates() const
{
    PathPairStates states;
    for (PathPair *pair : findChildren<PathPair *>())
        states.append({pair, pair->state()});
    return states;
}

void WizardDialog::restorePathPairs(const PathPairStates &states)
{
    for (const auto &[pair, state] : states)
        if (pair)
            pair->restore(state);
}

bool WizardDialog::editTag(TextBox *editor, const StartTag &tag, const TagReading &reading,
                           WizardTraits::After afterEdit)
{
    if (isUnloaded() || !editor)
        return false;
    const bool editing = edit_ != nullptr;
    const WizardFields before = tagFields();
    const PathPairStates pairs = editing ? PathPairStates() : pathPairStates();
    if (!editing)
        keepPlainFields();
    const std::optional<TagReading> shown = showReading(tag, reading);
    if (!shown) {
        if (editing) {
            showTagFields(before);
        } else {
            restorePlainFields();
            restorePathPairs(pairs);
        }
        return false;
    }
    if (!editing) {
        edit_ = std::make_unique<TagEdit>();
        edit_->afterEdit = afterEdit;
        edit_->pairs = pairs;
        for (QWidget *control : controlsBesideTheTag())
            edit_->besideTheTag.append({control, control->isEnabled()});
    }
    // Its addresses are relative to the tag's document, whichever is
    // active; each path box names the file its address leads to from
    // there, as if it had been picked, so that unticking "Use Relative"
    // or Preview finds the tag's file, not what the box held before.
    for (PathPair *pair : findChildren<PathPair *>()) {
        pair->setDocument(editor);
        pair->setPathFromRelative();
    }
    const int start = int(tag.start);
    const int end = int(tag.end);
    edit_->span = std::make_unique<TrackedSpan>(editor, start, end);
    connect(edit_->span.get(), &TrackedSpan::changedBefore, this,
            [edit = edit_.get()] { edit->changedBefore = true; });
    // Just read from the text's start.
    edit_->stillATag = true;
    edit_->changedBefore = false;
    edit_->tag = tag;
    edit_->kept = shown->kept;
    edit_->text = editor->textRange(start, end - start);
    disconnect(edit_->documentChanged);
    edit_->documentChanged = connect(editor, &TextBox::changed, this, &WizardDialog::markupChanged);
    for (const auto &[control, enabled] : std::as_const(edit_->besideTheTag))
        if (control)
            control->setEnabled(false);
    markupChanged();
    return true;
}

std::optional<TagReading> WizardDialog::showReading(const StartTag &tag, TagReading reading)
{
    // A value the controls cannot hold would be lost on OK: its attribute
    // stays as written instead, and the tag is read again without it. Each
    // round keeps at least one more attribute, so this ends.
    QStringList asWritten;
    for (;;) {
        showTagFields(reading.fields);
        const std::optional<QString> asRead = rewriteStartTag(tag, reading.kept, reading.fields);
        const std::optional<QString> asShown = rewriteStartTag(tag, reading.kept, tagFields());
        if (!asRead || !asShown)
            return std::nullopt;
        // List entries may differ in case from the value written, which
        // means the same.
        if (asRead->compare(*asShown, Qt::CaseInsensitive) == 0)
            return reading;
        const qsizetype before = asWritten.size();
        for (const QString &name : attributesThatDiffer(*asRead, *asShown))
            if (!asWritten.contains(name))
                asWritten << name;
        if (asWritten.size() == before)
            return std::nullopt;
        std::optional<TagReading> again = readTagFields(tag, asWritten);
        // The same wizard's fields, or none that this dialog could show.
        if (!again || again->fields.index() != reading.fields.index())
            return std::nullopt;
        reading = std::move(*again);
    }
}

QString WizardDialog::tagProblem(TagCheck check)
{
    const TrackedSpan &span = *edit_->span;
    const TextBox *box = span.box();
    if (!box || context_.captionOf(box).isNull())
        return QStringLiteral("The document of this tag is closed.");
    if (span.isLost() || span.end() > box->length()
        || box->textRange(span.start(), span.end() - span.start()) != edit_->text)
        return QStringLiteral("This tag has changed in its document.");
    // Still a tag of its own, read as a browser reads the text now: a
    // comment opened before it, say, has made it text. Only the text up to
    // its end counts, and only a change before it can alter that.
    if (check == TagCheck::Whole || edit_->changedBefore) {
        const std::optional<StartTag> now =
            startTagAround(box->textRange(0, span.end()), span.start() + 1);
        edit_->stillATag = now && now->start == span.start() && now->end == span.end();
        edit_->changedBefore = false;
    }
    if (!edit_->stillATag)
        return QStringLiteral("This tag has changed in its document.");
    return QString();
}

QString WizardDialog::noTagReason() const
{
    return QStringLiteral("These fields make no %1 tag.").arg(edit_->tag.name.toUpper());
}

std::optional<QString> WizardDialog::rewrittenTag() const
{
    return rewriteStartTag(edit_->tag, edit_->kept, tagFields());
}

void WizardDialog::writeTag()
{
    const TrackedSpan &span = *edit_->span;
    const QString problem = tagProblem(TagCheck::Whole);
    const std::optional<QString> tag = problem.isEmpty() ? rewrittenTag() : std::nullopt;
    if (!tag) {
        context_.prompts().inform((problem.isEmpty() ? noTagReason() : problem)
                                  + QStringLiteral(" Nothing was written."));
        return;
    }
    TextBox *box = span.box();
    box->select(span.start(), span.end() - span.start());
    ReplaceSelection(box, *tag);
    context_.wizardStep();
    endTagEdit();
}

void WizardDialog::leaveTagEdit()
{
    if (!edit_)
        return;
    const std::unique_ptr<TagEdit> edit = std::move(edit_);
    disconnect(edit->documentChanged);
    restorePlainFields();
    restorePathPairs(edit->pairs);
    for (PathPair *pair : findChildren<PathPair *>())
        pair->setDocument(nullptr);
    for (const auto &[control, enabled] : std::as_const(edit->besideTheTag))
        if (control)
            control->setEnabled(enabled);
    markupChanged();
}

void WizardDialog::endTagEdit()
{
    const WizardTraits::After after = edit_->afterEdit;
    leaveTagEdit();
    finish(after);
}

void WizardDialog::help()
{
    if (isUnloaded() || !traits_.helpPage)
        return;
    context_.wizardStep();
    context_.programs().ShowHelpPage(QLatin1String(traits_.helpPage));
}

void WizardDialog::editGraphic(const PathPair &image)
{
    context_.wizardStep();
    context_.programs().EditGraphicFile(image.path(), image.documentCaption());
}

void WizardDialog::startMapEditor()
{
    context_.wizardStep();
    context_.programs().StartMapEditor();
}

void WizardDialog::finish(WizardTraits::After after)
{
    if (after == WizardTraits::Unload)
        unload();
    else
        hide();
}

void WizardDialog::reject()
{
    // Esc: the dialog's own Cancel.
    cancel();
}

bool WizardDialog::closeWindow()
{
    if (traits_.hasControlBox) {
        // Closed while it edits a tag, it leaves the tag as Cancel does.
        if (edit_)
            cancel();
        else
            unload();
        return true;
    }
    // No close box: a close the window system asks for acts like Esc, and
    // the window stays as that leaves it.
    reject();
    return false;
}

WizardWindows::WizardWindows(DialogContext &context, const QList<WizardKind> &kinds,
                             QWidget *dialogParent)
    : context_(context), dialogParent_(dialogParent)
{
    for (const WizardKind &kind : kinds) {
        auto entry = std::make_unique<Kind>();
        entry->kind = kind;
        kinds_.push_back(std::move(entry));
    }
}

WizardWindows::~WizardWindows() = default;

WizardDialog *WizardWindows::dialogOf(Kind &kind)
{
    return kind.window.open([this, &kind] {
        WizardDialog *made = kind.kind.make(context_, dialogParent_.data());
        made->load();
        return made;
    });
}

WizardWindows::TagEditing WizardWindows::editTagAt(TextBox *editor, int position)
{
    if (!editor)
        return NoTag;
    const QString text = editor->text();
    QList<StartTag> tags;
    // A selection that is one start tag names it; otherwise the caret's
    // tag, or one beside the caret, as the tag pair marking takes them.
    const int selectionStart = editor->SelStart();
    const int selectionLength = editor->SelLength();
    if (selectionLength > 0) {
        const std::optional<StartTag> selected = startTagAround(text, selectionStart + 1);
        if (selected && selected->start == selectionStart
            && selected->end == selectionStart + selectionLength)
            tags.append(*selected);
    }
    tags += startTagsAt(text, position);
    for (const StartTag &tag : std::as_const(tags)) {
        if (const std::optional<TagReading> reading = readTagFields(tag))
            return editTag(editor, tag, *reading);
    }
    return NoTag;
}

WizardWindows::TagEditing WizardWindows::editTag(TextBox *editor, const StartTag &tag,
                                                 const TagReading &reading)
{
    for (const std::unique_ptr<Kind> &entry : kinds_) {
        if (!entry->kind.edits(reading.fields))
            continue;
        const bool loaded = entry->window.window() != nullptr;
        WizardDialog *dialog = dialogOf(*entry);
        if (!dialog->editTag(editor, tag, reading,
                             loaded ? WizardTraits::Hide : WizardTraits::Unload)) {
            if (!loaded)
                dialog->unload();
            return CannotShow;
        }
        dialog->showInFront();
        return Editing;
    }
    Q_ASSERT_X(false, "WizardWindows::editTagAt", "no wizard edits the fields read");
    return NoTag;
}

WizardDialog *WizardWindows::open(const QString &formName)
{
    Kind *found = nullptr;
    for (const std::unique_ptr<Kind> &entry : kinds_) {
        if (formName == QLatin1String(entry->kind.traits.formName))
            found = entry.get();
    }
    if (!found) {
        qCritical("No wizard dialog is named %s", qPrintable(formName));
        Q_ASSERT_X(false, "WizardWindows::open", "no wizard of that form name");
        return nullptr;
    }
    WizardDialog *dialog = dialogOf(*found);
    // Opened as its menu item opens it: for the caret, not for a tag.
    dialog->leaveTagEdit();
    dialog->showInFront();
    return dialog;
}
