/*
 * Works the dialog opened as HyperLinkTxtfrm through the mouse, the keyboard and its buttons, and
 * checks both its own state and the anchor it writes. An address in Combo1 gives its form relative
 * to the active document in Text2, and Check1 decides which of the two goes into the HREF. File
 * questions and messages go through the scripted side of the context, so an answer has to be
 * queued before a Browse that gets as far as asking for a file. OK hides the dialog with its
 * values, while Cancel destroys it.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QAbstractItemView>
#include <QLabel>

using namespace DialogInput;

namespace {

const char *const Form = "HyperLinkTxtfrm";

// Chooses the entry from the combo box's drop-down list with the mouse.
void chooseFromList(QComboBox *combo, int index)
{
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The popup may appear late, and a row's rectangle can be relied on just when the view is laid
    // out, so the click waits for the view to show.
    QTRY_VERIFY(view->isVisible());
    const QRect rect = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

// Presses Tab in the focused widget until the target, or the widget that takes the focus for it,
// has the focus. The walk leaves each box it passes, so combo boxes on the way get their text
// added to their lists.
void tabTo(QWidget *dialog, QWidget *target)
{
    // Forty presses are the limit, so a target outside the tab chain ends in a failed check and
    // not in an endless loop.
    for (int i = 0; i < 40 && QApplication::focusWidget() != target
                    && QApplication::focusWidget() != target->focusProxy();
         ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                        Qt::Key_Tab);
    QVERIFY(target->hasFocus());
}

} // namespace

class TestHyperLinkWizard : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsDesignValues()
    {
        WizardFixture f;
        WizardDialog *d = f.open(Form);
        QCOMPARE(d->windowTitle(), QString(" Create HyperLink"));
        QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), QString("http://"));
        // The address shown is edit text alone; the list behind it starts empty and grows with
        // use.
        QCOMPARE(control<QComboBox>(d, "Combo1")->count(), 0);
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString());
        QVERIFY(control<QCheckBox>(d, "Check1")->isChecked());
        QCOMPARE(entries(control<QComboBox>(d, "Combo3")),
                 QStringList({"", "_blank", "_self", "_parent", "_top"}));
        QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), QString());
        for (const char *name : {"Combo4", "Combo5"}) {
            QCOMPARE(control<QComboBox>(d, name)->count(), 0);
            QCOMPARE(control<QComboBox>(d, name)->currentText(), QString());
        }
        QVERIFY(control<QPushButton>(d, "Command2")->isDefault());
        QCOMPARE(control<QLabel>(d, "Label5")->text(),
                 QString("Note: Browse Activates Relative URL. The file you are working with "
                         "must be saved."));
    }

    void theWorkedExampleThroughTheControls()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "say Go now");
        f.context.document(doc)->select(4, 2);
        WizardDialog *d = f.open(Form);
        auto *address = control<QComboBox>(d, "Combo1");
        retype(address->lineEdit(), f.path("site/page2.htm"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("page2.htm"));
        QTest::keyClicks(control<QLineEdit>(d, "Text4"), "Next");
        chooseFromList(control<QComboBox>(d, "Combo3"), 4);
        QCOMPARE(control<QComboBox>(d, "Combo3")->currentText(), QString("_top"));
        QTest::keyClick(control<QLineEdit>(d, "Text4"), Qt::Key_Return); // the default button

        // The document has one space after say and the anchor brings another before its tag, hence
        // two. The runs of spaces between the attributes are compared as well.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("say  <A HREF=\"page2.htm\" title=\"Next\"   target=\"_top\"  >Go</A> now"));
        QVERIFY(!d->isVisible());
    }

    void untouchedWritesAnEmptyAddress()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("a.htm", "x");
        f.context.document(doc)->select(1, 0);
        WizardDialog *d = f.open(Form);
        press(d, "Command2");
        QCOMPARE(f.context.document(doc)->text(), QString("x <A HREF=\"\"></A>"));
    }

    void useRelativeUntickedWritesTheAddressAsTyped()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Form);
        const QString typed = f.path("site/sub/b c.htm");
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), typed);
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("sub/b c.htm"));
        // Check1 opens ticked, so one toggle unticks it and the full path is written in place of
        // sub/b c.htm.
        toggle(d, "Check1");
        QVERIFY(!control<QCheckBox>(d, "Check1")->isChecked());
        d->ok();
        QCOMPARE(f.context.document(doc)->text(), " <A HREF=\"" + typed + "\"></A>");
    }

    void browseThenChoosingAnEarlierAddress()
    {
        // Browse fills the address and its relative form and adds it to the
        // list; choosing an earlier address from the list shows that
        // address's relative form, and OK writes it.
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "Go");
        f.context.document(doc)->select(0, 2);
        WizardDialog *d = f.open(Form);
        auto *address = control<QComboBox>(d, "Combo1");
        auto *relative = control<QLineEdit>(d, "Text2");
        const QString up = f.path("img/b.gif");
        const QString here = f.path("site/two.htm");

        f.context.scripted.answerFile(up);
        press(d, "Command1");
        QCOMPARE(address->currentText(), up);
        QCOMPARE(relative->text(), QString("../img/b.gif"));
        f.context.scripted.answerFile(here);
        press(d, "Command1");
        QCOMPARE(relative->text(), QString("two.htm"));

        // Both picked files are in the list by now. Choosing the first one again adds it a second
        // time, so the new entry has the old count as its index.
        const int before = address->count();
        chooseFromList(address, entries(address).indexOf(up));
        QCOMPARE(address->currentText(), up);
        QCOMPARE(relative->text(), QString("../img/b.gif"));
        QCOMPARE(address->count(), before + 1); // a choice adds its text too
        QCOMPARE(address->itemText(before), up);

        d->ok();
        QCOMPARE(f.context.document(doc)->text(), QString(" <A HREF=\"../img/b.gif\">Go</A>"));
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }

    void choosingTheSameEntryAgainFollowsTheActiveDocument()
    {
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Form);
        auto *address = control<QComboBox>(d, "Combo1");
        const QString target = f.path("site/pics/p.gif");
        f.context.scripted.answerFile(target);
        press(d, "Command1");
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("pics/p.gif"));

        // The new document becomes the active one. Seen from site/pics the same file is p.gif, no
        // longer pics/p.gif.
        f.addSavedDocument("site/pics/index.htm", "");
        // The box already shows this path, so the choice does not change its text; Text2 must
        // still be worked out again.
        chooseFromList(address, entries(address).lastIndexOf(target));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("p.gif"));
    }

    void browseWithAnUntitledDocument()
    {
        WizardFixture f;
        // An untitled document has no folder for a relative path to start from.
        f.context.addDocument("Untitled:2");
        WizardDialog *d = f.open(Form);
        auto *address = control<QComboBox>(d, "Combo1");
        retype(address->lineEdit(), "x.htm");
        // No file answer is queued: the message has to come before any file is asked for, which
        // the empty fileRequests below confirms.
        press(d, "Command1");
        QCOMPARE(f.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QVERIFY(f.context.scripted.fileRequests.isEmpty());
        // The address stays, and goes into the list as after every Browse.
        QCOMPARE(address->currentText(), QString("x.htm"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("x.htm"));
        QVERIFY(entries(address).endsWith(QString("x.htm")));
        QVERIFY(d->isVisible());
    }

    void listsGrowWhenTheFocusMovesOn()
    {
        WizardFixture f;
        f.addSavedDocument("a.htm", "");
        WizardDialog *d = f.open(Form);
        auto *address = control<QComboBox>(d, "Combo1");
        auto *rel = control<QComboBox>(d, "Combo4");
        auto *rev = control<QComboBox>(d, "Combo5");
        auto *target = control<QComboBox>(d, "Combo3");

        // Twice round the whole dialog by Tab: every combo box adds its text
        // each time it is left, empty texts and repeats included.
        tabTo(d, address);
        // The number of presses must fit the tab chain: with too few a combo box is left just
        // once, with too many a third time.
        for (int i = 0; i < 24; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(entries(address), QStringList({"http://", "http://"}));
        QCOMPARE(entries(rel), QStringList({"", ""}));
        QCOMPARE(entries(rev), QStringList({"", ""}));
        // Five entries from the start plus one empty text for each of the two times the box was
        // left.
        QCOMPARE(entries(target), QStringList({"", "_blank", "_self", "_parent", "_top", "", ""}));

        // Typing is not completed from the list.
        retype(address->lineEdit(), "h");
        QCOMPARE(address->currentText(), QString("h"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("h"));

        // A typed text goes in when the combo box is left, and Enter does not
        // add it.
        tabTo(d, rel);
        QTest::keyClicks(rel->lineEdit(), "next");
        QCOMPARE(rel->count(), 2);
        QTest::mouseClick(control<QLineEdit>(d, "Text1"), Qt::LeftButton);
        QCOMPARE(entries(rel), QStringList({"", "", "next"}));

        // Its own drop-down opening does not count, nor the window losing
        // activation to another window.
        tabTo(d, rev);
        QTest::keyClicks(rev->lineEdit(), "prev");
        rev->showPopup();
        QTRY_VERIFY(rev->view()->isVisible());
        rev->hidePopup();
        QTRY_VERIFY(!rev->view()->isVisible());
        // A separate window takes the activation away. The combo box loses the focus with it but
        // has not been left within the dialog, so the count stays at two.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(rev->count(), 2);
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The focus comes back with the activation and may come late; the Tab after it is the
        // first real leaving and adds prev.
        QTRY_VERIFY(rev->hasFocus());
        QTest::keyClick(rev, Qt::Key_Tab);
        QCOMPARE(entries(rev), QStringList({"", "", "prev"}));
        QCOMPARE(rev->currentText(), QString("prev"));
    }

    void okHidesAndKeepsFieldsAndLists()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "");
        WizardDialog *d = f.open(Form);
        f.context.scripted.answerFile(f.path("site/b.htm"));
        press(d, "Command1");
        QTest::keyClicks(control<QLineEdit>(d, "Text1"), "top");
        control<QComboBox>(d, "Combo4")->setEditText("index");
        d->ok();
        QCOMPARE(f.context.document(doc)->text(), QString(" <A HREF=\"b.htm\" name=\"top\"   rel=\"index\"  ></A>"));

        QCOMPARE(f.wizards.open(Form), d);
        QCOMPARE(control<QComboBox>(d, "Combo1")->currentText(), f.path("site/b.htm"));
        QCOMPARE(control<QLineEdit>(d, "Text2")->text(), QString("b.htm"));
        QCOMPARE(control<QLineEdit>(d, "Text1")->text(), QString("top"));
        // The text it held when Browse took the focus, then the file picked.
        QCOMPARE(entries(control<QComboBox>(d, "Combo1")),
                 QStringList({"http://", f.path("site/b.htm")}));
        QCOMPARE(control<QComboBox>(d, "Combo3")->count(), 5); // not filled twice
    }

    void cancelUnloadsAndTheNextOpeningStartsAfresh()
    {
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "keep");
        // QPointer turns null when the dialog is deleted, which is how the test sees that Cancel
        // destroyed it.
        QPointer<WizardDialog> d = f.open(Form);
        retype(control<QComboBox>(d, "Combo1")->lineEdit(), f.path("site/b.htm"));
        // Leaving the box adds the typed address to its list, so the empty list further down shows
        // a new dialog and not just reset fields.
        QTest::keyClick(control<QComboBox>(d, "Combo1"), Qt::Key_Tab);
        press(d, "Command3");
        // The deletion is deferred, so it has to be carried out before the pointer is checked.
        processDeferredDeletes();
        QVERIFY(d.isNull());
        QCOMPARE(f.context.document(doc)->text(), QString("keep"));

        WizardDialog *fresh = f.open(Form);
        QCOMPARE(control<QComboBox>(fresh, "Combo1")->currentText(), QString("http://"));
        QCOMPARE(control<QComboBox>(fresh, "Combo1")->count(), 0);
        QCOMPARE(control<QLineEdit>(fresh, "Text2")->text(), QString());
        QCOMPARE(control<QComboBox>(fresh, "Combo3")->count(), 5);
    }
};

TAVELO_TEST_MAIN(TestHyperLinkWizard)
#include "test_hyperlinkwizard.moc"
