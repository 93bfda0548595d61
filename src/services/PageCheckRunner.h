#pragma once

#include "services/PageCheck.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>

// Checks pages off the user-interface thread, one at a time, and brings
// each result back on the thread the runner lives in. A newer request
// supersedes an older one: the older check is stopped, its result never
// delivered, and the newest text is checked next.
class PageCheckRunner : public QObject {
    Q_OBJECT

public:
    explicit PageCheckRunner(QObject *parent = nullptr);
    // A check still running is stopped; its result goes nowhere.
    ~PageCheckRunner() override;

    // Checks the text (UTF-8, as the editor holds it); finished() follows
    // unless another check() comes first.
    void check(const QByteArray &utf8);
    bool isChecking() const;

signals:
    void finished(const PageCheckResult &result);

private:
    void start(const QByteArray &utf8);
    void onCheckEnded();

    QFutureWatcher<PageCheckResult> watcher_;
    std::shared_ptr<std::atomic_bool> cancelled_;
    std::optional<QByteArray> next_;
};
