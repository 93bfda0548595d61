#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QPointer>

using namespace DialogInput;

namespace {

QString block(const QString &firstLine)
{
    return firstLine
           + "\r\n<HTML>\r\n<HEAD>\r\n<TITLE> Enter your Title </TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
             "\r\n</BODY>\r\n</HTML>";
}

const QString kHtml30 = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\">");

QLineEdit *typeBox(QWidget *dialog)
{
    return combo(dialog, "Combo1")->lineEdit();
}

// Picks the list entry the way a user does with the arrow keys.
void chooseEntry(QWidget *dialog, const QString &entry)
{
    QComboBox *types = combo(dialog, "Combo1");
    arrowTo(types, int(entries(types).indexOf(entry)));
    QCOMPARE(types->currentText(), entry);
}

// The program as the desktop starts it, every external program already
// chosen, on its way to the start question.
struct StartedProgram {
    ScriptedPrompts prompts;
    StartUp startUp{prompts, 0};

    StartedProgram()
    {
        FrameFixture::keepProgramsFromAsking();
        startUp.start();
    }
};

StartQuestion *question()
{
    return DialogInput::windowNamed<StartQuestion>(QStringLiteral("Quest1frm"));
}

void answer(bool yes)
{
    QVERIFY(question() && question()->isVisible());
    press(question(), yes ? "Command1" : "Command2");
}

WizardDialog *docTypeDialog(StartUp &startUp)
{
    return startUp.frame() ? startUp.frame()->wizards().loaded("DocTypefrm") : nullptr;
}

} // namespace

class TestDocTypeWizard : public QObject {
    Q_OBJECT

private slots:
    void yesAtStartUpPutsExactlyTheBlockIntoTheFirstWindow()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        QTRY_VERIFY(question() && question()->isVisible());
        answer(true);
        WizardDialog *dialog = docTypeDialog(startUp);
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(startUp.frame()->isVisible());

        chooseEntry(dialog, "HTML 3.0");
        press(dialog, "Command1");
        DocumentWindow *first = startUp.frame()->activeWindow();
        QCOMPARE(first->document().caption(), QString("Untitled"));
        QCOMPARE(first->Text1()->text(), block(kHtml30));
        QCOMPARE(first->Text1()->SelStart(), first->Text1()->length()); // after </HTML>
        QCOMPARE(first->Text1()->SelLength(), 0);
        QVERIFY(first->document().isModified());
        QVERIFY(!docTypeDialog(startUp)); // unloaded by OK
        program.prompts.allowUnscriptedMessages = true;
    }

    void noAtStartUpLeavesTheWindowEmpty()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        QTRY_VERIFY(question() && question()->isVisible());
        answer(false);
        QVERIFY(!docTypeDialog(startUp));
        QCOMPARE(startUp.frame()->activeWindow()->Text1()->text(), QString());
    }

    void yesAfterNewAndFromInsMinRequiredTags()
    {
        StartedProgram program;
        StartUp &startUp = program.startUp;
        QTRY_VERIFY(question() && question()->isVisible());
        answer(false);
        FrameWindow *frame = startUp.frame();
        DocumentWindow *first = frame->activeWindow();

        // File > New of a document window asks again; Yes writes into the
        // new window.
        first->findChild<QAction *>("mnuFNew")->trigger();
        answer(true);
        DocumentWindow *second = frame->activeWindow();
        QVERIFY(second != first);
        press(docTypeDialog(startUp), "Command1");
        QCOMPARE(second->Text1()->text(), block(QString())); // empty first line
        QCOMPARE(first->Text1()->text(), QString());

        // Common > Ins Min Required Tags reaches the same question; the
        // block goes in front of the selection.
        loadText(*second->Text1(), "keep");
        second->Text1()->select(0, 4);
        second->findChild<QAction *>("insmintagsmnu1")->trigger();
        answer(true);
        WizardDialog *dialog = docTypeDialog(startUp);
        QVERIFY(dialog && dialog->isVisible());
        QTest::keyClicks(typeBox(dialog), "HTML 3.0");
        press(dialog, "Command1");
        QCOMPARE(second->Text1()->text(), block(kHtml30) + "keep");
        program.prompts.allowUnscriptedMessages = true;
    }

    void theListAndWhatTypingGives()
    {
        WizardFixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("DocTypefrm");
        QComboBox *types = combo(dialog, "Combo1");
        QCOMPARE(entries(types),
                 QStringList({"", "NetScape", "Microsoft", "HTML 3.0", "HTML 2.0", "HTML 2.0 Strict"}));
        QCOMPARE(types->currentText(), QString());

        // Another case is not an entry: the text goes in as typed.
        QTest::keyClicks(typeBox(dialog), "html 3.0");
        press(dialog, "Command1");
        QCOMPARE(f.ws.document(doc)->text(), block("html 3.0"));

        loadText(*f.ws.document(doc), QString());
        dialog = f.open("DocTypefrm");
        chooseEntry(dialog, "HTML 2.0 Strict");
        press(dialog, "Command1");
        QCOMPARE(f.ws.document(doc)->text(),
                 block("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0 Strict Level//EN\">"));
    }

    void enterPressesNothingAndTheCloseBoxInsertsNothing()
    {
        WizardFixture f;
        const int doc = f.ws.addDocument("/home/ann/a.htm", "text");
        QPointer<WizardDialog> dialog = f.open("DocTypefrm");
        QTest::keyClicks(typeBox(dialog), "NetScape");
        QTest::keyClick(typeBox(dialog), Qt::Key_Return); // no default button
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));
        dialog->close();
        QVERIFY(!f.host.loaded("DocTypefrm"));
        processDeferredDeletes();
        QVERIFY(dialog.isNull());
        QCOMPARE(f.ws.document(doc)->text(), QString("text"));
        QCOMPARE(combo(f.open("DocTypefrm"), "Combo1")->currentText(), QString());
    }
};

TAVELO_TEST_MAIN(TestDocTypeWizard)
#include "test_doctypewizard.moc"
