/*
 * Asks for a file through the shared dialog, but only when the active document has been saved.
 */
#include "services/FilePicker.h"

#include "services/Prompts.h"
#include "services/SharedFileDialog.h"
#include "services/Workspace.h"

QString BrowseForFile(Workspace &workspace)
{
    const QString caption = workspace.activeCaption();
    // Eight characters are compared, so "Untitled:2" is caught as well as "Untitled".
    if (caption.isEmpty() || caption.left(8) == QLatin1String("Untitled")) {
        workspace.prompts().inform(QStringLiteral("Save File Before Browsing"));
        return QString();
    }
    SharedFileDialog &dialog = workspace.fileDialog();
    dialog.setTitle(QStringLiteral("Browse"));
    dialog.setFilter(QLatin1String(kBrowseFilter));
    dialog.setFilterIndex(1);
    if (!dialog.showOpen())
        return QString();
    return dialog.fileName();
}
