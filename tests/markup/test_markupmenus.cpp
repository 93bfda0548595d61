/*
 * Builds the markup menus anew for each test and checks their structure, captions and shortcuts,
 * and what the items do when triggered. Commands from the items end in a recording object that
 * writes insertions into a real text box and notes everything else, so a test triggers an item and
 * then compares the box and the records. Helpers walk the menu tree recursively; items are found
 * by object name. Several tests take their rows from the markup tables themselves, and two more
 * check that the insertion and wizard tables list exactly the menu entries of their kinds, in the
 * same order.
 */
#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "markup/MarkupMenus.h"
#include "support/MarkupExpectations.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

// The document window's side of the menus: inserts into one text box and
// records everything else.
class RecordingCommands : public MarkupCommands {
public:
    // The box is borrowed, not owned: it must live as long as items can still be triggered.
    explicit RecordingCommands(TextBox *box) : box_(box) {}

    void insert(const QString &opening, const QString &closing) override
    {
        // The real insertion code runs here, so text, caret and undo in the box are what an
        // insertion truly leaves behind.
        InsertMarkup(box_, opening, closing);
    }
    // Only the form name is kept; no wizard is created, so the tests need no dialog handling.
    void openWizard(const QString &formName) override { opened << formName; }
    void openScriptToolbox() override { ++toolboxOpenings; }
    void showMessage(const QString &text) override { messages << text; }
    void askMinimumTags() override { ++minimumTagQuestions; }

    // Order and repeats are kept, so comparing with a one-element list also fails when an item
    // opens its wizard twice.
    QStringList opened;
    QStringList messages;
    int minimumTagQuestions = 0;
    int toolboxOpenings = 0;

private:
    TextBox *box_;
};

// One menu level as "name name submenu(child child) ...", separators included.
QString describe(const QMenu *menu)
{
    QStringList parts;
    // Recursion gives nested brackets: a submenu a holding b and c next to an item d reads "a(b c)
    // d". An empty submenu would read "a()".
    for (QAction *action : menu->actions()) {
        if (QMenu *sub = action->menu())
            parts << action->objectName() + QLatin1Char('(') + describe(sub) + QLatin1Char(')');
        else
            parts << action->objectName();
    }
    return parts.join(QLatin1Char(' '));
}

// Depth first, a submenu's own action before its children, so moremnu comes before kbrdmnu.
// Submenu actions are in the result too, which lets callers look them up by name like plain items.
QList<QAction *> allActions(const QList<QMenu *> &menus)
{
    QList<QAction *> result;
    for (QMenu *menu : menus)
        for (QAction *action : menu->actions()) {
            result << action;
            if (action->menu())
                result << allActions({action->menu()});
        }
    return result;
}

// Every item's shortcut, as the document window hands them to its editor.
QList<QKeySequence> shortcutsOf(const QList<QMenu *> &menus)
{
    // Items without a shortcut are left out, but a key used twice appears twice, so the size of
    // the list counts items rather than distinct keys.
    QList<QKeySequence> keys;
    for (QAction *item : allActions(menus))
        if (!item->shortcut().isEmpty())
            keys << item->shortcut();
    return keys;
}

} // namespace

// Each test builds its own box, commands and menus, so counters start at zero and no undo history
// carries over. The slots ending in _data supply the rows for the slot of the same name without
// that ending.
class TestMarkupMenus : public QObject {
    Q_OBJECT

