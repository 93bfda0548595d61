/*
 * Drives the recent files list through a real frame: files are opened, saved under a new name or
 * picked from the menu, and the outcome is read back from two sides. stored() reads the keys in
 * the settings file and shown() reads the visible menu items, so a test can tell a wrong list from
 * a menu that was not refreshed. The tests share that settings file, and init() removes it before
 * each of them. menuTexts() stands apart: it passes a table of paths straight to
 * recentFileMenuText().
 */
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FileBytes.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QSettings>

class TestRecentFiles : public QObject {
    Q_OBJECT

    static QStringList stored()
    {
        // A key that is not there reads as an empty string, so the result has four values however
        // short the list is. Expected lists are padded to match.
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        QStringList values;
        for (int k = 1; k <= 4; ++k)
            values << settings.value(QStringLiteral("Recent Files/RecentFile%1").arg(k)).toString();
        return values;
    }

    // Takes the tool tip rather than the text, because the text is a shortened form while the tool
    // tip holds the whole path. Hidden and absent items are skipped, so the result is as long as
    // the list the user sees.
    static QStringList shown(const FrameFixture &f)
    {
        QStringList captions;
        for (int k = 1; k <= 4; ++k) {
            QAction *item = f.menuItem(QStringLiteral("mnuRecentFile(%1)").arg(k));
            if (item && item->isVisible())
                captions << item->toolTip();
        }
        return captions;
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void firstRunShowsNoEntries()
    {
        FrameFixture f;
        QVERIFY(!f.menuItem(QStringLiteral("mnuRecentFile(0)"))->isVisible());
        // An entry not yet filled still has a caption, so only its visibility tells whether it is
        // in use.
        QCOMPARE(f.menuItem(QStringLiteral("mnuRecentFile(1)"))->text(), QStringLiteral("RecentFile1"));
        QVERIFY(shown(f).isEmpty());
        const QString a = f.writeFile(QStringLiteral("a.htm"), "a");
        f.open(a);
        // A separator line, not an item that reads "-".
        QAction *separator = f.menuItem(QStringLiteral("mnuRecentFile(0)"));
        QVERIFY(separator->isVisible());
        QVERIFY(separator->isSeparator());
        QCOMPARE(separator->text(), QString());
        QCOMPARE(shown(f), QStringList{a});
        // The start window's menu was refreshed too.
        DocumentWindow *start = f.window(1);
        QCOMPARE(start->recentEntries()->caption(1), a);
        QVERIFY(start->findChild<QAction *>(QStringLiteral("mnuRecentFile(1)"))->isVisible());
    }

    void newestFirstAtMostFourWithoutDuplicates()
    {
        FrameFixture f;
        QStringList paths;
        for (const char *name : {"a.htm", "b.htm", "c.htm", "d.htm", "e.htm"})
            paths << f.writeFile(QLatin1String(name), "x");
        for (const QString &path : paths)
            f.open(path);
        // Five files for four places: a.htm, opened first, drops out.
        const QStringList newest = {paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(stored(), newest);
        QCOMPARE(shown(f), newest);

        f.open(paths[1]); // B is listed: nothing moves
        QCOMPARE(stored(), newest);

        // This needs a file system that tells "E.htm" from "e.htm". The new entry pushes out
        // b.htm, the last of the four.
        const QString upper = f.writeFile(QStringLiteral("E.htm"), "x");
        f.open(upper); // differs only in case: a new entry
        QCOMPARE(stored(), (QStringList{upper, paths[4], paths[3], paths[2]}));
    }

    // Two copies of the program share the stored list: a file the other
    // one added since this one's menus were filled is not added again.
    void aFileAnotherCopyAddedIsNotAddedTwice()
    {
        FrameFixture first;
        FrameFixture second;
        const QString x = first.writeFile(QStringLiteral("x.htm"), "x");
        const QString y = first.writeFile(QStringLiteral("y.htm"), "y");
        first.open(x);
        second.open(y);
        // The first frame's menu was last filled with x alone, so a check against the menu would
        // store y a second time and give {y, y, x}. The stored list has to be asked.
        first.open(y);
        QCOMPARE(stored(), (QStringList{y, x, QString(), QString()}));
        QCOMPARE(shown(first), (QStringList{y, x}));
    }

    void saveAsAddsAndSaveDoesNot()
    {
        FrameFixture f;
        const QString a = f.writeFile(QStringLiteral("a.htm"), "a");
        f.open(a);
        f.type(QStringLiteral("changed"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(stored().constFirst(), a);
        const QString other = f.files.filePath(QStringLiteral("f.htm"));
        // The answer is queued before the menu item is chosen, because the dialog takes it while
        // choose() runs. A cancelled Save As must leave the list as it was.
        f.prompts.cancelFile();
        f.choose(QStringLiteral("mnuFSaveAs"));
        QCOMPARE(stored(), (QStringList{a, QString(), QString(), QString()}));
        f.prompts.answerFile(other);
        f.choose(QStringLiteral("mnuFSaveAs"));
        QCOMPARE(stored(), (QStringList{other, a, QString(), QString()}));
        QCOMPARE(shown(f), (QStringList{other, a}));
    }

    void choosingAnEntryOpensItInPlace()
    {
        FrameFixture f;
        QStringList paths;
        for (const char *name : {"1.htm", "2.htm", "3.htm"})
            f.open(paths.emplace_back(f.writeFile(QLatin1String(name), name)));
        const QStringList before = stored();
        // The newest comes first, so after 1, 2 and 3 the third entry is 1.htm, which is paths[0].
        f.choose(QStringLiteral("mnuRecentFile(3)"));
        QCOMPARE(f.active()->caption(), paths[0]);
        QCOMPARE(f.openWindows().size(), 5);
        QCOMPARE(stored(), before);
        // A new window made by New shows its entries after the next refresh.
        f.choose(QStringLiteral("mnuFNew"));
        QVERIFY(!f.activeWindow()->findChild<QAction *>(QStringLiteral("mnuRecentFile(1)"))->isVisible());
    }

    void missingFileStaysListed()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("soon-gone.htm"), "x");
        f.open(path);
        // Removed only after the open has put it in the list, so that the entry names a file that
        // is gone.
        QFile::remove(path);
        f.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\nNo such file or directory"));
        QCOMPARE(stored().constFirst(), path);
    }

    void menuTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const char *path, const char *text) {
            QTest::newRow(name) << QString::fromUtf8(path) << QString::fromUtf8(text);
        };
        row("below home", "/home/ann/site/page.htm", "page.htm \u2014 ~/site");
        row("in home", "/home/ann/page.htm", "page.htm \u2014 ~");
        row("root", "/page.htm", "page.htm \u2014 /");
        // "/home/annex" begins with "/home/ann" too; a plain prefix test would show it as "~ex".
        // Home has to match up to a whole folder name.
        row("home's name as a prefix only", "/home/annex/page.htm", "page.htm \u2014 /home/annex");
        row("outside home", "/var/www/html/page.htm", "page.htm \u2014 /var/www/html");
        // The whole folder has 50 characters from "~" on. The form shown has 35, and keeping
        // "/clients" as well would make it 43, more than the folder gets.
        row("long: the first and the last folders that fit",
            "/home/ann/site/projects/clients/2024/spring-campaign/pages/index.htm",
            "index.htm \u2014 ~/site/\u2026/2024/spring-campaign/pages");
        row("long: the last folder at least",
            "/srv/a-very-long-folder-name-that-goes-on-and-on-and-on/x/page.htm",
            "page.htm \u2014 /srv/\u2026/x");
        // One folder below home leaves nothing to drop in between, so it is shown whole at 45
        // characters.
        row("long: nothing between first and last",
            "/home/ann/a-very-long-folder-name-that-goes-on-and-on/page.htm",
            "page.htm \u2014 ~/a-very-long-folder-name-that-goes-on-and-on");
        // A tab would start the shortcut column, a line break a second line.
        row("tab in the name", "/home/ann/site/a\tb.htm", "a b.htm \u2014 ~/site");
        row("line break in a folder", "/home/ann/two\nlines/page.htm", "page.htm \u2014 ~/two lines");
        row("bidirectional override", "/home/ann/abc\u202Emth.htm", "abc mth.htm \u2014 ~");
        const QString n = QStringLiteral("n");
        // The name of 254 characters is cut to 60: the first 29, the mark, and the last 30, which
        // are 26 n and ".htm".
        QTest::newRow("very long name: its middle left out")
            << QStringLiteral("/home/ann/") + n.repeated(250) + QStringLiteral(".htm")
            << n.repeated(29) + QStringLiteral("\u2026") + n.repeated(26) + QStringLiteral(".htm \u2014 ~");
        // The same cut for a folder: "/" and 28 n are the first 29 characters, then come the mark
        // and the last 30.
        QTest::newRow("very long folder alone: its middle left out")
            << QStringLiteral("/") + n.repeated(100) + QStringLiteral("/page.htm")
            << QStringLiteral("page.htm \u2014 /") + n.repeated(28) + QStringLiteral("\u2026") + n.repeated(30);
        // A character outside the basic plane is two halves; neither cut
        // keeps one half alone.
        const QString face = QStringLiteral("\U0001F600");
        // The first 29 units would end on the first half of the pair. That half is left out, so 28
        // a stand before the mark and the last 30 units after it, 59 in all.
        QTest::newRow("cut before a pair")
            << QStringLiteral("/") + QString(28, 'a') + face + QString(40, 'b') + QStringLiteral(".htm")
            << QString(28, 'a') + QStringLiteral("\u2026") + QString(26, 'b') + QStringLiteral(".htm \u2014 /");
        // The name has 74 units, and the last 30 would begin with the second half of the pair, at
        // unit 44 counted from 0. That half is left out, so the tail is 25 d and ".htm".
        QTest::newRow("cut after a pair")
            << QStringLiteral("/") + QString(43, 'c') + face + QString(25, 'd') + QStringLiteral(".htm")
            << QString(29, 'c') + QStringLiteral("\u2026") + QString(25, 'd') + QStringLiteral(".htm \u2014 /");
    }

