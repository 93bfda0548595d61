#pragma once

#include "files/DocumentCodec.h"

#include <QString>

class DocumentWindow;
class FileHost;
class Prompts;
class SharedFileDialog;

// Opening, saving and closing documents.
class FileCommands {
public:
    FileCommands(Prompts &prompts, SharedFileDialog &dialog, FileHost &host)
        : prompts_(prompts), dialog_(dialog), host_(host)
    {
    }

    // File > Open: the open dialog, the 65,000-byte limit, a new window.
    void PromptOpenFile();
    // A file chosen to open (through the dialog or a link in the preview):
    // the 65,000-byte limit, a new window, the recent-file list. Null when
    // it did not open (the message has been shown).
    DocumentWindow *openChosenFile(const QString &path);
    // Reads the file into a new document window; null when it could not be
    // read (the message has been shown).
    DocumentWindow *LoadFileIntoWindow(const QString &path);
    // A file named on the command line: read into a new window as above, a
    // missing one becomes an empty document written on its first save, and
    // one that cannot be read gets a message that says why. Null when
    // nothing opened.
    DocumentWindow *openFromCommandLine(const QString &path);
    // The chosen full path, or empty when the dialog was cancelled.
    QString AskSaveFileName(const QString &defaultName);
    // Writes the window's text; false (after the message) when it failed,
    // or when its file was changed by another program and is to be kept.
    bool WriteDocumentFile(DocumentWindow *window, const QString &path);

    // True when the text was written.
    bool Save(DocumentWindow *window);
    bool SaveAs(DocumentWindow *window);
    void Close(DocumentWindow *window);

    // The bytes of the file the window's text makes; an 8-bit encoding that
    // cannot hold the text becomes UTF-8, and `encoding` says so.
    static QByteArray documentBytes(DocumentWindow *window, TextEncoding &encoding);

    static constexpr qint64 kOpenLimit = 65000;

private:
    // False when the window's file was changed by another program and the
    // user does not want it replaced.
    bool mayReplace(DocumentWindow *window, const QString &path);
    // Reads the file into a new window; a file that cannot be read gets
    // "Can't open file: " and its path, with the system's reason when
    // sayWhy. Null then.
    DocumentWindow *readIntoNewWindow(const QString &path, bool sayWhy);
    DocumentWindow *showInNewWindow(const QString &path, const DecodedBytes &decoded, bool newFile);

    Prompts &prompts_;
    SharedFileDialog &dialog_;
    FileHost &host_;
};
