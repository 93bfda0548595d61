#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

struct PreviewContent;

// The "tavelo:" addresses the preview shows documents at. A document with
// a file is shown at "tavelo:" followed by the file's path, so that its
// relative addresses resolve in the document's folder; what they name is
// read from disk, as a browser reads it for a page opened from disk. An
// untitled document is shown at "tavelo:untitled-N", against which
// relative addresses name no file. Documents are served from memory,
// whatever their size; nothing is written anywhere.
class PreviewScheme : public QWebEngineUrlSchemeHandler {
public:
    static const QByteArray kName;

    // Before the engine starts: the scheme is local (web pages cannot load
    // it) and its pages may load file: addresses.
    static void registerScheme();

    static QUrl address(const PreviewContent &content);
    // The file a tavelo: or file: address names; empty when it names none.
    static QString filePath(const QUrl &url);

    // The text served at the address from now on, in place of its file.
    void publish(const QUrl &address, const QByteArray &utf8);
    void withdraw(const QUrl &address);

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    static QString key(const QUrl &url);

    QHash<QString, QByteArray> published_;
};

// What a previewed page may ask for: its pictures, styles, scripts, fonts
// and media from local addresses, and frames that show pages. Its scripts
// may not read files (XMLHttpRequest, fetch, a frame showing a file that is
// no page, whose text a script of the page could read) nor reach anything
// beyond the computer (web addresses, WebSockets, pings), so that a page
// cannot read the user's files and send them off.
class PreviewRequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
