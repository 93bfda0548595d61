#include "files/RecoveryFolders.h"

#include "files/DocumentIo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

RecoveryFolders::Kept RecoveryFolders::keep(const QString &name, const QByteArray &bytes) const
{
    Kept kept;
    for (const QString &folder : folders_) {
        // The copies hold unsaved text, sometimes of files only their owner
        // may read: the folder and every copy are the owner's alone.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner);
        const QString path = folder + QLatin1Char('/') + name;
        const QString error = writeFileAtomically(path, bytes, FileAccess::OwnerOnly);
        if (error.isEmpty()) {
            kept.path = path;
            break;
        }
        kept.refusals << folder + QStringLiteral(": ") + error;
    }
    if (!kept.path.isEmpty())
        for (const QString &folder : folders_)
            if (folder + QLatin1Char('/') + name != kept.path)
                QFile::remove(folder + QLatin1Char('/') + name);
    return kept;
}

void RecoveryFolders::remove(const QString &name) const
{
    for (const QString &folder : folders_)
        QFile::remove(folder + QLatin1Char('/') + name);
}

QStringList RecoveryFolders::copies(const QString &suffix) const
{
    QMap<QString, QFileInfo> newest;
    for (const QString &folder : folders_) {
        const QFileInfoList found =
            QDir(folder).entryInfoList({QStringLiteral("*") + suffix}, QDir::Files);
        for (const QFileInfo &info : found) {
            auto known = newest.find(info.fileName());
            if (known == newest.end())
                newest.insert(info.fileName(), info);
            else if (info.lastModified() > known->lastModified())
                *known = info;
        }
    }
    QStringList paths;
    for (const QFileInfo &info : std::as_const(newest))
        paths << info.filePath();
    return paths;
}
