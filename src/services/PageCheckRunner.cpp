/*
 * Runs page checks on the global thread pool and brings results back through a future watcher. A
 * non-null cancelled_ means a check is under way; a request arriving then raises that flag and
 * parks its text in next_, which onCheckEnded starts once the stopped check ends.
 */
#include "services/PageCheckRunner.h"

#include <QPromise>
#include <QRunnable>
#include <QThreadPool>

namespace {

class CheckTask : public QRunnable {
public:
    CheckTask(QPromise<PageCheckResult> promise, QByteArray utf8,
              std::shared_ptr<std::atomic_bool> cancelled)
        : promise_(std::move(promise)), utf8_(std::move(utf8)), cancelled_(std::move(cancelled))
    {
    }

    void run() override
    {
        PageCheckLimits limits;
        limits.cancelled = cancelled_.get();
        promise_.addResult(checkPage(utf8_, limits));
        promise_.finish();
    }

private:
    QPromise<PageCheckResult> promise_;
    QByteArray utf8_;
    // Shared with the runner, so the flag outlives a runner destroyed mid-check.
    std::shared_ptr<std::atomic_bool> cancelled_;
};

} // namespace

PageCheckRunner::PageCheckRunner(QObject *parent) : QObject(parent)
{
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PageCheckRunner::onCheckEnded);
}

PageCheckRunner::~PageCheckRunner()
{
    if (cancelled_)
        *cancelled_ = true;
}

void PageCheckRunner::check(const QByteArray &utf8)
{
    if (isChecking()) {
        *cancelled_ = true;
        // Replaces text already waiting: if B and then C arrive during A, only C follows.
        next_ = utf8;
        return;
    }
    start(utf8);
}

bool PageCheckRunner::isChecking() const
{
    return cancelled_ != nullptr;
}

void PageCheckRunner::start(const QByteArray &utf8)
{
    cancelled_ = std::make_shared<std::atomic_bool>(false);
    QPromise<PageCheckResult> promise;
    watcher_.setFuture(promise.future());
    promise.start();
    QThreadPool::globalInstance()->start(new CheckTask(std::move(promise), utf8, cancelled_));
}

void PageCheckRunner::onCheckEnded()
{
    // Cleared before finished() is emitted, so a slot calling check() starts it rather than
    // parking it.
    cancelled_.reset();
    if (next_) {
        const QByteArray utf8 = std::move(*next_);
        next_.reset();
        start(utf8);
        return;
    }
    const QFuture<PageCheckResult> future = watcher_.future();
    // A promise destroyed before finishing ends its future without a result, and result() needs
    // one.
    if (future.resultCount() > 0)
        emit finished(future.result());
}
