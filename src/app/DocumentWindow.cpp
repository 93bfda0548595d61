/*
 * Joins a text box and its document in one window and builds the menus that act on them. Changes
 * arrive as signals: the document drives the title and its modified mark, the text box drives Undo
 * and Redo, and the options drive the Window menu. A triggered item passes its work on to the edit
 * functions, the commands, the window arrangement or the external programs. Closing passes through
 * closeEvent, which may refuse it. The commands, arrangement, programs and options are held by
 * reference, so they must outlive the window.
 */
#include "app/DocumentWindow.h"

#include "app/DocumentCommands.h"
#include "app/MenuItems.h"
#include "app/Options.h"
#include "app/RecentFiles.h"
#include "app/StandardKeys.h"
#include "app/WindowArrangement.h"
#include "edit/EditCommands.h"
#include "edit/TagFinder.h"
#include "edit/TextBox.h"
#include "markup/MarkupMenus.h"
#include "services/ExternalPrograms.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

// Members are initialized in the order the class declares them, so text_ must stay declared before
// document_, which is built on it. On destruction document_ goes first, as a member; the text box
// follows as a child widget.
DocumentWindow::DocumentWindow(int slot, DocumentCommands &commands, MarkupCommands &markup,
                               WindowArrangement &windows, ExternalPrograms &programs,
                               Options &options)
    : commands_(commands),
      windows_(windows),
      programs_(programs),
      options_(options),
      slot_(slot),
      text_(new TextBox(this)),
      document_(*text_)
{
    setObjectName(QStringLiteral("frmNotePad"));
    setProperty("Tag", Tag());
    text_->setObjectName(QStringLiteral("Text1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    // Focus given to the window lands in the text box, so typing works as soon as the window is
    // activated.
    setFocusProxy(text_);
    // Called once by hand because the signal connected next reports later changes only.
    showCaption();
    connect(&document_, &Document::fileChanged, this, &DocumentWindow::showCaption);
    // The window's modified flag is what makes Qt show or hide the mark at the "[*]" in the title.
    connect(&document_, &Document::modifiedChanged, this, &QWidget::setWindowModified);
    connect(text_, &TextBox::filesDropped, this,
            [this](const QList<DroppedFile> &files) { commands_.openDroppedFiles(files); });
    // Comes last because the menu builders use text_ at once, to read its undo state and connect
    // to it.
    buildMenus(markup);
}

void DocumentWindow::showCaption()
{
    // "[*]" marks where the title shows the modified mark; a literal one
    // in a path is written twice.
    QString title = document_.caption();
    // Doubling must come before the marker is appended, or the marker would be doubled too and
    // show as plain text. A path "a[*]b.htm" gives "a[*][*]b.htm[*]".
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral("[*]"));
}

// Null while the window has no parent or a parent of another kind; closeWindow then closes the
// widget itself.
QMdiSubWindow *DocumentWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

bool DocumentWindow::closeWindow()
{
    // The sub-window asks the widget inside it to close first, so closeEvent decides on this route
    // as well, and a refusal comes back as false.
    if (QMdiSubWindow *window = subWindow())
        return window->close();
    return close();
}

void DocumentWindow::closeWithoutQuestion()
{
    // The flag is read in closeEvent, which runs inside closeWindow. If the window stays open
    // after all, the flag is set again so that a later close asks as usual.
    askOnClose_ = false;
    if (!closeWindow())
        askOnClose_ = true;
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    // QueryUnload may save the file before it returns. It gives false on Cancel, or when the user
    // chose to save and nothing was written; the window then stays open and closed is not emitted.
    if (askOnClose_ && !commands_.QueryUnload(document_)) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed(this);
}

void DocumentWindow::buildMenus(MarkupCommands &markup)
{
    menus_ << buildFileMenu() << buildEditMenu();
    menus_ << buildMarkupMenus(this, markup);
    menus_ << buildRunMenu() << buildWindowMenu();
    // Needs menus_ complete, since the shortcuts are collected from it. The callback below
    // collects them afresh instead of reusing this list, so it picks up shortcuts changed in the
    // meantime.
    text_->releaseKeys(menuShortcuts(menus_));
    new StandardKeys(menus_, options_, [this] { text_->releaseKeys(menuShortcuts(menus_)); }, this);
}

QMenu *DocumentWindow::buildFileMenu()
{
    QMenu *menu = newMenu(this, "mnuFile", QStringLiteral("&File"));
    connect(addMenuItem(menu, "mnuFNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            [this] { commands_.newFromDocument(); });
    connect(addMenuItem(menu, "mnuFOpen", QStringLiteral("&Open...")), &QAction::triggered, this,
            [this] { commands_.PromptOpenFile(); });
    connect(addMenuItem(menu, "mnuFClose", QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W)), &QAction::triggered, this,
            &DocumentWindow::closeWindow);
    connect(addMenuItem(menu, "mnuFSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { commands_.Save(document_); });
    connect(addMenuItem(menu, "mnuFSaveAs", QStringLiteral("Save &As..."),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), &QAction::triggered,
            this, [this] { commands_.SaveAs(document_); });
    connect(addMenuItem(menu, "prntmnu", QStringLiteral("&Print")), &QAction::triggered, this,
            [this] { commands_.PrintDocument(document_); });
    menu->addSeparator()->setObjectName(QStringLiteral("mnuFSep"));
    QMenu *preferences = addSubmenu(menu, "prefmnu", QStringLiteral("P&references"));
    // A lambda that captures this reference by reference refers to the object itself, not to the
    // local name, so it stays valid after the function returns. The setting below is a parameter
    // and has to be copied.
    ExternalPrograms &programs = programs_;
    auto select = [this, preferences, &programs](const char *name, const char *caption, ProgramSetting setting) {
        connect(addMenuItem(preferences, name, QString::fromUtf8(caption)), &QAction::triggered, this,
                [&programs, setting] { programs.SelectProgramPath(setting); });
    };
    select("SelGraphPro", "Select &Graphic Program", ProgramSetting::GraphicEditor);
    select("selmapromnu", "Select &Map Program", ProgramSetting::MapEditor);
    select("SelUsrProMnu", "Select &User Program", ProgramSetting::UserProgram);
    select("selbrowser", "Select &Browser", ProgramSetting::Browser);
    connect(addMenuItem(menu, "FtPmnu", QStringLiteral("F&TP")), &QAction::triggered, this,
            [&programs] { programs.showFtpMessage(); });

    QMenu *options = addSubmenu(menu, "mnuOptions", QStringLiteral("&Options"));
    checkableItem(options, options_, Option::Toolbar);
    QMenu *font = addSubmenu(options, "mnuFont", QStringLiteral("&Font"));
    addMenuItem(font, "mnuFontName", QStringLiteral("Font &Name"));
    font->menuAction()->setVisible(false);
    font->menuAction()->setEnabled(false);
    addOptionItems(options, options_);

    connect(addMenuItem(menu, "mnuFExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            [this] { commands_.exitProgram(); });
    recent_ = new RecentFileEntries(menu, this);
    connect(recent_, &RecentFileEntries::chosen, this, [this](const QString &path) { commands_.openRecentFile(path); });
    // Added after the recent files, so that the window list follows them. The separator is kept as
    // a member because it marks where the list begins.
    windowListStart_ = menu->addSeparator();
    // Windows open, close and change places as the active one while the menu is hidden, so the
    // list is rebuilt each time it is about to show.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillWindowList(menu, windowListStart_, true); });
    return menu;
}

void DocumentWindow::fillWindowList(QMenu *menu, QAction *start, bool shown)
{
    // The entries follow the separator; whatever other items the menu holds
    // after them (the preview pane's, say) stay.
    const char *const entryMark = "windowListEntry";
    // A path longer than this is cut in its middle; the tooltip holds it whole.
    constexpr int kWindowListLength = 80;
    // actions() returns a list of its own, so items can be removed from the menu during the loop.
    for (QAction *action : menu->actions()) {
        if (action->property(entryMark).toBool()) {
            menu->removeAction(action);
            delete action;
        }
    }
    // Read again after the removal, so the item after start is one that stays. If start is last,
    // before is null and the entries are appended. The start action must belong to this menu:
    // otherwise indexOf gives -1 and the entries land at the top.
    const QList<QAction *> actions = menu->actions();
    const qsizetype at = actions.indexOf(start) + 1;
    QAction *before = at < actions.size() ? actions.at(at) : nullptr;
    int number = 0;
    const DocumentWindow *active = windows_.activeWindow();
    const std::vector<DocumentWindow *> windows = shown ? windows_.openWindows() : std::vector<DocumentWindow *>();
    for (DocumentWindow *window : windows) {
        ++number;
        const QString path = window->document().caption();
        QString caption = shownInMenu(path, kWindowListLength);
        // A single "&" would become a mnemonic, so "R&D.htm" is written "R&&D.htm". This follows
        // the shortening, which could otherwise cut a pair in two.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Each entry's mnemonic is a digit of its own: 1 to 9, then the 0 of 10;
        // the later entries have none rather than repeating one.
        const QString numeral = number < 10 ? QStringLiteral("&%1").arg(number)
                                : number == 10 ? QStringLiteral("1&0")
                                               : QString::number(number);
        auto *entry = new QAction(numeral + QLatin1Char(' ') + caption, menu);
        entry->setProperty(entryMark, true);
        entry->setToolTip(path);
        entry->setCheckable(true);
        entry->setChecked(window == active);
        // Inserting each entry before the same item keeps the order in which openWindows gave
        // them.
        menu->insertAction(before, entry);
        // The window may be destroyed while its entry still exists; the pointer is then null and
        // the entry does nothing.
        QPointer<DocumentWindow> target(window);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                windows_.activate(target);
        });
    }
    // With no entries, either because none were wanted or no window is open, the separator would
    // divide nothing and is hidden.
    start->setVisible(number > 0);
}

QMenu *DocumentWindow::buildEditMenu()
{
    QMenu *menu = newMenu(this, "mnuEdit", QStringLiteral("&Edit"));
    // The function pointer is copied into the connection, while text_ is read through the window
    // when the item is triggered.
    auto onEditor = [this](QAction *action, void (*command)(TextBox *)) {
        connect(action, &QAction::triggered, this, [this, command] { command(text_); });
    };
    QAction *undo = addMenuItem(menu, "mnuEUndo", QStringLiteral("&Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    QAction *redo = addMenuItem(menu, "mnuERedo", QStringLiteral("&Redo"),
                                QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_Backspace));
    connect(undo, &QAction::triggered, text_, &TextBox::undo);
    connect(redo, &QAction::triggered, text_, &TextBox::redo);
    auto updateUndo = [this, undo, redo] {
        undo->setEnabled(text_->canUndo());
        redo->setEnabled(text_->canRedo());
    };
    // Sets the state for the text as it is now; the signal connected next covers later changes.
    updateUndo();
    connect(text_, &TextBox::changed, this, updateUndo);
    menu->addSeparator()->setObjectName(QStringLiteral("mnuEUndoSep"));
    // The other keys for these (Shift+Del, Ctrl+Ins, Shift+Ins) are the
    // items' too, so every way to copy and paste carries the same bytes.
    QAction *cut = addMenuItem(menu, "mnuECut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Replaces the single shortcut set by addMenuItem. The first in the list is the one the menu
    // displays, so the familiar key leads.
    cut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    onEditor(cut, CutSelection);
    QAction *copy = addMenuItem(menu, "mnuECopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    onEditor(copy, CopySelection);
    QAction *paste = addMenuItem(menu, "mnuEPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    onEditor(paste, PasteClipboard);
    onEditor(addMenuItem(menu, "mnuEDelete", QStringLiteral("De&lete"), QKeySequence(Qt::Key_Delete)), DeleteForward);
    menu->addSeparator()->setObjectName(QStringLiteral("mnusep20"));
    connect(addMenuItem(menu, "importtxtmnu", QStringLiteral("Import Text")), &QAction::triggered,
            this, [this] { commands_.openImportText(); });
    menu->addSeparator()->setObjectName(QStringLiteral("mnuESep1"));
    onEditor(addMenuItem(menu, "mnuESelectAll", QStringLiteral("Select &All")), SelectAllText);
    onEditor(addMenuItem(menu, "mnuETime", QStringLiteral("Time/&Date")), InsertTimeDate);
    QMenu *search = addSubmenu(menu, "mnuSearch", QStringLiteral("&Search"));
    connect(addMenuItem(search, "mnuSFind", QStringLiteral("&Find")), &QAction::triggered, this,
            [this] { commands_.openFind(); });
    connect(addMenuItem(search, "mnuSFindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, [this] { commands_.findNext(); });
    connect(addMenuItem(search, "mnuSReplace", QStringLiteral("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, [this] { commands_.openReplace(); });
    menu->addSeparator()->setObjectName(QStringLiteral("mnuESep2"));
    connect(addMenuItem(menu, "mnuEMatchTag", QStringLiteral("Go to &Matching Tag"), QKeySequence(Qt::CTRL | Qt::Key_J)),
            &QAction::triggered, this, [this] {
                // A failed search leaves a note in the status display instead of interrupting with
                // a message.
                if (!GoToMatchingTag(text_))
                    commands_.showStatusNote(QStringLiteral("No matching tag"));
            });
    connect(addMenuItem(menu, "mnuEEditTag", QStringLiteral("&Edit Tag"), QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, [this] { commands_.editTag(text_); });
    return menu;
}

QMenu *DocumentWindow::buildRunMenu()
{
    QMenu *menu = newMenu(this, "usrmnu", QStringLiteral("&Run"));
    ExternalPrograms &programs = programs_;
    // Ctrl+Z belongs to Preview here, and Undo is built with Alt+Backspace. Two enabled items
    // sharing a key would make it ambiguous, and Qt would then trigger neither.
    connect(addMenuItem(menu, "previewmnu", QStringLiteral("&Preview"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, [this] { commands_.PreviewDocument(); });
    connect(addMenuItem(menu, "edgraphmnu", QStringLiteral("&Edit Graphic")), &QAction::triggered, this,
            [this, &programs] { programs.EditGraphicFile(text_->SelText(), document_.caption()); });
    connect(addMenuItem(menu, "mapappmnu", QStringLiteral("&Map Program")), &QAction::triggered, this,
            [&programs] { programs.StartMapEditor(); });
    connect(addMenuItem(menu, "StartUsrPromnu", QStringLiteral("&Start Yours")), &QAction::triggered,
            this, [&programs] { programs.StartUserProgram(); });
    return menu;
}

QMenu *DocumentWindow::buildWindowMenu()
{
    QMenu *menu = newMenu(this, "mnuWindow", QStringLiteral("&Window"));
    // Menus hide tooltips by default; without this the full path of a shortened entry could not be
    // seen.
    menu->setToolTipsVisible(true);
    QAction *cascade = addMenuItem(menu, "mnuWCascade", QStringLiteral("&Cascade"));
    connect(cascade, &QAction::triggered, this, [this] { windows_.cascadeWindows(); });
    QAction *tile = addMenuItem(menu, "mnuWTile", QStringLiteral("&Tile"));
    connect(tile, &QAction::triggered, this, [this] { windows_.tileWindows(); });
    QAction *arrange = addMenuItem(menu, "mnuWArrange", QStringLiteral("&Arrange Icons"));
    arrange->setVisible(false);
    arrange->setEnabled(false);
    checkableItem(menu, options_, Option::TabbedView);
    // As tabs the windows are not arranged; the open documents are listed
    // here then, since the tabs may not all show.
    QAction *listStart = menu->addSeparator();
    // The menu and actions are captured by value, because copies of this lambda live on in the
    // connections after the function returns.
    auto followTabs = [this, menu, cascade, tile, listStart] {
        const bool tabbed = options_.isOn(Option::TabbedView);
        cascade->setEnabled(!tabbed);
        tile->setEnabled(!tabbed);
        fillWindowList(menu, listStart, tabbed);
    };
    followTabs();
    // With the window as context the connection ends when the window is destroyed, though the
    // options live on.
    connect(&options_, &Options::changed, this, [followTabs](Option option) {
        if (option == Option::TabbedView)
            followTabs();
    });
    // Windows open and close without a change of option, so the list is also refreshed before each
    // showing.
    connect(menu, &QMenu::aboutToShow, this, followTabs);
    return menu;
}
