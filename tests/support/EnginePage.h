#pragma once

#include "preview/PreviewEngine.h"
#include "preview/PreviewLoader.h"

#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QWebEnginePage;
class QWidget;

// Test helpers that look at pages in the preview engine, offscreen: the
// page a preview pane shows, or markup rendered here the way the pane
// renders a document. Results come back from scripts run in the page.

// Runs the event loop until the predicate holds, false when it did not
// within the time. Unlike QTest::qWaitFor it never sleeps between events:
// the engine takes many small steps for every page, and a pause after each
// would make a load take seconds.
bool spinUntil(const std::function<bool()> &predicate, int milliseconds = 20000);

// The engine page inside a widget (the preview pane), null when there is
// none yet.
QWebEnginePage *enginePageIn(QWidget *widget);

// The value of a script run in the page's own world; an invalid value when
// it gave none within the time a test may wait.
QVariant evaluateIn(QWebEnginePage *page, const QString &script);
// JSON.stringify(expression) read back.
QJsonValue jsonIn(QWebEnginePage *page, const QString &expression);

// A preview view of the program's own engine module in a window of its
// own, recording what it reports.
class EnginePage : private PreviewEvents {
public:
    EnginePage();
    ~EnginePage() override;

    // False (after a test failure) when the module would not load.
    bool ready() const { return view_ != nullptr; }

    // Shows the text as the document at filePath (empty: an untitled
    // one) and waits until the engine has loaded it; false when it did
    // not load.
    bool render(const QByteArray &utf8, const QString &filePath = QString());
    QVariant evaluate(const QString &script) { return evaluateIn(page(), script); }
    QJsonValue json(const QString &expression) { return jsonIn(page(), expression); }
    QWebEnginePage *page() const;

    QStringList localPages; // openLocalPage
    QStringList addresses;  // openAddress
    QStringList said;       // pageSays

private:
    void pageLoaded(bool ok) override;
    void openLocalPage(const QString &path) override { localPages << path; }
    void openAddress(const QString &address) override { addresses << address; }
    void pageSays(const QString &text) override { said << text; }
    void revealed(bool) override {}

    PreviewLoader loader_;
    std::unique_ptr<QWidget> window_;
    PreviewView *view_ = nullptr;
    int loads_ = 0;
    bool lastOk_ = false;
};

// Before the application object exists: what the engine wants of it.
#define TAVELO_ENGINE_TEST_MAIN(TestClass)                                     \
    int main(int argc, char **argv)                                            \
    {                                                                          \
        TestEnvironment environment;                                           \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);            \
        QApplication app(argc, argv);                                          \
        TestClass test;                                                        \
        return QTest::qExec(&test, argc, argv);                                \
    }
