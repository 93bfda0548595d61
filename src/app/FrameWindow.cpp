/*
 * Runs the main window: it makes the parts that open, search, preview, check, watch and recover
 * documents and ties them together by signals. A document window comes in through
 * createDocumentWindow, which files it under a slot of table_ and emits documentOpened; it leaves
 * through documentUnloaded, which marks the slot closed and emits documentClosed. In between,
 * refreshMenuBar compares the current window with active_ and emits activeDocumentChanged, which
 * the status line, the docks and the file watcher follow. Most commands from menus, toolbar and
 * document windows are handed on to the part that does the work.
 */
#include "app/FrameWindow.h"

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FileWatcher.h"
#include "app/FrameToolbar.h"
#include "app/MenuItems.h"
#include "app/Options.h"
#include "app/RecentFiles.h"
#include "app/Session.h"
#include "app/StandardKeys.h"
#include "app/StatusLine.h"
#include "app/ToolbarArt.h"
#include "app/Printing.h"
#include "app/ToolWindows.h"
#include "edit/Document.h"
#include "edit/EditCommands.h"
#include "edit/EditorFeatures.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "markup/Insertion.h"
#include "markup/KnownTags.h"
#include "services/AppPaths.h"
#include "services/DroppedFiles.h"
#include "services/ExternalPrograms.h"
#include "services/Prompts.h"
#include "wizards/Wizards.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTimer>
#include <QVBoxLayout>

// The find and replace controllers get a function instead of an editor, so they ask for the
// current window's editor when they need it and hold no pointer to one that may have closed.
FrameWindow::FrameWindow(Prompts &prompts, QWidget *parent)
    : QMainWindow(parent),
      prompts_(prompts),
      CMDialog1(prompts),
      settings_(prompts, AppPaths::settingsFile()),
      options_(new Options(settings_, this)),
      features_(new EditorFeatures(knownTags, this)),
      find_(std::make_unique<FindController>(search_, prompts, [this] { return ActiveEditor(); }, this)),
      replace_(std::make_unique<ReplaceController>(search_, prompts, [this] { return ActiveEditor(); }, this)),
      programs_(std::make_unique<ExternalPrograms>(prompts, CMDialog1)),
      wizards_(std::make_unique<WizardWindows>(*this, allWizards(), this)),
      toolWindows_(std::make_unique<ToolWindows>(*this, this)),
      toolbar_(new FrameToolbar),
      mdi_(new QMdiArea),
      sessionLock_(std::make_unique<SessionLock>(AppPaths::settingsFile()))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QString::fromLatin1(kProgramTitle));
    setWindowIcon(ToolbarArt::programIcon());
    resize(900, 640);
    setAcceptDrops(true);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    mdi_->setBackground(palette().brush(QPalette::Dark));

    status_ = new StatusLine(statusBar());
    connect(this, &FrameWindow::activeDocumentChanged, status_, &StatusLine::follow);
    recovery_ = new CrashRecovery(prompts, *this, CrashRecovery::defaultFolder(), 1000, this);
    connect(this, &FrameWindow::documentOpened, recovery_, &CrashRecovery::watch);
    connect(this, &FrameWindow::documentClosed, recovery_, &CrashRecovery::forget);
    connect(recovery_, &CrashRecovery::problemChanged, status_, &StatusLine::showRecoveryProblem);
    preview_ = new PreviewDock(prompts_, settings_, static_cast<PreviewHost &>(*this), this);
    connect(this, &FrameWindow::activeDocumentChanged, preview_, &PreviewDock::follow);
    checks_ = new PageCheckDock(static_cast<PageCheckHost &>(*this), settings_, this);
    connect(this, &FrameWindow::activeDocumentChanged, checks_, &PageCheckDock::follow);
    connect(this, &FrameWindow::documentClosed, checks_, &PageCheckDock::forget);
    // This has to come before files_ is made: it creates recent_, which FileCommands takes by
    // reference. The menu handlers set up in it use files_ too, but only once an item is chosen.
    buildFrameMenus();
    files_ = std::make_unique<FileCommands>(prompts, CMDialog1, static_cast<DocumentFactory &>(*this), *recent_,
                                            [this](Document &document) { return recovery_->keepNow(&document); });
    // No member holds the watcher; the frame is its parent and deletes it. Its document signals
    // are connected before the first window is created in load(), so it hears of that one as well.
    auto *watcher = new FileWatcher(prompts, *options_, [this](Document &document) {
        return files_->reload(document);
    }, this);
    connect(this, &FrameWindow::documentOpened, watcher, &FileWatcher::watch);
    connect(this, &FrameWindow::documentClosed, watcher, &FileWatcher::forget);
    connect(this, &FrameWindow::activeDocumentChanged, watcher, &FileWatcher::setActive);
    connectToolbar();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &FrameWindow::refreshMenuBar);
    if (options_->isOn(Option::TabbedView))
        showWindowsAsTabs(true);
    // The signal tells only of later changes, which is why the stored setting is applied
    // separately just above.
    connect(options_, &Options::changed, this, [this](Option option) {
        if (option == Option::TabbedView)
            showWindowsAsTabs(options_->isOn(Option::TabbedView));
    });
    replace_->shareWith(find_.get());
    followOptions();
}

