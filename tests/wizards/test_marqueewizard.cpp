/*
 * Drives the marquee wizard through its widgets and compares the markup it leaves in a document
 * with exact strings. Each test builds its own fixture, adds a document, opens the form by name
 * and then finds the controls by their object names. Command1 is OK, which inserts the element and
 * hides the dialog; Command2 is Cancel. A test that wants a selection wrapped has to set it before
 * pressing OK. The last two tests tell a hidden dialog, which keeps its fields, from an unloaded
 * one, which starts again with its design values.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

using namespace DialogInput;

namespace {

// The form's key, used both to open it and to ask through loadedWizard() whether it is still
// loaded, so both must use the same text.
const char *const Marquee = "MarqueeForm";
const char *const kPage = "/home/ann/page.htm";

} // namespace

// Qt Test runs each private slot as a test of its own, in the order declared. The class has no
// fields, so a test takes nothing over from the one before through it.
class TestMarqueeWizard : public QObject {
    Q_OBJECT

private slots:
    void designValues()
    {
        WizardFixture f;
        f.context.addDocument(kPage, "News");
        WizardDialog *w = f.open(Marquee);
        QCOMPARE(w->windowTitle(), QString("Marquee Wizard (Microsoft Browsers)"));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(box(w, "Text1")->text(), QString("Scrolling text"));
        QCOMPARE(box(w, "Text4")->text(), QString("-1"));
        // These boxes start empty, and an empty box writes no attribute. The name is passed as the
        // failure message, since the loop would otherwise not tell which box failed.
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8"})
            QVERIFY2(box(w, name)->text().isEmpty(), name);
        // Each of the four lists begins with an empty entry, which is how a choice once made can
        // be taken back.
        QCOMPARE(entries(list(w, "AlignMarqueeList")), QStringList({"", "top", "middle", "bottom"}));
        QCOMPARE(entries(list(w, "MarqueeBehaviorList")),
                 QStringList({"", "scroll", "slide", "alternate"}));
        QCOMPARE(entries(list(w, "MarqueeDirectionList")), QStringList({"", "left", "right"}));
        QCOMPARE(entries(list(w, "MarqueeBKColorList")),
                 QStringList({"", "Aqua", "Black", "Blue", "Fuchsia", "Gray", "Green", "Lime",
                              "Maroon", "Navy", "Olive", "Purple", "Red", "Silver", "Teal",
                              "White", "Yellow"}));
        // No row is selected at first, which is not the same as the empty entry being selected.
        for (QListWidget *l : w->findChildren<QListWidget *>())
            QVERIFY2(l->selectedItems().isEmpty(), qPrintable(l->objectName()));
        QPushButton *ok = control<QPushButton>(w, "Command1");
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QString("Cancel"));
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QString("Help"));

        // The boxes carry their captions, Height and Width in "Size", the
        // margins in "Margins".
        auto caption = [w](const char *name) {
            // Finds a caption by way of the label whose buddy is the box, so the test also holds
            // the link that moves the focus to the box from its label. Without such a label the
            // result is a null string, and the comparison fails with the expected caption shown.
            const QList<QLabel *> labels = w->findChildren<QLabel *>();
            for (QLabel *label : labels)
                if (label->buddy() == w->findChild<QWidget *>(QLatin1String(name)))
                    return label->text();
            return QString();
        };
        QCOMPARE(caption("Text2"), QString("Height"));
        QCOMPARE(caption("Text7"), QString("Width"));
        QCOMPARE(caption("Text3"), QString("Left/Right"));
        QCOMPARE(caption("Text6"), QString("Top/Bottom"));
        QCOMPARE(caption("Text4"), QString("Loop (Infinite=-1)"));
        QCOMPARE(caption("Text5"), QString("Scroll Amt"));
        QCOMPARE(caption("Text8"), QString("Scroll Delay"));
        // The cast gives null when the parent is no group box, so the check below tests the
        // pointer before it reads the title. The same pointer then proves that Text7 sits in the
        // very same box, not merely in one with an equal title.
        auto *size = qobject_cast<QGroupBox *>(box(w, "Text2")->parentWidget());
        QVERIFY(size && size->title() == QLatin1String("Size"));
        QCOMPARE(box(w, "Text7")->parentWidget(), size);
        auto *margins = qobject_cast<QGroupBox *>(box(w, "Text3")->parentWidget());
        QVERIFY(margins && margins->title() == QLatin1String("Margins"));
        QCOMPARE(box(w, "Text6")->parentWidget(), margins);
    }

    void theDialogUntouched()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, QString());
        WizardDialog *w = f.open(Marquee);
        press(w, "Command1");
        // Of the attribute boxes only Text4 starts filled, so LOOP is the one attribute written.
        // The blank before ">" belongs to the expected markup.
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<MARQUEE LOOP=\"-1\" >Scrolling text</MARQUEE>"));
        QVERIFY(!w->isVisible());
    }

    // Every control filled through the widgets: the attributes come out in
    // alphabetical order, not in the order of the text boxes, and the
    // dialog's text runs straight on into the selection.
    void everyFieldThroughItsControls()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "News");
        // All four characters of "News" are selected, so the element wraps the whole text and
        // nothing is left outside it.
        f.context.document(doc)->select(0, 4);
        WizardDialog *w = f.open(Marquee);
        // The blank at the end is needed: "Hot " and the selected "News" join to "Hot News" with
        // nothing put between them.
        retype(box(w, "Text1"), "Hot ");
        pick(list(w, "AlignMarqueeList"), "middle");
        pick(list(w, "MarqueeBKColorList"), "Yellow");
        pick(list(w, "MarqueeBehaviorList"), "alternate");
        pick(list(w, "MarqueeDirectionList"), "right");
        // Each number begins with the digit in its box's name, so a swapped pair shows at once:
        // Text3 gives HSPACE="30" and Text6 gives VSPACE="60".
        retype(box(w, "Text2"), "20");
        retype(box(w, "Text7"), "70");
        retype(box(w, "Text3"), "30");
        retype(box(w, "Text6"), "60");
        retype(box(w, "Text4"), "4");
        retype(box(w, "Text5"), "5");
        retype(box(w, "Text8"), "80");
        press(w, "Command1");
        QCOMPARE(f.context.document(doc)->text(),
                 QString("<MARQUEE ALIGN=\"middle\" BEHAVIOR=\"alternate\" BGCOLOR=\"Yellow\" "
                         "DIRECTION=\"right\" HEIGHT=\"20\" HSPACE=\"30\" LOOP=\"4\" "
                         "SCROLLAMOUNT=\"5\" SCROLLDELAY=\"80\" VSPACE=\"60\" WIDTH=\"70\" >"
                         "Hot News</MARQUEE>"));
    }

    void emptyEntriesAndEmptiedBoxesDropTheirAttributes()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "News");
        f.context.document(doc)->select(0, 4);
        WizardDialog *w = f.open(Marquee);
        pick(list(w, "MarqueeDirectionList"), "left");
        pick(list(w, "MarqueeDirectionList"), ""); // back to the empty entry
        // Text4 has to be emptied by hand, as its design value -1 would otherwise write LOOP.
        retype(box(w, "Text4"), "");
        retype(box(w, "Text1"), "");
        press(w, "Command1");
        // With no attributes left the element is still written, and its blank before ">" stays.
        QCOMPARE(f.context.document(doc)->text(), QString("<MARQUEE >News</MARQUEE>"));
    }

    void okHidesAndKeepsTheFields()
    {
        WizardFixture f;
        f.context.addDocument(kPage, "News");
        WizardDialog *w = f.open(Marquee);
        retype(box(w, "Text1"), "Sale");
        pick(list(w, "MarqueeBKColorList"), "Aqua");
        retype(box(w, "Text5"), "9");
        press(w, "Command1");
        // The same pointer comes back, so OK has hidden the dialog and not unloaded it.
        QCOMPARE(f.open(Marquee), w);
        QCOMPARE(box(w, "Text1")->text(), QString("Sale"));
        QCOMPARE(box(w, "Text5")->text(), QString("9"));
        QCOMPARE(list(w, "MarqueeBKColorList")->currentItem()->text(), QString("Aqua"));
        QCOMPARE(list(w, "MarqueeBKColorList")->count(), 17); // filled once
    }

    // Cancel makes the closing step and unloads; the close box unloads
    // without it. Neither inserts, and both reopen with the design values.
    void cancelAndCloseBoxUnload()
    {
        WizardFixture f;
        const int doc = f.context.addDocument(kPage, "News");
        QPointer<WizardDialog> w = f.open(Marquee);
        // Read after the opening, so that only a step made by the closing itself can change the
        // count.
        int steps = f.context.wizardSteps;
        retype(box(w, "Text1"), "typed");
        press(w, "Command2");
        QCOMPARE(f.context.wizardSteps, steps + 1);
        QVERIFY(!loadedWizard(Marquee));

        WizardDialog *again = f.open(Marquee);
        QCOMPARE(box(again, "Text1")->text(), QString("Scrolling text"));
        retype(box(again, "Text4"), "7");
        // Read afresh, because Cancel has already added a step to the counter.
        steps = f.context.wizardSteps;
        again->close();
        QCOMPARE(f.context.wizardSteps, steps);
        QVERIFY(!loadedWizard(Marquee));
        // The 7 typed before the close box was used is gone, and the design value is back.
        QCOMPARE(box(f.open(Marquee), "Text4")->text(), QString("-1"));
        QCOMPARE(f.context.document(doc)->text(), QString("News"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
TAVELO_TEST_MAIN(TestMarqueeWizard)
#include "test_marqueewizard.moc"
