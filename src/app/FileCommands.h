#pragma once

#include "files/DocumentIo.h"

#include <QString>

#include <functional>

class Document;
class DocumentFactory;
class Prompts;
class RecentFileMenus;
class SharedFileDialog;

// Opening, saving and closing documents. Files are read into new documents
// from the factory; every dialog and message goes through the prompts and
// the shared file dialog.
class FileCommands {
public:
    // Keeps a copy of a document's text before its file is rewritten in
    // place, so a write cut short loses nothing; false when none was kept.
    using KeepCopy = std::function<bool(Document &)>;

    FileCommands(Prompts &prompts, SharedFileDialog &dialog, DocumentFactory &documents,
                 RecentFileMenus &recent, KeepCopy keepCopy)
        : prompts_(prompts), dialog_(dialog), documents_(documents), recent_(recent),
          keepCopy_(std::move(keepCopy))
    {
    }

    // File > Open: the open dialog, the 65,000-byte limit, a new window.
    void PromptOpenFile();
    // A file chosen to open (through the dialog, dropped onto the program,
    // or a link in the preview):
    // the 65,000-byte limit, a new window, the recent-file list. Null when
    // it did not open (the message has been shown).
    Document *openChosenFile(const QString &path);
    // Reads the file into a new document; null when it could not be read
    // (the message has been shown).
    Document *LoadFileIntoWindow(const QString &path);
    // A file named on the command line: read into a new document as above,
    // a missing one becomes an empty document written on its first save,
    // and one that cannot be read gets a message that says why. Null when
    // nothing opened.
    Document *openFromCommandLine(const QString &path);
    // Reads the document's file into it again, the caret kept where it was
    // as far as the text goes, the text before it one undo step back;
    // false (after the message) when the file could not be read, and the
    // text is as it was.
    bool reload(Document &document);
    // The chosen full path, or empty when the dialog was cancelled.
    QString AskSaveFileName(const QString &defaultName);
    // Writes the document's text; false (after the message) when it failed,
    // or when its file was changed by another program and is to be kept.
    bool WriteDocumentFile(Document &document, const QString &path);

    // True when the text was written.
    bool Save(Document &document);
    bool SaveAs(Document &document);
    // The close question of a modified document; Yes saves it. False keeps
    // the document open: Cancel, or Yes without a written file.
    bool QueryUnload(Document &document);

    static constexpr qint64 kOpenLimit = 65000;

private:
    // False when the document's file was changed by another program and
    // the user does not want it replaced.
    bool mayReplace(const Document &document, const QString &path);
    static ReadResult readWithWaitCursor(const QString &path, qint64 limit);
    // The file read into a new document; one that could not be read gets
    // "Can't open file: " with its path and the reason. Null then.
    Document *showRead(const QString &path, const ReadResult &read);

    Prompts &prompts_;
    SharedFileDialog &dialog_;
    DocumentFactory &documents_;
    RecentFileMenus &recent_;
    KeepCopy keepCopy_;
};