// Applies the stored values first and connects afterwards. Zoom runs both ways: the options set it
// at the start, and a zoom made in an editor is stored back; as that connection comes last, the
// starting value is not written back to the options.
void FrameWindow::followOptions()
{
    toolbar_->setVisible(options_->isOn(Option::Toolbar));
    features_->setTagCompletion(options_->isOn(Option::TagCompletion));
    features_->setFolding(options_->isOn(Option::Folding));
    features_->setZoom(options_->zoom());
    connect(options_, &Options::changed, this, [this](Option option) {
        if (option == Option::Toolbar)
            toolbar_->setVisible(options_->isOn(option));
        else if (option == Option::TagCompletion)
            features_->setTagCompletion(options_->isOn(option));
        else if (option == Option::Folding)
            features_->setFolding(options_->isOn(option));
    });
    connect(features_, &EditorFeatures::zoomChanged, options_, &Options::setZoom);
}

// The area is a child widget, deleted by the base class after the members of this class are gone.
// An activation signal sent at that point would run refreshMenuBar on a destroyed table_.
FrameWindow::~FrameWindow()
{
    // The windows going down with the frame report nothing back.
    disconnect(mdi_, nullptr, this, nullptr);
}

// Makes the menus the bar shows while no document window is open; each document window brings a
// set of its own, and refreshMenuBar swaps between them.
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
    // Takes a function that lists the entries of the windows open at the moment of the call, so
    // windows may come and go without being registered here.
    recent_ = std::make_unique<RecentFileMenus>(settings_, entries, [this] {
        std::vector<RecentFileEntries *> result;
        for (DocumentWindow *window : table_.openWindows())
            result.push_back(window->recentEntries());
        return result;
    });
    connect(entries, &RecentFileEntries::chosen, this, &FrameWindow::openRecentFile);

    QMenu *options = newMenu(this, "mnuOptions", QStringLiteral("&Options"));
    checkableItem(options, *options_, Option::Toolbar);
    addOptionItems(options, *options_);

    // Filled before the next two steps, which both work from this list.
    frameMenus_ << file << options;
    new StandardKeys(frameMenus_, *options_, {}, this);
    refreshMenuBar();
}

// Pictures are found by object name, so a name here has to match a row in the toolbar's tables.
// With a name that matches none, picture() returns null and the connection is not made; Qt only
// prints a warning.
void FrameWindow::connectToolbar()
{
    auto on = [this](const char *name, auto handler) {
        connect(toolbar_->picture(QLatin1String(name)), &ToolbarPicture::clicked, this, handler);
    };
    on("imgFileNewButton", [this] { NewDocument(); });
    on("imgFileOpenButton", [this] { files_->PromptOpenFile(); });
    on("Image5", [this] { files_->PromptOpenFile(); });
    on("Image4", [this] {
        if (DocumentWindow *window = activeWindow())
            files_->Save(window->document());
    });
    on("imgCutButton", [this] { CutSelection(ActiveEditor()); });
    on("imgCopyButton", [this] { CopySelection(ActiveEditor()); });
    on("imgPasteButton", [this] { PasteClipboard(ActiveEditor()); });
    on("Image3", [this] { PreviewDocument(); });
    on("Image6", [this] { programs_->ShowHelpPage(QLatin1String(HelpPages::Index)); });
}

