#include "app/Printing.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "support/DocumentFixture.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kNoPrinter =
    QStringLiteral("The document was not printed: no printer is available.");
const QString kPrintFailed =
    QStringLiteral("The document was not printed: the printer could not finish the job.");

// What pdftotext makes of a PDF file with these options ("-" for the
// output: it is read from its standard output).
QString pdftotext(const QStringList &options, const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext is missing (Debian: poppler-utils; tools/deps.sh poppler-utils)",
                     __FILE__, __LINE__);
        return QString();
    }
    QProcess process;
    process.start(tool, options + QStringList{path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable("pdftotext failed: " + process.readAllStandardError()), __FILE__,
                     __LINE__);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF file, physical layout kept; the pages end with form
// feeds.
QString pdfText(const QString &path)
{
    return pdftotext({QStringLiteral("-layout")}, path);
}

// A printed word and where on the page it begins, in points from the left.
struct PdfWord {
    QString text;
    double left = 0;
};

// The printed lines of a PDF file, top to bottom over all its pages, each
// its words from left to right.
QList<QList<PdfWord>> pdfWordLines(const QString &path)
{
    static const QRegularExpression page(QStringLiteral("<page "));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<QList<PdfWord>> lines;
    for (const QString &pageText : pdftotext({QStringLiteral("-bbox")}, path).split(page)) {
        QMap<double, QMap<double, QString>> byTop; // top -> left -> word
        for (const QRegularExpressionMatch &m : word.globalMatch(pageText)) {
            QString text = m.captured(3);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
            text.replace("&amp;", "&");
            byTop[m.captured(2).toDouble()][m.captured(1).toDouble()] = text;
        }
        for (auto line = byTop.cbegin(); line != byTop.cend(); ++line) {
            QList<PdfWord> words;
            for (auto w = line->cbegin(); w != line->cend(); ++w)
                words << PdfWord{w.value(), w.key()};
            lines << words;
        }
    }
    return lines;
}

// The pages of a PDF's text, each as its lines with blank lines dropped.
QList<QStringList> pdfPages(const QString &path)
{
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    QList<QStringList> result;
    for (const QString &page : pages) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        result << lines;
    }
    return result;
}

