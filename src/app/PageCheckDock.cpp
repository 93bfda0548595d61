/*
 * Checks a page and lists what the check finds in a dockable tree, from starting the run to
 * placing the caret at a chosen finding. check() opens the panel, resets the state and hands the
 * text to the runner, whose finished signal leads to showResult(); that fills the model, anchors
 * the findings in the text and rewrites the header. Later edits reported by the text box move the
 * anchors, which goToFinding() looks up. The header line is composed from a few shared flags, so a
 * method that changes one of them calls showHeader() afterwards. The controls exist from the first
 * open() on, which is why check() and showList() call it before touching them.
 */
#include "app/PageCheckDock.h"

#include "app/DockSides.h"
#include "app/EditingKeys.h"
#include "app/PageCheckModel.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/SettingsStore.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const kHiddenKindsKey = "PageCheck/HiddenKinds";
// The side of the frame the panel stands at (below the document windows
// at first), and its size across that side as it last stood while open.
const char *const kAreaKey = "PageCheck/Area";
const char *const kSizeKey = "PageCheck/Size";

// The singular goes with exactly 1: a count of 0 gives "0 errors", 1 gives "1 error".
QString counted(int count, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QLabel *newLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Left to itself, QLabel guesses the format and would render a text that looks like markup
    // instead of showing it as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PageCheckDock::PageCheckDock(PageCheckHost &host, SettingsStore &settings, QMainWindow *frame)
    : QDockWidget(QStringLiteral("Page Check"), frame),
      host_(host),
      settings_(settings),
      model_(new PageCheckModel(this)),
      checkItem_(new QAction(QStringLiteral("&Check Page"), this)),
      listItem_(new QAction(QStringLiteral("Page Check &List"), this))
{
    setObjectName(QStringLiteral("PageCheckDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    checkItem_->setObjectName(QStringLiteral("mnuTCheckPage"));
    checkItem_->setShortcut(QKeySequence(Qt::Key_F4));
    checkItem_->setEnabled(false);
    connect(checkItem_, &QAction::triggered, this, &PageCheckDock::checkActivePage);
    frame->addAction(checkItem_);
    listItem_->setObjectName(QStringLiteral("mnuWCheckList"));
    connect(listItem_, &QAction::triggered, this, &PageCheckDock::showList);

    // The panel's body is built when it first opens: a start that never
    // checks a page costs none of it.
    connect(model_, &PageCheckModel::kindHidden, this, &PageCheckDock::setKindHidden);
    connect(&runner_, &PageCheckRunner::finished, this, &PageCheckDock::showResult);

    // The stored choices are read here once; later changes go out through settings_.change(). A
    // missing key gives an empty list, so no kind starts hidden.
    const QSettings store(settings_.file(), QSettings::IniFormat);
    const QStringList hidden = store.value(QLatin1String(kHiddenKindsKey)).toStringList();
    hiddenKinds_ = QSet<QString>(hidden.begin(), hidden.end());

    frame->addDockWidget(
        DockSides::fromName(store.value(QLatin1String(kAreaKey)).toString(), Qt::BottomDockWidgetArea), this);
    // open() goes by isHidden(), so the panel has to start in that state for the first open() to
    // build its body.
    hide();
    // From now on a move to another side is remembered.
    connect(this, &QDockWidget::dockLocationChanged, this, [this](Qt::DockWidgetArea area) {
        // An area without a name leaves the side stored earlier as it is.
        const QString side = DockSides::nameOf(area);
        if (!side.isEmpty())
            settings_.change([&side](QSettings &stored) { stored.setValue(QLatin1String(kAreaKey), side); });
    });
}

// Runs once: open() calls it while widget() is null, and setWidget() ends that. buildList() sets
// view_, so it has to run before the layout and the connections that use the view.
QWidget *PageCheckDock::buildBody()
{
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(6, 2, 4, 2);
    header_ = newLabel("lblCheckHeader", body);
    header_->setWordWrap(false);
    // With its width hint ignored, a long caption cannot keep the panel from getting narrower. The
    // text is cut off instead, and the tool tip set by showHeader() has the caption in full.
    header_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    again_ = new QToolButton(body);
    again_->setObjectName(QStringLiteral("cmdCheckAgain"));
    again_->setText(QStringLiteral("Check Again"));
    again_->setToolTip(QStringLiteral("Check the document of this list again"));
    again_->setEnabled(false);
    connect(again_, &QToolButton::clicked, this, [this] {
        // Two tests, because document_ turns null when the object is destroyed, while closed_ is
        // set as soon as forget() hears that the window has closed.
        if (document_ && !closed_)
            check(document_);
    });
    hint_ = newLabel("lblCheckHint", body);
    hint_->setWordWrap(false);
    hint_->setText(QStringLiteral("Tick a kind to hide it"));
    hint_->setEnabled(false);
    hint_->hide();
    bar->addWidget(header_, 1);
    bar->addWidget(hint_);
    bar->addSpacing(8);
    bar->addWidget(again_);
    layout->addLayout(bar);
    failure_ = newLabel("lblCheckFailure", body);
    notice_ = newLabel("lblCheckNotice", body);
    // Hidden labels take no room in the layout, so the list moves up until there is a failure or a
    // notice to show.
    for (QLabel *label : {failure_, notice_}) {
        label->setContentsMargins(6, 0, 6, 2);
        label->hide();
        layout->addWidget(label);
    }

    buildList(body);
    layout->addWidget(view_, 1);
    connect(view_, &QAbstractItemView::activated, this, &PageCheckDock::goToFinding);
    // A kind listed again opens with its findings showing.
    connect(model_, &QAbstractItemModel::rowsInserted, view_,
            [this](const QModelIndex &parent) { view_->expand(parent); });
    return body;
}

namespace {

// The list keeps the keys that edit text in place while it has the focus,
// rather than let the document's menu items edit the text out of sight:
// Copy puts the finding's row on the clipboard, the others (cut, paste,
// delete, undo and redo, in their standard and their own keys) do nothing
// here.
class FindingsView : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    bool event(QEvent *event) override
    {
        // Qt offers a key to the focus widget as a ShortcutOverride before it looks for a matching
        // shortcut. Accepting it makes the key arrive as an ordinary press in keyPressEvent()
        // below, and no menu item is triggered.
        if (event->type() == QEvent::ShortcutOverride && isEditingKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return QTreeView::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!isEditingKey(event)) {
            QTreeView::keyPressEvent(event);
            return;
        }
        if (event->matches(QKeySequence::Copy) && currentIndex().isValid()) {
            QStringList cells;
            // The row is read from its first column on, whichever cell is current, and joined with
            // tabs: line, column, level, message. A kind's row has text in its first cell alone,
            // so its label is followed by three tabs.
            const QModelIndex row = currentIndex().siblingAtColumn(0);
            for (int column = 0; column < model()->columnCount(row.parent()); ++column)
                cells << row.siblingAtColumn(column).data().toString();
            QGuiApplication::clipboard()->setText(cells.join(QLatin1Char('\t')));
        }
        // Accepted even when nothing was copied, so the key does not travel on to a parent widget.
        event->accept();
    }
};

} // namespace

void PageCheckDock::buildList(QWidget *body)
{
    view_ = new FindingsView(body);
    view_->setObjectName(QStringLiteral("lstCheckFindings"));
    view_->setModel(model_);
    // The view measures one row and uses that height for the rest, which keeps long lists quick to
    // lay out.
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setIndentation(view_->fontMetrics().height());
    // The header has sections to resize only once the view has its model, so the widths come after
    // setModel(). They are derived from the font, to suit any text size.
    QHeaderView *columns = view_->header();
    columns->setStretchLastSection(true);
    const QFontMetrics metrics = view_->fontMetrics();
    const int padding = metrics.height();
    // Findings are drawn indented under their kind in this column, so the indentation is added to
    // the room for six digits.
    columns->resizeSection(PageCheckModel::LineColumn,
                           view_->indentation() + metrics.horizontalAdvance(QStringLiteral("000000")) + padding);
    columns->resizeSection(PageCheckModel::ColumnColumn,
                           metrics.horizontalAdvance(QStringLiteral("Column")) + padding);
    const int icon = view_->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view_);
    columns->resizeSection(PageCheckModel::LevelColumn,
                           icon + metrics.horizontalAdvance(QStringLiteral("Warning")) + 2 * padding);
}

PageCheckDock::~PageCheckDock()
{
    // The connected lambdas use this object's members. QObject's destructor would break the
    // connections too, but only after those members have been destroyed.
    for (const QMetaObject::Connection &connection : std::as_const(watching_))
        disconnect(connection);
}

// Menus are picked by object name and others are passed over. The same two actions go into every
// window's menus, so enabling Check Page in follow() shows in all of them at once.
void PageCheckDock::addMenuItems(const QList<QMenu *> &menus)
{
    for (QMenu *menu : menus) {
        if (menu->objectName() == QLatin1String("toolmnu1mnu")) {
            menu->addSeparator()->setObjectName(QStringLiteral("mnuTCheckSep"));
            menu->addAction(checkItem_);
        } else if (menu->objectName() == QLatin1String("mnuWindow")) {
            menu->addAction(listItem_);
        }
    }
}

void PageCheckDock::open()
{
    // A panel that is open but behind another in a tab group does not count as hidden, so this
    // returns early for it; the callers bring it forward with raise().
    if (!isHidden())
        return;
    if (!widget())
        setWidget(buildBody());
    show();
    // The first time it opens: the size it had in the last run, or a
    // third of the frame.
    if (auto *frame = qobject_cast<QMainWindow *>(parentWidget()); frame && !sized_) {
        // The size that counts is the one across the panel's side: the height at the top or
        // bottom, the width at the left or right.
        const Qt::Orientation across = DockSides::across(frame->dockWidgetArea(this));
        const int room = across == Qt::Vertical ? frame->height() : frame->width();
        const int kept = QSettings(settings_.file(), QSettings::IniFormat)
                             .value(QLatin1String(kSizeKey), 0)
                             .toInt();
        // A kept size is held to four fifths of the frame, so one saved in a larger frame cannot
        // crowd out the documents. In a frame 1000 pixels high, a kept 900 becomes 800, and with
        // nothing kept the panel gets 333. It must be showing by now for the layout to resize it.
        frame->resizeDocks({this}, {kept > 0 ? qMin(kept, room * 4 / 5) : room / 3}, across);
        sized_ = true;
    }
    host_.keepWindowsInView();
}

void PageCheckDock::saveSize() const
{
    // Only a size it was given at a side of the document windows.
    auto *frame = qobject_cast<QMainWindow *>(parentWidget());
    // A closed panel is skipped because closeEvent() stored its size while it was still open.
    if (isHidden() || !frame)
        return;
    const Qt::DockWidgetArea area = frame->dockWidgetArea(const_cast<PageCheckDock *>(this));
    if (DockSides::nameOf(area).isEmpty())
        return;
    const int size = DockSides::across(area) == Qt::Vertical ? height() : width();
    settings_.change([size](QSettings &store) { store.setValue(QLatin1String(kSizeKey), size); });
}

void PageCheckDock::closeEvent(QCloseEvent *event)
{
    // Before the base class closes the panel: once it is hidden, saveSize() would return without
    // storing anything.
    saveSize();
    QDockWidget::closeEvent(event);
}

void PageCheckDock::showList()
{
    // The way to the list from the keyboard: the editor keeps Tab.
    open();
    raise();
    view_->setFocus();
    // Gives the arrow keys a row to start from. A current row is left alone, and an empty list
    // gets none.
    if (!view_->currentIndex().isValid() && model_->rowCount() > 0)
        view_->setCurrentIndex(model_->index(0, 0));
}

// Changes what the next check will read, not the list: that stays with document_ even while
// another window is active.
void PageCheckDock::follow(Document *document)
{
    active_ = document;
    checkItem_->setEnabled(document != nullptr);
}

void PageCheckDock::forget(Document *document)
{
    // The set holds bare addresses. A later document could be created at the same one and would
    // then pass for already checked.
    checkedOnce_.remove(document);
    if (document != document_)
        return;
    // The findings stay readable after the window has closed. The header takes the name from
    // caption_, so the document is no longer needed for it.
    closed_ = true;
    watch(nullptr);
    again_->setEnabled(false);
    showHeader();
}

void PageCheckDock::checkActivePage()
{
    if (active_)
        check(active_);
}

// Watches one document at a time: the connections to the previous one go first, and null just
// drops them.
void PageCheckDock::watch(Document *document)
{
    for (const QMetaObject::Connection &connection : std::as_const(watching_))
        disconnect(connection);
    watching_.clear();
    if (!document)
        return;
    watching_ << connect(document, &Document::textChanged, this, [this] {
        // The first change after a check is enough to mark the list; further typing does not
        // rebuild the header.
        if (outOfDate_)
            return;
        outOfDate_ = true;
        showHeader();
    });
    // Unlike the flag above, the anchors need every edit, since each one moves them by its own
    // amount.
    watching_ << connect(document->textBox(), &TextBox::textEdited, this, &PageCheckDock::followEdit);
    // The caption can change with the file. The captured pointer is good whenever this runs,
    // because the document itself is the sender.
    watching_ << connect(document, &Document::fileChanged, this, [this, document] {
        caption_ = document->caption();
        showHeader();
    });
}

void PageCheckDock::check(Document *document)
{
    open();
    raise();
    document_ = document;
    caption_ = document->caption();
    watch(document);
    checking_ = true;
    checked_ = false;
    // Cleared in the same call that takes the text, with the document already watched, so any edit
    // after this point marks the coming result as out of date.
    outOfDate_ = false;
    closed_ = false;
    model_->clear();
    anchors_.clear();
    failure_->hide();
    notice_->hide();
    hint_->hide();
    again_->setEnabled(false);
    showHeader();
    // The text as it stands; the editor goes on working meanwhile.
    runner_.check(document->textBox()->utf8());
}

void PageCheckDock::showResult(const PageCheckResult &result)
{
    checking_ = false;
    checked_ = true;
    // Every kind the first time a document is checked, hidden ones too.
    const bool firstCheck = !document_ || closed_ || !checkedOnce_.contains(document_);
    if (document_ && !closed_)
        checkedOnce_.insert(document_);
    model_->setResult(result, hiddenKinds_, firstCheck);
    anchorFindings(result);
    // Resetting the model makes the view forget its spanned and expanded rows, so both are set
    // again after each setResult().
    spanKindRows();
    view_->expandAll();
    stopped_ = !result.failure.isEmpty();
    failure_->setText(result.failure);
    failure_->setVisible(stopped_);
    again_->setEnabled(document_ && !closed_);
    hint_->setVisible(model_->kindRowCount() > 0);
    showHeader();
}

void PageCheckDock::anchorFindings(const PageCheckResult &result)
{
    anchors_.clear();
    if (!document_ || closed_)
        return;
    const TextBox *box = document_->textBox();
    // The findings come by line, then column: so do their anchors, one
    // for each place.
    for (const PageFinding &finding : result.findings) {
        // A finding about the page as a whole has no place to follow.
        if (finding.line <= 0)
            continue;
        // Comparing with the last anchor is enough to drop repeats, because equal places come next
        // to each other in this order. goToFinding() needs the same order for its binary search.
        if (!anchors_.empty() && anchors_.back().line == finding.line && anchors_.back().column == finding.column)
            continue;
        anchors_.push_back({finding.line, finding.column, box->positionAt(finding.line - 1, finding.column - 1)});
    }
}

void PageCheckDock::followEdit(int position, int removed, int added)
{
    // Text put in at a place moves it on; text removed around it takes
    // it away.
    for (Anchor &anchor : anchors_) {
        // Also keeps a lost anchor lost: -1 is below any position in the text.
        if (anchor.position < position)
            continue;
        // With an anchor at 50, replacing 3 characters at 10 by 5 moves it to 52, and inserting
        // right at 50 moves it on as well. Removing 5 characters from 48 on spans it and gives -1.
        // Removing text that begins at 50 leaves it there.
        if (position + removed <= anchor.position)
            anchor.position += added - removed;
        else if (position < anchor.position)
            anchor.position = -1;
    }
}

// A kind's label is in the narrow line column and would be cut off there; spanning lets it run
// across the whole row.
void PageCheckDock::spanKindRows()
{
    for (int row = 0; row < model_->kindRowCount(); ++row)
        view_->setFirstColumnSpanned(row, QModelIndex(), true);
}

QString PageCheckDock::documentName() const
{
    // "Untitled" and "Untitled:3" as they are; a file by its name.
    if (caption_.startsWith(QLatin1String("Untitled")))
        return caption_;
    return QFileInfo(caption_).fileName();
}

void PageCheckDock::showHeader()
{
    const QString name = documentName();
    QString text;
    // A running check goes before any result, and before the first check the text stays empty. A
    // finished one may read "index.html: 2 errors, 1 warning (1 hidden)", where the hidden finding
    // is part of the counts before it.
    if (checking_) {
        text = QStringLiteral("Checking %1\u2026").arg(name);
    } else if (checked_) {
        const int errors = model_->errorCount();
        const int warnings = model_->warningCount();
        text = name + QStringLiteral(": ");
        // A check that stopped early with nothing found says "0 errors, 0 warnings before the
        // check stopped", since the rest of the page is unknown.
        if (errors == 0 && warnings == 0 && !stopped_)
            text += QStringLiteral("no errors or warnings");
        else
            text += counted(errors, "error", "errors") + QStringLiteral(", ")
                    + counted(warnings, "warning", "warnings");
        // Why is said below.
        if (stopped_)
            text += QStringLiteral(" before the check stopped");
        if (const int hidden = model_->hiddenCount(); hidden > 0)
            text += QStringLiteral(" (%1 hidden)").arg(hidden);
        // Closed takes precedence over out of date, as the list can no longer be brought up to
        // date.
        if (closed_)
            text += QStringLiteral(" \u2014 closed");
        else if (outOfDate_)
            text += QStringLiteral(" \u2014 out of date");
    }
    header_->setText(text);
    header_->setToolTip(caption_);
}

void PageCheckDock::goToFinding(const QModelIndex &index)
{
    const PageFinding *finding = model_->findingAt(index);
    if (!finding)
        return;
    if (closed_ || !document_) {
        notice_->setText(QStringLiteral("%1 has been closed.").arg(documentName()));
        notice_->show();
        return;
    }
    host_.showDocument(*document_);
    // A finding about the whole page just brings its document forward and leaves the caret alone.
    if (finding->line > 0) {
        TextBox *box = document_->textBox();
        // Edits change an anchor's position but not its line and column, so the anchors remain
        // sorted by those and can be searched with the finding's original place.
        const auto anchor = std::lower_bound(anchors_.begin(), anchors_.end(), *finding,
                                             [](const Anchor &a, const PageFinding &b) {
                                                 return a.line < b.line || (a.line == b.line && a.column < b.column);
                                             });
        const bool anchored = anchor != anchors_.end() && anchor->line == finding->line
                              && anchor->column == finding->column && anchor->position >= 0;
        // A place whose text has gone: the line and column as they were.
        box->SetSelStart(anchored ? anchor->position
                                  : box->positionAt(finding->line - 1, finding->column - 1));
    }
}

// Runs on the model's kindHidden signal, which is sent after its rows have changed, so the header
// reads the new hidden count.
void PageCheckDock::setKindHidden(const QString &kind, bool hidden)
{
    if (hidden)
        hiddenKinds_.insert(kind);
    else
        hiddenKinds_.remove(kind);
    QStringList kinds(hiddenKinds_.begin(), hiddenKinds_.end());
    // A QSet has no fixed order; sorting makes the same choices give the same stored list.
    kinds.sort();
    settings_.change([&kinds](QSettings &store) { store.setValue(QLatin1String(kHiddenKindsKey), kinds); });
    showHeader();
}
