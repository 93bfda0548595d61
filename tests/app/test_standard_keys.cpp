/*
 * Presses keys in a real document window and checks which menu item answers, with the Standard
 * Keys option off and on. Choosing mnuOStandardKeys toggles the option, and each test starts with
 * it off because init removes the settings file. One test drives a table of key and item pairs,
 * others follow the text through undo and redo or compare the items' shortcut lists before, during
 * and after the option. The last two look at the window as a whole: that no key has two owners,
 * and that the frame answers Ctrl+O with no document open.
 */
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <QAction>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

// Options > Standard Keys, through key presses on a real document window:
// off, the system's own keys stand; on, the common editor keys run the
// common commands and the markup items that held them keep their places.
class TestStandardKeys : public QObject {
    Q_OBJECT

    static QKeySequence keys(const char *text) { return QKeySequence(QString::fromLatin1(text)); }

    // The index of the item in the menu that holds it, -1 when none does.
    static int placeOf(const QAction *item)
    {
        // Relies on the item having its menu as parent; an item with another parent gives -1. The
        // const_cast only makes the pointer fit the list's element type, and the item is not
        // changed.
        const auto *menu = qobject_cast<const QMenu *>(item->parent());
        return menu ? int(menu->actions().indexOf(const_cast<QAction *>(item))) : -1;
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void aKeyRunsItsItem_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("item");
        // The row name joins the option's state and the key, such as "on Ctrl+Z", so a key tested
        // in both states still gets two distinct names.
        const auto row = [](bool standard, const char *key, const char *item) {
            QTest::addRow("%s %s", standard ? "on" : "off", key)
                << standard << QKeySequence(QString::fromLatin1(key)) << QString::fromLatin1(item);
        };
        row(false, "Ctrl+Z", "previewmnu");
        row(false, "Ctrl+A", "hyperanchormnu");
        row(false, "Ctrl+H", "Hyperlinkmnu");
        row(false, "Ctrl+F", "fontcolormnu");
        row(false, "Ctrl+O", "paragraphmnu");
        row(false, "Ctrl+P", "prefromtextmnu");
        row(false, "Alt+Backspace", "mnuEUndo");
        row(false, "Shift+Alt+Backspace", "mnuERedo");
        row(true, "Ctrl+Z", "mnuEUndo");
        row(true, "Ctrl+Shift+Z", "mnuERedo");
        row(true, "Ctrl+Y", "mnuERedo");
        row(true, "Ctrl+O", "mnuFOpen");
        row(true, "Ctrl+F", "mnuSFind");
        row(true, "Ctrl+H", "mnuSReplace");
        row(true, "Ctrl+A", "mnuESelectAll");
        row(true, "Ctrl+P", "prntmnu");
        // These two keys appear in both halves of the table: the option adds keys to Undo and Redo
        // without taking away the ones they have.
        row(true, "Alt+Backspace", "mnuEUndo");
        row(true, "Shift+Alt+Backspace", "mnuERedo");
    }

    void aKeyRunsItsItem()
    {
        QFETCH(bool, standard);
        QFETCH(QKeySequence, key);
        QFETCH(QString, item);
        FrameFixture f;
        if (standard)
            f.choose(QStringLiteral("mnuOStandardKeys"));
        QAction *action = f.menuItem(item);
        QVERIFY(action);
        QSignalSpy triggered(action, &QAction::triggered);
        // Open asks for a file as soon as it runs, so the answer, a cancel, has to be waiting
        // before the key is pressed.
        if (item == QLatin1String("mnuFOpen"))
            f.prompts.cancelFile();
        // Undo and Redo take keys while they have something to do.
        f.type(QStringLiteral("x"));
        // The typed x gives Undo its work, but Redo has some only after an undo.
        if (item == QLatin1String("mnuERedo"))
            f.editor()->undo();
        f.prompts.allowUnscriptedMessages = true; // a preview without a browser says so
        // The sequences here hold a single combination, which is split into key and modifiers for
        // the press: Ctrl+Shift+Z becomes Key_Z with Control and Shift.
        const QKeyCombination combination = key[0];
        f.key(combination.key(), combination.keyboardModifiers());
        // Exactly one: a disabled item would give 0, and so would a key shared by two active
        // shortcuts, since Qt then reports an ambiguity instead of triggering either.
        QCOMPARE(triggered.count(), 1);
    }

