/*
 * Checks how text is cut into lines for splitting, printing and importing, where CR and CR LF end
 * a line and a lone LF usually does not. Each test slot takes its rows from the slot of the same
 * name ending in _data, matched by column name. Printing and importing differ at the end of the
 * text: a print closes its last line with an added CR LF even when that line is empty, while an
 * import adds a break only after an unfinished line. None of this needs an application object, so
 * the test runs without one.
 */
#include "files/TextLines.h"

#include <QTest>

class TestTextLines : public QObject {
    Q_OBJECT

private slots:
    void linesEndAtCrOrCrLf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // No lines at all, unlike a text that is only a break, which gives one empty line.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one line without break") << "a" << QStringList{"a"};
        QTest::newRow("CR LF ends a line") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("no empty line after a final break") << "a\r\n" << QStringList{"a"};
        QTest::newRow("a lone CR ends a line") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("a lone LF stays in its line") << "a\nb\r\nc\n" << QStringList{"a\nb", "c\n"};
        // LF followed by CR is not a pair: the LF remains as the last character of its line and
        // the CR ends it.
        QTest::newRow("LF before CR") << "a\n\rb" << QStringList{"a\n", "b"};
        QTest::newRow("only a break") << "\r\n" << QStringList{""};
        // The breaks are read as CR, CR LF, CR LF: the first ends "a" and the other two each end
        // an empty line.
        QTest::newRow("empty lines between") << "a\r\r\n\r\nb" << QStringList{"a", "", "", "b"};
        QTest::newRow("CR CR LF") << "\r\r\n" << QStringList{"", ""};
    }

    void linesEndAtCrOrCrLf()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLinesAtCarriageReturns(text), lines);
    }

    // A print is of the text with CR LF appended; a lone LF ends a line
    // only in a document with LF line breaks.
    void printedLinesAndLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lineBreak");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QStringList>("lines");
        // The values below are cast to qsizetype because a row's type must match its column's
        // exactly; a plain int would be rejected.
        QTest::addColumn<qsizetype>("length");
        const QString crLf = QStringLiteral("\r\n");
        const QString lf = QStringLiteral("\n");
        const int utf8 = int(TextEncoding::Utf8);
        QTest::newRow("empty document: one empty line, 2 bytes")
            << "" << crLf << utf8 << QStringList{""} << qsizetype(2);
        // Five bytes of text and two for the added CR LF make 7; that CR LF closes the empty line
        // after the document's own break.
        QTest::newRow("ending in CR LF: an empty last line")
            << "<p>\r\n" << crLf << utf8 << QStringList{"<p>", ""} << qsizetype(7);
        QTest::newRow("two lines")
            << "a\r\nb" << crLf << utf8 << QStringList{"a", "b"} << qsizetype(6);
        QTest::newRow("lone LF") << "a\nb" << crLf << utf8 << QStringList{"a\nb"} << qsizetype(5);
        QTest::newRow("bytes of UTF-8")
            << QString::fromUtf8("caf\xC3\xA9") << crLf << utf8
            << QStringList{QString::fromUtf8("caf\xC3\xA9")} << qsizetype(7);
        QTest::newRow("bytes of Latin-1")
            << QString::fromUtf8("caf\xC3\xA9") << crLf << int(TextEncoding::Latin1)
            << QStringList{QString::fromUtf8("caf\xC3\xA9")} << qsizetype(6);
        // Three bytes of mark, one of text and two of CR LF.
        QTest::newRow("a byte-order mark counts")
            << "a" << crLf << int(TextEncoding::Utf8Bom) << QStringList{"a"} << qsizetype(6);
        // Two bytes of mark, four for "ab" and four for the CR LF.
        QTest::newRow("UTF-16: the CR LF takes four bytes")
            << "ab" << crLf << int(TextEncoding::Utf16LeBom) << QStringList{"ab"} << qsizetype(10);
        QTest::newRow("UTF-16, empty document")
            << "" << crLf << int(TextEncoding::Utf16BeBom) << QStringList{""} << qsizetype(6);
        QTest::newRow("LF document: every LF ends a line")
            << "a\n\nb\n" << lf << utf8 << QStringList{"a", "", "b", ""} << qsizetype(7);
        // The added break is CR LF even in an LF document, hence 3 bytes and not 2.
        QTest::newRow("LF document, one line")
            << "a" << lf << utf8 << QStringList{"a"} << qsizetype(3);
        // One CR anywhere in the text stops LF from ending lines, even though the document's break
        // is LF.
        QTest::newRow("LF document holding a CR: a lone LF stays in its line")
            << "a\nb\rc" << lf << utf8 << QStringList{"a\nb", "c"} << qsizetype(7);
        QTest::newRow("CR document: a lone LF stays in its line")
            << "a\rb\nc" << QStringLiteral("\r") << utf8 << QStringList{"a", "b\nc"}
            << qsizetype(7);
    }

    void printedLinesAndLength()
    {
        QFETCH(QString, text);
        QFETCH(QString, lineBreak);
        QFETCH(int, encoding);
        QFETCH(QStringList, lines);
        QFETCH(qsizetype, length);
        QCOMPARE(printedLines(text, lineBreak), lines);
        // The length takes no line break argument: it depends on the text and its encoding, not on
        // where lines are cut.
        QCOMPARE(printedLength(text, TextEncoding(encoding)), length);
    }

    void importedTextBreaksEveryLineWithCrLf_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF lines stay as they are") << "a\r\nb\r\n" << "a\r\nb\r\n";
        QTest::newRow("a last line without break gets one") << "a\r\nb" << "a\r\nb\r\n";
        QTest::newRow("CR lines") << "a\rb\r" << "a\r\nb\r\n";
        // Only the missing final break is added; the LF is neither widened to CR LF nor counted as
        // a line end.
        QTest::newRow("a lone LF stays inside its line") << "a\nb" << "a\nb\r\n";
        QTest::newRow("empty lines kept") << "\r\n\r\nx" << "\r\n\r\nx\r\n";
        // An empty file has no line to finish, so it gains no break.
        QTest::newRow("empty file") << "" << "";
    }

    void importedTextBreaksEveryLineWithCrLf()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QCOMPARE(importedText(file), text);
    }
};

QTEST_APPLESS_MAIN(TestTextLines)
#include "test_text_lines.moc"
