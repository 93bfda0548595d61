#include "app/FrameWindow.h"

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameToolbar.h"
#include "app/MenuItems.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "app/ToolbarArt.h"
#include "app/ToolWindows.h"
#include "edit/EditCommands.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "services/Prompts.h"
#include "wizards/Wizards.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryFile>
#include <QVBoxLayout>

FrameWindow::FrameWindow(Prompts &prompts, QWidget *parent)
    : QMainWindow(parent),
      prompts_(prompts),
      CMDialog1(prompts),
      files_(std::make_unique<FileCommands>(prompts, CMDialog1, static_cast<FileHost &>(*this))),
      find_(std::make_unique<FindController>(search_, prompts, [this] { return ActiveEditor(); }, this)),
      replace_(std::make_unique<ReplaceController>(search_, prompts, [this] { return ActiveEditor(); }, this)),
      programs_(std::make_unique<ExternalPrograms>(prompts, CMDialog1)),
      wizards_(std::make_unique<WizardWindows>(*this, allWizards(), this)),
      toolWindows_(std::make_unique<ToolWindows>(*this, this)),
      toolbar_(new FrameToolbar),
      mdi_(new QMdiArea)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setWindowIcon(ToolbarArt::programIcon());
    resize(900, 640);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    mdi_->setBackground(palette().brush(QPalette::Dark));

    status_ = new StatusLine(statusBar());
    recovery_ = new CrashRecovery(*this, CrashRecovery::defaultFolder(), 1000);
    buildFrameMenus();
    connectToolbar();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameWindow::refreshMenuBar);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameWindow::activeDocumentChanged);
    replace_->shareWith(find_.get());
}

FrameWindow::~FrameWindow()
{
    // The windows going down with the frame report nothing back.
    disconnect(mdi_, nullptr, this, nullptr);
}

