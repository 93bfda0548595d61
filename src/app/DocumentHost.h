#pragma once

#include "wizards/base/DialogContext.h"

#include <QString>

#include <vector>

class DocumentWindow;
class FileCommands;
class FindController;
class QAction;
class ReplaceController;
class ToolWindows;
class WizardWindows;
struct DocumentRecord;

// What a document window may use of the frame that holds it, beside what
// every dialog may (DialogContext): its record in the document table, the
// steps of its life, and the commands of its menus that reach beyond the
// window. The frame implements it.
class DocumentHost : public DialogContext {
public:
    // The document table's record of a slot.
    virtual DocumentRecord &record(int slot) = 0;
    // The window's modified mark has changed.
    virtual void modifiedChanged(DocumentWindow *document) = 0;
    // The window's text box got the focus.
    virtual void editorFocused() = 0;
    // The close question of the window; false cancels the close.
    virtual bool queryUnload(DocumentWindow *document) = 0;
    // The window has closed.
    virtual void documentUnloaded(DocumentWindow *document) = 0;

    virtual FileCommands &files() = 0;
    virtual FindController &find() = 0;
    virtual ReplaceController &replace() = 0;
    virtual WizardWindows &wizards() = 0;
    // The script toolbox and the Import Text dialog.
    virtual ToolWindows &toolWindows() = 0;
    // File > New of a document window: a new window, then the start question.
    virtual void newFromDocument() = 0;
    // The start question for the active document (Ins Min Required Tags).
    virtual void askStartQuestion() = 0;
    // A recent-file entry was chosen.
    virtual void openRecentFile(const QString &path) = 0;
    // Options > Toolbar of a document window, and its mark when the menu opens.
    virtual void toggleToolbar(QAction *toolbarItem) = 0;
    virtual void showToolbarMark(QAction *toolbarItem) const = 0;
    // Run > Preview.
    virtual void PreviewDocument() = 0;
    virtual void cascadeWindows() = 0;
    virtual void tileWindows() = 0;
    // File > Exit: the frame closes, every window asked first.
    virtual void exitProgram() = 0;

    // The open windows in slot order, the active one (null when none), and
    // bringing one to the front.
    virtual std::vector<DocumentWindow *> openDocuments() const = 0;
    virtual DocumentWindow *activeDocument() const = 0;
    virtual void activate(DocumentWindow *document) = 0;
};
