/*
 * Drives wizard dialogs through the DialogInput helpers, finding controls by object name, and
 * builds the text to compare a document type insertion with.
 */
#include "support/WizardExamples.h"

#include "support/DialogInput.h"

namespace DialogInput {

void fillTheTableExample(const QWidget *dialog)
{
    toggle(dialog, "Check2(0)");
    toggle(dialog, "Check2(1)");
    toggle(dialog, "Check1(0)");
    toggle(dialog, "Check1(1)");
    QTest::keyClicks(box(dialog, "Text1(0)"), "A");
    QTest::keyClicks(box(dialog, "Text2(0)"), "B");
    QTest::keyClicks(box(dialog, "Text1(1)"), "1");
    QTest::keyClicks(box(dialog, "Text2(1)"), "2");
    QTest::keyClicks(box(dialog, "Text8(1)"), "2");
}

QLineEdit *docTypeBox(const QWidget *dialog)
{
    return combo(dialog, "Combo1")->lineEdit();
}

void chooseDocType(const QWidget *dialog, const QString &entry)
{
    QComboBox *types = combo(dialog, "Combo1");
    // An entry missing from the list gives index -1; the comparison below then reports the
    // mismatch.
    arrowTo(types, int(entries(types).indexOf(entry)));
    QCOMPARE(types->currentText(), entry);
}

QString docTypeBlock(const QString &firstLine)
{
    // Lines end in CRLF, with one empty line inside the body and no line end after the last tag.
    return firstLine
           + "\r\n<HTML>\r\n<HEAD>\r\n<TITLE> Enter your Title </TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
             "\r\n</BODY>\r\n</HTML>";
}

} // namespace DialogInput
