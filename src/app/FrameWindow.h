#pragma once

#include "app/DocumentHost.h"
#include "app/DocumentTable.h"
#include "app/FileHost.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "services/SharedFileDialog.h"

#include <QMainWindow>

#include <memory>

class CrashRecovery;
class DocumentWindow;
class ExternalPrograms;
class FileCommands;
class FrameToolbar;
class QMdiArea;
class QMdiSubWindow;
class RecentFileMenus;
class StatusLine;
class ToolWindows;
class WizardWindows;

// The frame window `frmMDI`: the toolbar, the document windows in an MDI
// area, the document table and the shared file dialog. Commands live in
// their own classes (files, recent files, search); the frame ties them
// together. Document windows and file commands see it through their own
// narrow interfaces, dialogs through DialogContext.
class FrameWindow : public QMainWindow, public DocumentHost, private FileHost {
    Q_OBJECT

public:
    explicit FrameWindow(Prompts &prompts, QWidget *parent = nullptr);
    ~FrameWindow() override;

    // The frame's Load: shows it, opens the "Untitled" window of slot 1 and
    // fills the recent-file entries.
    void load();

    // A new empty window "Untitled:" and its slot (File > New, the new
    // picture, a restored copy).
    DocumentWindow *NewDocument();
    CrashRecovery &recovery() { return *recovery_; }

    // DialogContext
    TextBox *ActiveEditor() const override;
    QString activeCaption() const override;
    void onActiveDocumentChanged(QObject *receiver, std::function<void()> changed) override;
    Prompts &prompts() override { return prompts_; }
    SharedFileDialog &fileDialog() override { return CMDialog1; }
    ExternalPrograms &programs() override;
    void wizardStep() override { setEnabled(true); }

    // DocumentHost
    DocumentRecord &record(int slot) override { return table_.state(slot); }
    void modifiedChanged(DocumentWindow *document) override;
    void editorFocused() override;
    bool queryUnload(DocumentWindow *document) override;
    void documentUnloaded(DocumentWindow *document) override;
    FileCommands &files() override { return *files_; }
    FindController &find() override { return *find_; }
    ReplaceController &replace() override { return *replace_; }
    WizardWindows &wizards() override { return *wizards_; }
    ToolWindows &toolWindows() override { return *toolWindows_; }
    void newFromDocument() override { newFromMenu(true); }
    void askStartQuestion() override { emit startQuestionRequested(); }
    void openRecentFile(const QString &path) override;
    void toggleToolbar(QAction *toolbarItem) override { ToggleToolbar(toolbarItem, true); }
    void showToolbarMark(QAction *toolbarItem) const override;
    void PreviewDocument() override;
    void cascadeWindows() override;
    void tileWindows() override;
    void exitProgram() override { close(); }
    std::vector<DocumentWindow *> openDocuments() const override { return table_.openWindows(); }
    DocumentWindow *activeDocument() const override;
    void activate(DocumentWindow *document) override;

signals:
    // File > New of a document window asks the start question again.
    void startQuestionRequested();
    // The frame has closed: the program ends.
    void programEnded();
    // Another document window became active (or none is), or the active
    // one took a new file path.
    void activeDocumentChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // FileHost
    DocumentWindow *openDocumentWindow() override;
    void AddRecentFile(const QString &path) override;
    void LoadRecentFileMenus() override;
    void documentFileChanged(DocumentWindow *document) override;

    // Creates the window of a slot: its Tag, its Load, shown and active.
    DocumentWindow *createDocumentWindow(int slot);
    // File > New of the frame or of a document window.
    void newFromMenu(bool fromDocument);
    void ToggleToolbar(QAction *toolbarItem, bool fromDocument);
    // The active untitled document's text in a private temporary file.
    QString writePreviewCopy(DocumentWindow *document);

    void buildFrameMenus();
    void connectToolbar();
    void refreshMenuBar();
    void placeNewWindow(QMdiSubWindow *window);

    Prompts &prompts_;
    SharedFileDialog CMDialog1;
    DocumentTable table_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<RecentFileMenus> recent_;
    SearchState search_;
    std::unique_ptr<FindController> find_;
    std::unique_ptr<ReplaceController> replace_;
    std::unique_ptr<ExternalPrograms> programs_;
    std::unique_ptr<WizardWindows> wizards_;
    std::unique_ptr<ToolWindows> toolWindows_;
    FrameToolbar *toolbar_;
    QMdiArea *mdi_;
    QList<QMenu *> frameMenus_;
    QAction *frameToolbarItem_ = nullptr;
    StatusLine *status_ = nullptr;
    CrashRecovery *recovery_ = nullptr;
};
