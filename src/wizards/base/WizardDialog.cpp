#include "wizards/base/WizardDialog.h"

#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "services/ExternalPrograms.h"
#include "wizards/base/Controls.h"
#include "wizards/base/DialogContext.h"
#include "wizards/base/MarkupView.h"

#include <QBoxLayout>
#include <QCheckBox>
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

WizardDialog::WizardDialog(DialogContext &context, const WizardTraits &traits, QWidget *parent)
    : ModelessDialog(QLatin1String(traits.formName), QLatin1String(traits.caption),
                     flagsOf(traits), parent),
      context_(context), traits_(traits)
{
    markupTimer_.setSingleShot(true);
    markupTimer_.setInterval(0);
    connect(&markupTimer_, &QTimer::timeout, this, &WizardDialog::refreshMarkupView);
}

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
}

void WizardDialog::setUpMarkupView()
{
    auto *column = qobject_cast<QBoxLayout *>(layout());
    Q_ASSERT_X(column, "WizardDialog::load", "a wizard's layout is a column");
    if (!column)
        return;
    markupView_ = new MarkupView(this);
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
    if (layout()->sizeConstraint() == QLayout::SetFixedSize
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
    // the first key typed (a space) would tick it: then the first text box
    // takes it.
    QWidget *first = nextInFocusChain();
    while (first && first != this && !takesTab(first))
        first = first->nextInFocusChain();
    if (!qobject_cast<QCheckBox *>(first))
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
        if (MarkupView::keptChoice() != markupView_->isOn())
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
    if (isUnloaded())
        return;
    WriteMarkup(context_.ActiveEditor(), buildMarkup());
    context_.wizardStep();
    finish(traits_.afterOk);
}

void WizardDialog::cancel()
{
    if (isUnloaded())
        return;
    context_.wizardStep();
    finish(traits_.afterCancel);
}

void WizardDialog::help()
{
    if (isUnloaded() || !traits_.helpPage)
        return;
    context_.wizardStep();
    context_.programs().ShowHelpPage(QLatin1String(traits_.helpPage));
}

void WizardDialog::editGraphic(const QString &path)
{
    context_.wizardStep();
    context_.programs().EditGraphicFile(path);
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
    WizardDialog *dialog = found->window.open([this, found] {
        WizardDialog *made = found->kind.make(context_, dialogParent_.data());
        made->load();
        return made;
    });
    dialog->showInFront();
    return dialog;
}