// To be called once, after construction. The frame is shown before the first window is created,
// because placeNewWindow measures the workspace. That window takes slot 1 directly instead of
// going through NewDocument, so table_ is reset just before it.
void FrameWindow::load()
{
    show();
    toolbar_->followDocuments(false);
    table_.reset();
    createDocumentWindow(1);
    recent_->LoadRecentFileMenus();
    search_.FindDirection = SearchDirection::Down;
    programs_->loadAllAtStart();
    preview_->restoreState();
}

ExternalPrograms &FrameWindow::programs()
{
    return *programs_;
}

void FrameWindow::PreviewDocument()
{
    DocumentWindow *window = activeWindow();
    // With no window at all the call still goes on, with an empty caption, and the outcome is left
    // to programs_.
    if (!window || !window->document().isUntitled()) {
        programs_->PreviewDocument(activeCaption());
        return;
    }
    // An untitled document has no file the browser could show: it gets
    // the text as it stands.
    const QString copy = writePreviewCopy(window);
    if (!copy.isEmpty())
        programs_->PreviewDocument(copy);
}

void FrameWindow::showStatusNote(const QString &text)
{
    statusBar()->showMessage(text, 5000);
}

// Returns the path of the copy, or an empty string when writing failed; the user has then been
// told, and the caller just leaves the preview out.
QString FrameWindow::writePreviewCopy(DocumentWindow *window)
{
    // One private file per window (readable by its owner only), rewritten
    // on every preview and removed with the window.
    auto *copy = window->findChild<QTemporaryFile *>(QStringLiteral("previewCopy"));
    if (!copy) {
        copy = new QTemporaryFile(QDir::tempPath() + QStringLiteral("/tavelo-preview-XXXXXX.htm"), window);
        copy->setObjectName(QStringLiteral("previewCopy"));
    }
    // A local copy, so nothing fileBytes does to it reaches the document's own encoding.
    TextEncoding encoding = window->document().encoding();
    const QByteArray bytes = window->document().fileBytes(encoding);
    // From the second preview on, the file is still open and open() simply succeeds, keeping the
    // same name. Emptying it and going back to the start keeps a shorter text from leaving the
    // tail of a longer one behind. The flush is needed because the file stays open here while the
    // browser reads it: bytes still in the buffer would be missing from the page.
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
    DocumentWindow *window = activeWindow();
    return window ? window->Text1() : nullptr;
}

// A null editor, or one that belongs to no open window, gives an empty string.
QString FrameWindow::captionOf(const TextBox *editor) const
{
    for (DocumentWindow *window : table_.openWindows())
        if (editor && window->Text1() == editor)
            return window->document().caption();
    return QString();
}

QString FrameWindow::activeCaption() const
{
    DocumentWindow *window = activeWindow();
    return window ? window->document().caption() : QString();
}

// Joins two events into one call: another document becoming active, and the active document's file
// changing. A receiver that shows the caption needs the second one to notice a save under a new
// name. Both connections end when the receiver is deleted.
void FrameWindow::onActiveDocumentChanged(QObject *receiver, std::function<void()> changed)
{
    connect(this, &FrameWindow::activeDocumentChanged, receiver, [changed](Document *) { changed(); });
    connect(this, &FrameWindow::activeDocumentFileChanged, receiver, changed);
}

std::vector<DocumentWindow *> FrameWindow::openWindows() const
{
    if (mdi_->viewMode() != QMdiArea::TabbedView)
        return table_.openWindows();
    // The area keeps its windows in the order of their tabs, a tab moved
    // included; Ctrl+Tab goes through them in this order too.
    std::vector<DocumentWindow *> windows;
    for (QMdiSubWindow *sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
        auto *window = qobject_cast<DocumentWindow *>(sub->widget());
        // The area can still list a window that has already reported itself closed, so the slot's
        // mark decides.
        if (window && !table_.state(window->slot()).Closed)
            windows.push_back(window);
    }
    return windows;
}

DocumentWindow *FrameWindow::activeWindow() const
{
    // The current sub-window stays current while a dialog has the focus.
    QMdiSubWindow *window = mdi_->currentSubWindow();
    auto *document = window ? qobject_cast<DocumentWindow *>(window->widget()) : nullptr;
    // documentUnloaded sets this mark while the area may still name the window as current.
    // Answering null keeps commands away from a document that is on its way out.
    if (!document || table_.state(document->slot()).Closed)
        return nullptr;
    return document;
}

