#pragma once

#include "preview/PreviewEngine.h"

#include <QObject>

class PreviewScheme;
class QWebEngineProfile;

// The module's entry: one engine for the program's life, started by the
// first view. Its profile keeps nothing on disk.
class PreviewModule : public QObject, public PreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TAVELO_PREVIEW_ENGINE_IID)
    Q_INTERFACES(PreviewEngine)

public:
    PreviewView *createView(PreviewEvents &events, QWidget *parent) override;

private:
    void start();

    QWebEngineProfile *profile_ = nullptr;
    PreviewScheme *scheme_ = nullptr;
};
