/*
 * Tests replacing text in a TextBox, first through the plain functions and then through the
 * replace dialog. The earlier tests build a SearchState, call ReplaceAllInActiveDocument or
 * ReplaceAndSearchActiveDocument, and compare the return value, text, selection and messages
 * recorded by ScriptedPrompts. The later ones open the dialog through a ReplaceController, drive
 * it with key presses and clicks, and read the results from the same box and state. A slot whose
 * name ends in _data fills the table for the slot of the same name without that ending. The tests
 * build their own objects and share none, so they do not depend on running order.
 */
#include "edit/Find.h"
#include "edit/Replace.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/ScriptedPrompts.h"
#include "support/Selection.h"
#include "support/TabOrder.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// Index 0 is Up and 1 is Down, the same numbers stateFor takes as its direction. The parameter is
// a plain QWidget, so this serves the find dialog as well as the replace dialog. A missing button
// gives null.
QRadioButton *directionButton(QWidget *dialog, int index)
{
    return dialog->findChild<QRadioButton *>(QStringLiteral("optDirection(%1)").arg(index));
}

// The dialog's button of that object name.
QPushButton *button(const QWidget *dialog, const char *name)
{
    return DialogInput::control<QPushButton>(dialog, QLatin1String(name));
}

// The replace dialog among the program's windows, or null.
ReplaceDialog *replaceWindow()
{
    return DialogInput::windowNamed<ReplaceDialog>(QStringLiteral("frmReplace"));
}

} // namespace

// The test tables keep their cells as QVariant, so a type used in addColumn and QFETCH has to be
// known to the meta-type system. The macro must stand at global scope and before the first use of
// the type.
Q_DECLARE_METATYPE(Selection)
Q_DECLARE_METATYPE(Qt::CaseSensitivity)

class TestReplace : public QObject {
    Q_OBJECT

    static SearchState stateFor(const QString &find, int direction = 1, int matchCase = 0)
    {
        // The defaults mean a downward search that ignores case. Only these three fields are set;
        // the position and FreshFind keep what a new SearchState gives them, so a test that
        // depends on them sets them itself.
        SearchState state;
        state.FindText = find;
        state.FindDirection = SearchDirection(direction);
        state.FindMatchCase = matchCase != 0;
        return state;
    }

private slots:
    // Replace All on a document, case by case.

    void replaceAllCases_data()
    {
        // Each row below must stream its values in this column order and with these types, because
        // QtTest checks the type of each cell. String literals are stored as QString, which is why
        // they fit the text columns.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<Qt::CaseSensitivity>("cs");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");

        const auto any = Qt::CaseInsensitive;
        const auto exact = Qt::CaseSensitive;
        QTest::newRow("case ignored") << "a cat, a CAT, a Cat" << "cat" << "dog" << any
                                      << "a dog, a dog, a dog" << 3;
        QTest::newRow("case matched") << "a cat, a CAT, a Cat" << "cat" << "dog" << exact
                                      << "a dog, a CAT, a Cat" << 1;
        // Matches are taken from left to right and the scan goes on after the end of each one:
        // "aaaa" matches at 0 and 2. In "aaa" the match at 0 uses two letters, and the single "a"
        // left over is copied as it is, giving "ba".
        QTest::newRow("non-overlapping, even") << "aaaa" << "aa" << "b" << exact << "bb" << 2;
        QTest::newRow("non-overlapping, odd") << "aaa" << "aa" << "b" << exact << "ba" << 1;
        // Inserted text is not searched. If it were, the "aa" put in for "a" would match again and
        // the replacing would never end.
        QTest::newRow("replacement holds the find text") << "a.a" << "a" << "aa" << exact
                                                         << "aa.aa" << 2;
        // The match at 1 becomes "b", and together with the untouched "a" at 0 that spells "ab"
        // again. The count stays 1 because matches are looked for in the old text, not in the
        // result.
        QTest::newRow("replacement makes a new match") << "aab" << "ab" << "b" << exact << "ab" << 1;
        QTest::newRow("empty replacement") << "x--y--" << "--" << "" << exact << "xy" << 2;
        QTest::newRow("whole text") << "abc" << "ABC" << "" << any << "" << 1;
        // A line break is two ordinary characters for the find text, and the replacement may bring
        // its own back in.
        QTest::newRow("line breaks") << "a\r\nb\r\n" << "\r\n" << "<BR>\r\n" << exact
                                     << "a<BR>\r\nb<BR>\r\n" << 2;
        QTest::newRow("empty find") << "abc" << "" << "x" << exact << "abc" << 0;
        QTest::newRow("empty find, empty text") << "" << "" << "x" << any << "" << 0;
        QTest::newRow("none") << "abc" << "d" << "x" << any << "abc" << 0;
        // Upper-casing would make each sharp s two letters: "SSX SSX SSX"
        // would give three matches at shifted places.
        QTest::newRow("sharp s keeps its length")
            << "\u00dfx \u00dfX SSX" << "\u00dfX" << "y" << any << "y y SSX" << 2;
        // A comparison that folds the sharp s to "ss" would match both words and count 2. Here
        // only the second word, at 7, is a match.
        QTest::newRow("sharp s is not SS")
            << "Stra\u00dfe STRASSE" << "strasse" << "road" << any << "Stra\u00dfe road" << 1;
    }

