#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

// The page of the preview: it shows what the program loads into it and
// nothing else. Frames load and follow their own links as in a browser;
// the page itself cannot be navigated away, by a link, a form or a script,
// and opens no windows and no dialogs. A link the user clicks to leave the
// page, in place or into a new window, is handed to `linkFollowed`.
class PreviewPage : public QWebEnginePage {
public:
    PreviewPage(QWebEngineProfile *profile, QObject *parent);

    // Loads the address as the program's own navigation.
    void show(const QUrl &address);

    std::function<void(const QUrl &)> linkFollowed;
    std::function<void(const QString &)> alerted;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &text, const QString &value,
                          QString *result) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override;

private:
    void watchLinks();

    bool ownLoad_ = false;
    QString linkKey_;
};
