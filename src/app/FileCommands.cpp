#include "app/FileCommands.h"

#include "app/DocumentFactory.h"
#include "app/RecentFiles.h"
#include "app/WaitCursor.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "services/Prompts.h"
#include "services/SharedFileDialog.h"

#include <QFileInfo>

namespace {

const QString kHypertextFilter = QStringLiteral("Hypertext(*.htm*)|*.htm*");

} // namespace

void FileCommands::PromptOpenFile()
{
    dialog_.setFileName(QString());
    dialog_.setFilter(kHypertextFilter);
    if (dialog_.showOpen())
        openChosenFile(dialog_.fileName());
}

Document *FileCommands::openChosenFile(const QString &path)
{
    const ReadResult read = readWithWaitCursor(path, kOpenLimit);
    if (read.tooLarge) {
        prompts_.inform(QStringLiteral("The file is too large to open."));
        return nullptr;
    }
    // A path that could not be read does not enter the recent-file list.
    Document *document = showRead(path, read);
    if (document)
        recent_.AddRecentFile(path);
    return document;
}

Document *FileCommands::LoadFileIntoWindow(const QString &path)
{
    return showRead(path, readWithWaitCursor(path, kLargestDocument));
}

Document *FileCommands::openFromCommandLine(const QString &path)
{
    const QFileInfo info(path);
    // A name that does not exist yet is a new document for that file.
    if (!info.exists() && !info.isSymLink()) {
        Document &document = documents_.NewDocument();
        document.startNewFile(path);
        recent_.LoadRecentFileMenus();
        return &document;
    }
    Document *document = LoadFileIntoWindow(path);
    if (document)
        recent_.AddRecentFile(path);
    return document;
}

ReadResult FileCommands::readWithWaitCursor(const QString &path, qint64 limit)
{
    WaitCursor wait;
    return readDocumentFile(path, limit);
}

Document *FileCommands::showRead(const QString &path, const ReadResult &read)
{
    if (!read.ok) {
        prompts_.inform(cannotOpenMessage(path, read.error));
        return nullptr;
    }
    WaitCursor wait;
    Document &document = documents_.NewDocument();
    DiskStamp stamp = diskStamp(path);
    stamp.contentHash = read.contentHash;
    document.readFrom(path, read.decoded, stamp, writeTarget(path));
    return &document;
}

bool FileCommands::reload(Document &document)
{
    const QString path = document.caption();
    // The stamp before the bytes: a change in between is seen as one after.
    DiskStamp stamp = diskStamp(path);
    const QString target = writeTarget(path);
    const ReadResult read = readWithWaitCursor(path, kLargestDocument);
    if (!read.ok) {
        prompts_.inform(cannotOpenMessage(path, read.error));
        return false;
    }
    stamp.contentHash = read.contentHash;
    WaitCursor wait;
    document.reloadFrom(path, read.decoded, stamp, target);
    return true;
}

QString FileCommands::AskSaveFileName(const QString &defaultName)
{
    dialog_.setFileName(defaultName);
    dialog_.setFilter(kHypertextFilter);
    if (!dialog_.showSave())
        return QString();
    return dialog_.fileName();
}

bool FileCommands::mayReplace(const Document &document, const QString &path)
{
    // Only the document's own file, and only when another program has put
    // something else there since (or put a file where there was none); a
    // deleted file is simply written anew.
    if (document.isUntitled() || path != document.caption())
        return true;
    const DiskStamp now = diskStamp(path);
    const DiskStamp &read = document.diskStamp();
    if (!now.exists || isUnchangedFile(read, now, path))
        return true;
    QString question = QStringLiteral("The file [") + path
                       + QStringLiteral("] has been changed by another program since Tavelo read or saved it.\n");
    // Now a link to another file than the one read or saved: replacing
    // writes that one, which the user may not know. A link that still leads
    // where it did, to a file another program changed or replaced, is not.
    if (QFileInfo(path).isSymLink()) {
        const QString target = writeTarget(path);
        if (target != document.writeTarget())
            question += QStringLiteral("It is now a link to the file [") + target
                        + QStringLiteral("], and replacing it overwrites that file.\n");
    }
    question += QStringLiteral("Do you want to replace it with the text in this window?");
    return prompts_.ask(question, MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes;
}

bool FileCommands::WriteDocumentFile(Document &document, const QString &path)
{
    if (!mayReplace(document, path))
        return false;
    TextEncoding encoding = document.encoding();
    QString error;
    const QByteArray bytes = document.fileBytes(encoding);
    {
        WaitCursor wait;
        // Where only an in-place write is possible, the text is first
        // kept as a recovery copy, so a write cut short loses nothing.
        error = writeFileAtomically(path, bytes, FileAccess::Default,
                                    [this, &document] { return keepCopy_ && keepCopy_(document); });
    }
    if (!error.isEmpty()) {
        prompts_.warn(QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n") + error);
        return false;
    }
    DiskStamp stamp = diskStamp(path);
    stamp.contentHash = contentHash(bytes);
    document.wasWritten(path, encoding, stamp, writeTarget(path));
    return true;
}

bool FileCommands::Save(Document &document)
{
    const QString path = document.isUntitled() ? AskSaveFileName(QString()) : document.caption();
    return !path.isEmpty() && WriteDocumentFile(document, path);
}

bool FileCommands::SaveAs(Document &document)
{
    const QString defaultName =
        document.isUntitled() ? QStringLiteral("Hyper.htm") : document.caption();
    const QString path = AskSaveFileName(defaultName);
    if (path.isEmpty())
        return false;
    const bool written = WriteDocumentFile(document, path);
    // The list takes the path only when the file was written.
    if (written)
        recent_.AddRecentFile(path);
    return written;
}

bool FileCommands::QueryUnload(Document &document)
{
    if (!document.isModified())
        return true;
    const QString question = QStringLiteral("The text in [") + document.caption()
                             + QStringLiteral("] has changed.") + QStringLiteral("\n\r")
                             + QStringLiteral("Do you want to save the changes?");
    switch (prompts_.ask(question, MessageButtons::YesNoCancel, MessageAnswer::Yes)) {
    case MessageAnswer::Yes: {
        // The document closes only when its text was written.
        const QString path = document.isUntitled() ? AskSaveFileName(QStringLiteral("untitled.txt"))
                                                   : document.caption();
        return !path.isEmpty() && WriteDocumentFile(document, path);
    }
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}
