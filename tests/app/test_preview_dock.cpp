/*
 * Drives a preview dock whose loader is pointed at a temporary folder holding either no module or
 * a file that is not a library. Each data row picks that folder's content and the reason the user
 * must be told. The dock sits in a real main window, and its menu item is triggered twice, with
 * scripted prompts recording the messages. The pane must stay closed after both attempts, and the
 * host must never be called.
 */
#include "app/PreviewDock.h"
#include "services/AppPaths.h"
#include "services/SettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

namespace {
// Any call from the dock fails the running test. QFAIL only returns from the override itself, so
// the test function goes on after it.
class NoHost : public PreviewHost {
public:
    void openLinkedPage(const QString &) override { QFAIL("no page to open"); }
    void openInBrowser(const QString &) override { QFAIL("no address to open"); }
    void keepWindowsInView() override { QFAIL("the pane never opened"); }
};
} // namespace

// The pane when the engine module is missing or broken: the program goes
// on without it and says why.
class TestPreviewDock : public QObject {
    Q_OBJECT

private slots:
    void withoutTheEngineThePaneStaysClosedAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("moduleBytes"); // empty: no module file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("The preview engine (tavelo_preview.so) is not installed.");
        QTest::newRow("not a module") << QByteArray("not a library") << QStringLiteral("The preview engine could not be loaded:");
    }

    void withoutTheEngineThePaneStaysClosedAndSaysWhy()
    {
        QFETCH(QByteArray, moduleBytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // The QFile closes at the end of this block, so the bytes are on disk before the loader
        // looks for them.
        if (!moduleBytes.isEmpty()) {
            QFile module(folder.filePath(QStringLiteral("tavelo_preview.so")));
            QVERIFY(module.open(QIODevice::WriteOnly));
            module.write(moduleBytes);
        }
        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::Ok);
        SettingsStore settings(prompts, AppPaths::settingsFile());
        NoHost host;
        // Declared after prompts, settings and host, so it is destroyed before the objects the
        // dock was given.
        QMainWindow frame;
        auto *dock = new PreviewDock(prompts, settings, host, &frame, PreviewLoader({folder.path()}));
        dock->restoreState();
        frame.show();
        QAction *item = frame.findChild<QAction *>(QStringLiteral("mnuWPreviewPane"));
        QVERIFY(item);
        item->trigger();
        QVERIFY(!dock->isPaneOpen());
        QVERIFY(!item->isChecked());
        // Exactly one message in all, so restoring the state and showing the frame asked nothing.
        QCOMPARE(prompts.messageRequests.size(), 1);
        const QString text = prompts.lastMessage();
        // Only the start and the end are compared, which leaves room for a loader's own error text
        // after the colon.
        QVERIFY2(text.startsWith(QStringLiteral("The preview pane is not available.\r\n") + reason), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("It needs Qt WebEngine (Debian: qt6-webengine-dev) when Tavelo is built.")));
        // Asked again, the same answer without loading anything anew.
        prompts.answerMessage(MessageAnswer::Ok);
        dock->showInPreview(); // no document: nothing to show
        item->trigger();
        // One more than before, from the second trigger: showInPreview added none.
        QCOMPARE(prompts.messageRequests.size(), 2);
        QVERIFY(!dock->isPaneOpen());
    }
};

TAVELO_TEST_MAIN(TestPreviewDock)
#include "test_preview_dock.moc"