    void replaceAllCases()
    {
        // QFETCH looks a column up by the variable's name and type, so renaming a variable here
        // means renaming its column in the data slot too.
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(Qt::CaseSensitivity, cs);
        QFETCH(QString, expected);
        QFETCH(int, count);

        TextBox box;
        loadText(box, text);
        ScriptedPrompts prompts;
        // The table speaks in Qt's case type and the state in a flag, so exact becomes 1 and any
        // becomes 0. The direction is 1 in all rows, since replaceAllIsOneUndoStep covers the
        // upward one.
        const SearchState state = stateFor(find, 1, cs == Qt::CaseSensitive ? 1 : 0);
        QCOMPARE(ReplaceAllInActiveDocument(&box, state, replacement, prompts), count);
        QCOMPARE(box.text(), expected);
    }

    void replaceAllIsOneUndoStep()
    {
        const QString original = QStringLiteral("one two One\r\ntwo ONE\r\n");
        TextBox box;
        loadText(box, original);
        box.SetSelStart(box.length()); // caret and direction do not limit it
        ScriptedPrompts prompts;
        const SearchState state = stateFor(QStringLiteral("one"), 0);

        QCOMPARE(ReplaceAllInActiveDocument(&box, state, QStringLiteral("<B>1</B>"), prompts), 3);
        QCOMPARE(box.text(), QStringLiteral("<B>1</B> two <B>1</B>\r\ntwo <B>1</B>\r\n"));
        // One message covers the whole run, not one per match. A failed comparison leaves the test
        // at once, so the constLast calls that follow have an entry to read.
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Replaced 3 occurrences.")});
        QCOMPARE(prompts.messageRequests.constLast().title, QStringLiteral("Tavelo"));
        QCOMPARE(prompts.messageRequests.constLast().buttons, MessageButtons::Ok);
        QCOMPARE(prompts.messageRequests.constLast().icon, MessageIcon::None);

        // A single undo must bring back all three places. That canUndo is then false also shows
        // that loading the text leaves no undo step of its own.
        box.undo();
        QCOMPARE(box.text(), original);
        QVERIFY(!box.canUndo());
        box.redo();
        QCOMPARE(box.text(), QStringLiteral("<B>1</B> two <B>1</B>\r\ntwo <B>1</B>\r\n"));
    }