    void menuTexts()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        // Home is passed in, so the rows hold whatever account runs the test.
        QCOMPARE(recentFileMenuText(path, QStringLiteral("/home/ann")), text);
    }

    void anEntryShowsItsNameAndFolderAndOpensTheWholePath()
    {
        FrameFixture f;
        QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/site")));
        const QString path = QDir::homePath() + QStringLiteral("/site/R&D.htm");
        QVERIFY(writeBytes(path, "r&d"));
        f.open(path);
        // Closed first, so the caption and the text checked below can come only from the file the
        // entry opens.
        f.choose(QStringLiteral("mnuFClose"));
        QAction *entry = f.menuItem(QStringLiteral("mnuRecentFile(1)"));
        // "&" shows as itself, not as an access key.
        QCOMPARE(entry->text(), QStringLiteral("R&&D.htm \u2014 ~/site"));
        QCOMPARE(entry->toolTip(), path);
        // QMenu shows its actions' tool tips only when told to; without that the whole path would
        // stay out of the user's sight.
        auto *menu = qobject_cast<QMenu *>(entry->parent());
        QVERIFY(menu && menu->toolTipsVisible());
        f.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(f.active()->caption(), path);
        QCOMPARE(f.editor()->text(), QStringLiteral("r&d"));
        QFile::remove(path);
    }

    // A tab in a file's name shows as a blank in its entry, which still
    // opens the file of that exact name.
    void aNameWithATabShowsOnOneLineAndOpens()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("a\tb.htm"), "tab");
        f.open(path);
        f.choose(QStringLiteral("mnuFClose"));
        QAction *entry = f.menuItem(QStringLiteral("mnuRecentFile(1)"));
        // The folder is expected in full, which holds while the temporary folder lies outside home
        // and is short enough not to be cut.
        QCOMPARE(entry->text(), QStringLiteral("a b.htm \u2014 ") + f.files.path());
        QCOMPARE(entry->toolTip(), path);
        f.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(f.active()->caption(), path);
        QCOMPARE(f.editor()->text(), QStringLiteral("tab"));
    }

    void theListSurvivesARestartAndShowsOnTheFrameMenus()
    {
        QTemporaryDir dir;
        // The file lies in a folder of the test's own, so it does not depend on the first
        // fixture's lifetime.
        const QString path = dir.filePath(QStringLiteral("kept.htm"));
        {
            // The inner block ends the first frame before the second is made, as a restart would.
            FrameFixture f;
            QVERIFY(writeBytes(path, "kept"));
            f.open(path);
        }
        FrameFixture again;
        QCOMPARE(shown(again), QStringList{path});
        again.choose(QStringLiteral("mnuFClose"));
        // The frame's own File menu shows the entry and opens it.
        QCOMPARE(shown(again), QStringList{path});
        again.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(again.active()->caption(), path);
    }
};

TAVELO_TEST_MAIN(TestRecentFiles)
#include "test_recent_files.moc"
