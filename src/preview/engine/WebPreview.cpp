/*
 * Shows one document at a time in a web view and passes on what happens there. show() remembers
 * the old page's scroll position, publishes the new text to the scheme, plants a script that
 * scrolls to the position remembered for that address, and starts the load; loadingChanged() then
 * marks the load as ended and reports it. Links are sorted by followLink() into local pages and
 * other addresses for the events object to open. shown_ and loaded_ tie these steps together: they
 * tell which load is awaited and whether its scroll position is worth keeping yet.
 */
#include "preview/engine/WebPreview.h"

#include "preview/engine/PreviewPage.h"
#include "preview/engine/PreviewScheme.h"

#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

const QString kScrollScript = QStringLiteral("tavelo-scroll");

// Scrolls the element into the middle of the view and draws a frame
// round it that goes after a moment; runs apart from the page's scripts.
const char kRevealScript[] = R"((function (mark) {
    var marked = document.querySelectorAll('[' + mark + ']');
    for (var i = 0; i < marked.length; ++i)
        marked[i].removeAttribute(mark);
    var element = marked[0];
    if (!element)
        return false;
    element.scrollIntoView({block: 'center', inline: 'nearest'});
    var box = element.getBoundingClientRect();
    var old = document.getElementById('tavelo-outline');
    if (old)
        old.remove();
    var outline = document.createElement('div');
    outline.id = 'tavelo-outline';
    outline.style.cssText = 'position:absolute;pointer-events:none;z-index:2147483647;'
        + 'box-sizing:border-box;border:3px solid #f0a000;border-radius:3px;margin:0;padding:0;'
        + 'left:' + (box.left + window.scrollX - 3) + 'px;top:' + (box.top + window.scrollY - 3) + 'px;'
        + 'width:' + (box.width + 6) + 'px;height:' + (box.height + 6) + 'px;';
    (document.body || document.documentElement).appendChild(outline);
    setTimeout(function () { outline.remove(); }, 1500);
    return true;
}))";

// Leaves out the query and fragment and decodes escapes, so that different spellings of one
// document share a key: "tavelo:/a%20b.htm#top" and "tavelo:/a b.htm" both give "tavelo:/a b.htm".
QString addressKey(const QUrl &url)
{
    return url.scheme() + QLatin1Char(':') + url.path(QUrl::FullyDecoded);
}

} // namespace

WebPreview::WebPreview(QWebEngineProfile *profile, PreviewScheme &scheme, PreviewEvents &events, QWidget *parent)
    : QWidget(parent), scheme_(scheme), events_(events), view_(new QWebEngineView(this)),
      page_(new PreviewPage(profile, view_))
{
    setObjectName(QStringLiteral("webPreview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setPage(page_);
    view_->setAcceptDrops(false);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.addAction(page_->action(QWebEnginePage::Copy));
        menu.addAction(page_->action(QWebEnginePage::SelectAll));
        menu.exec(view_->mapToGlobal(at));
    });
    page_->linkFollowed = [this](const QUrl &url) { followLink(url); };
    page_->alerted = [this](const QString &text) { events_.pageSays(text); };
    connect(page_, &QWebEnginePage::loadingChanged, this, &WebPreview::loadingChanged);
}

WebPreview::~WebPreview()
{
    // The scheme is held by reference, so it must outlive this view. shown_ is empty when nothing
    // was ever shown.
    if (!shown_.isEmpty())
        scheme_.withdraw(shown_);
}

void WebPreview::show(const PreviewContent &content)
{
    const QUrl address = PreviewScheme::address(content);
    if (!shown_.isEmpty()) {
        // A page still loading has not scrolled to where it was yet.
        if (loaded_)
            scroll_.insert(addressKey(shown_), page_->scrollPosition());
        // A refresh stays published, since the same address is published again below with the new
        // text.
        if (addressKey(shown_) != addressKey(address))
            scheme_.withdraw(shown_);
    }
    // This state and the text must be in place before page_->show(): the load's reports are
    // matched against shown_, and its request is answered from what was published. An address with
    // no stored position gives a null point.
    shown_ = address;
    loaded_ = false;
    scheme_.publish(address, content.utf8);
    setScrollTarget(scroll_.value(addressKey(address)));
    page_->show(address);
}

void WebPreview::setScrollTarget(QPointF position)
{
    QWebEngineScriptCollection &scripts = page_->scripts();
    // The scripts stay with the page from one load to the next, so the last document's script must
    // go first, or it would scroll this one too.
    for (const QWebEngineScript &script : scripts.find(kScrollScript))
        scripts.remove(script);
    // A page opens at (0, 0) anyway, so no script is needed.
    if (position.isNull())
        return;
    QWebEngineScript script;
    script.setName(kScrollScript);
    // Runs before the content is parsed, so both listeners are waiting when their events fire.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QStringLiteral("(function () {"
                                        " function go() { window.scrollTo(%1, %2); }"
                                        " document.addEventListener('DOMContentLoaded', go);"
                                        " window.addEventListener('load', go); })();")
                             .arg(position.x())
                             .arg(position.y()));
    scripts.insert(script);
}

void WebPreview::loadingChanged(const QWebEngineLoadingInfo &info)
{
    // Only the first ending after show() counts: reports about another document, or after loaded_
    // is set, are dropped.
    if (loaded_ || addressKey(info.url()) != addressKey(shown_))
        return;
    // A failed load counts as ended too, and is reported as false below.
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus
        && info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    loaded_ = true;
    // Refreshes are no steps to go back to.
    page_->history()->clear();
    events_.pageLoaded(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
}

void WebPreview::followLink(const QUrl &url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1String(PreviewScheme::kName) || url.isLocalFile()) {
        const QString path = PreviewScheme::filePath(url);
        if (path.isEmpty())
            return; // a relative address of an untitled document
        // Takes "htm", "html" and "HTML" alike; such a page is handed over by its path alone,
        // without query or fragment.
        if (QFileInfo(path).suffix().startsWith(QLatin1String("htm"), Qt::CaseInsensitive)) {
            events_.openLocalPage(path);
            return;
        }
        QUrl file = QUrl::fromLocalFile(path);
        file.setQuery(url.query());
        file.setFragment(url.fragment());
        events_.openAddress(file.toString(QUrl::FullyEncoded));
        return;
    }
    // Addresses that only mean something inside a page.
    for (const char *inner : {"javascript", "data", "blob", "about", "view-source"})
        if (scheme == QLatin1String(inner))
            return;
    events_.openAddress(url.toString(QUrl::FullyEncoded));
}

void WebPreview::reveal()
{
    // The script is a function in parentheses, so the text added after it makes the call. The mark
    // goes in unescaped and must hold no quote or backslash.
    const QString call = QString::fromLatin1(kRevealScript) + QStringLiteral("('%1')").arg(QLatin1String(kRevealMark));
    QPointer<WebPreview> self(this);
    // The answer comes later, perhaps after this view is gone, hence the guarded pointer. The
    // script strips the marks it finds, so a repeated call finds nothing unless new ones have
    // appeared.
    page_->runJavaScript(call, QWebEngineScript::ApplicationWorld, [self](const QVariant &found) {
        if (self)
            self->events_.revealed(found.toBool());
    });
}
