/*
 * Checks the search in a text box and the Find dialog that drives it. SearchActiveDocument reads
 * the find text, direction and case from a search state, selects the match and records its
 * position there, or asks the prompts object to show a message. The first tests call it directly
 * and examine the rule for where a search begins: at the caret when it is fresh or something has
 * changed, past the last match when it goes on. The later ones go through FindController, which
 * shares the same state with the dialog and gets the current text box from a callback, so that it
 * may be absent.
 */
#include "edit/Find.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/ScriptedPrompts.h"
#include "support/Selection.h"
#include "support/TabOrder.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The dialog's button of that object name.
QPushButton *button(const QWidget *dialog, const char *name)
{
    return DialogInput::control<QPushButton>(dialog, QLatin1String(name));
}

} // namespace

class TestFind : public QObject {
    Q_OBJECT

    // A search as the dialog's first Find makes it: fresh, from the caret.
    static SearchState fresh(const QString &text, int direction = 1, int matchCase = 0)
    {
        SearchState state;
        state.FindText = text;
        // The value 0 is up and 1 is down, the same numbers as in the names of the dialog's two
        // direction buttons.
        state.FindDirection = SearchDirection(direction);
        state.FindMatchCase = matchCase != 0;
        // Marks the search as new, so that a match right at the caret counts. A search that finds
        // something clears the mark.
        state.FreshFind = true;
        return state;
    }

private slots:
    void downFindsOverlappingMatchesInTurn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<int>>("matches"); // then not found

