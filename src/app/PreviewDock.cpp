#include "app/PreviewDock.h"

#include "app/DockSides.h"
#include "app/EditingKeys.h"

#include "edit/Document.h"
#include "edit/TextBox.h"
#include "preview/SourceElement.h"
#include "services/Prompts.h"
#include "services/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const char *const kOpenKey = "Preview/Open";
const char *const kAreaKey = "Preview/Area";
const char *const kSizeKey = "Preview/Size";

using DockSides::across;

QMenu *menuNamed(const QList<QMenu *> &menus, const QString &name)
{
    for (QMenu *menu : menus)
        if (menu->objectName() == name)
            return menu;
    return nullptr;
}

} // namespace

PreviewDock::PreviewDock(Prompts &prompts, SettingsStore &settings, PreviewHost &host, QMainWindow *frame,
                         PreviewLoader loader)
    : QDockWidget(QStringLiteral("Preview"), frame),
      prompts_(prompts),
      settings_(settings),
      host_(host),
      frame_(frame),
      loader_(std::move(loader)),
      notice_(new QLabel),
      paneItem_(new QAction(QStringLiteral("Preview &Pane"), this)),
      showItem_(new QAction(QStringLiteral("Show in Pre&view"), this))
{
    setObjectName(QStringLiteral("PreviewDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);

    paneItem_->setObjectName(QStringLiteral("mnuWPreviewPane"));
    paneItem_->setShortcut(QKeySequence(Qt::Key_F9));
    paneItem_->setCheckable(true);
    connect(paneItem_, &QAction::triggered, this, [this](bool checked) { setPaneOpen(checked); });
    showItem_->setObjectName(QStringLiteral("mnuRShowInPreview"));
    showItem_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    connect(showItem_, &QAction::triggered, this, &PreviewDock::showInPreview);
    frame->addAction(paneItem_);
    frame->addAction(showItem_);

    auto *body = new QWidget(this);
    body_ = new QVBoxLayout(body);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    auto *show = new QToolButton(body);
    show->setObjectName(QStringLiteral("cmdShowInPreview"));
    show->setText(QStringLiteral("Show in Preview"));
    show->setToolTip(QStringLiteral("Scroll the element at the caret into view (Shift+F9)"));
    connect(show, &QToolButton::clicked, this, &PreviewDock::showInPreview);
    notice_->setObjectName(QStringLiteral("lblPreviewNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setMinimumWidth(0);
    notice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(show);
    bar->addWidget(notice_, 1);
    body_->addLayout(bar);
    setWidget(body);

    refresh_.setSingleShot(true);
    connect(&refresh_, &QTimer::timeout, this, &PreviewDock::refreshNow);
    stuck_.setSingleShot(true);
    stuck_.setInterval(kLoadPatience);
    connect(&stuck_, &QTimer::timeout, this, [this] {
        loading_ = false;
        if (stale_)
            refreshNow();
    });
    // The dock's own close button.
    connect(this, &QDockWidget::visibilityChanged, this, [this] {
        // A Show in Preview still waiting for a page is over: the pane
        // opened again shows the page as it stands, nothing outlined.
        if (isHidden())
            revealWanted_ = false;
        if (isHidden() && paneItem_->isChecked()) {
            paneItem_->setChecked(false);
            saveState();
        }
    });
    hide();
}

PreviewDock::~PreviewDock()
{
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
}

void PreviewDock::addMenuItems(const QList<QMenu *> &menus)
{
    if (QMenu *window = menuNamed(menus, QStringLiteral("mnuWindow"))) {
        window->addSeparator()->setObjectName(QStringLiteral("mnuWPreviewSep"));
        window->addAction(paneItem_);
    }
    if (QMenu *run = menuNamed(menus, QStringLiteral("usrmnu")))
        run->addAction(showItem_);
}

void PreviewDock::follow(Document *document)
{
    if (document == document_)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    document_ = document;
    if (document) {
        connections_ << connect(document, &Document::textChanged, this, &PreviewDock::scheduleRefresh)
                     << connect(document, &Document::fileChanged, this, [this] {
                            // Written to the file it was shown from, the
                            // page stays as it is: only its address can
                            // have changed.
                            if (document_->caption() != shownCaption_)
                                refreshSoon();
                        });
    }
    revealWanted_ = false;
    refreshSoon();
}

void PreviewDock::refreshSoon()
{
    // Once the window that is opening or coming forward has its caption
    // and text, whatever is loading.
    stale_ = true;
    if (view_ && isPaneOpen())
        refresh_.start(0);
}

bool PreviewDock::startEngine()
{
    PreviewEngine *engine = loader_.engine();
    if (!engine) {
        prompts_.inform(QStringLiteral("The preview pane is not available.\r\n") + loader_.error()
                        + QStringLiteral("\r\nIt needs Qt WebEngine (Debian: qt6-webengine-dev) when Tavelo is built."));
        return false;
    }
    view_ = engine->createView(*this, widget());
    body_->addWidget(view_->widget(), 1);
    // The engine gives the focus to widgets of its own inside the view,
    // made and remade as pages load: the focus is looked for in the view
    // as each key comes, wherever the engine has put it.
    qApp->installEventFilter(this);
    return true;
}

bool PreviewDock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && view_) {
        const QWidget *focus = QApplication::focusWidget();
        if (focus && view_->widget()->isAncestorOf(focus) && isEditingKey(static_cast<QKeyEvent *>(event))) {
            // Claimed: the key goes on to the page as a key press.
            event->accept();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void PreviewDock::setPaneOpen(bool open)
{
    if (open && !view_ && !startEngine())
        open = false;
    paneItem_->setChecked(open);
    if (open == isPaneOpen())
        return;
    if (!open)
        saveSize(); // while it still has one
    setVisible(open);
    if (open && openingSize_ > 0) {
        // The size of the last run, or two fifths of the frame the first time.
        const Qt::DockWidgetArea area = frame_->dockWidgetArea(this);
        frame_->resizeDocks({this}, {openingSize_}, across(area));
        openingSize_ = 0;
    }
    if (open)
        host_.keepWindowsInView();
    if (open && stale_)
        refreshNow();
    saveState();
}

void PreviewDock::scheduleRefresh()
{
    // As soon as the edit that is under way is done; while a page is
    // loading, once it has loaded, so that the engine shows the latest
    // text without ever being handed more than one text at a time.
    stale_ = true;
    if (view_ && isPaneOpen() && !loading_)
        refresh_.start(0);
}

void PreviewDock::refreshNow()
{
    refresh_.stop();
    stale_ = true;
    if (!view_ || !isPaneOpen())
        return;
    stale_ = false;
    markShown_ = false;
    PreviewContent content;
    shownCaption_ = document_ ? document_->caption() : QString();
    if (document_) {
        if (!document_->isUntitled())
            content.filePath = document_->caption();
        // "Untitled" is the first window's, "Untitled:3" that of slot 3.
        const QString caption = document_->caption();
        content.untitledNumber = caption.startsWith(QLatin1String("Untitled:")) ? caption.mid(9).toInt() : 1;
        content.utf8 = document_->textBox()->utf8();
        if (revealWanted_) {
            // The element at the caret, marked in its start tag, for the
            // page to find however its parser rearranges what is around it.
            TextBox *text = document_->textBox();
            const QString source = text->text();
            if (const std::optional<SourceElement> element = elementAtCaret(source, text->SelStart())) {
                const QByteArray before = source.left(element->nameEnd).toUtf8();
                content.utf8 = before + ' ' + kRevealMark + content.utf8.mid(before.size());
                markShown_ = true;
            }
            revealWanted_ = false;
        }
    }
    showNoticeOfDocument();
    loading_ = true;
    // A page that never reports back does not stop the refreshes.
    stuck_.start();
    view_->show(content);
}

void PreviewDock::showNoticeOfDocument()
{
    if (!document_)
        setNotice(QStringLiteral("No document is open."));
    else if (document_->isUntitled())
        setNotice(QStringLiteral("Untitled: relative addresses resolve against nothing until the document is saved."));
    else
        setNotice(QStringLiteral("Relative addresses resolve in ")
                  + QDir::toNativeSeparators(QFileInfo(document_->caption()).absolutePath()));
}

void PreviewDock::setNotice(const QString &text)
{
    notice_->setText(text);
    notice_->setToolTip(text);
}

void PreviewDock::showInPreview()
{
    if (!document_)
        return;
    if (!isPaneOpen()) {
        setPaneOpen(true);
        if (!isPaneOpen())
            return;
    }
    TextBox *text = document_->textBox();
    if (!elementAtCaret(text->text(), text->SelStart())) {
        setNotice(QStringLiteral("The caret is in no element."));
        return;
    }
    // The page is shown again from the text as it stands, with the element
    // marked; once the page that is loading has loaded, if one is.
    revealWanted_ = true;
    stale_ = true;
    if (!loading_)
        refreshNow();
}

void PreviewDock::pageLoaded(bool ok)
{
    loading_ = false;
    stuck_.stop();
    if (stale_)
        refresh_.start(0);
    if (!ok)
        setNotice(QStringLiteral("The page could not be shown."));
    if (markShown_) {
        markShown_ = false;
        // Closed meanwhile: the page is shown again, unmarked, when the
        // pane next opens.
        if (isPaneOpen())
            view_->reveal();
        else
            stale_ = true;
    }
}

void PreviewDock::revealed(bool found)
{
    if (!found)
        setNotice(QStringLiteral("The element at the caret is not in the page."));
}

void PreviewDock::openLocalPage(const QString &path)
{
    host_.openLinkedPage(path);
}

void PreviewDock::openAddress(const QString &address)
{
    host_.openInBrowser(address);
}

void PreviewDock::pageSays(const QString &text)
{
    setNotice(QStringLiteral("The page says: ") + text);
}

void PreviewDock::restoreState()
{
    const QSettings store(settings_.file(), QSettings::IniFormat);
    const Qt::DockWidgetArea area =
        DockSides::fromName(store.value(QLatin1String(kAreaKey)).toString(), Qt::RightDockWidgetArea);
    const bool open = store.value(QLatin1String(kOpenKey), false).toBool();
    openingSize_ = store.value(QLatin1String(kSizeKey), 0).toInt();
    if (openingSize_ <= 0)
        openingSize_ = (across(area) == Qt::Horizontal ? frame_->width() : frame_->height()) * 2 / 5;
    frame_->addDockWidget(area, this);
    hide();
    // From now on a move to another side is remembered.
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { saveState(); });
    if (!open)
        return;
    // After the first window is on screen, so that it comes up as fast
    // as without the pane.
    QTimer::singleShot(0, this, [this] { setPaneOpen(true); });
}

void PreviewDock::saveState() const
{
    const QString side = DockSides::nameOf(frame_->dockWidgetArea(const_cast<PreviewDock *>(this)));
    settings_.change([this, &side](QSettings &store) {
        store.setValue(QLatin1String(kOpenKey), isPaneOpen());
        if (!side.isEmpty())
            store.setValue(QLatin1String(kAreaKey), side);
    });
    saveSize();
}

void PreviewDock::saveSize() const
{
    if (!isPaneOpen())
        return;
    const Qt::DockWidgetArea area = frame_->dockWidgetArea(const_cast<PreviewDock *>(this));
    const int size = across(area) == Qt::Horizontal ? width() : height();
    settings_.change([size](QSettings &store) { store.setValue(QLatin1String(kSizeKey), size); });
}

void PreviewDock::closeEvent(QCloseEvent *event)
{
    saveSize();
    QDockWidget::closeEvent(event);
}
