#pragma once

#include "files/DocumentIo.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class Document;
class Options;
class Prompts;
class QFileSystemWatcher;

// Notices when another program changes or removes the file of an open
// document, and asks about it when that document's window is next the
// active one, while no other question is showing: reload the file, or
// keep the text here. An unmodified document reloads without a question,
// in any window, when the option says so. Keeping it marks the document
// as changed against the file, so closing asks to save it and the save
// asks before it replaces the other program's file. A save of the
// document's own leaves the file as the document's disk stamp says, which
// raises nothing.
class FileWatcher : public QObject {
    Q_OBJECT

public:
    // `reload` reads a document's file into it again; false when it could
    // not (the message has been shown).
    FileWatcher(Prompts &prompts, const Options &options, std::function<bool(Document &)> reload,
                QObject *parent = nullptr);

    // From now on the document's file is watched, whichever it is.
    void watch(Document *document);
    void forget(Document *document);
    // The document of the active window (null: none).
    void setActive(Document *document);

private:
    struct Watched {
        QString path;    // what is watched for it; empty while untitled
        QString targetFolder; // the folder of the file the path leads to
        DiskStamp known; // the file as the user last decided about it
        bool pending = false;
    };

    // The document's caption may name another file now.
    void follow(Document *document);
    void fileEvent(const QString &path);
    void directoryEvent(const QString &folder);
    // Whether the file is other than the document knows it.
    void check(Document *document);
    // Whether the file stamped now is the one the document or the user
    // last knew.
    static bool isUnchanged(Watched &watched, Document &document, const DiskStamp &now);
    void addPaths(Watched &watched);
    // Files and folders no document needs any more are not watched.
    void unwatchUnused();
    void askSoon();
    void askIfDue();
    // Unmodified documents take their files' new text, when the option
    // says so, whichever window is active.
    void reloadQuietlyWhereDue();
    void resolve(Document *document);

    Prompts &prompts_;
    const Options &options_;
    std::function<bool(Document &)> reload_;
    QFileSystemWatcher *system_ = nullptr; // made for the first file
    QHash<Document *, Watched> watched_;
    // The device and inode each watched path led to when its watch was made.
    using FileId = std::pair<quint64, quint64>;
    QHash<QString, FileId> fileIds_;
    QPointer<Document> active_;
    bool askScheduled_ = false;
    bool asking_ = false;
};
