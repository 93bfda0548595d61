/*
 * Checks the document's caption first, then sets up the shared file dialog, shows it and returns
 * its choice.
 */
#include "wizards/base/FilePicker.h"

#include "services/Prompts.h"
#include "services/SharedFileDialog.h"
#include "wizards/base/DialogContext.h"

namespace {

// The filter of the picker, in the shared dialog's "Description|patterns"
// form.
const char *const kBrowseFilter =
    "Hypertext(*.htm*)|*.htm*|Image|*.gif;*.jpeg;*.avi;*.jpg;*.bmp;*.tif|Sound|*.au;*.wav|"
    "Text|*.txt;*.doc|All|*.*";

} // namespace

QString BrowseForFile(DialogContext &context, const QString &caption)
{
    // "Untitled:2" cut to eight characters is "Untitled", so captions with a slot match too; a
    // null caption counts as empty.
    if (caption.isEmpty() || caption.left(8) == QLatin1String("Untitled")) {
        context.prompts().inform(QStringLiteral("Save File Before Browsing"));
        return QString();
    }
    SharedFileDialog &dialog = context.fileDialog();
    dialog.setTitle(QStringLiteral("Browse"));
    dialog.setFilter(QLatin1String(kBrowseFilter));
    dialog.setFilterIndex(1);
    if (!dialog.showOpen())
        return QString();
    // Read only after a confirmed choice: the shared dialog may still hold an earlier caller's
    // file name.
    return dialog.fileName();
}
