#pragma once

#include "services/DroppedFiles.h"

#include <QString>
#include <QStringList>

class Document;
class QAction;
class TextBox;

// The commands of a document window's menus that reach beyond the window:
// the file commands, the search dialogs, the frame's toolbar and the end of
// the program. The frame implements them; the markup menus have their own
// MarkupCommands, the Window menu the WindowArrangement.
class DocumentCommands {
public:
    virtual ~DocumentCommands() = default;

    // File > New of a document window: a new window, then the start question.
    virtual void newFromDocument() = 0;
    virtual void PromptOpenFile() = 0;
    // Files were dropped onto the window: each opens in a window of its own.
    virtual void openDroppedFiles(const QList<DroppedFile> &files) = 0;
    // A recent-file entry was chosen.
    virtual void openRecentFile(const QString &path) = 0;
    virtual void Save(Document &document) = 0;
    virtual void SaveAs(Document &document) = 0;
    // The close question of the document's window; false cancels the close.
    virtual bool QueryUnload(Document &document) = 0;
    virtual void PrintDocument(const Document &document) = 0;
    // File > Exit: the frame closes, every window asked first.
    virtual void exitProgram() = 0;

    virtual void openImportText() = 0;
    virtual void openFind() = 0;
    virtual void findNext() = 0;
    virtual void openReplace() = 0;
    // Edit > Edit Tag: the wizard of the start tag at the caret of the
    // window's text box, on that tag; a note when there is none.
    virtual void editTag(TextBox *editor) = 0;

    // Run > Preview of the active document.
    virtual void PreviewDocument() = 0;

    // A short note in the status line on what a command did not do.
    virtual void showStatusNote(const QString &text) = 0;
};
