#include "app/DocumentWindow.h"

#include "app/DocumentHost.h"
#include "app/DocumentTable.h"
#include "app/FileCommands.h"
#include "app/MenuItems.h"
#include "app/Printing.h"
#include "app/RecentFiles.h"
#include "app/ToolWindows.h"
#include "edit/EditCommands.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "services/ExternalPrograms.h"
#include "services/Prompts.h"
#include "wizards/base/WizardDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

DocumentWindow::DocumentWindow(DocumentHost &host, int slot)
    : host_(host), slot_(slot), text_(new TextBox(this))
{
    setObjectName(QStringLiteral("frmNotePad"));
    setProperty("Tag", Tag());
    text_->setObjectName(QStringLiteral("Text1"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    setFocusProxy(text_);
    setCaption(caption_);

    connect(text_, &TextBox::changed, this,
            [this] { showModified(markedModified_ || text_->isModifiedSinceSavePoint()); });
    connect(text_, &TextBox::focusReceived, this, [this] { host_.editorFocused(); });
    buildMenus();
}

void DocumentWindow::setCaption(const QString &caption)
{
    caption_ = caption;
    // "[*]" marks where the title shows the modified mark; a literal one
    // in a path is written twice.
    QString title = caption;
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(title + QStringLiteral("[*]"));
}

bool DocumentWindow::isUntitled() const
{
    return caption_.left(8) == QLatin1String("Untitled");
}

bool DocumentWindow::isModified() const
{
    return host_.record(slot_).Modified;
}

void DocumentWindow::setModified(bool modified)
{
    markedModified_ = modified;
    if (!modified)
        text_->setSavePoint();
    showModified(modified);
}

void DocumentWindow::showModified(bool modified)
{
    host_.record(slot_).Modified = modified;
    setWindowModified(modified);
    host_.modifiedChanged(this);
}

void DocumentWindow::loadDocumentText(const QString &text)
{
    loadDocumentUtf8(text.toUtf8());
}

void DocumentWindow::loadDocumentUtf8(const QByteArray &utf8)
{
    text_->loadUtf8(utf8);
    text_->setLineBreak(detectLineBreakInUtf8(utf8));
}

QMdiSubWindow *DocumentWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

bool DocumentWindow::closeWindow()
{
    if (QMdiSubWindow *window = subWindow())
        return window->close();
    return close();
}

void DocumentWindow::closeWithoutQuestion()
{
    askOnClose_ = false;
    if (!closeWindow())
        askOnClose_ = true;
}

void DocumentWindow::closeEvent(QCloseEvent *event)
{
    if (askOnClose_ && !host_.queryUnload(this)) {
        event->ignore();
        return;
    }
    event->accept();
    host_.documentUnloaded(this);
}

void DocumentWindow::buildMenus()
{
    menus_ << buildFileMenu() << buildEditMenu();
    menus_ << buildMarkupMenus(this, *this);
    menus_ << buildRunMenu() << buildWindowMenu();
    releaseMenuKeys();
}

void DocumentWindow::releaseMenuKeys()
{
    text_->releaseKeys(menuShortcuts(menus_));
}

QMenu *DocumentWindow::buildFileMenu()
{
    QMenu *menu = newMenu(this, "mnuFile", QStringLiteral("&File"));
    FileCommands &files = host_.files();
    connect(addMenuItem(menu, "mnuFNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N)), &QAction::triggered, this,
            [this] { host_.newFromDocument(); });
    connect(addMenuItem(menu, "mnuFOpen", QStringLiteral("&Open...")), &QAction::triggered, this,
            [&files] { files.PromptOpenFile(); });
    connect(addMenuItem(menu, "mnuFClose", QStringLiteral("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W)), &QAction::triggered, this,
            [this, &files] { files.Close(this); });
    connect(addMenuItem(menu, "mnuFSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this, &files] { files.Save(this); });
    connect(addMenuItem(menu, "mnuFSaveAs", QStringLiteral("Save &As..."),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)), &QAction::triggered,
            this, [this, &files] { files.SaveAs(this); });
    connect(addMenuItem(menu, "prntmnu", QStringLiteral("&Print")), &QAction::triggered, this,
            [this] { PrintDocument(host_.prompts(), host_.activeDocument()); });
    menu->addSeparator()->setObjectName(QStringLiteral("mnuFSep"));
    QMenu *preferences = addSubmenu(menu, "prefmnu", QStringLiteral("P&references"));
    ExternalPrograms &programs = host_.programs();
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
    QAction *toolbarItem = addMenuItem(options, "mnuOToolbar", QStringLiteral("&Toolbar"));
    toolbarItem->setCheckable(true);
    connect(options, &QMenu::aboutToShow, this, [this, toolbarItem] { host_.showToolbarMark(toolbarItem); });
    connect(toolbarItem, &QAction::triggered, this, [this, toolbarItem] { host_.toggleToolbar(toolbarItem); });
    QMenu *font = addSubmenu(options, "mnuFont", QStringLiteral("&Font"));
    addMenuItem(font, "mnuFontName", QStringLiteral("Font &Name"));
    font->menuAction()->setVisible(false);
    font->menuAction()->setEnabled(false);

    connect(addMenuItem(menu, "mnuFExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            [this] { host_.exitProgram(); });
    recent_ = new RecentFileEntries(menu, this);
    connect(recent_, &RecentFileEntries::chosen, this, [this](const QString &path) { host_.openRecentFile(path); });
    windowListStart_ = menu->addSeparator();
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { fillWindowList(menu); });
    return menu;
}

void DocumentWindow::fillWindowList(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    const qsizetype start = actions.indexOf(windowListStart_);
    for (qsizetype i = start + 1; i < actions.size(); ++i) {
        menu->removeAction(actions.at(i));
        delete actions.at(i);
    }
    int number = 0;
    const DocumentWindow *active = host_.activeDocument();
    for (DocumentWindow *document : host_.openDocuments()) {
        ++number;
        QString caption = document->caption();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(caption));
        entry->setCheckable(true);
        entry->setChecked(document == active);
        QPointer<DocumentWindow> target(document);
        connect(entry, &QAction::triggered, this, [this, target] {
            if (target)
                host_.activate(target);
        });
    }
    windowListStart_->setVisible(number > 0);
}

QMenu *DocumentWindow::buildEditMenu()
{
    QMenu *menu = newMenu(this, "mnuEdit", QStringLiteral("&Edit"));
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
    updateUndo();
    connect(text_, &TextBox::changed, this, updateUndo);
    menu->addSeparator()->setObjectName(QStringLiteral("mnuEUndoSep"));
    onEditor(addMenuItem(menu, "mnuECut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X)), CutSelection);
    onEditor(addMenuItem(menu, "mnuECopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)), CopySelection);
    onEditor(addMenuItem(menu, "mnuEPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V)), PasteClipboard);
    onEditor(addMenuItem(menu, "mnuEDelete", QStringLiteral("De&lete"), QKeySequence(Qt::Key_Delete)), DeleteForward);
    menu->addSeparator()->setObjectName(QStringLiteral("mnusep20"));
    connect(addMenuItem(menu, "importtxtmnu", QStringLiteral("Import Text")), &QAction::triggered,
            this, [this] { host_.toolWindows().openImportText(); });
    menu->addSeparator()->setObjectName(QStringLiteral("mnuESep1"));
    onEditor(addMenuItem(menu, "mnuESelectAll", QStringLiteral("Select &All")), SelectAllText);
    onEditor(addMenuItem(menu, "mnuETime", QStringLiteral("Time/&Date")), InsertTimeDate);
    QMenu *search = addSubmenu(menu, "mnuSearch", QStringLiteral("&Search"));
    connect(addMenuItem(search, "mnuSFind", QStringLiteral("&Find")), &QAction::triggered, this,
            [this] { host_.find().openFind(); });
    connect(addMenuItem(search, "mnuSFindNext", QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, [this] { host_.find().findNext(); });
    connect(addMenuItem(search, "mnuSReplace", QStringLiteral("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R)),
            &QAction::triggered, this, [this] { host_.replace().openReplace(); });
    return menu;
}

void DocumentWindow::insert(const QString &opening, const QString &closing)
{
    InsertMarkup(host_.ActiveEditor(), opening, closing);
}

void DocumentWindow::openWizard(const QString &formName)
{
    host_.wizards().open(formName);
}

void DocumentWindow::openScriptToolbox()
{
    host_.toolWindows().openScriptToolbox();
}

void DocumentWindow::showMessage(const QString &text)
{
    host_.prompts().inform(text);
}

void DocumentWindow::askMinimumTags()
{
    host_.wizardStep();
    host_.askStartQuestion();
}

QMenu *DocumentWindow::buildRunMenu()
{
    QMenu *menu = newMenu(this, "usrmnu", QStringLiteral("&Run"));
    ExternalPrograms &programs = host_.programs();
    connect(addMenuItem(menu, "previewmnu", QStringLiteral("&Preview"), QKeySequence(Qt::CTRL | Qt::Key_Z)),
            &QAction::triggered, this, [this] { host_.PreviewDocument(); });
    connect(addMenuItem(menu, "edgraphmnu", QStringLiteral("&Edit Graphic")), &QAction::triggered, this,
            [this, &programs] { programs.EditGraphicFile(text_->SelText()); });
    connect(addMenuItem(menu, "mapappmnu", QStringLiteral("&Map Program")), &QAction::triggered, this,
            [&programs] { programs.StartMapEditor(); });
    connect(addMenuItem(menu, "StartUsrPromnu", QStringLiteral("&Start Yours")), &QAction::triggered,
            this, [&programs] { programs.StartUserProgram(); });
    return menu;
}

QMenu *DocumentWindow::buildWindowMenu()
{
    QMenu *menu = newMenu(this, "mnuWindow", QStringLiteral("&Window"));
    connect(addMenuItem(menu, "mnuWCascade", QStringLiteral("&Cascade")), &QAction::triggered, this,
            [this] { host_.cascadeWindows(); });
    connect(addMenuItem(menu, "mnuWTile", QStringLiteral("&Tile")), &QAction::triggered, this,
            [this] { host_.tileWindows(); });
    QAction *arrange = addMenuItem(menu, "mnuWArrange", QStringLiteral("&Arrange Icons"));
    arrange->setVisible(false);
    arrange->setEnabled(false);
    return menu;
}
