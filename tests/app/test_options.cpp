/*
 * Drives the option menu items through a whole frame and compares what the menu shows with what
 * the settings file holds. Each test starts without that file, and a frame built after an earlier
 * one is destroyed stands for the next run of the program. The zoom test goes beneath the menu and
 * works on Options and its store directly. The last test makes the settings folder refuse writes
 * in one of two ways, and has to lift that again before it ends.
 */
#include "app/FrameWindow.h"
#include "app/Options.h"
#include "services/AppPaths.h"
#include "services/SettingsStore.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>

// The Options menu items: each shows its option, flips it, and the choice
// outlives the run.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a choice
    // stored by one does not become the starting state of the next.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void defaultsOnAFirstRun()
    {
        FrameFixture f;
        for (const char *on : {"mnuOToolbar", "mnuOTagCompletion"})
            QVERIFY2(f.menuItem(QLatin1String(on))->isChecked(), on);
        for (const char *off : {"mnuOFolding", "mnuOStandardKeys", "mnuORestoreSession",
                                "mnuOReloadQuietly", "mnuOLineBreakLf"}) {
            QAction *item = f.menuItem(QLatin1String(off));
            // A missing item fails here under its own name, as the null check comes before the
            // calls on it.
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
        // Folding starts off and TagCompletion on, so one flip each must leave true and false. A
        // missing key would read as false too, so it is the unticked item in the new frame below
        // that shows TagCompletion was stored.
        const QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
        QCOMPARE(store.value(QStringLiteral("Options/Folding")).toBool(), true);
        QCOMPARE(store.value(QStringLiteral("Options/TagCompletion")).toBool(), false);

        FrameFixture again;
        QVERIFY(again.menuItem(QStringLiteral("mnuOFolding"))->isChecked());
        QVERIFY(!again.menuItem(QStringLiteral("mnuOTagCompletion"))->isChecked());
    }

    void zoomIsRemembered()
    {
        ScriptedPrompts prompts;
        SettingsStore settings(prompts, AppPaths::settingsFile());
        {
            Options options(settings);
            QCOMPARE(options.zoom(), 0);
            options.setZoom(3);
        }
        // Shares only the store with the first object, which is gone by now, so the 3 can come
        // from nowhere else.
        Options again(settings);
        QCOMPARE(again.zoom(), 3);
    }

    // A store the file system refuses: what the user changes holds for the
    // run, the first failure says why, and the file stays as it was.
    void aStoreThatCannotBeWrittenSaysSoOnce_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("folder refuses new files") << false;
        QTest::newRow("disk full") << true;
    }

    void aStoreThatCannotBeWrittenSaysSoOnce()
    {
        QFETCH(bool, diskFull);
        const QString file = AppPaths::settingsFile();
        QTemporaryDir docs;
        const QString page = docs.filePath(QStringLiteral("page.htm"));
        QVERIFY(writeBytes(page, "<p>page"));
        // The temporary object writes the file when it is destroyed at the end of this statement,
        // so the bytes read next are complete.
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("Options/Folding"), false);
        const QByteArray before = FrameFixture::readFile(file);
        // Only the one the row needs is made. Both are declared out here to outlast the frame's
        // block, and a check that returns early still destroys them.
        std::unique_ptr<SmallMount> mount;
        std::unique_ptr<ImmutableFolder> immutable;
        if (diskFull) {
            mount = std::make_unique<SmallMount>(AppPaths::configDir(), "64k");
            if (!mount->mounted())
                QSKIP("only root mounts a small file system");
            // The mount hides what the folder held, so the file is put back on the small file
            // system, and before the filling, which leaves no room for it.
            QVERIFY(writeBytes(file, before));
            FrameFixture::keepProgramsFromAsking();
            QVERIFY(mount->fill());
        } else {
            FrameFixture::keepProgramsFromAsking();
            immutable = std::make_unique<ImmutableFolder>(AppPaths::configDir());
            if (!immutable->marked())
                QSKIP("only root marks a folder immutable");
        }
        {
            FrameFixture f;
            f.choose(QStringLiteral("mnuOFolding"));
            // Comparing the whole list shows that one message came and no other.
            QCOMPARE(f.prompts.messageTexts(),
                     QStringList{QStringLiteral("Can't save the settings: ") + file + QStringLiteral("\r\n")
                                 + systemMessage(diskFull ? ENOSPC : EPERM)
                                 + QStringLiteral("\r\nChanges to the settings (the options, the recent "
                                                  "files, the documents open) are kept only until Tavelo "
                                                  "ends.")});
            QCOMPARE(f.prompts.messageRequests.constFirst().icon, MessageIcon::Exclamation);
            QVERIFY(f.menuItem(QStringLiteral("mnuOFolding"))->isChecked());
            // Later changes are not told again; the recent entry shows.
            f.open(page);
            QCOMPARE(f.menuItem(QStringLiteral("mnuRecentFile(1)"))->toolTip(), page);
            f.choose(QStringLiteral("mnuORestoreSession"));
            QVERIFY(f.frame->close());
            // Still only the message from the first choice, after a file was opened, a second
            // option flipped and the frame closed.
            QCOMPARE(f.prompts.messageRequests.size(), 1);
        }
        // Has to come before the resets: in the disk full row this reads the copy on the small
        // file system, which goes away with the mount.
        QCOMPARE(FrameFixture::readFile(file), before);
        mount.reset();
        immutable.reset();
        // The changes the store still holds go to the file now, and not
        // into the next test's.
        QSettings(file, QSettings::IniFormat).sync();
    }
};

TAVELO_TEST_MAIN(TestOptions)
#include "test_options.moc"