        // The second match begins at 3, inside the first, which covers 1 to 3. The search must go
        // on one character past the start of a match, not past its end.
        QTest::newRow("banana") << "banana" << "ana" << QList<int>{1, 3};
        QTest::newRow("aaa") << "aaa" << "aa" << QList<int>{0, 1};
        QTest::newRow("no match") << "banana" << "x" << QList<int>{};
    }

    void downFindsOverlappingMatchesInTurn()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QList<int>, matches);

        TextBox box;
        loadText(box, text);
        // Records each message instead of showing it, so a failed search does not stop the test at
        // a box waiting for an answer.
        ScriptedPrompts prompts;
        SearchState state = fresh(pattern);
        for (int match : matches) {
            QVERIFY(SearchActiveDocument(&box, state, prompts));
            QCOMPARE(selectionOf(box), (Selection{match, int(pattern.size())}));
            QCOMPARE(state.LastFindPosition, match);
            QVERIFY(!state.FreshFind);
        }
        // After the last match, or at once in the row without any, a search fails. It must leave
        // the selection alone and still record where it begins.
        const Selection before = selectionOf(box);
        QVERIFY(!SearchActiveDocument(&box, state, prompts));
        QCOMPARE(prompts.messageTexts(), QStringList{"Cannot find \"" + pattern + "\""});
        QCOMPARE(prompts.messageRequests.constLast().title, QStringLiteral("Tavelo"));
        QCOMPARE(prompts.messageRequests.constLast().buttons, MessageButtons::Ok);
        QCOMPARE(prompts.messageRequests.constLast().icon, MessageIcon::None);
        QCOMPARE(selectionOf(box), before);
        QCOMPARE(state.LastFindPosition, before.start);
    }

    // A find text of many lines, or a long one, is quoted by its beginning
    // so that the message fits on the screen.
    void longFindTextsAreShortenedInTheMessage_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("message");
        const QString eighty = QString(80, QLatin1Char('x'));
        // Exactly 80 characters are quoted whole; the 81st is what brings the ellipsis.
        QTest::newRow("80 characters") << eighty << "Cannot find \"" + eighty + "\"";
        QTest::newRow("81 characters") << eighty + "y" << "Cannot find \"" + eighty + "\u2026\"";
        QTest::newRow("lines") << QStringLiteral("<p>one\r\n<p>two") << QStringLiteral("Cannot find \"<p>one\u2026\"");
        // The quote ends at the first line break, which is the first character here, so nothing
        // but the ellipsis remains.
        QTest::newRow("a line break first") << QStringLiteral("\nx") << QStringLiteral("Cannot find \"\u2026\"");
        // The emoji takes the UTF-16 units 79 and 80. A cut after 80 units would keep half of it,
        // so the quote stops after the 79 letters before it.
        QTest::newRow("not inside a character")
            << QString(79, QLatin1Char('x')) + QStringLiteral("\U0001F600z")
            << "Cannot find \"" + QString(79, QLatin1Char('x')) + "\u2026\"";
    }

    void longFindTextsAreShortenedInTheMessage()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, message);
        TextBox box;
        loadText(box, QStringLiteral("abc"));
        ScriptedPrompts prompts;
        SearchState state = fresh(pattern);
        QVERIFY(!SearchActiveDocument(&box, state, prompts));
        QCOMPARE(prompts.messageTexts(), QStringList{message});
    }

    void letterCase()
    {
        TextBox box;
        loadText(box, QStringLiteral("xx abc"));
        ScriptedPrompts prompts;

        SearchState ignoring = fresh(QStringLiteral("ABC"));
        QVERIFY(SearchActiveDocument(&box, ignoring, prompts));
        QCOMPARE(box.SelText(), QStringLiteral("abc"));

        // The caret goes back to the top so that "abc" at 3 lies ahead again. The search then
        // fails because of the letter case and not because of its position.
        box.SetSelStart(0);
        SearchState matching = fresh(QStringLiteral("ABC"), 1, 1);
        QVERIFY(!SearchActiveDocument(&box, matching, prompts));
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Cannot find \"ABC\""));

        // Without regard to case "aBc" is quoted as typed, not upper-cased.
        box.SetSelStart(4);
        // The caret at 4 is already past the start of "abc" at 3, so the search fails although
        // case is ignored.
        SearchState typed = fresh(QStringLiteral("aBc"));
        QVERIFY(!SearchActiveDocument(&box, typed, prompts));
        QCOMPARE(prompts.lastMessage(), QStringLiteral("Cannot find \"aBc\""));
    }

    void caseFoldingKeepsDocumentPositions()
    {
        // Upper-casing would turn each sharp s into two letters and shift
        // every position after it.
        TextBox box;
        loadText(box, QStringLiteral("\u00df\u00df Stra\u00dfe"));
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("STRA\u00dfE"));
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        // The match begins at 3, after two sharp s and a blank, and is 6 characters long. Counted
        // in the upper-cased text it would begin at 5 and be 7 long.
        QCOMPARE(selectionOf(box), (Selection{3, 6}));
        QCOMPARE(box.SelText(), QStringLiteral("Stra\u00dfe"));
    }

    void up_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("match"); // -1: not found

        // A fresh search up skips the one beginning just before the caret.
        QTest::newRow("end of ab") << "ab" << 2 << "b" << -1;
        // From caret 3 the place passed over is 2, so "b" at 1 is the first that can match.
        QTest::newRow("end of abc") << "abc" << 3 << "b" << 1;
        QTest::newRow("at the start") << "abc" << 0 << "a" << -1;
        // The match at 0 begins just before the caret, which is the place passed over, so it is
        // not found.
        QTest::newRow("at offset 1") << "abc" << 1 << "a" << -1;
        // The "ab" at 3 is cut off by the end of the text. The search goes on up to the whole
        // match at 0.
        QTest::newRow("must fit before the end") << "abcab" << 5 << "abc" << 0;
        QTest::newRow("case ignored") << "xABx" << 4 << "ab" << 1;
    }

    void up()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, pattern);
        QFETCH(int, match);

        TextBox box;
        loadText(box, text);
        box.SetSelStart(caret);
        ScriptedPrompts prompts;
        SearchState state = fresh(pattern, 0);
        QCOMPARE(SearchActiveDocument(&box, state, prompts), match >= 0);
        if (match >= 0) {
            QCOMPARE(selectionOf(box), (Selection{match, int(pattern.size())}));
            QVERIFY(prompts.messageRequests.isEmpty());
        } else {
            // A search up that fails keeps the caret as well, with nothing selected.
            QCOMPARE(selectionOf(box), (Selection{caret, 0}));
            QCOMPARE(prompts.messageTexts(), QStringList{"Cannot find \"" + pattern + "\""});
        }
        // The position is recorded whether or not there was a match, so the next search can tell
        // if the caret has moved since.
        QCOMPARE(state.LastFindPosition, box.SelStart());
    }

    void upContinuesBeforeTheLastMatch()
    {
        TextBox box;
        loadText(box, QStringLiteral("abab"));
        box.SetSelStart(4);
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("ab"), 0);
        // From caret 4 the first match up is at 2. The next search begins before that one and
        // finds 0, and the third has nothing left above it.
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(box.SelStart(), 2);
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(box.SelStart(), 0);
        QVERIFY(!SearchActiveDocument(&box, state, prompts));
        QCOMPARE(box.SelStart(), 0);
    }

    void noWrapAroundAndAMovedCaretStartsAtItself()
    {
        TextBox box;
        loadText(box, QStringLiteral("ab ab"));
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("ab"));
        box.SetSelStart(4);
        QVERIFY(!SearchActiveDocument(&box, state, prompts)); // the text holds "ab" behind the caret

        // The user puts the caret on a match: not fresh, but the caret
        // moved since the last search, so the search starts right there.
        box.SetSelStart(3);
        // The failed search recorded the caret at 4. At 3 it no longer agrees, so the match
        // beginning there is not passed over.
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(box.SelStart(), 3);
    }

    // Only the text box of the last search continues one on from its
    // match: in another one a caret at the same place starts right there.
    void anotherTextBoxStartsAtItsCaret()
    {
        TextBox first;
        loadText(first, QStringLiteral("xx abc"));
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("abc"));
        QVERIFY(SearchActiveDocument(&first, state, prompts));
        QCOMPARE(selectionOf(first), (Selection{3, 3}));

        TextBox second;
        loadText(second, QStringLiteral("yy abc abc"));
        // The caret is put at 3, the very position recorded for the first box, so comparing
        // positions alone would skip the match here and select the one at 7.
        second.SetSelStart(3);
        QVERIFY(SearchActiveDocument(&second, state, prompts));
        QCOMPARE(selectionOf(second), (Selection{3, 3}));
        QVERIFY(SearchActiveDocument(&second, state, prompts));
        QCOMPARE(selectionOf(second), (Selection{7, 3}));
    }

    // The match the caret stands on is passed over only while the search
    // goes on from it unchanged: after an edit of the text the next search
    // starts at the caret, where the text now holds a match of its own.
    void afterAnEditTheSearchStartsAtTheCaret()
    {
        TextBox box;
        loadText(box, QStringLiteral("x abcabc"));
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("abc"));
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(selectionOf(box), (Selection{2, 3}));
        // Removes the selected match and leaves the caret at 2, where the remaining "abc" now
        // begins. The recorded position is 2 as well, so it takes more than the position to notice
        // the change.
        box.SetSelText(QString());
        QCOMPARE(box.text(), QStringLiteral("x abc"));
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(selectionOf(box), (Selection{2, 3}));
        // Nothing changed since: the search goes on past it.
        QVERIFY(!SearchActiveDocument(&box, state, prompts));
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot find \"abc\"")});
    }

    // A find text changed in the dialog is a search of its own, from the
    // caret: a longer text finds the match that begins where the shorter
    // one did.
    void anotherFindTextStartsAtTheCaret()
    {
        TextBox box;
        loadText(box, QStringLiteral("<td class=x> <td>"));
        ScriptedPrompts prompts;
        SearchState state;
        // The controller works on this state and these prompts and asks the callback for the text
        // box, so all three are declared before it and outlive it.
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        QLineEdit *text = find.dialog()->findTextBox();
        QTest::keyClicks(text, QStringLiteral("<td"));
        button(find.dialog(), "cmdFind")->click();
        QCOMPARE(selectionOf(box), (Selection{0, 3}));
        // The keys are added behind the text already there, which makes it "<td class". Its match
        // begins at 0 like the one before and is 9 long instead of 3.
        QTest::keyClicks(text, QStringLiteral(" class"));
        button(find.dialog(), "cmdFind")->click();
        QCOMPARE(selectionOf(box), (Selection{0, 9}));
        QVERIFY(prompts.messageRequests.isEmpty());
        // With the find text unchanged, the search goes on from 0. The second tag at 13 has no "
        // class", so nothing more is found.
        button(find.dialog(), "cmdFind")->click();
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot find \"<td class\"")});
    }

    void positionsBeyond32767()
    {
        // The positions lie beyond the range of a signed 16-bit number. The first needle begins at
        // 40000; with its 6 letters and the 30000 that follow, the second begins at 70006.
        QString text(40000, QLatin1Char('x'));
        text += QStringLiteral("needle");
        text += QString(30000, QLatin1Char('y'));
        text += QStringLiteral("needle");
        TextBox box;
        loadText(box, text);
        box.SetSelStart(35000);
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("NEEDLE"));
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(selectionOf(box), (Selection{40000, 6}));
        QCOMPARE(state.LastFindPosition, 40000);
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(selectionOf(box), (Selection{70006, 6}));

        // Turning round needs no fresh search: from the match at 70006 the way up leads to the one
        // at 40000.
        state.FindDirection = SearchDirection::Up;
        QVERIFY(SearchActiveDocument(&box, state, prompts));
        QCOMPARE(selectionOf(box), (Selection{40000, 6}));
        QCOMPARE(state.LastFindPosition, 40000);
    }

    void noDocumentIsNoFailure()
    {
        ScriptedPrompts prompts;
        SearchState state = fresh(QStringLiteral("x"));
        // An arbitrary value that must survive: without a text box the search returns before it
        // touches the state or shows a message.
        state.LastFindPosition = 7;
        QVERIFY(!SearchActiveDocument(nullptr, state, prompts));
        QVERIFY(prompts.messageRequests.isEmpty());
        QCOMPARE(state.LastFindPosition, 7);
        QVERIFY(state.FreshFind);
    }

    // The dialog and the two Search commands.

    void dialogControls()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        // The dialog is made when it is first opened, so until then the controller gives null.
        QVERIFY(!find.dialog());
        find.openFind();
        FindDialog *dialog = find.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmFind"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());

        auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
        auto *text = dialog->findChild<QLineEdit *>(QStringLiteral("Text1"));
        auto *findButton = dialog->findChild<QPushButton *>(QStringLiteral("cmdFind"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cmdcancel"));
        auto *matchCase = dialog->findChild<QCheckBox *>(QStringLiteral("chkCase"));
        auto *frame = dialog->findChild<QGroupBox *>(QStringLiteral("Frame1"));
        auto *up = dialog->findChild<QRadioButton *>(QStringLiteral("optDirection(0)"));
        auto *down = dialog->findChild<QRadioButton *>(QStringLiteral("optDirection(1)"));
        // A failed check leaves the test function here, so the pointers below are not used when a
        // control is missing.
        QVERIFY(label && text && findButton && cancel && matchCase && frame && up && down);
        QCOMPARE(label->text(), QStringLiteral("Fi&nd What:"));
        // The buddy makes the label's access key move the focus to the text box.
        QCOMPARE(label->buddy(), text);
        QCOMPARE(findButton->text(), QStringLiteral("&Find"));
        QVERIFY(findButton->isDefault());
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(matchCase->text(), QStringLiteral("Match &Case"));
        QCOMPARE(frame->title(), QStringLiteral("Direction"));
        QCOMPARE(up->text(), QStringLiteral("&Up"));
        QCOMPARE(down->text(), QStringLiteral("&Down"));
        // Qt makes radio buttons exclude each other when they share a parent, so both must sit in
        // the frame for one to switch the other off.
        QCOMPARE(up->parentWidget(), frame);
        QCOMPARE(down->parentWidget(), frame);

        // Load: nothing to find yet, the direction last chosen.
        QCOMPARE(text->text(), QString());
        QVERIFY(!findButton->isEnabled());
        QVERIFY(down->isChecked());
        QVERIFY(!matchCase->isChecked());
        QVERIFY(state.FreshFind);
    }

    void findButtonFollowsTheTextAndEnterFinds()
    {
        TextBox box;
        loadText(box, QStringLiteral("banana"));
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        QLineEdit *text = find.dialog()->findTextBox();
        QPushButton *findButton = button(find.dialog(), "cmdFind");

        // Empty: Enter does nothing.
        QTest::keyClick(text, Qt::Key_Return);
        // The Find button is disabled while the text is empty, so Enter has no button to press and
        // the state stays as it was.
        QVERIFY(prompts.messageRequests.isEmpty());
        QCOMPARE(state.FindText, QString());
        QVERIFY(state.FreshFind);

        QTest::keyClicks(text, QStringLiteral("ana"));
        QVERIFY(findButton->isEnabled());
        QCOMPARE(state.FindText, QString()); // taken only by Find
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(state.FindText, QStringLiteral("ana"));
        QCOMPARE(selectionOf(box), (Selection{1, 3}));
        QVERIFY(find.dialog() && find.dialog()->isVisible()); // stays open

        findButton->click();
        // The click goes on from the match at 1, as the find text and the box are unchanged since
        // Enter.
        QCOMPARE(selectionOf(box), (Selection{3, 3}));
        findButton->click();
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Cannot find \"ana\"")});

        text->clear();
        QVERIFY(!findButton->isEnabled());
    }

    // Enter presses the focused button, Cancel too; from the text box it
    // presses Find, the default button.
    void enterPressesTheFocusedButton()
    {
        TextBox box;
        loadText(box, QStringLiteral("abc abc"));
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        QLineEdit *text = find.dialog()->findTextBox();
        QTest::keyClicks(text, QStringLiteral("abc"));

        // Through Cancel and back to the text: Enter finds.
        QVERIFY(tabTo(text, QStringLiteral("cmdcancel")));
        // After a visit to Cancel the Enter key must press Find again, not the button that had the
        // focus before.
        QVERIFY(tabTo(QApplication::focusWidget(), QStringLiteral("Text1"), true));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(selectionOf(box), (Selection{0, 3}));

        QVERIFY(tabTo(text, QStringLiteral("cmdcancel")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!find.dialog());
        // Enter on Cancel must not reach Find as well: a further search would have selected the
        // second "abc" at 4.
        QCOMPARE(selectionOf(box), (Selection{0, 3})); // no further search
        QVERIFY(prompts.messageRequests.isEmpty());
        QCOMPARE(state.FindText, QStringLiteral("abc"));
    }

    void tabFollowsTheLayout()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        // The text enables the Find button. A disabled button is left out of the tab order and the
        // walk would miss it.
        QTest::keyClicks(find.dialog()->findTextBox(), QStringLiteral("x"));
        // One stop for the direction frame, the chosen direction: the arrow
        // keys choose in it.
        QCOMPARE(tabWalk(find.dialog()->findTextBox()),
                 (QStringList{"Text1", "chkCase", "optDirection(1)", "cmdFind", "cmdcancel"}));
        find.dialog()->findChild<QRadioButton *>(QStringLiteral("optDirection(0)"))->click();
        // The stop in the frame follows the choice, so its name in the list changes while its
        // place stays the same.
        QCOMPARE(tabWalk(find.dialog()->findTextBox()),
                 (QStringList{"Text1", "chkCase", "optDirection(0)", "cmdFind", "cmdcancel"}));
    }

    void directionAndCaseGoStraightToTheState()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        // The choice reaches the state at the click itself, with no press of Find or Cancel. The
        // find text differs: it is taken when one of these is pressed.
        find.dialog()->findChild<QRadioButton *>(QStringLiteral("optDirection(0)"))->click();
        QCOMPARE(state.FindDirection, SearchDirection::Up);
        find.dialog()->findChild<QRadioButton *>(QStringLiteral("optDirection(1)"))->click();
        QCOMPARE(state.FindDirection, SearchDirection::Down);
        find.dialog()->caseBox()->click();
        QVERIFY(state.FindMatchCase);
        find.dialog()->caseBox()->click();
        QVERIFY(!state.FindMatchCase);
    }

    void cancelKeepsTextAndCaseAndReopeningShowsThem()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two one"));
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        QTest::keyClicks(find.dialog()->findTextBox(), QStringLiteral("one"));
        find.dialog()->findChild<QRadioButton *>(QStringLiteral("optDirection(0)"))->click();
        find.dialog()->caseBox()->setChecked(true);
        // A QPointer turns null when its object is destroyed, which lets the test see the end of
        // the dialog without owning it.
        QPointer<FindDialog> first = find.dialog();
        button(find.dialog(), "cmdcancel")->click();

        // Cancel takes over the typed text although no search was made, so that reopening can show
        // it.
        QCOMPARE(state.FindText, QStringLiteral("one"));
        QVERIFY(state.FindMatchCase);
        QVERIFY(!find.dialog());
        // The controller has let go of the dialog already, but its deletion is still a posted
        // event. Sending the events of this type by hand carries it out without going back to an
        // event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull()); // destroyed

        // Reopened with nothing selected: the last text, direction and case.
        box.SetSelStart(0);
        find.openFind();
        QVERIFY(find.dialog() && find.dialog() != first);
        QCOMPARE(find.dialog()->findTextBox()->text(), QStringLiteral("one"));
        // The remembered text enables Find at once, with no typing needed.
        QVERIFY(button(find.dialog(), "cmdFind")->isEnabled());
        QVERIFY(find.dialog()->findChild<QRadioButton *>(QStringLiteral("optDirection(0)"))->isChecked());
        QVERIFY(find.dialog()->caseBox()->isChecked());

        // Reopened with a selection: the selection is the proposal.
        box.select(4, 3);
        // The dialog is still open from the step before, so this also shows that a second call
        // replaces the text in it.
        find.openFind();
        QCOMPARE(find.dialog()->findTextBox()->text(), QStringLiteral("two"));
        // The proposal stands in the dialog alone and reaches the state with Find or Cancel, so
        // the earlier text is still there.
        QCOMPARE(state.FindText, QStringLiteral("one"));
    }

    void escapeIsCancel()
    {
        TextBox box;
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });
        find.openFind();
        QTest::keyClicks(find.dialog()->findTextBox(), QStringLiteral("typed"));
        QTest::keyClick(find.dialog()->findTextBox(), Qt::Key_Escape);
        // Closing with Escape must keep the typed text as the Cancel button does.
        QCOMPARE(state.FindText, QStringLiteral("typed"));
        QVERIFY(!find.dialog());
    }

    void findNext()
    {
        TextBox box;
        loadText(box, QStringLiteral("banana"));
        ScriptedPrompts prompts;
        SearchState state;
        FindController find(state, prompts, [&box] { return &box; });

        // No find text yet: F3 is Search > Find.
        find.findNext();
        QVERIFY(find.dialog() && find.dialog()->isVisible());
        QVERIFY(state.FreshFind);
        QVERIFY(prompts.messageRequests.isEmpty());
        // Opening the dialog does not search, so the caret stays at the top.
        QCOMPARE(selectionOf(box), (Selection{0, 0}));
        button(find.dialog(), "cmdcancel")->click();

        // With find text: searches, without the dialog.
        state.FindText = QStringLiteral("ana");
        // The text is put in the state directly, as if an earlier search had left it there. The
        // search begins at the caret at 0 and finds 1, and the next one goes on to 3.
        find.findNext();
        QVERIFY(!find.dialog());
        QCOMPARE(selectionOf(box), (Selection{1, 3}));
        find.findNext();
        QCOMPARE(selectionOf(box), (Selection{3, 3}));
    }

    void withoutADocumentNothingHappens()
    {
        // Held by a pointer so that the box can be destroyed in the middle of the test, while the
        // dialog is still open.
        auto box = std::make_unique<TextBox>();
        TextBox *active = box.get();
        ScriptedPrompts prompts;
        SearchState state;
        // The callback captures the variable by reference, so setting it to null later is seen by
        // the controller at its next call.
        FindController find(state, prompts, [&active] { return active; });
        find.openFind();
        QTest::keyClicks(find.dialog()->findTextBox(), QStringLiteral("x"));

        // The last document closes while the dialog stays open.
        active = nullptr;
        // The pointer is cleared before the box goes, so the callback gives null and not the
        // address of a destroyed box.
        box.reset();
        button(find.dialog(), "cmdFind")->click();
        // Find takes the text into the state first and then finds no box to search, which passes
        // without a message.
        QCOMPARE(state.FindText, QStringLiteral("x"));
        find.findNext();
        QVERIFY(prompts.messageRequests.isEmpty());

        button(find.dialog(), "cmdcancel")->click();
        // With the text gone, findNext would turn to opening the dialog. Without a document
        // neither call may do so.
        state.FindText.clear();
        find.openFind();
        find.findNext();
        QVERIFY(!find.dialog());
        QVERIFY(prompts.messageRequests.isEmpty());
    }
};

TAVELO_TEST_MAIN(TestFind)
#include "test_find.moc"
