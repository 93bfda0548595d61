/*
 * Walks the candidate folders in order and keeps the first module file that loads as a
 * PreviewEngine. The outcome, an engine or the collected error text, is settled by the first
 * engine() call and repeated by later ones.
 */
#include "preview/PreviewLoader.h"

#include "preview/PreviewEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

PreviewLoader::PreviewLoader(QStringList folders) : folders_(std::move(folders)) {}

// Defaulted here, like the destructor, because unique_ptr needs the complete QPluginLoader, which
// the header only declares.
PreviewLoader::PreviewLoader(PreviewLoader &&other) noexcept = default;

PreviewLoader::~PreviewLoader() = default;

QStringList PreviewLoader::defaultFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program,
                        QDir::cleanPath(program + QStringLiteral("/" TAVELO_RELATIVE_MODULE_DIR)),
                        QStringLiteral(TAVELO_INSTALLED_MODULE_DIR),
                        QStringLiteral(TAVELO_BUILD_MODULE_DIR)};
    // Folders that coincide would otherwise have the same broken module tried, and its error
    // listed, twice.
    folders.removeDuplicates();
    return folders;
}

PreviewEngine *PreviewLoader::engine()
{
    // A failure is remembered too: later calls return null without searching the folders again.
    if (tried_)
        return engine_;
    tried_ = true;
    QString reasons;
    for (const QString &folder : folders_) {
        const QString file = folder + QStringLiteral("/" TAVELO_MODULE_FILE);
        if (!QFileInfo(file).isFile())
            continue;
        auto loader = std::make_unique<QPluginLoader>(file);
        if (auto *engine = qobject_cast<PreviewEngine *>(loader->instance())) {
            engine_ = engine;
            loader_ = std::move(loader);
            return engine_;
        }
        reasons += QStringLiteral("\n") + loader->errorString();
    }
    error_ = reasons.isEmpty() ? QStringLiteral("The preview engine (" TAVELO_MODULE_FILE ") is not installed.")
                               : QStringLiteral("The preview engine could not be loaded:") + reasons;
    return nullptr;
}
