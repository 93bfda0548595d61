#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QTemporaryDir>
#include <QFile>
#include <QSettings>

class TestRecentFiles : public QObject {
    Q_OBJECT

    static QStringList stored()
    {
        QSettings settings(AppPaths::settingsFile(), QSettings::IniFormat);
        QStringList values;
        for (int k = 1; k <= 4; ++k)
            values << settings.value(QStringLiteral("Recent Files/RecentFile%1").arg(k)).toString();
        return values;
    }

    static QStringList shown(const FrameFixture &f)
    {
        QStringList captions;
        for (int k = 1; k <= 4; ++k) {
            QAction *item = f.menuItem(QStringLiteral("mnuRecentFile(%1)").arg(k));
            if (item && item->isVisible())
                captions << item->text();
        }
        return captions;
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void firstRunShowsNoEntries()
    {
        FrameFixture f;
        QVERIFY(!f.menuItem(QStringLiteral("mnuRecentFile(0)"))->isVisible());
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
        const QStringList newest = {paths[4], paths[3], paths[2], paths[1]};
        QCOMPARE(stored(), newest);
        QCOMPARE(shown(f), newest);

        f.open(paths[1]); // B is listed: nothing moves
        QCOMPARE(stored(), newest);

        const QString upper = f.writeFile(QStringLiteral("E.htm"), "x");
        f.open(upper); // differs only in case: a new entry
        QCOMPARE(stored(), (QStringList{upper, paths[4], paths[3], paths[2]}));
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
        QFile::remove(path);
        f.choose(QStringLiteral("mnuRecentFile(1)"));
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\nNo such file or directory"));
        QCOMPARE(stored().constFirst(), path);
    }

    void theListSurvivesARestartAndShowsOnTheFrameMenus()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.htm"));
        {
            FrameFixture f;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
            file.close();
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
