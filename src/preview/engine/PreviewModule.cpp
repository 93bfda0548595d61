#include "preview/engine/PreviewModule.h"

#include "preview/engine/PreviewScheme.h"
#include "preview/engine/WebPreview.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWebEngineProfile>

#include <unistd.h>

PreviewView *PreviewModule::createView(PreviewEvents &events, QWidget *parent)
{
    if (!profile_)
        start();
    return new WebPreview(profile_, *scheme_, events, parent);
}

void PreviewModule::start()
{
    // The engine refuses to start its sandbox as root.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The request guard sees no peer-to-peer traffic of a page's: it may
    // use no UDP but through a proxy, and its proxy, for this computer too,
    // is one that leads nowhere. The pane loads nothing from the network.
    // The engine reads its flags as the first profile starts it; the
    // programs Tavelo starts later get the user's own again.
    const QByteArray userFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const bool hadFlags = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            (userFlags + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                         " --proxy-server=127.0.0.1:9 --proxy-bypass-list=<-loopback>")
                .trimmed());
    // The program runs without OpenGL (it starts faster and smaller so);
    // the engine's view then draws through Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    PreviewScheme::registerScheme();
    // No storage name: the profile lives in memory only.
    profile_ = new QWebEngineProfile(QCoreApplication::instance());
    if (hadFlags)
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", userFlags);
    else
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    scheme_ = new PreviewScheme;
    scheme_->setParent(profile_);
    profile_->installUrlSchemeHandler(PreviewScheme::kName, scheme_);
    profile_->setUrlRequestInterceptor(new PreviewRequestGuard(profile_));
}
