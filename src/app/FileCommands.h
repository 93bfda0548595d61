#pragma once

#include "files/DocumentCodec.h"

#include <QString>

class DocumentWindow;
class FrameWindow;

// Opening, saving and closing documents.
class FileCommands {
public:
    explicit FileCommands(FrameWindow &frame) : frame_(frame) {}

    // File > Open: the open dialog, the 65,000-byte limit, a new window.
    void PromptOpenFile();
    // Reads the file into a new document window; null when it could not be
    // read (the message has been shown).
    DocumentWindow *LoadFileIntoWindow(const QString &path);
    // The chosen full path, or empty when the dialog was cancelled.
    QString AskSaveFileName(const QString &defaultName);
    // Writes the window's text; false (after the message) when it failed,
    // or when its file was changed by another program and is to be kept.
    bool WriteDocumentFile(DocumentWindow *window, const QString &path);

    // True when the text was written.
    bool Save(DocumentWindow *window);
    bool SaveAs(DocumentWindow *window);
    void Close(DocumentWindow *window);

    static constexpr qint64 kOpenLimit = 65000;

private:
    // False when the window's file was changed by another program and the
    // user does not want it replaced.
    bool mayReplace(DocumentWindow *window, const QString &path);
    // The bytes of the file the window's text makes; an 8-bit encoding that
    // cannot hold the text becomes UTF-8.
    static QByteArray documentBytes(DocumentWindow *window, TextEncoding &encoding);

    FrameWindow &frame_;
};
