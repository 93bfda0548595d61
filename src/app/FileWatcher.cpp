#include "app/FileWatcher.h"

#include "app/Options.h"
#include "edit/Document.h"
#include "services/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QWindow>

FileWatcher::FileWatcher(Prompts &prompts, const Options &options,
                         std::function<bool(Document &)> reload, QObject *parent)
    : QObject(parent), prompts_(prompts), options_(options), reload_(std::move(reload))
{
    // Back from another program, or from a dialog: a question may be due.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &FileWatcher::askSoon);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &FileWatcher::askSoon);
}

void FileWatcher::watch(Document *document)
{
    if (watched_.contains(document))
        return;
    watched_.insert(document, Watched());
    connect(document, &Document::fileChanged, this, [this, document] { follow(document); });
    connect(document, &QObject::destroyed, this, [this, document] { watched_.remove(document); });
    follow(document);
}

void FileWatcher::forget(Document *document)
{
    if (!watched_.contains(document))
        return;
    disconnect(document, nullptr, this, nullptr);
    watched_.remove(document);
    unwatchUnused();
}

void FileWatcher::setActive(Document *document)
{
    active_ = document;
    askSoon();
}

void FileWatcher::follow(Document *document)
{
    // Read, written or renamed: the file is as the document knows it now.
    Watched &watched = watched_[document];
    watched.path = document->isUntitled() ? QString() : document->caption();
    watched.known = document->diskStamp();
    watched.pending = false;
    if (!watched.path.isEmpty())
        addPaths(watched);
    unwatchUnused();
}

void FileWatcher::addPaths(Watched &watched)
{
    const QString &path = watched.path;
    if (!system_) {
        system_ = new QFileSystemWatcher(this);
        connect(system_, &QFileSystemWatcher::fileChanged, this, &FileWatcher::fileEvent);
        connect(system_, &QFileSystemWatcher::directoryChanged, this, &FileWatcher::directoryEvent);
    }
    // The folder too: a file replaced or removed and written again is
    // seen there. A path that now leads to another file (one renamed over
    // it, a link made to lead elsewhere) is watched afresh: the old watch
    // stays with the old file for as long as anything holds that open.
    const QFileInfo info(path);
    if (info.exists()) {
        const DiskStamp stamp = diskStamp(path);
        const FileId id{stamp.device, stamp.inode};
        if (!system_->files().contains(path)) {
            system_->addPath(path);
        } else if (fileIds_.value(path) != id) {
            system_->removePath(path);
            system_->addPath(path);
        }
        fileIds_.insert(path, id);
    }
    // A link's file may be in another folder, where it is removed and
    // written again.
    watched.targetFolder = QFileInfo(writeTarget(path)).absolutePath();
    for (const QString &folder : {info.absolutePath(), watched.targetFolder})
        if (QFileInfo(folder).isDir() && !system_->directories().contains(folder))
            system_->addPath(folder);
}

void FileWatcher::unwatchUnused()
{
    if (!system_)
        return;
    QStringList used;
    for (const Watched &watched : std::as_const(watched_)) {
        if (!watched.path.isEmpty())
            used << watched.path << QFileInfo(watched.path).absolutePath() << watched.targetFolder;
    }
    QStringList unused;
    for (const QString &path : system_->files() + system_->directories())
        if (!used.contains(path))
            unused << path;
    if (!unused.isEmpty())
        system_->removePaths(unused);
    for (const QString &path : std::as_const(unused))
        fileIds_.remove(path);
}

void FileWatcher::fileEvent(const QString &path)
{
    QList<Document *> documents;
    for (auto it = watched_.cbegin(); it != watched_.cend(); ++it)
        if (it->path == path)
            documents << it.key();
    for (Document *document : documents)
        check(document);
}

void FileWatcher::directoryEvent(const QString &folder)
{
    QList<Document *> documents;
    for (auto it = watched_.cbegin(); it != watched_.cend(); ++it)
        if (!it->path.isEmpty()
            && (QFileInfo(it->path).absolutePath() == folder || it->targetFolder == folder))
            documents << it.key();
    for (Document *document : documents)
        check(document);
}