    void replaceAllMessages()
    {
        TextBox box;
        loadText(box, QStringLiteral("abc Abc"));
        box.select(1, 2);
        ScriptedPrompts prompts;

        // With case matched only the "Abc" at 4 counts. The selection covers "bc" of the first
        // word, so the replacement outside it shows that Replace All is not limited to the
        // selection. A count of 1 takes the singular "occurrence".
        QCOMPARE(ReplaceAllInActiveDocument(&box, stateFor(QStringLiteral("Abc"), 1, 1), "x", prompts), 1);
        QCOMPARE(box.text(), QStringLiteral("abc x"));
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Replaced 1 occurrence."));

        // None: the text, its undo history and the selection stay.
        loadText(box, QStringLiteral("abc"));
        // The selection is made afresh after loading, so the check at the end compares with a
        // known place. The message must quote the find text as given, "aBd", although the search
        // ignores case.
        box.select(1, 2);
        QCOMPARE(ReplaceAllInActiveDocument(&box, stateFor(QStringLiteral("aBd")), "x", prompts), 0);
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Cannot find \"aBd\""));
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QVERIFY(!box.canUndo());
        QCOMPARE(selectionOf(box), (Selection{1, 2}));
    }

    void replaceAllKeepsTheCaretInItsPlace_data()
    {
        // Each match grows by one character, so the caret moves on by one for each match that ends
        // at or before it: 2 becomes 3, and 8, behind all three, becomes 11. A caret inside a
        // match has no counterpart in the new text and goes to the end of the replacement: 4 lies
        // in the match from 3 to 5, whose replacement runs from 4 to 7.
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("expected");

        // "ab ab ab" -> "xyz xyz xyz"
        QTest::newRow("at the start") << 0 << 0;
        QTest::newRow("after the first") << 2 << 3;
        QTest::newRow("before the second") << 3 << 4;
        QTest::newRow("inside the second") << 4 << 7;
        QTest::newRow("at the end") << 8 << 11;
    }

    void replaceAllKeepsTheCaretInItsPlace()
    {
        QFETCH(int, caret);
        QFETCH(int, expected);

        TextBox box;
        loadText(box, QStringLiteral("ab ab ab"));
        // Only a caret is set, with no selection, so the length expected afterwards is 0 in each
        // row.
        box.SetSelStart(caret);
        ScriptedPrompts prompts;
        QCOMPARE(ReplaceAllInActiveDocument(&box, stateFor(QStringLiteral("ab")), "xyz", prompts), 3);
        QCOMPARE(box.text(), QStringLiteral("xyz xyz xyz"));
        QCOMPARE(selectionOf(box), (Selection{expected, 0}));
    }

    void replaceAllOnALargeDocument()
    {
        // About 10 MB, with characters outside ASCII before every match.
        const QString line = QStringLiteral("<p>caf\u00e9 \u00df</p>\r\n");
        // The line has 15 characters, which gives 699050 lines. Each holds one match, as "</p>"
        // does not contain "<p>", so the number of lines is also the expected count.
        const int lines = 10 * 1024 * 1024 / int(line.size());
        const QString original = line.repeated(lines) + QStringLiteral("end");
        // The expected text comes from QString's own replace, independent of the code under test.
        // It can look for the lower-case tag exactly, while the tested call below is given "<P>"
        // and has to ignore case.
        QString expected = original;
        expected.replace(QStringLiteral("<p>"), QStringLiteral("<P ALIGN=CENTER>"));

        TextBox box;
        loadText(box, original);
        // The caret stands before the last letter of "end", behind all matches. It must therefore
        // move by the whole growth, 13 characters a line, and end up one before the end of the new
        // text.
        box.SetSelStart(original.size() - 1);
        ScriptedPrompts prompts;
        QCOMPARE(ReplaceAllInActiveDocument(&box, stateFor(QStringLiteral("<P>")),
                                            QStringLiteral("<P ALIGN=CENTER>"), prompts),
                 lines);
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Replaced %1 occurrences.").arg(lines));
        // QVERIFY reports just the failed condition, where QCOMPARE would also format both of
        // these very long strings.
        QVERIFY(box.text() == expected);
        QCOMPARE(box.SelStart(), int(expected.size()) - 1);
        box.undo();
        QVERIFY(box.text() == original);
    }

    // Replace.

    void replaceThenSearch_data()
    {
        // A Selection is a start and a length. The direction is 1 for down and 0 for up. The
        // column "replaced" is the expected return value: false means that the selection was not
        // the find text, so the call only searched.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Selection>("selection");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("matchCase");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Selection>("next"); // the selection afterwards

        // Replacing "one" by "1" shortens the text by two, so the second "one" moves from 8 to 6.
        // The expected selection is always given in places of the new text.
        QTest::newRow("down to the next") << "one two one" << Selection{0, 3} << "one" << "1" << 1 << 0
                                          << true << "1 two one" << Selection{6, 3};
        QTest::newRow("case ignored") << "One two ONE" << Selection{0, 3} << "one" << "1" << 1 << 0
                                      << true << "1 two ONE" << Selection{6, 3};
        QTest::newRow("case matters: only searches") << "One one" << Selection{0, 3} << "one" << "1"
                                                      << 1 << 1 << false << "One one" << Selection{4, 3};
        QTest::newRow("no selection: only searches") << "x one" << Selection{0, 0} << "one" << "1" << 1
                                                     << 0 << false << "x one" << Selection{2, 3};
        // The selected text is "one " with its trailing space. Beginning with the find text is not
        // enough; the whole selection has to match before it is replaced.
        QTest::newRow("longer selection: only searches") << "one one" << Selection{0, 4} << "one"
                                                         << "1" << 1 << 0 << false << "one one"
                                                         << Selection{4, 3};
        // The search goes on at 2, behind the inserted "aa", and finds the "a" at 3. Going on one
        // character after the old start would select the second inserted letter at 1.
        QTest::newRow("not inside the replacement") << "a a" << Selection{0, 1} << "a" << "aa" << 1
                                                    << 0 << true << "aa a" << Selection{3, 1};
        // Nothing is inserted, so the next "a" slides into place 0. The search has to start at
        // that very place; one step further on would skip it.
        QTest::newRow("empty replacement, next right after") << "aaa" << Selection{0, 1} << "a" << ""
                                                             << 1 << 0 << true << "aa"
                                                             << Selection{0, 1};
        QTest::newRow("up to the one before") << "x one one" << Selection{6, 3} << "one" << "1" << 0
                                              << 0 << true << "x one 1" << Selection{2, 3};
        // When no match is left going up, the caret stays at the start of the replacement; going
        // down, as in the last row, it stays behind it.
        QTest::newRow("up, none before") << "one x" << Selection{0, 3} << "one" << "1" << 0 << 0
                                         << true << "1 x" << Selection{0, 0};
        // After replacing, the text is "aabb", and the "a" at 1 with the first inserted "b" spells
        // "ab". An upward match must end at or before the start of the replacement, so this one is
        // refused and the caret stays at 2.
        QTest::newRow("up, not into the replacement") << "aaab" << Selection{2, 2} << "ab" << "bb" << 0 << 0
                                                      << true << "aabb" << Selection{2, 0};
        // Removing the middle leaves "ab", whose letters stood on either side of the removed
        // match. The search must not join them, so it looks only at the "a" before place 1 and
        // finds nothing.
        QTest::newRow("up, not across the removed one") << "aabb" << Selection{1, 2} << "ab" << "" << 0 << 0
                                                        << true << "ab" << Selection{1, 0};
        // The limit is inclusive: the match from 0 to 2 ends exactly where the replacement begins
        // and is taken.
        QTest::newRow("up, one right before") << "abab" << Selection{2, 2} << "ab" << "x" << 0 << 0
                                              << true << "abx" << Selection{0, 2};
        QTest::newRow("down, none after") << "x one" << Selection{2, 3} << "one" << "1" << 1 << 0
                                          << true << "x 1" << Selection{3, 0};
    }

    void replaceThenSearch()
    {
        QFETCH(QString, text);
        QFETCH(Selection, selection);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(int, direction);
        QFETCH(int, matchCase);
        QFETCH(bool, replaced);
        QFETCH(QString, after);
        QFETCH(Selection, next);

        TextBox box;
        loadText(box, text);
        box.select(selection.start, selection.length);
        ScriptedPrompts prompts;
        SearchState state = stateFor(find, direction, matchCase);
        // As right after the search that selected it.
        state.noteSearch(&box, selection.start);

        QCOMPARE(ReplaceAndSearchActiveDocument(&box, state, replacement, prompts), replaced);
        QCOMPARE(box.text(), after);
        QCOMPARE(selectionOf(box), next);
        // The stored position must follow the selection in both outcomes, whether a match was
        // found or only a caret is left, because the next search goes on from it.
        QCOMPARE(state.LastFindPosition, next.start);
        QVERIFY(!state.FreshFind);
        // An expected length of 0 stands for a search without result, which must give exactly one
        // message. A successful one stays silent.
        if (next.length == 0)
            QCOMPARE(prompts.messageTexts(), QStringList{"Cannot find \"" + find + "\""});
        else
            QVERIFY(prompts.messageRequests.isEmpty());

        // Each replacement is its own undo step.
        if (replaced) {
            // The search that follows a replacement must not add an undo step, so one undo gives
            // back the loaded text and leaves nothing more to undo.
            box.undo();
            QCOMPARE(box.text(), text);
            QVERIFY(!box.canUndo());
        }
    }

    void replaceRepeatedlyWalksTheText()
    {
        TextBox box;
        loadText(box, QStringLiteral("ana banana ana"));
        ScriptedPrompts prompts;
        SearchState state = stateFor(QStringLiteral("ana"));
        // This is the state opening the dialog leaves behind. With nothing selected yet, the first
        // call has no match to replace and returns false.
        state.FreshFind = true;

        // First Replace only finds; each further one replaces and moves on.
        QVERIFY(!ReplaceAndSearchActiveDocument(&box, state, "A", prompts));
        QCOMPARE(selectionOf(box), (Selection{0, 3}));
        QVERIFY(ReplaceAndSearchActiveDocument(&box, state, "A", prompts));
        QCOMPARE(selectionOf(box), (Selection{3, 3}));
        // This turns "A banana ana" into "A bAna ana". Case is ignored, so the inserted "A" and
        // the "na" behind it spell a match at 3, but the search starts at 4, after the insertion,
        // and the next match is the last word at 7.
        QVERIFY(ReplaceAndSearchActiveDocument(&box, state, "A", prompts));
        QCOMPARE(box.text(), QStringLiteral("A bAna ana"));
        QCOMPARE(selectionOf(box), (Selection{7, 3})); // the overlapping one went with it
        QVERIFY(ReplaceAndSearchActiveDocument(&box, state, "A", prompts));
        QCOMPARE(box.text(), QStringLiteral("A bAna A"));
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot find \"ana\"")});
    }

    void withoutADocumentOrFindTextNothingHappens()
    {
        ScriptedPrompts prompts;
        SearchState state = stateFor(QStringLiteral("x"));
        // An arbitrary place that the calls must leave alone, so a change to the state would show
        // even though there is no document and no message.
        state.LastFindPosition = 7;
        QVERIFY(!ReplaceAndSearchActiveDocument(nullptr, state, "y", prompts));
        QCOMPARE(ReplaceAllInActiveDocument(nullptr, state, "y", prompts), 0);
        QVERIFY(prompts.messageRequests.isEmpty());
        QCOMPARE(state.LastFindPosition, 7);

        // An empty selection never stands for an empty find text.
        TextBox box;
        loadText(box, QStringLiteral("abc"));
        // The selected text here is empty and so is the find text. Comparing just the two would
        // call it a match and insert "y" at 1, making "aybc".
        box.SetSelStart(1);
        SearchState empty = stateFor(QString());
        QVERIFY(!ReplaceAndSearchActiveDocument(&box, empty, "y", prompts));
        QCOMPARE(ReplaceAllInActiveDocument(&box, empty, "y", prompts), 0);
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QVERIFY(prompts.messageRequests.isEmpty());

        // A controller whose callback gives no document must not open a window, and
        // bringDialogToFront must cope with there being no dialog.
        ReplaceController replace(state, prompts, [] { return nullptr; });
        replace.openReplace();
        QVERIFY(!replaceWindow());
        replace.bringDialogToFront();
    }

    // The dialog.

    void tabFollowsTheLayout()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        // The controller is declared after the box, the prompts and the state, so it is destroyed
        // before them. Keep that order in new tests, as it works on these objects and does not own
        // them.
        ReplaceController replace(state, prompts, [&box] { return &box; });
        replace.openReplace();
        ReplaceDialog *dialog = replaceWindow();
        // Typing comes first because the three buttons that need a find text are disabled until
        // then. A disabled button takes no focus, and the walk below would miss it.
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("cat"));
        // Tab from the find text goes to the replacement, where typing lands.
        // One stop for the direction frame: the arrow keys choose in it.
        QCOMPARE(tabWalk(dialog->findTextBox()),
                 (QStringList{"Text1", "Text2", "chkCase", "optDirection(1)", "cmdFind",
                              "cmdReplace", "cmdReplaceAll", "cmdcancel"}));
        dialog->findTextBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dialog->findTextBox(), Qt::Key_Tab);
        // The keys go to whatever has the focus, not to the replacement box by name. Otherwise the
        // text would arrive there even with a wrong tab order.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("dog"));
        QCOMPARE(dialog->replacementBox()->text(), QStringLiteral("dog"));
        QCOMPARE(dialog->findTextBox()->text(), QStringLiteral("cat"));
    }

    // Enter on the focused Cancel closes the dialog and neither replaces
    // nor searches.
    void enterOnCancelCloses()
    {
        TextBox box;
        loadText(box, QStringLiteral("abc abc"));
        ScriptedPrompts prompts;
        SearchState state;
        ReplaceController replace(state, prompts, [&box] { return &box; });
        replace.openReplace();
        ReplaceDialog *dialog = replaceWindow();
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("abc"));
        QTest::keyClicks(dialog->replacementBox(), QStringLiteral("x"));
        // Find Next is the dialog's default button, so Enter pressed elsewhere would search.
        // Reaching Cancel with Tab gives it the focus as a user would.
        QVERIFY(tabTo(dialog->findTextBox(), QStringLiteral("cmdcancel")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!replace.dialog());
        QCOMPARE(box.text(), QStringLiteral("abc abc"));
        // A search would have selected the "abc" at 0, giving a length of 3, so the bare caret
        // shows that none took place.
        QCOMPARE(selectionOf(box), (Selection{0, 0}));
        QVERIFY(prompts.messageRequests.isEmpty());
    }

    void dialogControls()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        ReplaceController replace(state, prompts, [&box] { return &box; });
        QVERIFY(!replaceWindow());
        replace.openReplace();
        ReplaceDialog *dialog = replaceWindow();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmReplace"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Replace"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());

        auto *findLabel = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
        auto *replaceLabel = dialog->findChild<QLabel *>(QStringLiteral("Label2"));
        auto *frame = dialog->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        QRadioButton *up = directionButton(dialog, 0);
        QRadioButton *down = directionButton(dialog, 1);
        QVERIFY(findLabel && replaceLabel && frame && up && down);
        // The letter after "&" is the Alt shortcut, and a label's shortcut moves the focus to its
        // buddy. The letters n, p, f, r, a, c, u and d are all different; a new control needs a
        // letter not yet used.
        QCOMPARE(findLabel->text(), QStringLiteral("Fi&nd What:"));
        QCOMPARE(findLabel->buddy(), dialog->findTextBox());
        QCOMPARE(replaceLabel->text(), QStringLiteral("Re&place With:"));
        QCOMPARE(replaceLabel->buddy(), dialog->replacementBox());
        QCOMPARE(button(dialog, "cmdFind")->text(), QStringLiteral("&Find Next"));
        QVERIFY(button(dialog, "cmdFind")->isDefault());
        QCOMPARE(button(dialog, "cmdReplace")->text(), QStringLiteral("&Replace"));
        QCOMPARE(button(dialog, "cmdReplaceAll")->text(), QStringLiteral("Replace &All"));
        QCOMPARE(button(dialog, "cmdcancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog->caseBox()->text(), QStringLiteral("Match &Case"));
        QCOMPARE(frame->title(), QStringLiteral("Direction"));
        QCOMPARE(up->text(), QStringLiteral("&Up"));
        QCOMPARE(down->text(), QStringLiteral("&Down"));
        // Radio buttons exclude each other among those with the same parent, so the frame as
        // parent is what makes Up and Down a pair.
        QCOMPARE(up->parentWidget(), frame);

        // Nothing to find yet: every button but Cancel waits for text.
        QCOMPARE(dialog->findTextBox()->text(), QString());
        QCOMPARE(dialog->replacementBox()->text(), QString());
        const QList<QPushButton *> needText = {button(dialog, "cmdFind"), button(dialog, "cmdReplace"),
                                               button(dialog, "cmdReplaceAll")};
        // The loop variable hides the helper function of the same name, so the helper cannot be
        // called inside these loops.
        for (QPushButton *button : needText)
            QVERIFY(!button->isEnabled());
        QVERIFY(button(dialog, "cmdcancel")->isEnabled());
        QVERIFY(down->isChecked());
        QVERIFY(!dialog->caseBox()->isChecked());
        // Opening the dialog marks the next search as a fresh one.
        QVERIFY(state.FreshFind);

        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("a"));
        for (QPushButton *button : needText)
            QVERIFY(button->isEnabled());
        // Emptying the box must disable the buttons again: they follow the current text, not just
        // the first key.
        dialog->findTextBox()->clear();
        for (QPushButton *button : needText)
            QVERIFY(!button->isEnabled());
    }

    void buttonsWorkOnTheActiveDocument()
    {
        TextBox box;
        loadText(box, QStringLiteral("banana"));
        ScriptedPrompts prompts;
        SearchState state;
        ReplaceController replace(state, prompts, [&box] { return &box; });
        replace.openReplace();
        ReplaceDialog *dialog = replaceWindow();

        // Empty: Enter does nothing.
        QTest::keyClick(dialog->findTextBox(), Qt::Key_Return);
        QVERIFY(prompts.messageRequests.isEmpty());
        QVERIFY(state.FreshFind);

        // Enter is Find Next, searching exactly as the find dialog does.
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("ana"));
        QCOMPARE(state.FindText, QString()); // taken only by a button
        QTest::keyClick(dialog->findTextBox(), Qt::Key_Return);
        QCOMPARE(state.FindText, QStringLiteral("ana"));
        QCOMPARE(selectionOf(box), (Selection{1, 3}));
        // Find Next moves on by one character, so it selects the "ana" at 3, which overlaps the
        // one at 1. Replace All, in contrast, takes only matches that do not overlap.
        button(dialog, "cmdFind")->click();
        QCOMPARE(selectionOf(box), (Selection{3, 3}));

        QTest::keyClicks(dialog->replacementBox(), QStringLiteral("ANA"));
        // The selection at 3 is replaced and the text ends there, so the search that follows
        // reports that nothing is left.
        button(dialog, "cmdReplace")->click();
        QCOMPARE(box.text(), QStringLiteral("banANA"));
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot find \"ana\"")});

        // Without regard to case "ANA" would be "anA" at 1, giving "boNA".
        dialog->findTextBox()->setText(QStringLiteral("ANA"));
        dialog->replacementBox()->setText(QStringLiteral("o"));
        dialog->caseBox()->click();
        button(dialog, "cmdReplaceAll")->click();
        QCOMPARE(state.FindText, QStringLiteral("ANA"));
        QCOMPARE(box.text(), QStringLiteral("bano"));
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Replaced 1 occurrence."));
        QCOMPARE(replaceWindow(), dialog);
        QVERIFY(dialog->isVisible()); // stays open
    }

    void cancelKeepsTheTextsAndReopeningShowsThem()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two"));
        ScriptedPrompts prompts;
        SearchState state;
        ReplaceController replace(state, prompts, [&box] { return &box; });
        replace.openReplace();
        // QPointer turns null when the dialog is deleted, which lets the test tell a hidden dialog
        // from a destroyed one.
        QPointer<ReplaceDialog> first = replaceWindow();
        QTest::keyClicks(first->findTextBox(), QStringLiteral("one"));
        QTest::keyClicks(first->replacementBox(), QStringLiteral("1"));
        // Direction and case reach the shared state on the click itself. The find text is stored
        // later, by a button or, as checked below, by Cancel.
        directionButton(first, 0)->click();
        first->caseBox()->click();
        QCOMPARE(state.FindDirection, SearchDirection::Up);
        QVERIFY(state.FindMatchCase);
        QTest::keyClick(first->findTextBox(), Qt::Key_Escape); // Esc is Cancel

        QCOMPARE(state.FindText, QStringLiteral("one"));
        QVERIFY(!first->isVisible());
        // Deferred deletion happens only when its event is delivered. No event loop is running
        // here, so the test delivers it by hand; without this the pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QVERIFY(!replaceWindow());
        QVERIFY(box.text() == QStringLiteral("one two")); // Cancel replaces nothing

        // A bare caret gives no proposal, so the reopened dialog has to show the stored texts. The
        // first dialog is gone by now, so the replacement text must have been kept outside it.
        box.SetSelStart(0);
        replace.openReplace();
        ReplaceDialog *again = replaceWindow();
        QVERIFY(again);
        QCOMPARE(again->findTextBox()->text(), QStringLiteral("one"));
        QCOMPARE(again->replacementBox()->text(), QStringLiteral("1"));
        QVERIFY(button(again, "cmdReplaceAll")->isEnabled());
        QVERIFY(directionButton(again, 0)->isChecked());
        QVERIFY(again->caseBox()->isChecked());

        // With a selection, the selection is the proposal.
        box.select(4, 3);
        // Opening again while the dialog is up keeps the same window and changes only the find
        // text, to the "two" at 4. The replacement stays.
        replace.openReplace();
        QCOMPARE(replaceWindow(), again);
        QCOMPARE(again->findTextBox()->text(), QStringLiteral("two"));
        QCOMPARE(again->replacementBox()->text(), QStringLiteral("1"));
    }

    void sharesTheSearchWithTheFindDialog()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two one"));
        ScriptedPrompts prompts;
        SearchState state;
        // Both controllers get the same SearchState, which carries the find text, direction and
        // case between them. The replace controller is also given the find controller, whose open
        // dialog has to follow its choices.
        FindController find(state, prompts, [&box] { return &box; });
        ReplaceController replace(state, prompts, [&box] { return &box; });
        replace.shareWith(&find);

        // Chosen in the find dialog: shown by a replace dialog opened later.
        find.openFind();
        QTest::keyClicks(find.dialog()->findTextBox(), QStringLiteral("two"));
        button(find.dialog(), "cmdFind")->click();
        directionButton(find.dialog(), 0)->click();
        find.dialog()->caseBox()->click();
        // This drops the selection left by the search, so the text shown by the replace dialog can
        // come only from the shared state.
        box.SetSelStart(0);
        replace.openReplace();
        ReplaceDialog *dialog = replaceWindow();
        QCOMPARE(dialog->findTextBox()->text(), QStringLiteral("two"));
        QVERIFY(directionButton(dialog, 0)->isChecked());
        QVERIFY(dialog->caseBox()->isChecked());

        // Chosen in the replace dialog: shown at once in the open find dialog.
        directionButton(dialog, 1)->click();
        dialog->caseBox()->click();
        dialog->findTextBox()->setText(QStringLiteral("one"));
        QCOMPARE(find.dialog()->findTextBox()->text(), QStringLiteral("two")); // not yet taken
        button(dialog, "cmdFind")->click();
        // The search starts at the caret and may match right there, so it selects the first "one"
        // at 0 and not the one at 8.
        QCOMPARE(selectionOf(box), (Selection{0, 3}));
        QCOMPARE(find.dialog()->findTextBox()->text(), QStringLiteral("one"));
        QVERIFY(directionButton(find.dialog(), 1)->isChecked());
        QVERIFY(!find.dialog()->caseBox()->isChecked());
        // ...and the find dialog goes on from there.
        button(find.dialog(), "cmdFind")->click();
        QCOMPARE(selectionOf(box), (Selection{8, 3}));

        // Chosen in the find dialog while both are open: shown when the
        // replace dialog becomes the active window again.
        find.dialog()->activateWindow();
        // The window system activates a window some time after the request, so the test has to
        // wait. Clicking earlier would not exercise the change of active window.
        QVERIFY(QTest::qWaitForWindowActive(find.dialog()));
        find.dialog()->findTextBox()->setText(QStringLiteral("two"));
        // The click matters here because it stores the new find text. Where the search ends up is
        // not checked.
        button(find.dialog(), "cmdFind")->click();
        find.dialog()->caseBox()->click();
        directionButton(find.dialog(), 0)->click();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->findTextBox()->text(), QStringLiteral("two"));
        QVERIFY(dialog->caseBox()->isChecked());
        QVERIFY(directionButton(dialog, 0)->isChecked());

        // Text typed here but not yet taken stays when nothing new was
        // stored elsewhere.
        dialog->findTextBox()->setText(QStringLiteral("typed"));
        find.dialog()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(find.dialog()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->findTextBox()->text(), QStringLiteral("typed"));
    }

    void theLastDocumentClosesWhileTheDialogIsOpen()
    {
        auto box = std::make_unique<TextBox>();
        TextBox *active = box.get();
        ScriptedPrompts prompts;
        SearchState state;
        // The lambda captures the pointer variable by reference, so the controller sees its
        // current value at each call and not the box that was active when the dialog opened.
        ReplaceController replace(state, prompts, [&active] { return active; });
        replace.openReplace();
        QPointer<ReplaceDialog> dialog = replaceWindow();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("x"));

        // The pointer is cleared before the box is destroyed, so the callback cannot hand out a
        // deleted box.
        active = nullptr;
        box.reset();
        // The find text is still there, so the buttons stay enabled and the clicks do reach the
        // controller. Without a document they change no text and show no message, yet the find
        // text is stored.
        button(dialog, "cmdFind")->click();
        button(dialog, "cmdReplace")->click();
        button(dialog, "cmdReplaceAll")->click();
        QVERIFY(prompts.messageRequests.isEmpty());
        QCOMPARE(state.FindText, QStringLiteral("x"));
        replace.bringDialogToFront();
        replace.openReplace(); // nothing to prefill from: leaves the dialog as it is
        QCOMPARE(dialog->findTextBox()->text(), QStringLiteral("x"));
        button(dialog, "cmdcancel")->click();
        QVERIFY(!dialog->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QVERIFY(!replaceWindow());
    }
};

TAVELO_TEST_MAIN(TestReplace)
#include "test_replace.moc"