// Builds a window for a slot, announces its document, then adds, places, shows and activates it.
// The order counts: the table and the signal's receivers know the document before its activation
// reaches them.
DocumentWindow *FrameWindow::createDocumentWindow(int slot)
{
    auto *window = new DocumentWindow(slot, static_cast<DocumentCommands &>(*this),
                                      static_cast<MarkupCommands &>(*this), *this, *programs_,
                                      *options_);
    // Done before the window can be activated, since activation leads to refreshMenuBar, which
    // asks the table about the window's slot.
    table_.setWindow(slot, window);
    preview_->addMenuItems(window->menus());
    checks_->addMenuItems(window->menus());
    // The line break of new text; a file read into the window brings its own.
    if (options_->isOn(Option::NewDocumentsUseLf))
        window->document().setNewTextLineBreak(QStringLiteral("\n"));
    features_->attach(window->Text1());
    connect(window, &DocumentWindow::closed, this, &FrameWindow::documentUnloaded);
    // The document's address is captured only to be compared with active_; file changes of
    // documents in the background are not passed on.
    connect(&window->document(), &Document::fileChanged, this, [this, document = &window->document()] {
        if (document == active_)
            emit activeDocumentFileChanged();
    });
    connect(window->Text1(), &TextBox::focusReceived, this, [this] {
        find_->bringDialogToFront();
        replace_->bringDialogToFront();
    });
    // Sent before the window joins the area, so the file watcher already has the document when
    // activeDocumentChanged names it as the active one.
    emit documentOpened(&window->document());
    // A new window comes up maximized while the active one is, taking the
    // whole workspace as that one did.
    QMdiSubWindow *active = mdi_->currentSubWindow();
    // Read before the new window is added, while the current window is still the one the user was
    // working in.
    const bool maximized = active && active->isMaximized();
    QMdiSubWindow *subWindow = mdi_->addSubWindow(window);
    subWindow->setWindowIcon(ToolbarArt::programIcon());
    // Ctrl+W belongs to File > Close; the window menu keeps Ctrl+F4.
    for (QAction *action : subWindow->systemMenu()->actions())
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The window's Load.
    toolbar_->followDocuments(true);
    // Its place among the others is where it goes when it is restored.
    placeNewWindow(subWindow);
    if (maximized)
        subWindow->showMaximized();
    else
        subWindow->show();
    // The activation signal this causes is what brings the new window's menus into the bar and
    // makes its document the active one.
    mdi_->setActiveSubWindow(subWindow);
    window->Text1()->setFocus();
    return window;
}

// The layout is brought up to date first: the toolbar may just have shown more pictures, and until
// the layout has run the viewport can still report its earlier size.
void FrameWindow::placeNewWindow(QMdiSubWindow *window)
{
    // Each new window a step down and right of the last, wrapping round
    // before it would leave the workspace.
    centralWidget()->layout()->activate();
    const QSize area = mdi_->viewport()->size();
    // Four fifths of the workspace, but no less than 420 by 260, so in a small workspace the
    // window can be larger than the area itself.
    const QSize size(qMax(420, area.width() * 4 / 5), qMax(260, area.height() * 4 / 5));
    const int step = 24;
    // The number of steps that fit. A workspace of 1000 by 700 gives a window of 800 by 560; the
    // smaller gap is 140, and 140 / 24 + 1 makes 6 places, at offsets 0 to 120. The lower bound of
    // 1 keeps the remainder below valid when the window is larger than the workspace.
    const int room = qMax(1, qMin(area.width() - size.width(), area.height() - size.height()) / step + 1);
    // The new window is already in the list, hence the minus one. With 6 places, the seventh
    // window starts at 0 again.
    const int offset = (int(mdi_->subWindowList().size()) - 1) % room * step;
    window->setGeometry(QRect(QPoint(offset, offset), size));
}

Document &FrameWindow::NewDocument()
{
    const int slot = table_.AllocateDocumentSlot();
    Document &document = createDocumentWindow(slot)->document();
    document.setCaption(QStringLiteral("Untitled:%1").arg(slot));
    return document;
}

