#pragma once

#include "files/RecoveryFolders.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class DocumentWindow;
class FrameWindow;
class QTimer;

// Keeps a copy of every modified document in the per-user data folder, a
// moment after it changes, so that a run that does not end normally loses
// nothing. Saving or closing a document removes its copy; a normal end
// leaves none behind. At the next start the copies of a run that died are
// offered back.
//
// A copy that the folder refuses (a full disk, a folder that is not one)
// goes to the user's runtime folder instead. When neither takes it, a
// message says so once, naming each folder and its reason, and
// problemChanged tells the status bar until a copy is kept again.
class CrashRecovery : public QObject {
    Q_OBJECT

public:
    CrashRecovery(FrameWindow &frame, const QString &folder, int delayMilliseconds);

    // The document changed: its copy is written after the delay.
    void schedule(DocumentWindow *document);
    // The document is saved or closed: its copy goes.
    void forget(DocumentWindow *document);
    // Writes the copies of all modified documents now (the system asks the
    // program to quit): no message, the program is ending.
    void writeAll();
    // Writes the document's copy now, modified or not (its file is about
    // to be rewritten in place); false when no folder took it.
    bool keepNow(DocumentWindow *document);

    // Copies left by runs that are no longer alive.
    QStringList staleCopies() const;
    // Whether the default folders hold any, before there is a frame.
    static bool anyStaleCopies();
    // Offers the stale copies back, each into its own window; returns how
    // many were restored.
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
    enum class Report { Once, Never };
    bool write(DocumentWindow *document, Report report);
    void setUnkept(DocumentWindow *document, bool unkept, const QString &problem = QString());
    QString copyName(const DocumentWindow *document) const;

    FrameWindow &frame_;
    RecoveryFolders folders_;
    int delay_;
    QHash<DocumentWindow *, QTimer *> timers_;
    QSet<DocumentWindow *> unkept_; // modified, and no folder took its copy
    bool told_ = false;             // the message has been shown since the last copy was kept
};
