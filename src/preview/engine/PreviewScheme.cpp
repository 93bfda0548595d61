/*
 * Answers the preview's requests for its own URL scheme and decides which requests may go ahead at
 * all. Text given to publish() is kept under the decoded path of its address, and requestStarted()
 * looks there before it turns to the disk, so a document's unsaved text wins over its saved file.
 * The request guard judges each request by scheme, kind and file suffix.
 */
#include "preview/engine/PreviewScheme.h"

#include "preview/PreviewEngine.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

const QByteArray PreviewScheme::kName = QByteArrayLiteral("tavelo");

// Must run before the first web engine profile is made, since schemes cannot be added once the
// engine has started.
void PreviewScheme::registerScheme()
{
    QWebEngineUrlScheme scheme(kName);
    // Addresses have a path but no host, so the path alone can carry the whole file name.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// "/home/u/a.html" becomes tavelo:/home/u/a.html, against which "b.png" resolves to /home/u/b.png.
// Untitled document 3 becomes tavelo:untitled-3, whose path has no leading slash; filePath()
// relies on that.
QUrl PreviewScheme::address(const PreviewContent &content)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kName));
    if (content.filePath.isEmpty())
        url.setPath(QStringLiteral("untitled-%1").arg(content.untitledNumber));
    else
        url.setPath(QFileInfo(content.filePath).absoluteFilePath());
    return url;
}

QString PreviewScheme::filePath(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() != QLatin1String(kName))
        return QString();
    // An untitled document's relative addresses stay relative: they name
    // nothing, whatever folder the program runs in.
    const QString path = url.path(QUrl::FullyDecoded);
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

// Leaves out query and fragment, so "a.html?x=1" still finds the text published for a.html.
QString PreviewScheme::key(const QUrl &url)
{
    return url.path(QUrl::FullyDecoded);
}

void PreviewScheme::publish(const QUrl &address, const QByteArray &utf8)
{
    published_.insert(key(address), utf8);
}

void PreviewScheme::withdraw(const QUrl &address)
{
    published_.remove(key(address));
}

void PreviewScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const auto text = published_.constFind(key(url));
    if (text != published_.constEnd()) {
        // The engine reads the device after this function returns, so the job owns it and deletes
        // it with itself. The same holds for the file below.
        auto *buffer = new QBuffer(job);
        buffer->setData(*text);
        job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
        return;
    }
    const QString path = filePath(url);
    // An empty path means an address that names no file; the second test also turns away folders.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // The type comes from the file's name alone, without reading its content, just as the guard
    // below goes by the suffix.
    static const QMimeDatabase types;
    job->reply(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file);
}

namespace {

bool allowed(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    const QString scheme = url.scheme();
    const bool local = scheme == QLatin1String(PreviewScheme::kName) || scheme == QLatin1String("file")
                       || scheme == QLatin1String("data") || scheme == QLatin1String("blob")
                       || scheme == QLatin1String("about");
    // Network addresses such as https: stop here, whatever they are wanted for.
    if (!local)
        return false;
    // These addresses carry or name content made without a file, so there is no suffix to judge
    // them by.
    const bool made = scheme == QLatin1String("data") || scheme == QLatin1String("blob")
                      || scheme == QLatin1String("about");
    // Scripts and style sheets are read by the page, not only shown, and
    // a page reads whatever it loads from disk as its own: a file becomes
    // one only by its name.
    const QString suffix = QFileInfo(url.path(QUrl::FullyDecoded)).suffix().toLower();
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        return made || suffix == QLatin1String("css");
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        return made || suffix == QLatin1String("js") || suffix == QLatin1String("mjs");
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return true;
    // A frame may show "part.HTML", as the suffix is lowered first, but not "notes.txt".
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame: {
        static const QStringList pages = {QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml"),
                                          QStringLiteral("xhtml"), QStringLiteral("xht")};
        return made || pages.contains(suffix);
    }
    // Kinds not listed are refused even for local addresses, among them a script's XMLHttpRequest.
    default:
        return false;
    }
}

} // namespace

// Only ever blocks: a request that passes goes on unchanged.
void PreviewRequestGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!allowed(info.requestUrl(), info.resourceType()))
        info.block(true);
}
