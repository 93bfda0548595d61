#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class PreviewEngine;
class QPluginLoader;

// Finds the preview engine module and loads it the first time it is asked
// for, so that the program starts without the engine in memory.
class PreviewLoader {
public:
    // Looks for the module in these folders, in order.
    explicit PreviewLoader(QStringList folders = defaultFolders());
    PreviewLoader(PreviewLoader &&other) noexcept;
    ~PreviewLoader();

    // Beside the program (the build tree), the library folder of an
    // installed program relative to it, then the configured install folder.
    static QStringList defaultFolders();

    // The engine, loaded on the first call; null when no folder holds a
    // module that loads, and then error() says why.
    PreviewEngine *engine();
    QString error() const { return error_; }

private:
    QStringList folders_;
    std::unique_ptr<QPluginLoader> loader_;
    PreviewEngine *engine_ = nullptr;
    bool tried_ = false;
    QString error_;
};
