/*
 * Drives two frame wizards through their real controls and compares the exact text they write into
 * a document. A test adds a document to the fixture's context, opens a wizard by name, changes
 * controls found by name, presses a button and reads the document back. Each test builds its own
 * fixture, so no dialog or document carries over between them. Within a test the order counts: the
 * document and any selection come before the final press, which writes around the selected text.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/Controls.h"

#include <QPointer>

using namespace DialogInput;

namespace {

const char *const FrameSet = "FrameSetOnlyWiz";
const char *const FrameSource = "FrameSourceWiz";

// The sentence inside the tags is also the starting text of the frame set wizard's Text3, so a
// change to that default must be made here too.
const QString noFrames = "<NOFRAMES>This page contains frames. Your Browser Does Not Support "
                         "Frames.</NOFRAMES>\r\n";
// Stops where the selected text goes, so tests append the closing tag themselves. The empty src is
// still written, while scrolling, NORESIZE and name are left out when unset.
const QString untouchedFrame = "\r\n<FRAME src=\"\" marginwidth=\"1\" marginheight=\"1\">\r\n";

} // namespace

class TestFrameWizards : public QObject {
    Q_OBJECT

private slots:
    // Frame set wizard.

    void frameSetUntouched()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(FrameSet);
        const QStringList rows = {"10", "80", "10", "", ""};
        // Text1 holds the row sizes and Text2 the column sizes. Only three rows start filled, and
        // the empty boxes add nothing to the expected "10%, 80%, 10%".
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(box(dialog, Controls::arrayName("Text1", i))->text(), rows.at(i));
            QCOMPARE(box(dialog, Controls::arrayName("Text2", i))->text(), QString());
        }
        QVERIFY(check(dialog, "Check1")->isChecked());
        QVERIFY(!check(dialog, "Check2")->isChecked());
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 "\r\n<FRAMESET rows=\"10%, 80%, 10%\">\r\n" + noFrames + "</FRAMESET>\r\n");
    }

    void frameSetAroundTheSelectionWithoutAStraySeparator()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm", "<FRAME src=\"a.htm\">");
        // The tag is 19 characters long, so the whole document is selected and must end up between
        // the NOFRAMES block and the closing FRAMESET tag.
        w.context.document(doc)->select(0, 19);
        WizardDialog *dialog = w.open(FrameSet);
        // Emptying the first box is the case where a separator could be left in front: boxes "",
        // 80 and 20 must give "80%, 20%". The column boxes leave gaps at indexes 0, 2 and 3 in the
        // same way.
        retype(box(dialog, "Text1(0)"), "");
        retype(box(dialog, "Text1(2)"), "20");
        toggle(dialog, "Check2");
        QTest::keyClicks(box(dialog, "Text2(1)"), "30");
        // A percent sign is added to whatever the box holds, so a typed "70%" comes out as "70%%".
        QTest::keyClicks(box(dialog, "Text2(4)"), "70%");
        retype(box(dialog, "Text3"), "No frames");
        press(dialog, "Command1");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("\r\n<FRAMESET rows=\"80%, 20%\" cols=\"30%, 70%%\">\r\n"
                         "<NOFRAMES>No frames</NOFRAMES>\r\n<FRAME src=\"a.htm\"></FRAMESET>\r\n"));
    }

    void frameSetKeepsAfterOkAndStartsAfreshAfterCancel()
    {
        WizardFixture w;
        w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(FrameSet);
        toggle(dialog, "Check1");
        retype(box(dialog, "Text1(1)"), "50");
        retype(box(dialog, "Text3"), "");
        press(dialog, "Command1");
        // OK only hides the dialog, so opening the wizard again returns the same object with its
        // edits, including a box that was emptied on purpose.
        QCOMPARE(w.open(FrameSet), dialog);
        QVERIFY(!check(dialog, "Check1")->isChecked());
        QCOMPARE(box(dialog, "Text1(1)")->text(), QString("50"));
        QCOMPARE(box(dialog, "Text3")->text(), QString());

        // A QPointer turns null when its object is destroyed, which a raw pointer could not show.
        // The old dialog goes by deferred deletion, so those deletes must be processed before the
        // check.
        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Command2");
        WizardDialog *fresh = w.open(FrameSet);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QVERIFY(check(fresh, "Check1")->isChecked());
        QCOMPARE(box(fresh, "Text1(1)")->text(), QString("80"));
        QCOMPARE(box(fresh, "Text3")->text(),
                 QString("This page contains frames. Your Browser Does Not Support Frames."));
    }

    // Frame source wizard.

    void frameSourceUntouched()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/a.htm");
        // Set before opening, because the list counts are recorded while the dialog opens.
        w.context.watched = FrameSource;
        WizardDialog *dialog = w.open(FrameSource);
        // The scrolling list is filled before the opening step.
        QCOMPARE(w.context.listsAtSteps, QStringList{"List1:3"});
        QCOMPARE(entries(list(dialog, "List1")), QStringList({"yes", "no", "auto"}));
        QCOMPARE(button(dialog, "Command1")->text(), QString("Find"));
        QVERIFY(check(dialog, "Check1")->isChecked());
        QCOMPARE(check(dialog, "Check1")->text(), QString("Use Relative"));
        QCOMPARE(box(dialog, "Text4")->text(), QString("1"));
        QCOMPARE(box(dialog, "Text5")->text(), QString("1"));
        QVERIFY(button(dialog, "OK")->isDefault());
        press(dialog, "OK");
        QCOMPARE(w.context.document(doc)->text(), untouchedFrame + "</FRAME>\r\n");
    }

    void frameSourceFoundAndWrittenRelative()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/site/index.htm", "Menu");
        w.context.document(doc)->select(0, 4);
        WizardDialog *dialog = w.open(FrameSource);
        // The file answer has to be waiting before the press, which asks for it straight away.
        w.context.scripted.answerFile("/home/ann/site/frames/left.htm");
        press(dialog, "Command1");
        QCOMPARE(box(dialog, "Text1")->text(), QString("/home/ann/site/frames/left.htm"));
        // Relative to the folder of the document: /home/ann/site/ is dropped from the chosen path
        // and frames/left.htm remains.
        QCOMPARE(box(dialog, "Text2")->text(), QString("frames/left.htm"));
        pick(list(dialog, "List1"), "auto");
        toggle(dialog, "Check3");
        // A margin of "0" is a value and is written, while an emptied margin box drops its whole
        // attribute.
        retype(box(dialog, "Text4"), "0");
        retype(box(dialog, "Text5"), "");
        QTest::keyClicks(box(dialog, "Text3"), "left");
        press(dialog, "OK");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("\r\n<FRAME src=\"frames/left.htm\" scrolling=\"auto\" NORESIZE "
                         "marginwidth=\"0\" name=\"left\">\r\nMenu</FRAME>\r\n"));
    }

    void frameSourceWithoutRelativeWritesThePathBox()
    {
        WizardFixture w;
        const int doc = w.context.addDocument("/home/ann/site/index.htm");
        WizardDialog *dialog = w.open(FrameSource);
        QTest::keyClicks(box(dialog, "Text1"), "/home/ann/site/top.htm");
        QCOMPARE(box(dialog, "Text2")->text(), QString("top.htm"));
        // Must follow the typing in Text1, since that typing refills Text2 and would overwrite
        // this edit.
        retype(box(dialog, "Text2"), "edited.htm"); // the relative box stays editable
        // With Check1 off, src comes from Text1 and the edit in Text2 is ignored.
        toggle(dialog, "Check1");
        press(dialog, "OK");
        QCOMPARE(w.context.document(doc)->text(),
                 QString("\r\n<FRAME src=\"/home/ann/site/top.htm\" marginwidth=\"1\" "
                         "marginheight=\"1\">\r\n</FRAME>\r\n"));

        // Ticked again, the relative box is written as it reads now.
        QCOMPARE(w.open(FrameSource), dialog);
        toggle(dialog, "Check1");
        press(dialog, "OK");
        // Only the end is compared because the first OK already left a frame in this document.
        QVERIFY(w.context.document(doc)->text().endsWith(
            "\r\n<FRAME src=\"edited.htm\" marginwidth=\"1\" marginheight=\"1\">\r\n</FRAME>\r\n"));
    }

    void frameSourceFindRefusedOnAnUntitledDocument()
    {
        WizardFixture w;
        // An untitled document has no folder to be relative to, so Find shows its message before
        // any file request is made, and typed text passes to Text2 unchanged.
        const int doc = w.context.addDocument("Untitled:2");
        WizardDialog *dialog = w.open(FrameSource);
        QTest::keyClicks(box(dialog, "Text1"), "typed.htm");
        press(dialog, "Command1");
        QCOMPARE(w.context.scripted.messageTexts(), QStringList{"Save File Before Browsing"});
        QVERIFY(w.context.scripted.fileRequests.isEmpty());
        QCOMPARE(box(dialog, "Text1")->text(), QString("typed.htm"));
        QCOMPARE(box(dialog, "Text2")->text(), QString("typed.htm"));
        // Check1 is still ticked, so src is taken from Text2. The empty src expected below shows
        // that clearing Text1 clears Text2 as well.
        box(dialog, "Text1")->clear();
        press(dialog, "OK");
        QCOMPARE(w.context.document(doc)->text(), untouchedFrame + "</FRAME>\r\n");
    }

    void frameSourceKeepsAfterOkAndStartsAfreshAfterCancel()
    {
        WizardFixture w;
        w.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = w.open(FrameSource);
        QTest::keyClicks(box(dialog, "Text1"), "/home/ann/b.htm");
        pick(list(dialog, "List1"), "no");
        toggle(dialog, "Check1");
        press(dialog, "OK");
        QCOMPARE(w.open(FrameSource), dialog);
        QCOMPARE(box(dialog, "Text1")->text(), QString("/home/ann/b.htm"));
        QCOMPARE(box(dialog, "Text2")->text(), QString("b.htm"));
        QVERIFY(!check(dialog, "Check1")->isChecked());
        QCOMPARE(Controls::value(list(dialog, "List1")), QString("no"));
        QCOMPARE(list(dialog, "List1")->count(), 3); // filled once

        const QPointer<WizardDialog> cancelled = dialog;
        press(dialog, "Command2");
        WizardDialog *fresh = w.open(FrameSource);
        processDeferredDeletes();
        QVERIFY(cancelled.isNull()); // unloaded: the dialog on show is a new one
        QCOMPARE(box(fresh, "Text1")->text(), QString());
        QCOMPARE(box(fresh, "Text2")->text(), QString());
        QVERIFY(check(fresh, "Check1")->isChecked());
        // A fresh list has its entries but no choice, which reads as an empty string.
        QCOMPARE(Controls::value(list(fresh, "List1")), QString());
    }
};

// The class uses Q_OBJECT inside a source file, so the generated moc code has to be included here,
// after the class definition; without it the program would not link.
TAVELO_TEST_MAIN(TestFrameWizards)
#include "test_framewizards.moc"
