/*
 * Drives the preview engine from test code by turning its asynchronous answers into plain return
 * values. Script results and page loads arrive through callbacks while spinUntil runs the event
 * loop, and the waiting function then reads what the callback stored.
 */
#include "support/EnginePage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {
const int kWaitMs = 20000;
}

bool spinUntil(const std::function<bool()> &predicate, int milliseconds)
{
    if (predicate())
        return true;
    QEventLoop loop;
    QTimer poll;
    QElapsedTimer clock;
    bool held = false;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The predicate is tried before the clock, so a condition that comes true by the last tick
        // still counts.
        if (predicate()) {
            held = true;
            loop.quit();
        } else if (clock.elapsed() > milliseconds) {
            loop.quit();
        }
    });
    clock.start();
    poll.start(5);
    loop.exec();
    return held;
}

QWebEnginePage *enginePageIn(QWidget *widget)
{
    auto *view = widget ? widget->findChild<QWebEngineView *>() : nullptr;
    return view ? view->page() : nullptr;
}

QVariant evaluateIn(QWebEnginePage *page, const QString &script)
{
    if (!page)
        return QVariant();
    struct Answer {
        bool done = false;
        QVariant value;
    };
    // Shared with the callback, which may still arrive after the wait has given up and this
    // function has returned.
    auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, QWebEngineScript::MainWorld, [answer](const QVariant &value) {
        answer->value = value;
        answer->done = true;
    });
    if (!spinUntil([answer] { return answer->done; }, kWaitMs))
        return QVariant();
    return answer->value;
}

QJsonValue jsonIn(QWebEnginePage *page, const QString &expression)
{
    const QVariant text = evaluateIn(page, QStringLiteral("JSON.stringify(%1)").arg(expression));
    // JSON.stringify(undefined) is itself undefined and arrives as an invalid value, as does a
    // script that timed out.
    if (!text.isValid())
        return QJsonValue(QJsonValue::Undefined);
    // Wrapped so that plain values parse too.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray("[") + text.toString().toUtf8() + QByteArray("]"));
    return document.isArray() && !document.array().isEmpty() ? document.array().at(0)
                                                             : QJsonValue(QJsonValue::Undefined);
}

EnginePage::EnginePage() : window_(std::make_unique<QWidget>())
{
    window_->resize(800, 600);
    auto *layout = new QVBoxLayout(window_.get());
    layout->setContentsMargins(0, 0, 0, 0);
    PreviewEngine *engine = loader_.engine();
    // view_ stays null here, which ready() and render() rely on.
    if (!engine) {
        QTest::qFail(qPrintable(loader_.error()), __FILE__, __LINE__);
        return;
    }
    view_ = engine->createView(*this, window_.get());
    layout->addWidget(view_->widget());
    window_->show();
}

// Members are destroyed in reverse order, so window_ and the view's widget inside it go before
// loader_. Defined here because the header only declares QWidget, which unique_ptr must see in
// full to delete.
EnginePage::~EnginePage() = default;

QWebEnginePage *EnginePage::page() const
{
    return enginePageIn(window_.get());
}

bool EnginePage::render(const QByteArray &utf8, const QString &filePath)
{
    if (!view_)
        return false;
    PreviewContent content;
    content.filePath = filePath;
    content.untitledNumber = 1;
    content.utf8 = utf8;
    // Taken before show(), so a load reported during that call is counted too.
    const int before = loads_;
    view_->show(content);
    return spinUntil([&] { return loads_ > before; }, kWaitMs) && lastOk_;
}

void EnginePage::pageLoaded(bool ok)
{
    ++loads_;
    lastOk_ = ok;
}