// Goes to the window that already shows the page, if there is one, instead of opening the file a
// second time.
void FrameWindow::openLinkedPage(const QString &path)
{
    // The canonical path resolves links and dots, so two spellings of one file compare equal. It
    // is empty for a file that does not exist; without the test for that below, a missing page
    // would match an open document whose file is missing too.
    const QString wanted = QFileInfo(path).canonicalFilePath();
    for (DocumentWindow *window : table_.openWindows()) {
        const Document &document = window->document();
        if (!wanted.isEmpty() && !document.isUntitled()
            && QFileInfo(document.caption()).canonicalFilePath() == wanted) {
            activate(window);
            return;
        }
    }
    files_->openChosenFile(path);
}

void FrameWindow::keepWindowsInView()
{
    // Once the frame has laid out the pane: each window that now reaches
    // past the workspace is moved and, when it must, narrowed into it.
    QTimer::singleShot(0, this, [this] {
        const QRect area = mdi_->viewport()->rect();
        for (QMdiSubWindow *window : mdi_->subWindowList()) {
            if (window->isMinimized() || window->isMaximized() || area.contains(window->geometry()))
                continue;
            QRect place = window->geometry();
            // The size is cut down first, so the upper bounds in the next two lines cannot fall
            // below 0. In a workspace of 800 by 600, a window 300 wide at x = 700 keeps its width
            // and moves to x = 500.
            place.setSize(place.size().boundedTo(area.size()));
            place.moveLeft(qBound(0, place.left(), area.width() - place.width()));
            place.moveTop(qBound(0, place.top(), area.height() - place.height()));
            window->setGeometry(place);
        }
    });
}

void FrameWindow::showDocument(Document &document)
{
    for (DocumentWindow *window : table_.openWindows()) {
        if (&window->document() == &document) {
            activate(window);
        }
    }
}

void FrameWindow::openInBrowser(const QString &address)
{
    programs_->RunExternalProgram(programs_->path(ProgramSetting::Browser), {address});
}

// The menus are read again whether or not the file could be loaded.
void FrameWindow::openRecentFile(const QString &path)
{
    files_->LoadFileIntoWindow(path);
    recent_->LoadRecentFileMenus();
}

void FrameWindow::openDroppedFiles(const QList<DroppedFile> &files)
{
    // Once the drop is over: the program the files came from waits for it
    // to end, and a message about one of them may need to wait for an answer.
    QTimer::singleShot(0, this, [this, files] {
        // The list was captured by value, as the drop event is gone by now. A file whose name is
        // not UTF-8 gets a message, and the ones after it are still opened.
        for (const DroppedFile &file : files) {
            if (file.nameIsUtf8)
                files_->openChosenFile(file.path);
            else
                prompts_.warn(nameNotUtf8Message(file.path));
        }
    });
}

// Only a drag that carries files is accepted. The same test is made for moves and for the drop
// itself, as Qt asks for an answer at each stage.
void FrameWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FrameWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FrameWindow::dropEvent(QDropEvent *event)
{
    const QList<DroppedFile> files = droppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    openDroppedFiles(files);
}

void FrameWindow::PromptOpenFile()
{
    files_->PromptOpenFile();
}

void FrameWindow::Save(Document &document)
{
    files_->Save(document);
}

void FrameWindow::SaveAs(Document &document)
{
    files_->SaveAs(document);
}

bool FrameWindow::QueryUnload(Document &document)
{
    return files_->QueryUnload(document);
}

// The leading :: reaches the free function; the plain name would find this method and hide it.
void FrameWindow::PrintDocument(const Document &document)
{
    ::PrintDocument(prompts_, document);
}

void FrameWindow::openImportText()
{
    toolWindows_->openImportText();
}

void FrameWindow::openFind()
{
    find_->openFind();
}

void FrameWindow::findNext()
{
    find_->findNext();
}

void FrameWindow::openReplace()
{
    replace_->openReplace();
}

void FrameWindow::editTag(TextBox *editor)
{
    const int caret = editor->positionAt(editor->caretLine(), editor->caretColumn());
    // The two outcomes without an editing wizard are told in the status bar for five seconds, so
    // they do not interrupt the typing.
    switch (wizards_->editTagAt(editor, caret)) {
    case WizardWindows::Editing:
        break;
    case WizardWindows::NoTag:
        statusBar()->showMessage(QStringLiteral("No tag a wizard writes at the caret"), 5000);
        break;
    case WizardWindows::CannotShow:
        statusBar()->showMessage(
            QStringLiteral("The wizard of this tag cannot show all of its values"), 5000);
        break;
    }
}

void FrameWindow::insert(const QString &opening, const QString &closing)
{
    InsertMarkup(ActiveEditor(), opening, closing);
}

