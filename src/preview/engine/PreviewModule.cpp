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

namespace {

// A variable of the program's environment set for the engine while it
// starts, and then put back as the user had it (or unset), so that the
// programs Tavelo starts later get the user's own.
class UsersVariable {
public:
    explicit UsersVariable(const char *name)
        : name_(name), value_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
    {
    }
    QByteArray value() const { return value_; }
    bool wasEmpty() const { return value_.isEmpty(); }
    void restore() const
    {
        if (wasSet_)
            qputenv(name_, value_);
        else
            qunsetenv(name_);
    }

private:
    const char *name_;
    QByteArray value_;
    bool wasSet_;
};

} // namespace

void PreviewModule::start()
{
    // The engine reads both as the first profile starts it.
    const UsersVariable sandbox("QTWEBENGINE_DISABLE_SANDBOX");
    const UsersVariable flags("QTWEBENGINE_CHROMIUM_FLAGS");
    // The engine refuses to start its sandbox as root.
    if (::geteuid() == 0 && sandbox.wasEmpty())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The request guard sees no peer-to-peer traffic of a page's: it may
    // use no UDP but through a proxy, and its proxy, for this computer too,
    // is one that leads nowhere. The pane loads nothing from the network.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            (flags.value() + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp"
                             " --proxy-server=127.0.0.1:9 --proxy-bypass-list=<-loopback>")
                .trimmed());
    // The program runs without OpenGL (it starts faster and smaller so);
    // the engine's view then draws through Qt Quick's software renderer.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    PreviewScheme::registerScheme();
    // No storage name: the profile lives in memory only.
    profile_ = new QWebEngineProfile(QCoreApplication::instance());
    sandbox.restore();
    flags.restore();
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    scheme_ = new PreviewScheme;
    scheme_->setParent(profile_);
    profile_->installUrlSchemeHandler(PreviewScheme::kName, scheme_);
    profile_->setUrlRequestInterceptor(new PreviewRequestGuard(profile_));
}
