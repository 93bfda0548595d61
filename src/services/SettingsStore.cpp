#include "services/SettingsStore.h"

#include "services/Prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

// Why the file cannot be written as the store writes it: a new copy beside
// it, renamed over it. The system's reason for the first step that fails.
QString reasonFileRefuses(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return file.errorString();
    }
    QTemporaryFile copy(info.absolutePath() + QStringLiteral("/.settings-XXXXXX"));
    if (!copy.open())
        return copy.errorString();
    const QByteArray bytes(qMax<qint64>(info.size(), 0) + 4096, '\n');
    if (copy.write(bytes) != bytes.size() || !copy.flush())
        return copy.errorString();
    return QStringLiteral("The file could not be written.");
}

QString cannotSaveMessage(const QString &file, const QString &reason)
{
    return QStringLiteral("Can't save the settings: ") + file + QStringLiteral("\r\n") + reason
           + QStringLiteral("\r\nChanges to the settings (the options, the recent files, the documents "
                            "open) are kept only until Tavelo ends.");
}

} // namespace

void SettingsStore::change(const std::function<void(QSettings &)> &edit, Report report)
{
    QSettings store(file_, QSettings::IniFormat);
    edit(store);
    store.sync();
    if (store.status() != QSettings::AccessError || told_ || report == Report::Never)
        return;
    told_ = true;
    prompts_.warn(cannotSaveMessage(file_, reasonFileRefuses(file_)));
}

