// The rule of every insertion: what takes the selection's place, in the
// document's own line breaks, as insertedText says it and as the edit
// writes it into a text box.

#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

// Lets a Markup be stored in a test row and fetched again; it has to stand before the first use of
// the type as a column.
Q_DECLARE_METATYPE(Markup)

class TestInsertion : public QObject {
    Q_OBJECT

private slots:
    void whatTakesTheSelectionsPlace_data()
    {
        QTest::addColumn<Markup>("markup");
        QTest::addColumn<QString>("lineBreak");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("written");

        // Written with CR LF, which the rows below expect to come out as the document's break
        // while the selection passes through unchanged.
        const Markup paragraph = Markup::around("<P>\r\n", "\r\n</P>");
        QTest::newRow("wrap, CR LF") << paragraph << "\r\n" << "a\r\nb" << "<P>\r\na\r\nb\r\n</P>";
        QTest::newRow("wrap, LF") << paragraph << "\n" << "a\nb" << "<P>\na\nb\n</P>";
        QTest::newRow("wrap, CR") << paragraph << "\r" << "a\rb" << "<P>\ra\rb\r</P>";
        QTest::newRow("wrap, nothing selected") << paragraph << "\n" << "" << "<P>\n\n</P>";
        QTest::newRow("before") << Markup::before("<HR>\r\n") << "\n" << "x" << "<HR>\nx";
        QTest::newRow("after") << Markup::after("\r\n<IMG>") << "\n" << "x" << "x\n<IMG>";
        QTest::newRow("replacement drops the selection")
            << Markup::replacingSelection("<HEAD>\r\n</HEAD>") << "\n" << "old"
            << "<HEAD>\n</HEAD>";
        QTest::newRow("replacement at the caret")
            << Markup::replacingSelection("<HEAD>\r\n</HEAD>") << "\r\n" << ""
            << "<HEAD>\r\n</HEAD>";
        // Only the pair CR LF is translated, so neither single character turns into the document's
        // LF.
        QTest::newRow("a lone CR or LF of the markup stays")
            << Markup::around("a\rb", "c\nd") << "\n" << "X" << "a\rbXc\nd";
    }

    void whatTakesTheSelectionsPlace()
    {
        QFETCH(Markup, markup);
        QFETCH(QString, lineBreak);
        QFETCH(QString, selection);
        QFETCH(QString, written);
        QCOMPARE(insertedText(markup, lineBreak).around(selection), written);

        TextBox box;
        // WriteMarkup is handed no line break, so the box has to know it beforehand.
        box.setLineBreak(lineBreak);
        // The brackets show whether the edit touched text outside the selection, which starts at
        // 1, just behind the first one.
        loadText(box, "[" + selection + "]");
        box.select(1, int(selection.size()));
        WriteMarkup(&box, markup);
        QCOMPARE(box.text(), "[" + written + "]");
        // The caret ends up behind everything written with nothing selected: "<HR>\nx" has 6
        // characters, so it stands at 7, before the closing bracket.
        QCOMPARE(box.SelStart(), 1 + int(written.size()));
        QCOMPARE(box.SelLength(), 0);
    }
};

TAVELO_TEST_MAIN(TestInsertion)
#include "test_insertion.moc"