void FrameWindow::openWizard(const QString &formName)
{
    wizards_->open(formName);
}

void FrameWindow::openScriptToolbox()
{
    toolWindows_->openScriptToolbox();
}

void FrameWindow::showMessage(const QString &text)
{
    prompts_.inform(text);
}

void FrameWindow::askMinimumTags()
{
    // The wizard-opening step, then the start question.
    wizardStep();
    emit startQuestionRequested();
}

void FrameWindow::activate(DocumentWindow *window)
{
    // A window chosen is one to work in: brought back when minimized, with
    // the keys going to its text.
    if (QMdiSubWindow *subWindow = window->subWindow()) {
        if (subWindow->isMinimized())
            subWindow->showNormal();
        mdi_->setActiveSubWindow(subWindow);
    }
    window->Text1()->setFocus();
}

void FrameWindow::newFromMenu(bool fromDocument)
{
    NewDocument();
    if (fromDocument)
        emit startQuestionRequested();
}

void FrameWindow::showWindowsAsTabs(bool tabs)
{
    // Leaving early also protects maximizedBeforeTabs_: a second call while the tabs are on would
    // overwrite it with the state the tabs gave the window.
    if (tabs == (mdi_->viewMode() == QMdiArea::TabbedView))
        return;
    QMdiSubWindow *active = mdi_->currentSubWindow();
    if (tabs) {
        // Has to be noted before the switch, because the tabbed view maximizes the windows itself
        // and their state then no longer tells how they were.
        maximizedBeforeTabs_ = active && active->isMaximized();
        mdi_->setViewMode(QMdiArea::TabbedView);
        mdi_->setDocumentMode(true);
        mdi_->setTabsClosable(true);
        mdi_->setTabsMovable(true);
        // A path is told by its end: the file's name.
        if (auto *tabBar = mdi_->findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly))
            tabBar->setElideMode(Qt::ElideLeft);
        return;
    }
    // The windows come back as they were before the tabs: side by side,
    // or maximized as the active one was.
    mdi_->setViewMode(QMdiArea::SubWindowView);
    if (!active)
        return;
    // Set again after the mode change, so the user stays in the document that was current under
    // the tabs.
    mdi_->setActiveSubWindow(active);
    if (maximizedBeforeTabs_)
        active->showMaximized();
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
    // Added last, so that the raise in the loop below leaves it on top. Hidden and minimized
    // windows are left out and keep their place.
    if (active && !active->isHidden() && !active->isMinimized())
        windows << active;
    if (windows.isEmpty())
        return;
    const QSize area = mdi_->viewport()->size();
    const QSize size(area.width() * 2 / 3, area.height() * 2 / 3);
    const int step = qMax(16, windows.constFirst()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr,
                                                                          windows.constFirst()));
    // In a workspace of 900 by 600 each window is 600 by 400. With a step of 24 the smaller gap of
    // 200 gives 200 / 24 + 1 = 9 places, the last at offset 192, where the window ends at 592; the
    // tenth window starts at 0 again.
    const int room = qMax(1, qMin(area.width() - size.width(), area.height() - size.height()) / step + 1);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        // Comes before the geometry is set, so a maximized window leaves that state and takes the
        // new place.
        window->showNormal();
        const int offset = i % room * step;
        window->setGeometry(QRect(QPoint(offset, offset), size));
        window->raise();
    }
    // Showing and raising the others may have moved the activation, so it is given back at the
    // end.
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
        // The last window takes what the whole-number division left over. Three windows in a
        // height of 500 get 166, 166 and 168, so no strip stays bare at the bottom.
        const int h = i + 1 == windows.size() ? area.height() - y : height;
        window->setGeometry(0, y, area.width(), h);
        y += h;
    }
}

void FrameWindow::documentUnloaded(DocumentWindow *window)
{
    // Marked before the signal goes out, so a receiver that asks for the active window is no
    // longer given this one.
    table_.state(window->slot()).Closed = true;
    emit documentClosed(&window->document());
    // While other windows remain, the area activates one of them and its signal refreshes the
    // menus. After the last one the frame does this itself.
    if (table_.AnyDocumentOpen())
        return;
    toolbar_->followDocuments(false);
    refreshMenuBar();
    recent_->LoadRecentFileMenus();
}

