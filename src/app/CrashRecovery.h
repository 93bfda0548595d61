#pragma once

#include "files/RecoveryFolders.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <memory>

class Document;
class DocumentFactory;
class Prompts;
class QTimer;

// Keeps a copy of every modified document it watches in its folder (the
// per-user defaultFolder() in the program), a moment after each change, so
// that a run that does not end normally loses nothing. Saving or closing a
// document removes its copy; a normal end leaves none behind. At the next
// start the copies of a run that died are offered back, each restored into
// a new document from the factory. A run holds a lock beside its copies
// for as long as it runs (RunLock): the copies of another run still going,
// in whatever PID namespace, are left to it.
//
// Each document's copies are written by a thread of its own, in order, so
// that a long page does not hold up typing; removing a copy, and the copies
// written at once (writeAll, keepNow), wait for that document's write in
// progress first.
//
// A copy that the folder refuses (a full disk, a folder that is not one)
// goes to the user's runtime folder instead. When neither takes it, a
// message says so once, naming each folder and its reason, and
// problemChanged tells the status bar until a copy is kept again.
class CrashRecovery : public QObject {
    Q_OBJECT

public:
    CrashRecovery(Prompts &prompts, DocumentFactory &documents, const QString &folder,
                  int delayMilliseconds, QObject *parent = nullptr);
    ~CrashRecovery() override;

    // From now on the document's copy follows it: written the delay after
    // a change while it is modified, removed when it is saved.
    void watch(Document *document);
    // The document is closed: its copy goes, and it is no longer watched.
    void forget(Document *document);
    // Writes the copies of all modified documents now (the system asks the
    // program to quit): no message, the program is ending.
    void writeAll();
    // Writes the document's copy now, modified or not (its file is about
    // to be rewritten in place); false when no folder took it.
    bool keepNow(Document *document);

    // Copies left by runs that are no longer alive: whose lock can be
    // taken, or, for a run that holds none, whose process is gone.
    QStringList staleCopies() const;
    // Whether the default folders hold any, before there is a frame.
    static bool anyStaleCopies();
    // Offers the stale copies back, each into its own document; returns how
    // many were restored. Each run's copies are claimed (RunClaim) from
    // before the question until they are restored or removed: those that
    // another start is offering meanwhile are left to it.
    int offerRestore();

    static QString defaultFolder();
    // Where copies go when the default folder refuses them: in the user's
    // runtime folder ($XDG_RUNTIME_DIR), empty when there is none.
    static QString fallbackFolder();
    // The message when no folder keeps a copy: each folder with its reason.
    static QString cannotKeepMessage(const QStringList &refusals);

signals:
    // Why no copy is kept of some modified document, or empty once every
    // one has its copy again.
    void problemChanged(const QString &problem);

private:
    struct Watched {
        int number = 0; // names the copy
        QTimer *timer = nullptr;
        // Counts the writes and removals of the copy: a write waiting in
        // the thread's queue is dropped once a later one was asked for.
        std::shared_ptr<std::atomic<int>> latest = std::make_shared<std::atomic<int>>(0);
        std::shared_ptr<QThreadPool> writer; // one thread
    };

    enum class Report { Once, Never };
    QString copyName(const Watched &watched) const;
    // The copy's bytes: the document's caption, encoding and text, and
    // whether its file was read without a final line break.
    static QByteArray copyBytes(const Document &document);
    static QByteArray copyBytes(const QString &caption, int encoding, const QByteArray &utf8,
                                bool keepMissingFinalBreak);
    void writeInBackground(Document *document);
    bool writeNow(Document *document, Report report);
    // Drops the document's writes waiting for its thread and waits for one
    // it is doing.
    static void settleWrites(const Watched &watched);
    bool reportKept(Document *document, const RecoveryFolders::Kept &kept, Report report);
    void removeCopy(Document *document);
    void setUnkept(Document *document, bool unkept, const QString &problem = QString());
    // Asks whether to restore these copies, and restores or drops them as
    // answered; returns how many were restored.
    int offer(const QStringList &stale);

    Prompts &prompts_;
    DocumentFactory &documents_;
    RecoveryFolders folders_;
    int delay_;
    int lastNumber_ = 0;
    QHash<Document *, Watched> watched_;
    QSet<Document *> unkept_; // modified, and no folder took its copy
    bool told_ = false;       // the message has been shown since the last copy was kept
};
