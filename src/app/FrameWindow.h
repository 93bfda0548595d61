#pragma once

#include "app/DocumentTable.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "services/SharedFileDialog.h"
#include "services/Workspace.h"

#include <QMainWindow>

#include <memory>

class CrashRecovery;
class DocumentWindow;
class FileCommands;
class FrameToolbar;
class QMdiArea;
class QMdiSubWindow;
class RecentFileMenus;
class StatusLine;
class ToolWindows;
class WizardHost;
class ExternalPrograms;

// The frame window `frmMDI`: the toolbar, the document windows in an MDI
// area, the document table and the shared file dialog. Commands live in
// their own classes (files, recent files); the frame ties them together.
class FrameWindow : public QMainWindow, public Workspace {
    Q_OBJECT

public:
    explicit FrameWindow(Prompts &prompts, QWidget *parent = nullptr);
    ~FrameWindow() override;

    // The frame's Load: shows it, opens the "Untitled" window of slot 1 and
    // fills the recent-file entries.
    void load();

    // Workspace
    TextBox *ActiveEditor() const override;
    QString activeCaption() const override;
    Prompts &prompts() override { return prompts_; }
    SharedFileDialog &fileDialog() override { return CMDialog1; }
    ExternalPrograms &programs() override;
    void enableFrame() override { setEnabled(true); }

    DocumentWindow *activeDocument() const;
    DocumentTable &table() { return table_; }
    FrameToolbar *toolbar() const { return toolbar_; }
    FileCommands &files() { return *files_; }
    RecentFileMenus &recentFiles() { return *recent_; }
    QMdiArea *mdiArea() const { return mdi_; }
    StatusLine *statusLine() const { return status_; }
    FindController &find() { return *find_; }
    ReplaceController &replace() { return *replace_; }
    SearchState &searchState() { return search_; }
    WizardHost &wizards() { return *wizards_; }
    CrashRecovery &recovery() { return *recovery_; }
    // The script toolbox and the Import Text dialog.
    ToolWindows &toolWindows() { return *toolWindows_; }

    // Creates the window of a slot: its Tag, its Load, shown and active.
    DocumentWindow *createDocumentWindow(int slot);
    DocumentWindow *NewDocument();
    // File > New of the frame or of a document window.
    void newFromMenu(bool fromDocument);

    void ToggleToolbar(QAction *toolbarItem, bool fromDocument);
    // Options menu opening: the item's mark shows the toolbar's state.
    void showToolbarMark(QAction *toolbarItem) const;

    // Run > Preview and the preview picture: the browser on the active
    // document's saved file.
    void PreviewDocument();

    void cascadeWindows();
    void tileWindows();

    // The close question of a document window; false cancels the close.
    bool queryUnload(DocumentWindow *document);
    // A document window has closed.
    void documentUnloaded(DocumentWindow *document);

    void setPreviewAndSaveShown(bool shown);
    void setEditPicturesShown(bool shown);
    bool EditPicturesHidden = false;

signals:
    // File > New of a document window asks the start question again.
    void startQuestionRequested();
    // The frame has closed: the program ends.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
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
    std::unique_ptr<WizardHost> wizards_;
    std::unique_ptr<ToolWindows> toolWindows_;
    FrameToolbar *toolbar_;
    QMdiArea *mdi_;
    QList<QMenu *> frameMenus_;
    QAction *frameToolbarItem_ = nullptr;
    StatusLine *status_ = nullptr;
    CrashRecovery *recovery_ = nullptr;
    bool closing_ = false;
};