void FileWatcher::check(Document *document)
{
    Watched &watched = watched_[document];
    if (watched.path.isEmpty())
        return;
    addPaths(watched);
    const DiskStamp now = diskStamp(watched.path);
    if (isUnchanged(watched, *document, now))
        return;
    watched.pending = true;
    askSoon();
}

bool FileWatcher::isUnchanged(Watched &watched, Document &document, const DiskStamp &now)
{
    if (now == watched.known)
        return true;
    if (!isUnchangedFile(document.diskStamp(), now, watched.path))
        return false;
    // The file as the document read or wrote it, back again or with only
    // its status changed: the next look need not read it again.
    watched.known = now;
    watched.known.contentHash = document.diskStamp().contentHash;
    watched.pending = false;
    document.fileIsAsKnownAgain();
    return true;
}

void FileWatcher::askSoon()
{
    // Out of the event that brought the news: the question may wait for
    // an answer.
    if (askScheduled_)
        return;
    askScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        askScheduled_ = false;
        askIfDue();
    });
}

void FileWatcher::askIfDue()
{
    // Not over another question or a menu: the next activation brings it
    // back here.
    if (asking_ || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    asking_ = true;
    reloadQuietlyWhereDue();
    asking_ = false;
    // A question only in the active window, and not while the user is in
    // another program.
    if (!active_ || !watched_.value(active_).pending
        || QGuiApplication::applicationState() != Qt::ApplicationActive)
        return;
    asking_ = true;
    resolve(active_);
    asking_ = false;
}

void FileWatcher::reloadQuietlyWhereDue()
{
    if (!options_.isOn(Option::ReloadUnmodifiedQuietly))
        return;
    // A quiet reload asks nothing, so it need not wait for the window to
    // be active; a removed file waits for its notice there.
    const QList<Document *> documents = watched_.keys();
    for (Document *document : documents) {
        const auto it = watched_.constFind(document);
        if (it != watched_.cend() && it->pending && !document->hasOwnEdits() && diskStamp(it->path).exists)
            resolve(document);
    }
}

void FileWatcher::resolve(Document *document)
{
    Watched &watched = watched_[document];
    watched.pending = false;
    const QString path = watched.path;
    const DiskStamp now = diskStamp(path);
    if (isUnchanged(watched, *document, now))
        return;
    watched.known = now;
    if (!now.exists && QFileInfo::exists(path)) {
        // Something else is there now (a folder, a pipe): saving cannot
        // write the file again.
        const QString reason = readDocumentFile(path, 0).error;
        prompts_.inform(QStringLiteral("The file [") + path + QStringLiteral("] is no longer a file: ") + reason
                        + QStringLiteral(".\nIts text stays in this window; save it under another name "
                                         "with File > Save As."));
        document->keepAgainstChangedFile();
        return;
    }
    if (!now.exists) {
        prompts_.inform(QStringLiteral("The file [") + path
                        + QStringLiteral("] has been deleted or moved by another program.\n"
                                         "Its text stays in this window; saving it writes the file again."));
        document->keepAgainstRemovedFile();
        return;
    }
    const bool modified = document->hasOwnEdits();
    if (!modified && options_.isOn(Option::ReloadUnmodifiedQuietly)) {
        if (!reload_(*document))
            document->keepAgainstChangedFile();
        return;
    }
    const QString question =
        QStringLiteral("The file [") + path + QStringLiteral("] has been changed by another program.\n")
        + (modified ? QStringLiteral("Do you want to reload it and lose the changes in this window?")
                    : QStringLiteral("Do you want to reload it?"));
    const QPointer<Document> asked(document);
    const MessageAnswer answer = prompts_.ask(question, MessageButtons::YesNo,
                                              modified ? MessageAnswer::No : MessageAnswer::Yes);
    // The document may have closed while the question showed.
    if (!asked || !watched_.contains(document))
        return;
    if (answer == MessageAnswer::Yes && reload_(*document))
        return;
    document->keepAgainstChangedFile();
}
