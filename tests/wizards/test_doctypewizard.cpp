/*
 * Drives the document type dialog through its real combo box and buttons and compares the
 * document's whole text afterwards. Each test builds its own WizardFixture, adds a document, opens
 * "DocTypefrm" and leaves it by OK or by the close box. Both ways unload the dialog, so a later
 * opening gives a new one with an empty box.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardExamples.h"
#include "support/WizardFixture.h"

#include <QPointer>

using namespace DialogInput;

class TestDocTypeWizard : public QObject {
    Q_OBJECT

private slots:
    void theListAndWhatTypingGives()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm");
        WizardDialog *dialog = f.open("DocTypefrm");
        QComboBox *types = combo(dialog, "Combo1");
        QCOMPARE(entries(types),
                 QStringList({"", "NetScape", "Microsoft", "HTML 3.0", "HTML 2.0", "HTML 2.0 Strict"}));
        QCOMPARE(types->currentText(), QString());

        // Another case is not an entry: the text goes in as typed.
        QTest::keyClicks(docTypeBox(dialog), "html 3.0");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), docTypeBlock("html 3.0"));

        // Emptied so that the comparison below sees the second insertion alone. The dialog is
        // opened again because OK unloaded the first one, and its pointer must not be used any
        // more.
        loadText(*f.context.document(doc), QString());
        dialog = f.open("DocTypefrm");
        chooseDocType(dialog, "HTML 2.0 Strict");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(),
                 docTypeBlock("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0 Strict Level//EN\">"));
    }

    void enterPressesOkAndTheCloseBoxInsertsNothing()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "text");
        // A QPointer turns null when its object is destroyed. The deletion is deferred, so
        // processDeferredDeletes() has to run before isNull() can hold.
        QPointer<WizardDialog> dialog = f.open("DocTypefrm");
        chooseDocType(dialog, "HTML 2.0");
        QTest::keyClick(docTypeBox(dialog), Qt::Key_Return); // OK, the default button
        QVERIFY(!loadedWizard("DocTypefrm"));
        QCOMPARE(f.context.document(doc)->text(),
                 docTypeBlock("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">") + "text");
        processDeferredDeletes();
        QVERIFY(dialog.isNull());

        loadText(*f.context.document(doc), QStringLiteral("text"));
        dialog = f.open("DocTypefrm");
        QTest::keyClicks(docTypeBox(dialog), "NetScape");
        dialog->close();
        QVERIFY(!loadedWizard("DocTypefrm"));
        processDeferredDeletes();
        QVERIFY(dialog.isNull());
        QCOMPARE(f.context.document(doc)->text(), QString("text"));
        QCOMPARE(combo(f.open("DocTypefrm"), "Combo1")->currentText(), QString());
    }
};

TAVELO_TEST_MAIN(TestDocTypeWizard)
#include "test_doctypewizard.moc"
