#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a Qt signal on the event loop.
class SystemQuitWatcher : public QObject {
    Q_OBJECT

public:
    SystemQuitWatcher();
    ~SystemQuitWatcher() override;

signals:
    void quitRequested();

private:
    QSocketNotifier *notifier_ = nullptr;
};
