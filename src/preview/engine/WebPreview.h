#pragma once

#include "preview/PreviewEngine.h"

#include <QHash>
#include <QPointF>
#include <QUrl>
#include <QWidget>

class PreviewPage;
class PreviewScheme;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;

// The preview view: the engine's view on a PreviewPage, showing documents
// through the scheme.
class WebPreview : public QWidget, public PreviewView {
public:
    WebPreview(QWebEngineProfile *profile, PreviewScheme &scheme, PreviewEvents &events, QWidget *parent);
    ~WebPreview() override;

    QWidget *widget() override { return this; }
    void show(const PreviewContent &content) override;
    void reveal() override;

private:
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void followLink(const QUrl &url);
    // Where the page scrolls to as soon as it has been parsed, and again
    // once its pictures have loaded.
    void setScrollTarget(QPointF position);

    PreviewScheme &scheme_;
    PreviewEvents &events_;
    QWebEngineView *view_;
    PreviewPage *page_;
    QUrl shown_;
    bool loaded_ = false;
    QHash<QString, QPointF> scroll_; // by address: each document's own
};
