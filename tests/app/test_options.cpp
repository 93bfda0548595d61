#include "app/Options.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>
#include <QSettings>

// The Options menu items: each shows its option, flips it, and the choice
// outlives the run.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void defaultsOnAFirstRun()
    {
        FrameFixture f;
        for (const char *on : {"mnuOToolbar", "mnuOTagCompletion"})
            QVERIFY2(f.menuItem(QLatin1String(on))->isChecked(), on);
        for (const char *off : {"mnuOFolding", "mnuOStandardKeys", "mnuORestoreSession",
                                "mnuOReloadQuietly", "mnuOLineBreakLf"}) {
            QAction *item = f.menuItem(QLatin1String(off));
            QVERIFY2(item && item->isCheckable() && !item->isChecked(), off);
        }
    }

    void aChoiceShowsInEveryMenuAndOutlivesTheRun()
    {
        {
            FrameFixture f;
            f.choose(QStringLiteral("mnuOFolding"));
            QVERIFY(f.menuItem(QStringLiteral("mnuOFolding"))->isChecked());
            // A second window's menu shows the same choice.
            f.choose(QStringLiteral("mnuFNew"));
            f.prompts.allowUnscriptedMessages = true;
            QVERIFY(f.menuItem(QStringLiteral("mnuOFolding"))->isChecked());
            f.choose(QStringLiteral("mnuOTagCompletion"));
        }
        const QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Options/Folding")).toBool(), true);
        QCOMPARE(store.value(QStringLiteral("Options/TagCompletion")).toBool(), false);

        FrameFixture again;
        QVERIFY(again.menuItem(QStringLiteral("mnuOFolding"))->isChecked());
        QVERIFY(!again.menuItem(QStringLiteral("mnuOTagCompletion"))->isChecked());
    }

    void zoomIsRemembered()
    {
        {
            Options options(AppPaths::settingsFile());
            QCOMPARE(options.zoom(), 0);
            options.setZoom(3);
        }
        Options again(AppPaths::settingsFile());
        QCOMPARE(again.zoom(), 3);
    }
};

TAVELO_TEST_MAIN(TestOptions)
#include "test_options.moc"
