#pragma once

#include <QString>

class DocumentWindow;

// What the file commands need of the frame beyond the prompts and the
// shared file dialog. The frame implements it.
class FileHost {
public:
    virtual ~FileHost() = default;

    // A new empty window in the lowest free slot, shown and active; the
    // caller gives it its caption and text.
    virtual DocumentWindow *openDocumentWindow() = 0;
    // A file was opened through the dialog, or written under a new name.
    virtual void AddRecentFile(const QString &path) = 0;
    // The recent-file entries of every menu show the stored list.
    virtual void LoadRecentFileMenus() = 0;
    // A document's file, caption or encoding has changed.
    virtual void documentFileChanged(DocumentWindow *document) = 0;
    // Writes the document's recovery copy now, whether or not it is
    // modified; false when no copy could be kept.
    virtual bool keepRecoveryCopy(DocumentWindow *document) = 0;
};
