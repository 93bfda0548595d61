/*
 * Derives the program's per-user paths from the platform's standard locations, creating the folder
 * on each request.
 */
#include "services/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString under(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location) + QStringLiteral("/Tavelo");
    // Makes missing parent folders too, and changes nothing when the folder exists.
    QDir().mkpath(path);
    return path;
}
} // namespace

QString AppPaths::configDir() { return under(QStandardPaths::GenericConfigLocation); }
QString AppPaths::dataDir() { return under(QStandardPaths::GenericDataLocation); }
QString AppPaths::settingsFile() { return configDir() + QStringLiteral("/velnorWriter.conf"); }