void FrameWindow::buildFrameMenus()
{
    QMenu *file = newMenu(this, "mnuFile", QStringLiteral("&File"));
    connect(addMenuItem(file, "mnuFNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            [this] { newFromMenu(false); });
    connect(addMenuItem(file, "mnuFOpen", QStringLiteral("&Open")), &QAction::triggered, this,
            [this] { files_->PromptOpenFile(); });
    connect(addMenuItem(file, "mnuFExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            &QWidget::close);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    auto *entries = new RecentFileEntries(file, this);
    recent_ = std::make_unique<RecentFileMenus>(AppPaths::settingsFile(), entries, [this] {
        std::vector<RecentFileEntries *> result;
        for (DocumentWindow *document : table_.openWindows())
            result.push_back(document->recentEntries());
        return result;
    });
    connect(entries, &RecentFileEntries::chosen, this, &FrameWindow::openRecentFile);

    QMenu *options = newMenu(this, "mnuOptions", QStringLiteral("&Options"));
    frameToolbarItem_ = addMenuItem(options, "mnuOToolbar", QStringLiteral("&Toolbar"));
    frameToolbarItem_->setCheckable(true);
    frameToolbarItem_->setChecked(true);
    connect(options, &QMenu::aboutToShow, this, [this] { showToolbarMark(frameToolbarItem_); });
    connect(frameToolbarItem_, &QAction::triggered, this,
            [this] { ToggleToolbar(frameToolbarItem_, false); });

    frameMenus_ << file << options;
    refreshMenuBar();
}

void FrameWindow::connectToolbar()
{
    auto on = [this](const char *name, auto handler) {
        connect(toolbar_->picture(QLatin1String(name)), &ToolbarPicture::clicked, this, handler);
    };
    on("imgFileNewButton", [this] { NewDocument(); });
    on("imgFileOpenButton", [this] { files_->PromptOpenFile(); });
    on("Image5", [this] { files_->PromptOpenFile(); });
    on("Image4", [this] {
        if (DocumentWindow *document = activeDocument())
            files_->Save(document);
    });
    on("imgCutButton", [this] { CutSelection(ActiveEditor()); });
    on("imgCopyButton", [this] { CopySelection(ActiveEditor()); });
    on("imgPasteButton", [this] { PasteClipboard(ActiveEditor()); });
    on("Image3", [this] { PreviewDocument(); });
    on("Image6", [this] { programs_->ShowHelpPage(QLatin1String(HelpPages::Index)); });
}

void FrameWindow::load()
{
    show();
    toolbar_->followDocuments(false);
    table_.reset();
    createDocumentWindow(1);
    table_.state(1).Modified = false;
    recent_->LoadRecentFileMenus();
    search_.FindDirection = SearchDirection::Down;
    programs_->loadAllAtStart();
}

ExternalPrograms &FrameWindow::programs()
{
    return *programs_;
}

void FrameWindow::PreviewDocument()
{
    DocumentWindow *document = activeDocument();
    if (!document || !document->isUntitled()) {
        programs_->PreviewDocument(activeCaption());
        return;
    }
    // An untitled document has no file the browser could show: it gets
    // the text as it stands.
    const QString copy = writePreviewCopy(document);
    if (!copy.isEmpty())
        programs_->PreviewDocument(copy);
}

QString FrameWindow::writePreviewCopy(DocumentWindow *document)
{
    // One private file per window (readable by its owner only), rewritten
    // on every preview and removed with the window.
    auto *copy = document->findChild<QTemporaryFile *>(QStringLiteral("previewCopy"));
    if (!copy) {
        copy = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/tavelo-preview-XXXXXX.htm"), document);
        copy->setObjectName(QStringLiteral("previewCopy"));
    }
    TextEncoding encoding = document->encoding();
    const QByteArray bytes = FileCommands::documentBytes(document, encoding);
    if (!copy->open() || !copy->resize(0) || !copy->seek(0) || copy->write(bytes) != bytes.size()
        || !copy->flush()) {
        prompts_.warn(QStringLiteral("Can't save file: ") + copy->fileName() + QStringLiteral("\r\n")
                      + copy->errorString());
        return QString();
    }
    return copy->fileName();
}

TextBox *FrameWindow::ActiveEditor() const
{
    DocumentWindow *document = activeDocument();
    return document ? document->Text1() : nullptr;
}

QString FrameWindow::activeCaption() const
{
    DocumentWindow *document = activeDocument();
    return document ? document->caption() : QString();
}

void FrameWindow::onActiveDocumentChanged(QObject *receiver, std::function<void()> changed)
{
    connect(this, &FrameWindow::activeDocumentChanged, receiver, std::move(changed));
}

DocumentWindow *FrameWindow::activeDocument() const
{
    // The current sub-window stays current while a dialog has the focus.
    QMdiSubWindow *window = mdi_->currentSubWindow();
    auto *document = window ? qobject_cast<DocumentWindow *>(window->widget()) : nullptr;
    if (!document || table_.state(document->slot()).Closed)
        return nullptr;
    return document;
}

DocumentWindow *FrameWindow::createDocumentWindow(int slot)
{
    auto *document = new DocumentWindow(static_cast<DocumentHost &>(*this), slot);
    table_.setWindow(slot, document);
    QMdiSubWindow *window = mdi_->addSubWindow(document);
    window->setWindowIcon(ToolbarArt::programIcon());
    // Ctrl+W belongs to File > Close; the window menu keeps Ctrl+F4.
    for (QAction *action : window->systemMenu()->actions())
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The window's Load.
    toolbar_->followDocuments(true);
    window->show();
    placeNewWindow(window);
    mdi_->setActiveSubWindow(window);
    document->Text1()->setFocus();
    return document;
}

void FrameWindow::placeNewWindow(QMdiSubWindow *window)
{
    // Each new window a step down and right of the last, wrapping round
    // before it would leave the workspace.
    centralWidget()->layout()->activate();
    const QSize area = mdi_->viewport()->size();
    const QSize size(qMax(420, area.width() * 4 / 5), qMax(260, area.height() * 4 / 5));
    const int step = 24;
    const int room = qMax(1, qMin(area.width() - size.width(), area.height() - size.height()) / step + 1);
    const int offset = (int(mdi_->subWindowList().size()) - 1) % room * step;
    window->setGeometry(QRect(QPoint(offset, offset), size));
}

DocumentWindow *FrameWindow::NewDocument()
{
    const int slot = table_.AllocateDocumentSlot();
    DocumentWindow *document = createDocumentWindow(slot);
    document->setCaption(QStringLiteral("Untitled:%1").arg(slot));
    document->setModified(false);
    return document;
}

DocumentWindow *FrameWindow::openDocumentWindow()
{
    return createDocumentWindow(table_.AllocateDocumentSlot());
}

void FrameWindow::AddRecentFile(const QString &path)
{
    recent_->AddRecentFile(path);
}

void FrameWindow::LoadRecentFileMenus()
{
    recent_->LoadRecentFileMenus();
}

void FrameWindow::documentFileChanged(DocumentWindow *document)
{
    status_->refresh();
    if (document == activeDocument())
        emit activeDocumentChanged();
}

void FrameWindow::openRecentFile(const QString &path)
{
    files_->LoadFileIntoWindow(path);
    recent_->LoadRecentFileMenus();
}

void FrameWindow::modifiedChanged(DocumentWindow *document)
{
    if (document->isModified())
        recovery_->schedule(document);
    else
        recovery_->forget(document);
}

void FrameWindow::editorFocused()
{
    find_->bringDialogToFront();
    replace_->bringDialogToFront();
}

void FrameWindow::activate(DocumentWindow *document)
{
    if (QMdiSubWindow *window = document->subWindow())
        mdi_->setActiveSubWindow(window);
}

void FrameWindow::newFromMenu(bool fromDocument)
{
    NewDocument();
    if (fromDocument)
        emit startQuestionRequested();
}

void FrameWindow::ToggleToolbar(QAction *toolbarItem, bool fromDocument)
{
    // A checkable item has flipped its own mark when it was triggered.
    if (fromDocument)
        frameToolbarItem_->setChecked(toolbarItem->isChecked());
    toolbar_->setVisible(toolbarItem->isChecked());
}

void FrameWindow::showToolbarMark(QAction *toolbarItem) const
{
    toolbarItem->setChecked(!toolbar_->isHidden());
}

void FrameWindow::cascadeWindows()
{
    // Each window two thirds of the workspace, so its title and text stay
    // readable, a title bar's height down and right of the one before,
    // starting again at the top left before one would leave the
    // workspace. The active window ends in front.
    QList<QMdiSubWindow *> windows;
    QMdiSubWindow *active = mdi_->currentSubWindow();
    for (QMdiSubWindow *window : mdi_->subWindowList())
        if (!window->isHidden() && !window->isMinimized() && window != active)
            windows << window;
    if (active && !active->isHidden() && !active->isMinimized())
        windows << active;
    if (windows.isEmpty())
        return;
    const QSize area = mdi_->viewport()->size();
    const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
    const int step = qMax(16, windows.constFirst()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                          windows.constFirst()));
    const int room = qMax(1, qMin(area.width() - size.width(), area.height() - size.height()) / step + 1);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        window->showNormal();
        const int offset = i % room * step;
        window->setGeometry(QRect(QPoint(offset, offset), size));
        window->raise();
    }
    if (active)
        mdi_->setActiveSubWindow(active);
}

void FrameWindow::tileWindows()
{
    // One window above the other, each as wide as the workspace.
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : mdi_->subWindowList())
        if (!window->isHidden() && !window->isMinimized())
            windows << window;
    if (windows.isEmpty())
        return;
    const QRect area = mdi_->viewport()->rect();
    const int height = area.height() / int(windows.size());
    int y = 0;
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        window->showNormal();
        const int h = i + 1 == windows.size() ? area.height() - y : height;
        window->setGeometry(0, y, area.width(), h);
        y += h;
    }
}

