#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>

// Window > Tabbed View on a real frame: the document windows as the
// area's tabs, closed from their tabs and listed in the Window menu; off,
// they are windows again that Cascade and Tile arrange.
class TestTabbedView : public QObject {
    Q_OBJECT

    static QTabBar *tabBar(const FrameFixture &f)
    {
        auto *bar = f.mdiArea()->findChild<QTabBar *>();
        return bar && bar->isVisible() ? bar : nullptr;
    }

    static QStringList tabTexts(const FrameFixture &f)
    {
        QStringList texts;
        if (QTabBar *bar = tabBar(f))
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i);
        return texts;
    }

    // The entries after the last separator of the Window menu, as shown
    // when it opens.
    static QStringList windowMenuList(const FrameFixture &f)
    {
        QAction *top = f.menuItem(QStringLiteral("mnuWindow"));
        emit top->menu()->aboutToShow();
        QStringList entries;
        // The entries are the menu's items without a command name.
        for (QAction *action : top->menu()->actions())
            if (!action->isSeparator() && action->isVisible() && action->objectName().isEmpty())
                entries << action->text();
        return entries;
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void theWindowsAsTabs()
    {
        FrameFixture f;
        const QString a = f.open(f.writeFile(QStringLiteral("a.htm"), "a"))->caption();
        const QString b = f.open(f.writeFile(QStringLiteral("b.htm"), "b"))->caption();
        QVERIFY(windowMenuList(f).isEmpty());
        f.choose(QStringLiteral("mnuWTabbed"));
        QCOMPARE(f.mdiArea()->viewMode(), QMdiArea::TabbedView);
        QCOMPARE(tabTexts(f), (QStringList{"Untitled", a, b}));
        QVERIFY(f.menuItem(QStringLiteral("mnuWTabbed"))->isChecked());
        QVERIFY(!f.menuItem(QStringLiteral("mnuWCascade"))->isEnabled());
        QVERIFY(!f.menuItem(QStringLiteral("mnuWTile"))->isEnabled());
        QVERIFY(!f.menuItem(QStringLiteral("mnuWArrange"))->isVisible());

        // The Window menu lists the open documents; choosing one shows it.
        QCOMPARE(windowMenuList(f), (QStringList{"&1 Untitled", "&2 " + a, "&3 " + b}));
        QAction *first = f.menuItem(QStringLiteral("mnuWindow"));
        QAction *entry = nullptr;
        for (QAction *action : first->menu()->actions())
            if (action->text() == QLatin1String("&2 ") + a)
                entry = action;
        QVERIFY(entry);
        entry->trigger();
        QCOMPARE(f.active()->caption(), a);
        QCOMPARE(tabBar(f)->currentIndex(), 1);

        // A new document is a new tab, and the active one.
        f.choose(QStringLiteral("mnuFNew"));
        QCOMPARE(tabTexts(f).size(), 4);
        QCOMPARE(tabBar(f)->currentIndex(), 3);
    }

    // The Window menu lists the documents as their tabs stand, after a tab
    // is moved and when a new document takes the slot of a closed one;
    // Ctrl+Tab, Ctrl held, goes through them in the same order.
    void theListFollowsTheTabs()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuWTabbed"));
        const QString a = f.open(f.writeFile(QStringLiteral("a.htm"), "a"))->caption();
        const QString b = f.open(f.writeFile(QStringLiteral("b.htm"), "b"))->caption();
        tabBar(f)->moveTab(2, 1);
        QCOMPARE(tabTexts(f), (QStringList{"Untitled", b, a}));
        QCOMPARE(windowMenuList(f), (QStringList{"&1 Untitled", "&2 " + b, "&3 " + a}));

        // Untitled was active last but one: a quick Ctrl+Tab would go back
        // to it, one step on in the tabs' order is a.
        f.frame->activate(f.window(1));
        f.frame->activate(f.window(3));
        QCOMPARE(f.active()->caption(), b);
        QWidget *text = f.editor()->findChild<QWidget *>(QStringLiteral("editor"));
        QTest::simulateEvent(text, true, Qt::Key_Control, Qt::NoModifier, QString(), false);
        QTest::simulateEvent(text, true, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
        QTest::simulateEvent(text, false, Qt::Key_Tab, Qt::ControlModifier, QString(), false);
        // Held longer than a quick switch takes.
        QTest::qWait(3 * QApplication::keyboardInputInterval());
        QTest::simulateEvent(text, false, Qt::Key_Control, Qt::ControlModifier, QString(), false);
        QTRY_COMPARE(f.active()->caption(), a);

        // The first window's slot goes to the next document, whose tab is
        // the last.
        f.window(1)->closeWindow();
        QTRY_COMPARE(tabTexts(f), (QStringList{b, a}));
        const QString c = f.open(f.writeFile(QStringLiteral("c.htm"), "c"))->caption();
        QCOMPARE(f.activeWindow()->slot(), 1);
        QCOMPARE(tabTexts(f), (QStringList{b, a, c}));
        QCOMPARE(windowMenuList(f), (QStringList{"&1 " + b, "&2 " + a, "&3 " + c}));
    }

    void aTabsCloseButtonAsksFirst()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuWTabbed"));
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>");
        f.open(path);
        f.type(QStringLiteral("x"));
        QTabBar *bar = tabBar(f);
        QVERIFY(bar);
        auto *close = qobject_cast<QAbstractButton *>(bar->tabButton(1, QTabBar::RightSide));
        QVERIFY(close && close->isVisible());
        f.prompts.answerMessage(MessageAnswer::Cancel);
        close->click();
        QCOMPARE(f.prompts.lastMessage(),
                 QStringLiteral("The text in [") + path + QStringLiteral("] has changed.\n\rDo you want to save the changes?"));
        QCOMPARE(tabTexts(f).size(), 2);
        f.prompts.answerMessage(MessageAnswer::No);
        close->click();
        QTRY_COMPARE(tabTexts(f), QStringList{"Untitled"});
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>"));
    }

    void offAgainTheWindowsAreArranged()
    {
        {
            FrameFixture f;
            f.choose(QStringLiteral("mnuWTabbed"));
        }
        FrameFixture f; // the choice came back with the new run
        QCOMPARE(f.mdiArea()->viewMode(), QMdiArea::TabbedView);
        f.open(f.writeFile(QStringLiteral("a.htm"), "a"));
        f.open(f.writeFile(QStringLiteral("b.htm"), "b"));
        f.choose(QStringLiteral("mnuWTabbed"));

        QCOMPARE(f.mdiArea()->viewMode(), QMdiArea::SubWindowView);
        QVERIFY(!tabBar(f));
        QVERIFY(windowMenuList(f).isEmpty());
        const QList<QMdiSubWindow *> windows = f.mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        for (QMdiSubWindow *window : windows)
            QVERIFY(!window->isMaximized());
        QCOMPARE(f.active()->caption(), f.files.filePath(QStringLiteral("b.htm")));

        f.choose(QStringLiteral("mnuWTile"));
        int heights = 0;
        for (QMdiSubWindow *window : windows) {
            QCOMPARE(window->width(), f.mdiArea()->viewport()->width());
            heights += window->height();
        }
        QCOMPARE(heights, f.mdiArea()->viewport()->height());
        f.choose(QStringLiteral("mnuWCascade"));
        QCOMPARE(windows.at(0)->pos(), QPoint(0, 0));
        QVERIFY(windows.at(1)->pos().x() > 0);
        QVERIFY(windows.at(1)->pos().y() > 0);
        // Maximized before the tabs, maximized after them.
        f.activeWindow()->subWindow()->showMaximized();
        f.choose(QStringLiteral("mnuWTabbed"));
        f.choose(QStringLiteral("mnuWTabbed"));
        QVERIFY(f.activeWindow()->subWindow()->isMaximized());
        QCOMPARE(f.active()->caption(), f.files.filePath(QStringLiteral("b.htm")));
    }
};

TAVELO_TEST_MAIN(TestTabbedView)
#include "test_tabbed_view.moc"
