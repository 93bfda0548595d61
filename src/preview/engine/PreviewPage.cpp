#include "preview/engine/PreviewPage.h"

#include <QWebEngineNewWindowRequest>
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
    // A new window that the user asked for by a click is followed like a
    // link; the window itself is never made (createWindow).
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest &request) {
        if (request.isUserInitiated() && linkFollowed)
            linkFollowed(request.requestedUrl());
    });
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
    if (type == NavigationTypeLinkClicked && linkFollowed)
        linkFollowed(url);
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

void PreviewPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &)
{
    // The page's own messages are no concern of the program's.
}
