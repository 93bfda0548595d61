/*
 * Sends the XDG folders and HOME into subfolders of one temporary folder by setting environment
 * variables. The object must exist before QApplication is constructed, since Qt picks its platform
 * plugin from the environment at that point.
 */
#include "support/TestMain.h"

#include <QDir>

TestEnvironment::TestEnvironment()
{
    // A test's child process works in the folders its parent made.
    if (qEnvironmentVariableIsSet("TAVELO_TEST_CHILD"))
        return;
    const QString root = dir_.path();
    for (const char *name : {"config", "data", "cache", "state", "home", "runtime"})
        QDir(root).mkpath(QLatin1String(name));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
    // The XDG specification wants the runtime folder accessible to its owner alone, hence mode
    // 0700.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    // A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