QString numberedLines(int count, const QString &lineBreak = QStringLiteral("\r\n"))
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Line %1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(lineBreak);
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    // One printed line per document line, the pages sent, then the length
    // in bytes of what was printed: the text as it is written, plus CR LF.
    void printsEveryLineThenTheLength_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("length");
        QTest::newRow("two lines") << QByteArray("a\r\nb") << QStringList{"a", "b"} << "6";
        QTest::newRow("ending in CR LF: an empty last line")
            << QByteArray("<p>\r\n") << QStringList{"<p>", ""} << "7";
        QTest::newRow("empty document") << QByteArray() << QStringList{""} << "2";
        QTest::newRow("a lone LF stays in its line, a CR ends one")
            << QByteArray("one\ntwo\rthree") << QStringList{"one\ntwo", "three"} << "15";
        QTest::newRow("utf-8 bytes") << QByteArray("caf\xC3\xA9") << QStringList{"caf\u00E9"} << "7";
        QTest::newRow("latin-1 bytes") << QByteArray("caf\xE9") << QStringList{"caf\u00E9"} << "6";
        QTest::newRow("utf-16: the CR LF in UTF-16 too")
            << QByteArray("\xFF\xFE" "a\0b\0", 6) << QStringList{"ab"} << "10";
    }

    void printsEveryLineThenTheLength()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QFETCH(QString, length);
        DocumentFixture d;
        Document &document = d.readDocument(d.folder.filePath(QStringLiteral("page.htm")), file);
        const QString before = document.textBox()->text();
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.printedLines, lines);
        QVERIFY(d.prompts.printEnded);
        QCOMPARE(d.prompts.messageTexts(), QStringList{length});
        const MessageRequest &message = d.prompts.messageRequests.constLast();
        QVERIFY(message.buttons == MessageButtons::Ok && message.icon == MessageIcon::None);
        QCOMPARE(message.title, QString("Tavelo"));
        QCOMPARE(document.textBox()->text(), before);
        QVERIFY(!document.isModified());
        // No work file is left anywhere.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/temp.tmp"));
        QVERIFY(!QFile::exists(QDir::current().filePath("temp.tmp")));
    }

    // In a document whose line break is LF, an LF ends a printed line as a
    // CR LF does in others: a new document typed with LF line breaks on,
    // and a file read with LF line breaks.
    void lfDocumentsPrintALineForEachLine()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOLineBreakLf"));
        f.choose(QStringLiteral("mnuFNew"));
        f.prompts.allowUnscriptedMessages = true; // the start question after New is not a prompt
        f.type(QStringLiteral("one"));
        f.key(Qt::Key_Return);
        f.type(QStringLiteral("two"));
        f.key(Qt::Key_Return);
        f.type(QStringLiteral("three"));
        f.choose(QStringLiteral("prntmnu"));
        QCOMPARE(f.prompts.printedLines, QStringList({"one", "two", "three"}));
        QCOMPARE(f.prompts.lastMessage(), QString("15"));

        f.prompts.printedLines.clear();
        f.open(f.writeFile(QStringLiteral("lf.htm"), "<ul>\n\t<li>one</li>\n</ul>\n"));
        f.choose(QStringLiteral("prntmnu"));
        QCOMPARE(f.prompts.printedLines, QStringList({"<ul>", "\t<li>one</li>", "</ul>", ""}));
        QCOMPARE(f.prompts.lastMessage(), QString("27"));
        f.choose(QStringLiteral("mnuOLineBreakLf")); // off again for the tests that follow
    }

    // A print that does not happen says so, and gives no length as if it
    // had printed; the document stays as it was.
    void missingOrFailingPrinterIsReported()
    {
        DocumentFixture d;
        Document &document = d.readDocument(d.folder.filePath(QStringLiteral("page.htm")), "text");
        d.prompts.printerAvailable = false;
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.messageTexts(), QStringList{kNoPrinter});
        QVERIFY(d.prompts.messageRequests.constLast().icon == MessageIcon::Exclamation);
        QVERIFY(d.prompts.printedLines.isEmpty());

        d.prompts.printerAvailable = true;
        d.prompts.printFails = true;
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.messageTexts(), QStringList({kNoPrinter, kPrintFailed}));
        QCOMPARE(document.textBox()->text(), QString("text"));
        QVERIFY(!document.isModified());

        // A printer that cannot start its job: a PDF in a folder that is not there.
        d.prompts.printFails = false;
        d.prompts.pdfPrinterFile = d.folder.filePath(QStringLiteral("no/such/folder/out.pdf"));
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.lastMessage(), kNoPrinter);
        QCOMPARE(d.prompts.messageRequests.size(), 3);
    }

    // A print into a file that could not be written whole is not reported
    // as printed: a device that takes no byte, a file system that is full.
    // With room again, the same print goes through.
    void unwrittenPrintFileIsReported()
    {
        DocumentFixture d;
        Document &document = d.readDocument(d.folder.filePath(QStringLiteral("page.htm")),
                                            "<p>hello</p>");
        d.prompts.pdfPrinterFile = QStringLiteral("/dev/full");
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.messageTexts(), QStringList{kPrintFailed});

        const QString folder = d.folder.filePath(QStringLiteral("small"));
        SmallMount mount(folder, "64k");
        if (!mount.mounted())
            QSKIP("mounting a small file system needs root");
        d.prompts.pdfPrinterFile = folder + QStringLiteral("/out.pdf");
        QVERIFY(mount.fill());
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.messageTexts(), QStringList({kPrintFailed, kPrintFailed}));
        mount.makeRoom();
        PrintDocument(d.prompts, document);
        QCOMPARE(d.prompts.lastMessage(), QString("14"));
        QCOMPARE(pdfPages(d.prompts.pdfPrinterFile), QList<QStringList>{{"<p>hello</p>"}});
        QCOMPARE(document.textBox()->text(), QString("<p>hello</p>"));
    }

    // Through the printer job the program uses, printing into a PDF file:
    // the lines come out in order, on more than one page when they do not
    // fit on one, a lone LF does not split its line, and a long line is
    // not wrapped.
    void printsIntoPdf()
    {
        FrameFixture f;
        const QString text = numberedLines(150) + "\r\none\ntwo\r\n" + QString(400, 'w')
                             + "\r\nlast";
        f.open(f.writeFile(QStringLiteral("long.htm"), text.toUtf8()));
        f.prompts.pdfPrinterFile = f.files.filePath(QStringLiteral("out.pdf"));
        f.choose(QStringLiteral("prntmnu"));
        QCOMPARE(f.prompts.messageTexts(), QStringList{QString::number(text.toUtf8().size() + 2)});

        const QList<QStringList> pages = pdfPages(f.prompts.pdfPrinterFile);
        QVERIFY2(pages.size() > 1, qPrintable(QString::number(pages.size())));
        QStringList all;
        for (const QStringList &page : pages)
            all << page;
        QCOMPARE(all.mid(0, 150), numberedLines(150).split("\r\n"));
        QCOMPARE(all.at(150), QString("one two")); // the LF printed as a blank
        QVERIFY2(QRegularExpression("^w+$").match(all.at(151)).hasMatch(), qPrintable(all.at(151)));
        QCOMPARE(all.at(152), QString("last"));
        QCOMPARE(all.size(), 153);
    }

    // A tab prints as the blanks up to the next stop, one every eight
    // columns, wherever it stands in its line: each tabbed line puts its
    // words where the same line written with blanks puts them, and an
    // indented line is not pushed off the page.
    void tabsStopEveryEightColumnsInPdf()
    {
        // Each line with tabs, and the same line with the blanks its tabs
        // stand for.
        const QList<std::pair<QString, QString>> cases{
            {"<ul>", "<ul>"},
            {"\t<li>one</li>", QString(8, ' ') + "<li>one</li>"},
            {"\t\t<li>two</li>", QString(16, ' ') + "<li>two</li>"},
            {"\t\t\t<li>three</li>", QString(24, ' ') + "<li>three</li>"},
            {"</ul>", "</ul>"},
            {"ab\tc", "ab      c"},
            {"1234567\tx", "1234567 x"},
            {"12345678\tx", "12345678        x"}, // at a stop: on to the next one
            {"a\nb\tc", "a b     c"},           // the LF is a blank, one column
        };
        QStringList tabbed, blanks;
        for (const auto &[withTabs, withBlanks] : cases) {
            tabbed << withTabs;
            blanks << withBlanks;
        }
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("tabs.htm"),
                           (tabbed.join("\r\n") + "\r\n" + blanks.join("\r\n")).toUtf8()));
        f.prompts.pdfPrinterFile = f.files.filePath(QStringLiteral("tabs.pdf"));
        f.choose(QStringLiteral("prntmnu"));

        const QList<QList<PdfWord>> lines = pdfWordLines(f.prompts.pdfPrinterFile);
        QStringList printed, expected;
        for (const QList<PdfWord> &line : lines) {
            QStringList words;
            for (const PdfWord &w : line)
                words << w.text;
            printed << words.join(' ');
        }
        for (const QString &line : blanks + blanks)
            expected << line.simplified();
        QCOMPARE(printed, expected);
        for (qsizetype i = 0; i < tabbed.size(); ++i) {
            const QList<PdfWord> &tabs = lines.at(i);
            const QList<PdfWord> &spaced = lines.at(tabbed.size() + i);
            for (qsizetype w = 0; w < tabs.size(); ++w)
                QVERIFY2(qAbs(tabs.at(w).left - spaced.at(w).left) < 0.1,
                         qPrintable(QStringLiteral("line %1: %2 at %3, with blanks at %4")
                                        .arg(i)
                                        .arg(tabs.at(w).text)
                                        .arg(tabs.at(w).left)
                                        .arg(spaced.at(w).left)));
        }
    }

    // An empty last line is printed too: a document that fills a page
    // exactly fills one page, and the same ending in CR LF needs a second.
    void emptyLastLineInPdf()
    {
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("count.htm"), numberedLines(300).toUtf8()));
        const QString pdf = f.files.filePath(QStringLiteral("count.pdf"));
        f.prompts.pdfPrinterFile = pdf;
        f.choose(QStringLiteral("prntmnu"));
        const int perPage = int(pdfPages(pdf).constFirst().size());
        QVERIFY(perPage > 10 && perPage < 300);

        f.open(f.writeFile(QStringLiteral("full.htm"), numberedLines(perPage).toUtf8()));
        f.choose(QStringLiteral("prntmnu"));
        QCOMPARE(pdfPages(pdf).size(), 1);

        f.open(f.writeFile(QStringLiteral("more.htm"), (numberedLines(perPage) + "\r\n").toUtf8()));
        f.choose(QStringLiteral("prntmnu"));
        const QStringList raw = pdfText(pdf).split(QLatin1Char('\f'));
        QCOMPARE(raw.size() - 1, 2); // two pages, the second holding the empty line
        QVERIFY(raw.at(1).trimmed().isEmpty());
    }
};

TAVELO_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
