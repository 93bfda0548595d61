#include "app/Printing.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "support/DocumentFixture.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kNoPrinter =
    QStringLiteral("The document was not printed: no printer is available.");
const QString kPrintFailed =
    QStringLiteral("The document was not printed: the printer could not finish the job.");

// The text of a PDF file as pdftotext reads it, physical layout kept; the
// pages end with form feeds.
QString pdfText(const QString &path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        QTest::qFail("pdftotext is missing (Debian: poppler-utils; tools/deps.sh poppler-utils)",
                     __FILE__, __LINE__);
        return QString();
    }
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable("pdftotext failed: " + process.readAllStandardError()), __FILE__,
                     __LINE__);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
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