// Runs on every activation, so both halves do nothing when nothing has changed:
// activeDocumentChanged is sent only when the document differs from active_, and the bar is
// rebuilt only when its menus differ.
void FrameWindow::refreshMenuBar()
{
    // While a dialog has the focus no sub-window is active, but the current
    // document keeps its menus.
    DocumentWindow *window = activeWindow();
    if (!window && table_.AnyDocumentOpen())
        return;
    Document *active = window ? &window->document() : nullptr;
    if (active != active_) {
        // Stored before the signal, so that a refresh started by one of the receivers finds no
        // change and does not send it again.
        active_ = active;
        emit activeDocumentChanged(active);
    }
    const QList<QMenu *> &menus = window ? window->menus() : frameMenus_;
    QMenuBar *bar = menuBar();
    QList<QAction *> wanted;
    for (QMenu *menu : menus)
        wanted << menu->menuAction();
    if (bar->actions() == wanted)
        return;
    // This only takes the menus off the bar. They still belong to their windows or to the frame
    // and can be put back later.
    bar->clear();
    for (QMenu *menu : menus)
        bar->addMenu(menu);
}

// Writes the list of open files with their carets. An instance that does not hold the session lock
// writes nothing, so it cannot replace the list kept by the one that does.
void FrameWindow::saveSession(SettingsStore::Report report)
{
    if (!sessionLock_->held())
        return;
    // With the option off this stays empty and is saved all the same, which clears a session kept
    // earlier.
    SessionState state;
    if (options_->isOn(Option::RestoreSession)) {
        const DocumentWindow *active = activeWindow();
        for (DocumentWindow *window : table_.openWindows()) {
            Document &document = window->document();
            if (document.isUntitled() || !diskStamp(document.caption()).exists)
                continue;
            // The index counts kept documents, not windows: with an untitled window first and the
            // active one third, the active index is 1. When the active document is itself left
            // out, the state's starting value stays.
            if (window == active)
                state.active = int(state.documents.size());
            state.documents.append({document.caption(), window->Text1()->SelStart()});
        }
    }
    Session(settings_).save(state, report);
}

// Reopens the kept files and returns how many were loaded. Paths in the given list, and those
// already open, are passed over.
int FrameWindow::restoreSession(const QStringList &except)
{
    if (!sessionLock_->held() || !options_->isOn(Option::RestoreSession))
        return 0;
    const SessionState state = Session(settings_).load();
    QStringList open = except;
    for (DocumentWindow *window : table_.openWindows())
        open << window->document().caption();
    int opened = 0;
    DocumentWindow *active = nullptr;
    for (int i = 0; i < state.documents.size(); ++i) {
        const SessionDocument &kept = state.documents.at(i);
        if (open.contains(kept.path))
            continue;
        Document *document = files_->LoadFileIntoWindow(kept.path);
        if (!document)
            continue;
        // Added as the loop goes, so a path listed twice is loaded once.
        open << kept.path;
        ++opened;
        TextBox *box = document->textBox();
        // The file may have become shorter since: a kept caret of 900 in a text of 500 characters
        // ends up at 500.
        box->SetSelStart(qMin(kept.caret, box->length()));
        // Here i counts the saved list, skipped entries included, as state.active does. The window
        // is only remembered, because each later load brings its own window to the front; it is
        // activated after the loop.
        if (i == state.active)
            active = activeWindow();
    }
    if (opened > 0)
        recent_->LoadRecentFileMenus();
    if (active)
        activate(active);
    return opened;
}

// Works in two rounds over one copied list, because closing windows changes what the table calls
// open. The session is saved between the rounds: the files opened in this run are read from the
// windows, and after the second round there would be none left to list.
void FrameWindow::closeEvent(QCloseEvent *event)
{
    // Every window is asked first; a Cancel anywhere keeps them all open.
    const std::vector<DocumentWindow *> windows = table_.openWindows();
    for (DocumentWindow *window : windows) {
        if (!files_->QueryUnload(window->document())) {
            event->ignore();
            return;
        }
    }
    preview_->saveState();
    checks_->saveSize();
    // What is open once every question is answered comes back next time.
    saveSession(SettingsStore::Report::Once);
    // Given up only after the save, since saveSession does nothing without the lock.
    sessionLock_->release();
    for (DocumentWindow *window : windows)
        window->closeWithoutQuestion();
    event->accept();
    emit programEnded();
}
