#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class Document;
class DocumentFactory;
class Prompts;
class QTimer;

// Keeps a copy of every modified document it watches in its folder (the
// per-user defaultFolder() in the program), a moment after each change, so
// that a run that does not end normally loses nothing. Saving or closing a
// document removes its copy; a normal end leaves none behind. At the next
// start the copies of a run that died are offered back, each restored into
// a new document from the factory.
class CrashRecovery : public QObject {
    Q_OBJECT

public:
    CrashRecovery(Prompts &prompts, DocumentFactory &documents, const QString &folder,
                  int delayMilliseconds, QObject *parent = nullptr);

    // From now on the document's copy follows it: written the delay after
    // a change while it is modified, removed when it is saved.
    void watch(Document *document);
    // The document is closed: its copy goes, and it is no longer watched.
    void forget(Document *document);
    // Writes the copies of all modified documents now (the system asks the
    // program to quit).
    void writeAll();

    // Copies left by runs that are no longer alive.
    QStringList staleCopies() const;
    // Offers the stale copies back, each into its own document; returns how
    // many were restored.
    int offerRestore();

    static QString defaultFolder();

private:
    struct Watched {
        int number = 0; // names the copy
        QTimer *timer = nullptr;
    };

    QString copyPath(const Watched &watched) const;
    void write(Document *document);
    void removeCopy(Document *document);

    Prompts &prompts_;
    DocumentFactory &documents_;
    QString folder_;
    int delay_;
    int lastNumber_ = 0;
    QHash<Document *, Watched> watched_;
};
