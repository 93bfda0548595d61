#include "preview/engine/PreviewPage.h"

#include <QUuid>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

PreviewPage::PreviewPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent)
{
    QWebEngineSettings *options = settings();
    options->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    options->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    options->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    options->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    options->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    options->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    options->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    watchLinks();
}

void PreviewPage::watchLinks()
{
    // Only a click of the user's (a trusted event) on a link that would
    // take the whole page somewhere, or open a window, is reported; a
    // link in a frame that loads into a frame is left to the page. The
    // report is a console message that starts with a key the page's own
    // scripts cannot see, as this script runs in a world of its own.
    linkKey_ = QStringLiteral("tavelo-link-") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char(':');
    QWebEngineScript script;
    script.setName(QStringLiteral("tavelo-links"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral(R"((function (key) {
    window.addEventListener('click', function (event) {
        if (!event.isTrusted || event.button !== 0)
            return;
        var link = event.target && event.target.closest ? event.target.closest('a[href], area[href]') : null;
        if (!link)
            return;
        var base = document.querySelector('base[target]');
        var target = (link.getAttribute('target') || (base ? base.getAttribute('target') : '') || '').toLowerCase();
        var top = window === window.top;
        var leaves = target === '_blank' || target === '_top'
            || (target === '_parent' && (top || window.parent === window.top))
            || (top && (target === '' || target === '_self'));
        if (!leaves)
            return;
        var address = link.href;
        // A place in this same page: the page scrolls there itself.
        if (link.hash && address.split('#')[0] === location.href.split('#')[0])
            return;
        setTimeout(function () {
            if (!event.defaultPrevented)
                console.info(key + address);
        }, 0);
    }, true);
})('%1');)").arg(linkKey_));
    scripts().insert(script);
}

void PreviewPage::show(const QUrl &address)
{
    ownLoad_ = true;
    load(address);
}

bool PreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    if (type == NavigationTypeTyped && ownLoad_) {
        ownLoad_ = false;
        return true;
    }
    // A link to a place in the page itself, and the page reloading itself.
    if (url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment)
        && (url.hasFragment() || type == NavigationTypeReload))
        return true;
    // Links the user clicks are reported by watchLinks(); scripts and
    // forms get nowhere.
    return false;
}

QWebEnginePage *PreviewPage::createWindow(WebWindowType)
{
    return nullptr;
}

void PreviewPage::javaScriptAlert(const QUrl &, const QString &text)
{
    if (alerted)
        alerted(text);
}

bool PreviewPage::javaScriptConfirm(const QUrl &, const QString &)
{
    return false;
}

bool PreviewPage::javaScriptPrompt(const QUrl &, const QString &, const QString &, QString *)
{
    return false;
}

QStringList PreviewPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    return {};
}

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int,
                                           const QString &)
{
    // The page's own messages are no concern of the program's.
    if (message.startsWith(linkKey_) && linkFollowed)
        linkFollowed(QUrl(message.mid(linkKey_.size())));
}
