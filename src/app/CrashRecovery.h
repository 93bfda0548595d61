#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class DocumentWindow;
class FrameWindow;
class QTimer;

// Keeps a copy of every modified document in the per-user data folder, a
// moment after it changes, so that a run that does not end normally loses
// nothing. Saving or closing a document removes its copy; a normal end
// leaves none behind. At the next start the copies of a run that died are
// offered back.
class CrashRecovery : public QObject {
    Q_OBJECT

public:
    CrashRecovery(FrameWindow &frame, const QString &folder, int delayMilliseconds);

    // The document changed: its copy is written after the delay.
    void schedule(DocumentWindow *document);
    // The document is saved or closed: its copy goes.
    void forget(DocumentWindow *document);
    // Writes the copies of all modified documents now (the system asks the
    // program to quit).
    void writeAll();

    // Copies left by runs that are no longer alive.
    QStringList staleCopies() const;
    // Offers the stale copies back, each into its own window; returns how
    // many were restored.
    int offerRestore();

    QString copyPath(const DocumentWindow *document) const;
    static QString defaultFolder();

private:
    void write(DocumentWindow *document);

    FrameWindow &frame_;
    QString folder_;
    int delay_;
    QHash<DocumentWindow *, QTimer *> timers_;
};
