/*
 * Keeps one file dialog's settings between uses and turns them into a FileDialogRequest for
 * Prompts to show. Opening and saving share one path, which stores the chosen file as the name the
 * next dialog starts with.
 */
#include "services/SharedFileDialog.h"

#include "services/Prompts.h"

#include <QFileInfo>

QStringList SharedFileDialog::toNameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // Parts go in pairs; a last part without a partner serves as its own patterns, so "*.htm"
    // alone gives "*.htm".
    for (int i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i);
        QString patterns = i + 1 < parts.size() ? parts.at(i + 1) : description;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "*.*" means every file here, names without a dot included.
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        if (description == patterns || description.isEmpty())
            result << patterns;
        else
            result << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return result;
}

bool SharedFileDialog::showOpen() { return show(false); }
bool SharedFileDialog::showSave() { return show(true); }

bool SharedFileDialog::show(bool save)
{
    FileDialogRequest request;
    request.kind = save ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
    request.title = title_;
    request.nameFilters = toNameFilters(filter_);
    // Callers count filters from 1 and the request from 0, so the initial 1 selects entry 0.
    request.filterIndex = filterIndex_ - 1;
    request.fileName = fileName_;
    if (save)
        request.defaultSuffix = defaultExt_;
    const std::optional<QString> chosen = prompts_.chooseFile(request);
    // A cancel leaves fileName_ as it was before the dialog.
    if (!chosen || chosen->isEmpty())
        return false;
    // When saving, "notes" becomes "notes.TXT", while "notes." and "notes.htm" stay as they are.
    QString path = *chosen;
    // A name typed without an extension gets the default one.
    if (save && QFileInfo(path).suffix().isEmpty() && !path.endsWith(QLatin1Char('.')))
        path += QLatin1Char('.') + defaultExt_;
    fileName_ = path;
    return true;
}