bool FrameWindow::queryUnload(DocumentWindow *document)
{
    if (!document->isModified())
        return true;
    const QString question = QStringLiteral("The text in [") + document->caption()
                             + QStringLiteral("] has changed.") + QStringLiteral("\n\r")
                             + QStringLiteral("Do you want to save the changes?");
    switch (prompts_.ask(question, MessageButtons::YesNoCancel, MessageAnswer::Yes)) {
    case MessageAnswer::Yes: {
        // The window closes only when its text was written.
        const QString path = document->isUntitled()
                                 ? files_->AskSaveFileName(QStringLiteral("untitled.txt"))
                                 : document->caption();
        return !path.isEmpty() && files_->WriteDocumentFile(document, path);
    }
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void FrameWindow::documentUnloaded(DocumentWindow *document)
{
    table_.state(document->slot()).Closed = true;
    recovery_->forget(document);
    if (table_.AnyDocumentOpen())
        return;
    toolbar_->followDocuments(false);
    refreshMenuBar();
    recent_->LoadRecentFileMenus();
}

void FrameWindow::refreshMenuBar()
{
    // While a dialog has the focus no sub-window is active, but the current
    // document keeps its menus.
    DocumentWindow *document = activeDocument();
    if (!document && table_.AnyDocumentOpen())
        return;
    status_->follow(document);
    const QList<QMenu *> &menus = document ? document->menus() : frameMenus_;
    QMenuBar *bar = menuBar();
    QList<QAction *> wanted;
    for (QMenu *menu : menus)
        wanted << menu->menuAction();
    if (bar->actions() == wanted)
        return;
    bar->clear();
    for (QMenu *menu : menus)
        bar->addMenu(menu);
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // Every window is asked first; a Cancel anywhere keeps them all open.
    const std::vector<DocumentWindow *> documents = table_.openWindows();
    for (DocumentWindow *document : documents) {
        if (!queryUnload(document)) {
            event->ignore();
            return;
        }
    }
    for (DocumentWindow *document : documents)
        document->closeWithoutQuestion();
    event->accept();
    emit programEnded();
}
