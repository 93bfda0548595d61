#pragma once

#include "app/DocumentCommands.h"
#include "app/DocumentFactory.h"
#include "app/DocumentTable.h"
#include "app/PageCheckDock.h"
#include "app/PreviewDock.h"
#include "app/WindowArrangement.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "markup/MarkupMenus.h"
#include "services/SettingsStore.h"
#include "services/SharedFileDialog.h"
#include "wizards/base/DialogContext.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CrashRecovery;
class Document;
class DocumentWindow;
class EditorFeatures;
class ExternalPrograms;
class FileCommands;
class FrameToolbar;
class Options;
class QMdiArea;
class QMdiSubWindow;
class RecentFileMenus;
class SessionLock;
class StatusLine;
class ToolWindows;
class WizardWindows;

// The frame window `frmMDI`: the toolbar, the document windows in an MDI
// area, the document table and the shared file dialog. Commands live in
// their own classes (files, recent files, search); the frame ties them
// together. Each part sees it through its own narrow interface: dialogs
// through DialogContext, document windows through DocumentCommands,
// MarkupCommands and WindowArrangement, file commands and the crash
// recovery through DocumentFactory.
//
// Whatever follows the documents (the status line, the crash recovery,
// the preview pane, the page check) connects to the signals below and to each Document's
// own.
class FrameWindow : public QMainWindow,
                    public DialogContext,
                    public DocumentFactory,
                    public WindowArrangement,
                    private DocumentCommands,
                    private MarkupCommands,
                    private PreviewHost,
                    private PageCheckHost {
    Q_OBJECT

public:
    explicit FrameWindow(Prompts &prompts, QWidget *parent = nullptr);
    ~FrameWindow() override;

    // The frame's Load: shows it, opens the "Untitled" window of slot 1 and
    // fills the recent-file entries.
    void load();

    FileCommands &files() { return *files_; }
    // Options > Reopen Documents at Start. The documents whose files are
    // open now, with their carets and which one is active, are kept for the
    // next start; with the option off nothing is kept. Only a frame that
    // holds the session (SessionLock) keeps or restores it. With Report::Never
    // (the system is ending the program) a store that refuses it is not
    // told.
    void saveSession(SettingsStore::Report report);
    // Opens the documents kept at the last end, each as a recent file opens
    // (with its messages), except files that are open already or named in
    // `except`; the one active then is active again. Returns how many
    // opened: none while the option is off, or while another run holds the
    // session.
    int restoreSession(const QStringList &except = {});
    WizardWindows &wizards() { return *wizards_; }
    CrashRecovery &recovery() { return *recovery_; }

    // DialogContext
    TextBox *ActiveEditor() const override;
    QString captionOf(const TextBox *editor) const override;
    QString activeCaption() const override;
    void onActiveDocumentChanged(QObject *receiver, std::function<void()> changed) override;
    Prompts &prompts() override { return prompts_; }
    SharedFileDialog &fileDialog() override { return CMDialog1; }
    ExternalPrograms &programs() override;
    SettingsStore &settings() override { return settings_; }
    void wizardStep() override { setEnabled(true); }

    // DocumentFactory: File > New, the new picture, a restored copy.
    Document &NewDocument() override;

    // WindowArrangement
    void cascadeWindows() override;
    void tileWindows() override;
    std::vector<DocumentWindow *> openWindows() const override;
    DocumentWindow *activeWindow() const override;
    void activate(DocumentWindow *window) override;

signals:
    // A document window has opened, with its document still empty.
    void documentOpened(Document *document);
    // A document window has closed; its document goes with it.
    void documentClosed(Document *document);
    // Another document is active now (null: none is).
    void activeDocumentChanged(Document *document);
    // File > New of a document window asks the start question again.
    void startQuestionRequested();
    // The frame has closed: the program ends.
    void programEnded();
    // The active document's file, caption or encoding has changed (Save
    // As, say).
    void activeDocumentFileChanged();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Files dropped anywhere on the frame open as if dropped on a window.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // DocumentCommands
    void newFromDocument() override { newFromMenu(true); }
    void PromptOpenFile() override;
    void openDroppedFiles(const QList<DroppedFile> &files) override;
    void openRecentFile(const QString &path) override;
    void Save(Document &document) override;
    void SaveAs(Document &document) override;
    bool QueryUnload(Document &document) override;
    void PrintDocument(const Document &document) override;
    void exitProgram() override { close(); }
    void openImportText() override;
    void openFind() override;
    void findNext() override;
    void openReplace() override;
    void editTag(TextBox *editor) override;
    void PreviewDocument() override;
    void showStatusNote(const QString &text) override;

    // MarkupCommands
    void insert(const QString &opening, const QString &closing) override;
    void openWizard(const QString &formName) override;
    void openScriptToolbox() override;
    void showMessage(const QString &text) override;
    void askMinimumTags() override;

    // PreviewHost
    void openLinkedPage(const QString &path) override;
    void openInBrowser(const QString &address) override;
    // And PageCheckHost's.
    void keepWindowsInView() override;

    // PageCheckHost
    void showDocument(Document &document) override;

    // Creates the window of a slot: its Tag, its Load, shown and active.
    DocumentWindow *createDocumentWindow(int slot);
    // The window has closed (its Unload).
    void documentUnloaded(DocumentWindow *window);
    // File > New of the frame or of a document window.
    void newFromMenu(bool fromDocument);
    // The active untitled document's text in a private temporary file.
    QString writePreviewCopy(DocumentWindow *window);

    // Window > Tabbed View: the document windows as the area's tabs, or as
    // windows of their own.
    void showWindowsAsTabs(bool tabs);
    void buildFrameMenus();
    // The document comforts follow the options, now and as they change.
    void followOptions();
    void connectToolbar();
    void refreshMenuBar();
    void placeNewWindow(QMdiSubWindow *window);

    Prompts &prompts_;
    SharedFileDialog CMDialog1;
    SettingsStore settings_;
    Options *options_;
    // The comforts of every document's text box, following the options.
    EditorFeatures *features_;
    DocumentTable table_;
    std::unique_ptr<RecentFileMenus> recent_;
    std::unique_ptr<FileCommands> files_;
    SearchState search_;
    std::unique_ptr<FindController> find_;
    std::unique_ptr<ReplaceController> replace_;
    std::unique_ptr<ExternalPrograms> programs_;
    std::unique_ptr<WizardWindows> wizards_;
    std::unique_ptr<ToolWindows> toolWindows_;
    FrameToolbar *toolbar_;
    QMdiArea *mdi_;
    QList<QMenu *> frameMenus_;
    StatusLine *status_ = nullptr;
    CrashRecovery *recovery_ = nullptr;
    PreviewDock *preview_ = nullptr;
    PageCheckDock *checks_ = nullptr;
    QPointer<Document> active_;
    bool maximizedBeforeTabs_ = false;
    std::unique_ptr<SessionLock> sessionLock_;
};
