#include "app/FileCommands.h"

#include "app/DocumentWindow.h"
#include "app/FileHost.h"
#include "app/WaitCursor.h"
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

DocumentWindow *FileCommands::openChosenFile(const QString &path)
{
    if (fileLength(path) > kOpenLimit) {
        prompts_.inform(QStringLiteral("The file is too large to open."));
        return nullptr;
    }
    // A path that could not be read does not enter the recent-file list.
    DocumentWindow *document = LoadFileIntoWindow(path);
    if (document)
        host_.AddRecentFile(path);
    return document;
}

DocumentWindow *FileCommands::LoadFileIntoWindow(const QString &path)
{
    return readIntoNewWindow(path, false);
}

DocumentWindow *FileCommands::openFromCommandLine(const QString &path)
{
    const QFileInfo info(path);
    // A name that does not exist yet is a new document for that file.
    if (!info.exists() && !info.isSymLink()) {
        DocumentWindow *document = showInNewWindow(path, DecodedBytes(), true);
        host_.LoadRecentFileMenus();
        return document;
    }
    DocumentWindow *document = readIntoNewWindow(path, true);
    if (document)
        host_.AddRecentFile(path);
    return document;
}

DocumentWindow *FileCommands::readIntoNewWindow(const QString &path, bool sayWhy)
{
    ReadResult read;
    {
        WaitCursor wait;
        read = readDocumentFile(path);
    }
    if (!read.ok) {
        QString message = QStringLiteral("Can't open file: ") + path;
        if (sayWhy)
            message += QStringLiteral("\r\n") + read.error;
        prompts_.inform(message);
        return nullptr;
    }
    return showInNewWindow(path, read.decoded, false);
}

DocumentWindow *FileCommands::showInNewWindow(const QString &path, const DecodedBytes &decoded,
                                              bool newFile)
{
    WaitCursor wait;
    DocumentWindow *document = host_.openDocumentWindow();
    document->setCaption(path);
    document->setEncoding(decoded.encoding);
    const QByteArray &utf8 = decoded.utf8;
    // A file read without a final line break is written without one; a new
    // file gets one, as every new document does.
    document->setKeepsMissingFinalBreak(!newFile && !utf8.endsWith('\n') && !utf8.endsWith('\r'));
    document->setDiskStamp(diskStamp(path));
    document->loadDocumentUtf8(utf8);
    document->setModified(false);
    host_.documentFileChanged(document);
    return document;
}

QString FileCommands::AskSaveFileName(const QString &defaultName)
{
    dialog_.setFileName(defaultName);
    dialog_.setFilter(kHypertextFilter);
    if (!dialog_.showSave())
        return QString();
    return dialog_.fileName();
}

bool FileCommands::mayReplace(DocumentWindow *window, const QString &path)
{
    // Only the window's own file, and only when another program has put
    // something else there since; a deleted file is simply written anew.
    if (window->isUntitled() || path != window->caption() || !window->diskStamp().exists)
        return true;
    const DiskStamp now = diskStamp(path);
    if (!now.exists || now == window->diskStamp())
        return true;
    const QString question =
        QStringLiteral("The file [") + path
        + QStringLiteral("] has been changed by another program since Tavelo read or saved it.\n"
                         "Do you want to replace it with the text in this window?");
    return prompts_.ask(question, MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes;
}

QByteArray FileCommands::documentBytes(DocumentWindow *window, TextEncoding &encoding)
{
    // Every write ends the text with a line break, unless it has one
    // already or its file was read without one.
    QByteArray utf8 = window->Text1()->utf8();
    if (!window->keepsMissingFinalBreak() && !utf8.endsWith('\n') && !utf8.endsWith('\r'))
        utf8 += detectLineBreakInUtf8(utf8).toLatin1();
    return encodeDocumentUtf8(utf8, encoding);
}

bool FileCommands::WriteDocumentFile(DocumentWindow *window, const QString &path)
{
    if (!mayReplace(window, path))
        return false;
    TextEncoding encoding = window->encoding();
    QString error;
    {
        WaitCursor wait;
        error = writeFileAtomically(path, documentBytes(window, encoding));
    }
    if (!error.isEmpty()) {
        prompts_.warn(QStringLiteral("Can't save file: ") + path + QStringLiteral("\r\n") + error);
        return false;
    }
    window->setEncoding(encoding);
    window->setDiskStamp(diskStamp(path));
    window->setCaption(path);
    window->setModified(false);
    host_.documentFileChanged(window);
    return true;
}

bool FileCommands::Save(DocumentWindow *window)
{
    const QString path = window->isUntitled() ? AskSaveFileName(QString()) : window->caption();
    return !path.isEmpty() && WriteDocumentFile(window, path);
}

bool FileCommands::SaveAs(DocumentWindow *window)
{
    const QString defaultName =
        window->isUntitled() ? QStringLiteral("Hyper.htm") : window->caption();
    const QString path = AskSaveFileName(defaultName);
    if (path.isEmpty())
        return false;
    const bool written = WriteDocumentFile(window, path);
    // The list takes the path only when the file was written.
    if (written)
        host_.AddRecentFile(path);
    return written;
}

void FileCommands::Close(DocumentWindow *window)
{
    window->closeWindow();
}