    void undoAndRedoWithTheStandardKeys()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOStandardKeys"));
        loadText(*f.editor(), QStringLiteral("page"));
        // Puts the caret after the four letters of "page", so the typed mark makes "page!". The
        // keys below then swing between these two texts, each undo key followed by a redo key.
        f.editor()->SetSelStart(4);
        f.type(QStringLiteral("!"));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page"));
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page!"));
        f.key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page"));
        f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page!"));
        f.key(Qt::Key_A, Qt::ControlModifier);
        // All five characters of "page!" are selected, so Ctrl+A ran Select All and inserted no
        // anchor markup.
        QCOMPARE(f.editor()->SelLength(), 5);
        QVERIFY(f.prompts.starts.isEmpty()); // Ctrl+Z previewed nothing
    }

    void theMarkupItemsKeepTheirPlacesAndGetTheirKeysBack()
    {
        FrameFixture f;
        const QStringList markup = {"previewmnu", "hyperanchormnu", "Hyperlinkmnu", "fontcolormnu",
                                    "paragraphmnu", "prefromtextmnu"};
        // Matches the list of names above by index, so entry 0 pairs previewmnu with Ctrl+Z. The
        // loops below depend on both lists keeping the same order.
        const QList<QKeySequence> own = {keys("Ctrl+Z"), keys("Ctrl+A"), keys("Ctrl+H"),
                                         keys("Ctrl+F"), keys("Ctrl+O"), keys("Ctrl+P")};
        // Recorded before the option is switched, to be compared with the places afterwards.
        QList<int> places;
        for (const QString &name : markup)
            places << placeOf(f.menuItem(name));

        f.choose(QStringLiteral("mnuOStandardKeys"));
        for (qsizetype i = 0; i < markup.size(); ++i) {
            QAction *item = f.menuItem(markup.at(i));
            QVERIFY2(item->shortcuts().isEmpty(), qPrintable(markup.at(i)));
            QCOMPARE(placeOf(item), places.at(i));
        }
        // The order counts in this comparison. The standard key comes first, and Qt treats the
        // first shortcut as the primary one, which the menu displays.
        QCOMPARE(f.menuItem(QStringLiteral("mnuEUndo"))->shortcuts(),
                 (QList<QKeySequence>{keys("Ctrl+Z"), keys("Alt+Backspace")}));
        QCOMPARE(f.menuItem(QStringLiteral("mnuSReplace"))->shortcuts(),
                 (QList<QKeySequence>{keys("Ctrl+H"), keys("Ctrl+R")}));
        // Chosen from its menu, a markup item still works.
        loadText(*f.editor(), QStringLiteral("x"));
        f.editor()->select(0, 1);
        f.choose(QStringLiteral("prefromtextmnu"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<PRE>x</PRE>"));

        // A window made while the option is on has the standard keys too.
        f.choose(QStringLiteral("mnuFNew"));
        f.prompts.allowUnscriptedMessages = true;
        QVERIFY(f.menuItem(QStringLiteral("hyperanchormnu"))->shortcuts().isEmpty());

        // Off again: every item has exactly its own keys, and the editor
        // its own Ctrl+Y.
        f.choose(QStringLiteral("mnuOStandardKeys"));
        // Each list must hold its one key and nothing else, so a standard key left behind fails as
        // surely as an own key not given back.
        for (qsizetype i = 0; i < markup.size(); ++i)
            QCOMPARE(f.menuItem(markup.at(i))->shortcuts(), QList<QKeySequence>{own.at(i)});
        QCOMPARE(f.menuItem(QStringLiteral("mnuEUndo"))->shortcuts(),
                 QList<QKeySequence>{keys("Alt+Backspace")});
        QCOMPARE(f.menuItem(QStringLiteral("mnuSFind"))->shortcuts(), QList<QKeySequence>{});
        loadText(*f.editor(), QStringLiteral("page"));
        f.editor()->SetSelStart(4);
        f.type(QStringLiteral("!"));
        f.key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page"));
        // With the option off no menu item is expected to hold Ctrl+Y; the text box itself redoes
        // the typing that Alt+Backspace has just undone.
        f.key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("page!"));
    }

    // Whether the standard keys are on or off, every key of a document
    // window runs one command: the items of its menus (those the preview
    // pane and the page check put there among them), the frame's own
    // commands, the zoom keys of its text box and its window menu's.
    void noTwoCommandsShareAKey()
    {
        FrameFixture f;
        // Off must come first: the frame starts that way, and the single choice in the second pass
        // turns the option on for the same window.
        for (const bool standard : {false, true}) {
            if (standard)
                f.choose(QStringLiteral("mnuOStandardKeys"));
            // Shortcuts can sit on actions outside the menu bar, so those of the frame, the text
            // box and the window's system menu are gathered before the menus are walked.
            QList<QAction *> actions = f.frame->actions() + f.editor()->actions()
                                       + f.activeWindow()->subWindow()->systemMenu()->actions();
            QList<QMenu *> menus;
            for (QAction *top : f.frame->menuBar()->actions())
                menus << top->menu();
            // Walks the menus level by level: a submenu joins the end of the queue, and only items
            // without a submenu count as commands.
            while (!menus.isEmpty()) {
                for (QAction *action : menus.takeFirst()->actions()) {
                    if (action->menu())
                        menus << action->menu();
                    else
                        actions << action;
                }
            }
            QHash<QKeySequence, QAction *> owners;
            QStringList clashes;
            for (QAction *action : std::as_const(actions)) {
                for (const QKeySequence &key : action->shortcuts()) {
                    QAction *owner = owners.value(key);
                    // One action can be gathered twice, for instance from the frame and from a
                    // menu. Meeting it again under its own key is no clash, so only a different
                    // owner is reported.
                    if (owner && owner != action)
                        clashes << QStringLiteral("%1: %2 and %3").arg(key.toString(), owner->objectName(), action->objectName());
                    owners.insert(key, action);
                }
            }
            QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
            // These lookups also show that the gathering reached the items in question; an empty
            // list of clashes alone would pass even if nothing had been collected.
            QCOMPARE(owners.value(keys("F4"))->objectName(), QStringLiteral("mnuTCheckPage"));
            QCOMPARE(owners.value(keys("F9"))->objectName(), QStringLiteral("mnuWPreviewPane"));
            QCOMPARE(owners.value(keys("Ctrl+J"))->objectName(), QStringLiteral("mnuEMatchTag"));
            QVERIFY(owners.contains(keys("Ctrl+0")));
            // Ctrl+Z changes hands between the passes, which confirms that the option really was
            // switched and the same state was not examined twice.
            QCOMPARE(owners.value(keys("Ctrl+Z"))->objectName(),
                     standard ? QStringLiteral("mnuEUndo") : QStringLiteral("previewmnu"));
        }
    }

    void theFrameOpensWithCtrlOWhenNoWindowIsOpen()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOStandardKeys"));
        // Closes the only document window, so no text box or document menu is left to take the
        // key.
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.openWindows().isEmpty());
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>");
        f.prompts.answerFile(path);
        // Sent to the frame itself, as there is no editor to type into. The file to open was
        // queued above, because the dialog is answered while the key is being handled.
        QTest::keyClick(f.frame.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(f.active());
        QCOMPARE(f.active()->caption(), path);
    }
};

TAVELO_TEST_MAIN(TestStandardKeys)
#include "test_standard_keys.moc"
