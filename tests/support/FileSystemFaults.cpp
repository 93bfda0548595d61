#include "support/FileSystemFaults.h"

#include "files/DocumentIo.h"

#include <QDir>
#include <QFile>

#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

QString systemMessage(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

RefusingFolders::RefusingFolders(const QStringList &folders, int error)
{
    setNewFileRule([folders, error](const QString &folder, NewFileKind) {
        return folders.contains(QDir::cleanPath(folder)) ? error : 0;
    });
}

RefusingFolders::~RefusingFolders()
{
    setNewFileRule({});
}

SmallMount::SmallMount(const QString &folder, const char *size) : folder_(QFile::encodeName(folder))
{
    QDir().mkpath(folder);
    const QByteArray options = QByteArray("size=") + size + ",mode=0755";
    mounted_ = geteuid() == 0
               && ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallMount::~SmallMount()
{
    if (mounted_)
        ::umount2(folder_.constData(), MNT_DETACH);
}

bool SmallMount::makeReadOnly()
{
    return mounted_ && ::mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