    QAction *action(const QList<QMenu *> &menus, const QString &name)
    {
        // The comparison is exact, upper and lower case included (Html3mnu1, Underlinemn). The
        // first match in menu order wins, and an unknown name gives a null pointer.
        for (QAction *a : allActions(menus))
            if (a->objectName() == name)
                return a;
        return nullptr;
    }

private slots:
    void insertingItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        // The row is labelled with the item's name, so a failure says which item broke.
        for (const Insertion &row : insertions())
            QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                    << QString::fromLatin1(row.opening)
                                    << QString::fromLatin1(row.closing);
    }

    void insertingItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        // Locals go in reverse order: the menus, being children of owner, are deleted after
        // commands and box are gone. Nothing may trigger an item that late.
        QWidget owner;
        TextBox box;
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        QAction *item = action(menus, name);
        // QVERIFY returns from the test when it fails, so the lines below never use a null item.
        QVERIFY(item);
        QVERIFY(item->isEnabled());

        // Caret only: both texts side by side, caret after them.
        loadText(box, QStringLiteral("xy"));
        // The caret stands between x and y. With the pair <B> and </B> the text becomes x<B></B>y
        // and the caret lands at 1 + 3 + 4 = 8.
        box.SetSelStart(1);
        item->trigger();
        QCOMPARE(box.text(), QStringLiteral("x") + opening + closing + QStringLiteral("y"));
        QCOMPARE(box.SelStart(), 1 + opening.size() + closing.size());
        QCOMPARE(box.SelLength(), 0);

        // A selection that starts with a digit and spans a line break.
        const QString selected = QStringLiteral("12\r\nz");
        loadText(box, QStringLiteral("x") + selected + QStringLiteral(" y"));
        // The selection is five characters long, since \r and \n count one each. With <B> and </B>
        // the caret ends at 1 + 3 + 5 + 4 = 13, before the space.
        box.select(1, selected.size());
        item->trigger();
        QCOMPARE(box.text(), QStringLiteral("x") + opening + selected + closing + QStringLiteral(" y"));
        QCOMPARE(box.SelStart(), 1 + opening.size() + selected.size() + closing.size());
        QCOMPARE(box.SelLength(), 0);

        // One undo step.
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("x") + selected + QStringLiteral(" y"));
        // This holds only if the insertion was a single step and loadText left no history; the
        // insertion of the first half must not be undoable any more.
        QVERIFY(!box.canUndo());
    }

    void everyInsertingItemIsInTheTable()
    {
        QStringList fromMenus;
        // Wrap and Before are the two kinds expected to have a row in insertions(). An entry of
        // either kind added without its row would otherwise go untested.
        for (const MarkupEntry &entry : markupEntries())
            if (entry.kind == MarkupKind::Wrap || entry.kind == MarkupKind::Before)
                fromMenus << QString::fromLatin1(entry.objectName);
        QStringList checked;
        for (const Insertion &row : insertions())
            checked << QString::fromLatin1(row.name);
        // List equality includes order and count, so a new row has to stand at the same place in
        // both tables.
        QCOMPARE(fromMenus, checked);
    }

    void wizardMarkupGoesInByItsInsertion()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two"));
        // Four characters in, three long: the word "two".
        box.select(4, 3);
        WriteMarkup(&box, Markup::around("<", ">"));
        QCOMPARE(box.text(), QString("one <two>"));
        // "one" is replaced outright this time, while the "<two>" from the step before stays.
        box.select(0, 3);
        WriteMarkup(&box, Markup::replacingSelection("1"));
        QCOMPARE(box.text(), QString("1 <two>"));
        // Nothing to write: text and selection stay as they are.
        box.select(2, 5);
        // In "1 <two>" the selection from 2, five long, is "<two>". An empty Markup must not
        // replace it with nothing.
        WriteMarkup(&box, Markup());
        QCOMPARE(box.text(), QString("1 <two>"));
        QCOMPARE(box.SelStart(), 2);
        QCOMPARE(box.SelLength(), 5);
        WriteMarkup(nullptr, Markup::before("x")); // no document: no failure
    }

    void stylesheetUsesTheDocumentsLineBreak()
    {
        QWidget owner;
        TextBox box;
        // Set before the item is triggered, so the break inside the inserted text can be seen to
        // come from the box.
        box.setLineBreak(QStringLiteral("\n"));
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        action(menus, QStringLiteral("stylesheetmnu"))->trigger();
        // The box was empty, so its whole text is the inserted markup.
        QCOMPARE(box.text(), QStringLiteral("<STYLE><!--\n--></STYLE>"));
    }

    void menusInOrder()
    {
        QWidget owner;
        TextBox box;
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);

        QStringList names, titles;
        for (QMenu *menu : menus) {
            names << menu->objectName();
            titles << menu->title();
            // A menu and its action have separate object names. The helpers here read the action's
            // name, so both have to be set alike.
            QCOMPARE(menu->menuAction()->objectName(), menu->objectName());
            QCOMPARE(menu->parent(), &owner);
        }
        // Checking the six names first also guarantees that the indexes 0 to 5 used below exist.
        QCOMPARE(names, QStringList({"stylemnu", "headmnu1", "bodymnu1", "specialmnu1",
                                     "commonmnu", "toolmnu1mnu"}));
        QCOMPARE(titles, QStringList({"&Styles", "&Head", "&Body", "S&pecial", "&Common", "&Tools"}));

        QCOMPARE(describe(menus[0]),
                 QStringLiteral("fontcolormnu mathmnu boldmnu italicmnu Underlinemn typewritermnu "
                                "superscriptmnu subscriptmnu bigmnu smallmnu moremnu(kbrdmnu "
                                "varimnu citemnu codemnu emphasismnu samplemnu strongmnu)"));
        QCOMPARE(describe(menus[1]),
                 QStringLiteral("headmnu2 htmlmnu basemnu isindexmnu metamnu stylesheetmnu "
                                "scriptmnu titlemnu rangemnu wizardmnu"));
        QCOMPARE(describe(menus[2]),
                 QStringLiteral("attribmnu addressmnu blockquotemnu blockdivmnu capmnu "
                                "formmnu(formmnuwiz generalinputmnu selectlistmnu textareamnu) "
                                "headingsmnu listsmnu(dirlistmnu glosslistmnu(glosstagmnu "
                                "glosstermmnu glossdescmnu) menulistmnu orderlistmnu unorderedmnu "
                                "listheadingmnu) basefontmnu tablesmnu(tabletagsmnu hedtabmnu "
                                "tabrowmnu datatabmnu tablewizmnu)"));
        // The deepest nesting of the six menus: figumnu lies inside Html3mnu1 and has three items
        // of its own.
        QCOMPARE(describe(menus[3]),
                 QStringLiteral("commentmnu charspemnu(greatermnu lessmnu ampmnu quotemnu "
                                "copyritemnu) blinkmnu marqueemnu backsoundmnu appletmnu "
                                "framn1(framn2 framn3) avimnu Html3mnu1(bannermnu Creditmnu "
                                "footnotemnu Spotmnu tabsetmnu tabtomnu figumnu(overlaymnu figmnu "
                                "captionmnu)) doctypemnu"));
        QCOMPARE(describe(menus[4]),
                 QStringLiteral("insmintagsmnu1 blnk1mnu nextlinemnu horizonrulemnu blnk2mnu "
                                "NLBmnu wbrmnu prefromtextmnu paragraphmnu centermnu blnk3mnu "
                                "hyperanchormnu Hyperlinkmnu listItemmnu img1mnu(Imagemnu "
                                "cliaremap)"));
        QCOMPARE(describe(menus[5]), QStringLiteral("vbsctbmnu"));

        // Separators have object names like items, which is how they show up in the lists above
        // and can be found here.
        for (const char *separator : {"blnk1mnu", "blnk2mnu", "blnk3mnu"})
            QVERIFY(action(menus, QLatin1String(separator))->isSeparator());
        // Submenus carry the name on the menu itself as well.
        QMenu *glossary = menus[2]->findChild<QMenu *>(QStringLiteral("glosslistmnu"));
        // findChild searches all levels below the Body menu, so it reaches this submenu although
        // it lies inside listsmnu.
        QVERIFY(glossary);
        QCOMPARE(glossary->menuAction(), action(menus, QStringLiteral("glosslistmnu")));
    }

    void captions_data()
    {
        // Captions are compared exactly: the & that marks the access key, trailing spaces and
        // literal tags such as <BR> all count.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("fontcolormnu") << "fontcolormnu" << "&Font/Color";
        QTest::newRow("superscriptmnu") << "superscriptmnu" << "Su&perscript";
        QTest::newRow("moremnu") << "moremnu" << "M&ore";
        QTest::newRow("stylesheetmnu") << "stylesheetmnu" << "Sty&leSheet";
        QTest::newRow("attribmnu") << "attribmnu" << "Background &Color/Image";
        QTest::newRow("headingsmnu") << "headingsmnu" << "&Headings ";
        QTest::newRow("listheadingmnu") << "listheadingmnu" << "&List Heading ";
        QTest::newRow("glosstagmnu") << "glosstagmnu" << "&Begin/End Tags";
        QTest::newRow("greatermnu") << "greatermnu" << "<";
        QTest::newRow("lessmnu") << "lessmnu" << ">";
        QTest::newRow("ampmnu") << "ampmnu" << "amp";
        QTest::newRow("quotemnu") << "quotemnu" << "\"";
        QTest::newRow("copyritemnu") << "copyritemnu" << "(C)";
        QTest::newRow("blinkmnu") << "blinkmnu" << "Blin&k (N)";
        QTest::newRow("Html3mnu1") << "Html3mnu1" << "HTM&L3";
        QTest::newRow("doctypemnu") << "doctypemnu" << "&DOCTYPE!";
        QTest::newRow("insmintagsmnu1") << "insmintagsmnu1" << "Ins &Min Required Tags";
        QTest::newRow("nextlinemnu") << "nextlinemnu" << "&NextLine <BR> ";
        QTest::newRow("horizonrulemnu") << "horizonrulemnu" << "H&orizontal Rule <HR>";
        QTest::newRow("NLBmnu") << "NLBmnu" << "No Lin&e Break ";
        QTest::newRow("Hyperlinkmnu") << "Hyperlinkmnu" << "Hyper&Link";
        QTest::newRow("vbsctbmnu") << "vbsctbmnu" << "VBScript (Tool Box)";
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QWidget owner;
        TextBox box;
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        QAction *item = action(menus, name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
    }

    void shortcuts()
    {
        const QHash<QString, QKeySequence> expected = {
            {"fontcolormnu", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"formmnuwiz", QKeySequence(Qt::Key_F5)},
            {"generalinputmnu", QKeySequence(Qt::Key_F6)},
            {"selectlistmnu", QKeySequence(Qt::Key_F7)},
            {"textareamnu", QKeySequence(Qt::Key_F8)},
            {"tabsetmnu", QKeySequence(Qt::CTRL | Qt::Key_F7)},
            {"tabtomnu", QKeySequence(Qt::CTRL | Qt::Key_F8)},
            {"nextlinemnu", QKeySequence(Qt::Key_F12)},
            {"horizonrulemnu", QKeySequence(Qt::Key_F11)},
            {"prefromtextmnu", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"paragraphmnu", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"centermnu", QKeySequence(Qt::CTRL | Qt::Key_F12)},
            {"hyperanchormnu", QKeySequence(Qt::CTRL | Qt::Key_A)},
            {"Hyperlinkmnu", QKeySequence(Qt::CTRL | Qt::Key_H)},
            {"listItemmnu", QKeySequence(Qt::CTRL | Qt::Key_L)},
        };
        QWidget owner;
        TextBox box;
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        // value() gives an empty key sequence for a name that is not in the hash, so this also
        // proves that every other item has no shortcut.
        for (QAction *item : allActions(menus))
            QVERIFY2(item->shortcut() == expected.value(item->objectName()),
                     qPrintable(item->objectName()));
        // The loop cannot notice an expected name that no menu has; the count can, as it would
        // then find 14 shortcuts instead of 15.
        QCOMPARE(shortcutsOf(menus).size(), expected.size());
    }

    void wizardItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("form");
        for (const WizardItem &row : wizardMenuItems())
            QTest::newRow(row.menuItem) << QString::fromLatin1(row.menuItem) << QString::fromLatin1(row.form);
    }

    void everyWizardItemIsInTheTable()
    {
        QStringList fromMenus;
        for (const MarkupEntry &entry : markupEntries())
            if (entry.kind == MarkupKind::OpensWizard)
                fromMenus << QString::fromLatin1(entry.objectName);
        QStringList checked;
        for (const WizardItem &row : wizardMenuItems())
            checked << QString::fromLatin1(row.menuItem);
        // As with the insertions, order matters: both lists must name the wizard items in the same
        // sequence.
        QCOMPARE(fromMenus, checked);
    }

    void wizardItems()
    {
        QFETCH(QString, name);
        QFETCH(QString, form);
        QWidget owner;
        TextBox box;
        // Some text is needed so that an unwanted insertion or replacement would show.
        loadText(box, QStringLiteral("page"));

        // The item opens exactly its own wizard and inserts nothing.
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        QAction *item = action(menus, name);
        // A disabled QAction ignores trigger(), so checking first makes the failure point at the
        // cause rather than at a missing wizard.
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(commands.opened, QStringList{form});
        QCOMPARE(box.text(), QStringLiteral("page"));
        QVERIFY(!box.canUndo());
    }

    // The script toolbox is no wizard: its item is always enabled and
    // opens the toolbox, not a wizard.
    void toolboxItemOpensTheToolbox()
    {
        QWidget owner;
        TextBox box;
        loadText(box, QStringLiteral("page"));
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        QAction *item = action(menus, QStringLiteral("vbsctbmnu"));
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(commands.toolboxOpenings, 1);
        QVERIFY(commands.opened.isEmpty());
        QCOMPARE(box.text(), QStringLiteral("page"));
    }

    void mathShowsItsMessageOnly()
    {
        QWidget owner;
        TextBox box;
        loadText(box, QStringLiteral("page"));
        // With a selection in place, an item that wrapped or replaced text would alter "pa".
        box.select(0, 2);
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        // Created after the text is loaded, so it counts only changes made by the item.
        QSignalSpy changes(&box, &TextBox::changed);
        QAction *math = action(menus, QStringLiteral("mathmnu"));
        QCOMPARE(math->text(), QStringLiteral("&Math"));
        math->trigger();
        QCOMPARE(commands.messages, QStringList{QStringLiteral("Not Supported in Version 1")});
        QCOMPARE(box.text(), QStringLiteral("page"));
        QCOMPARE(changes.count(), 0);
    }

    void minimumTagsAsksTheStartQuestion()
    {
        QWidget owner;
        TextBox box;
        RecordingCommands commands(&box);
        const QList<QMenu *> menus = buildMarkupMenus(&owner, commands);
        action(menus, QStringLiteral("insmintagsmnu1"))->trigger();
        // The item only asks; with nobody answering here, the box must stay empty.
        QCOMPARE(commands.minimumTagQuestions, 1);
        QVERIFY(commands.opened.isEmpty());
        QCOMPARE(box.text(), QString());
    }

    // In a window whose editor has given up the markup keys, each shortcut
    // reaches its menu item rather than the editor.
    void shortcutsWinOverTheEditor_data()
    {
        QTest::addColumn<QKeySequence>("key");
        // Entries without a key are skipped, and the shortcut's text serves as the row label.
        for (const MarkupEntry &entry : markupEntries())
            if (!entry.keySequence().isEmpty())
                QTest::newRow(entry.shortcut) << entry.keySequence();
    }

    void shortcutsWinOverTheEditor()
    {
        QFETCH(QKeySequence, key);
        QMainWindow window;
        // Allocated on the heap because the window owns the box and deletes it.
        auto *box = new TextBox(&window);
        window.setCentralWidget(box);
        RecordingCommands commands(box);
        const QList<QMenu *> menus = buildMarkupMenus(&window, commands);
        for (QMenu *menu : menus)
            window.menuBar()->addMenu(menu);
        // This must precede the key click, and the list has to hold the keys of nested items too,
        // such as F5 in formmnu.
        box->releaseKeys(shortcutsOf(menus));
        loadText(*box, QStringLiteral("some text\r\nmore"));
        box->select(2, 3);

        QAction *target = nullptr;
        for (QAction *item : allActions(menus))
            if (item->shortcut() == key)
                target = item;
        QVERIFY(target);
        QSignalSpy triggered(target, &QAction::triggered);

        window.show();
        window.activateWindow();
        // Shortcuts of a window's menus work only while that window is active, and activation
        // arrives later as an event.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The key goes to the inner widget that has the focus while typing, not to the box around
        // it; sent elsewhere, it would not show who wins.
        auto *editor = box->findChild<QWidget *>(QStringLiteral("editor"));
        QVERIFY(editor);
        box->setFocus();
        // Focus may also arrive late, so the event loop runs until the editor has it.
        QTRY_VERIFY(editor->hasFocus());

        // The shortcuts are single chords, so the first combination is the whole key: Ctrl+F
        // splits into Key_F and the Ctrl modifier.
        const QKeyCombination combination = key[0];
        QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
        // Zero would mean that the editor took the key, or that two items share it: Qt triggers
        // neither action on an ambiguous shortcut.
        QCOMPARE(triggered.count(), 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it, under this file's name.
TAVELO_TEST_MAIN(TestMarkupMenus)
#include "test_markupmenus.moc"
