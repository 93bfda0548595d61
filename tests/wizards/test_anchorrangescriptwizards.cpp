/*
 * Drives the dialogs HyperAnchorfrm, RangeWiz and Scriptfrm1 through their boxes, lists and
 * buttons, then compares the whole document text with what is expected. Each test builds its own
 * WizardFixture, adds a document, selects part of it and only then opens the dialog and confirms
 * it. A slot ending in _data supplies rows to the slot of the same name, which Qt Test runs once
 * for each row. The selection ends up inside the anchor and the script block, but after the RANGE
 * tag, which gets no closing tag.
 */
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"
#include "support/WizardFixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace DialogInput;

class TestAnchorRangeScriptWizards : public QObject {
    Q_OBJECT

private slots:
    void anchorAroundTheSelection()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "see\r\nthis part\r\nnow");
        // The second argument is a length, and a line break counts as two characters: 3 for "see",
        // 2 for the break and 9 for "this part" make 14.
        f.context.document(doc)->select(0, 14);
        WizardDialog *dialog = f.open("HyperAnchorfrm");
        type(dialog, "Text1", "part1");
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("<A name=\"part1\">see\r\nthis part</A>\r\nnow"));

        // An empty name and no selection.
        loadText(*f.context.document(doc), QString());
        // The button is then pressed through the first pointer, so this relies on open() handing
        // back the same dialog. Clearing makes the name empty whatever the earlier opening left in
        // the box.
        box(f.open("HyperAnchorfrm"), "Text1")->clear();
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), QString("<A name=\"\"></A>"));
    }

    // A name pasted with line breaks in it comes out on one line, a blank
    // for each break, so no line break of another kind gets into the
    // document and a link can name the anchor.
    void aPastedNameStaysOnOneLine()
    {
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "see\r\nx\r\nnow");
        f.context.document(doc)->select(5, 1);
        WizardDialog *dialog = f.open("HyperAnchorfrm");
        QLineEdit *name = box(dialog, "Text1");
        // keyClick delivers to the box it is given, focused or not, so the starting focus needs a
        // check of its own.
        QVERIFY(name->hasFocus());
        // Holds both kinds of break; "\r\n" has to give one blank, not two.
        QGuiApplication::clipboard()->setText("one\ntwo\r\nthree");
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(),
                 QString("see\r\n<A name=\"one two three\">x</A>\r\nnow"));
    }

    void range_data()
    {
        QTest::addColumn<QStringList>("boxes"); // Text1 to Text4
        QTest::addColumn<QString>("text");
        // Text1 to Text4 become ID, CLASS, FROM and TO in that order, and an empty box leaves its
        // attribute out, where the anchor keeps an empty name.
        QTest::newRow("all empty") << QStringList{"", "", "", ""} << "<RANGE>sel";
        QTest::newRow("from and to") << QStringList{"", "", "p1", "p9"} << "<RANGE FROM=\"p1\" TO=\"p9\">sel";
        QTest::newRow("only an id") << QStringList{"r", "", "", ""} << "<RANGE ID=\"r\">sel";
        QTest::newRow("all four") << QStringList{"r", "c", "a", "b"}
                                  << "<RANGE ID=\"r\" CLASS=\"c\" FROM=\"a\" TO=\"b\">sel";
    }

    void range()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", "sel");
        f.context.document(doc)->select(0, 3);
        WizardDialog *dialog = f.open("RangeWiz");
        for (int i = 0; i < 4; ++i)
            type(dialog, QString("Text%1").arg(i + 1), boxes.at(i));
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), text);
    }

    void scriptBlock_data()
    {
        QTest::addColumn<QString>("language"); // null: none clicked
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        // Four line breaks stand between the hiding line and "-->" when nothing is selected; a
        // selection goes between the second and the third.
        QTest::newRow("JavaScript, nothing selected")
            << "JavaScript" << "" << 0
            << "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--Hide from older Browsers\r\n\r\n\r\n\r\n--></SCRIPT>";
        QTest::newRow("no language") << QString() << "" << 0
                                     << "<SCRIPT LANGUAGE=\"\">\r\n<!--Hide from older Browsers\r\n\r\n"
                                        "\r\n\r\n--></SCRIPT>";
        QTest::newRow("the empty entry") << "" << "" << 0
                                         << "<SCRIPT LANGUAGE=\"\">\r\n<!--Hide from older Browsers\r\n"
                                            "\r\n\r\n\r\n--></SCRIPT>";
        // The selected statements stay inside the hiding comment.
        QTest::newRow("a selection goes inside the comment")
            << "VBScript" << "x=1\r\ny=2" << 8
            << "<SCRIPT LANGUAGE=\"VBScript\">\r\n<!--Hide from older Browsers\r\n\r\nx=1\r\ny=2\r\n"
               "\r\n--></SCRIPT>";
    }

    void scriptBlock()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(int, selected);
        QFETCH(QString, text);
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/a.htm", document);
        f.context.document(doc)->select(0, selected);
        WizardDialog *dialog = f.open("Scriptfrm1");
        QCOMPARE(entries(list(dialog, "List1")), QStringList({"VBScript", "", "JavaScript"}));
        // A null language leaves the list untouched, while "" is not null and clicks the empty
        // entry. Testing isEmpty() here would merge those two rows.
        if (!language.isNull())
            pick(list(dialog, "List1"), language);
        press(dialog, "Command1");
        QCOMPARE(f.context.document(doc)->text(), text);
    }
};

// The moc output included below needs the complete class, because Q_OBJECT is used in a source
// file, so it has to stay after the class.
TAVELO_TEST_MAIN(TestAnchorRangeScriptWizards)
#include "test_anchorrangescriptwizards.moc"
