#include "services/PageCheck.h"
#include "services/PageCheckRunner.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

Q_DECLARE_METATYPE(PageCheckResult)

namespace {

// A page of today's HTML around some markup, which goes on line 4.
QByteArray page(const QByteArray &markup)
{
    return "<!DOCTYPE html>\n<html><head><title>t</title></head>\n<body>\n" + markup
           + "\n</body></html>\n";
}

QString describe(const PageCheckResult &result)
{
    QStringList lines;
    for (const PageFinding &f : result.findings)
        lines << QStringLiteral("%1:%2 %3%4 %5")
                     .arg(f.line)
                     .arg(f.column)
                     .arg(f.olderMarkup ? "older " : "")
                     .arg(f.code, f.message);
    return lines.join('\n') + (result.failure.isEmpty() ? QString() : "\nfailure: " + result.failure);
}

// QVERIFY2 with the findings listed, worked out only when it fails.
#define VERIFY_FINDINGS(condition, result)                                                   \
    do {                                                                                    \
        if (!(condition))                                                                   \
            QFAIL(qPrintable(QStringLiteral(#condition "\n") + describe(result)));         \
    } while (false)

bool has(const PageCheckResult &result, const QString &code, int line, int column)
{
    for (const PageFinding &f : result.findings) {
        if (f.code == code && f.line == line && f.column == column)
            return true;
    }
    return false;
}

// Markup Tidy takes time over that grows with the square of its length:
// inline elements left open among closed ones.
QByteArray slowMarkup(int pieces)
{
    static const char *const kPieces[] = {"<b>x</b>", "text ", "<i>y", "&amp;", "<font size=2>z</font>"};
    QRandomGenerator random(7);
    QByteArray markup = "<p>";
    for (int i = 0; i < pieces; ++i)
        markup += kPieces[random.bounded(5)];
    return markup;
}

// Every finding stands on a line of the page and within it (a column
// counts UTF-16 units, never more than the line's bytes).
void verifyPositions(const QByteArray &bytes, const PageCheckResult &result)
{
    QList<qsizetype> lineLengths{0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lineLengths << 0;
        } else {
            ++lineLengths.last();
        }
    }
    for (const PageFinding &f : result.findings) {
        VERIFY_FINDINGS(f.line >= 0 && f.line <= lineLengths.size(), result);
        if (f.line > 0)
            QVERIFY(f.column >= 1 && f.column <= lineLengths[f.line - 1] + 1);
        else
            QCOMPARE(f.column, 0);
    }
}

} // namespace

class TestPageCheck : public QObject {
    Q_OBJECT

private slots:
    void aValidPageHasNoFindings()
    {
        const PageCheckResult result = checkPage(page("<p>Fine &amp; well.</p>"));
        VERIFY_FINDINGS(result.findings.isEmpty(), result);
        QCOMPARE(result.failure, QString());
    }

    // The faults a page must not have: each is found where it is, and none
    // of what is found counts as older markup.
    void realFaults_data()
    {
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("column");
        QTest::newRow("an unclosed element") << QByteArray("<p>An <b>open element</p>")
                                             << "MISSING_ENDTAG_BEFORE" << 7;
        QTest::newRow("a repeated attribute") << QByteArray("<p title=\"a\" title=\"b\">x</p>")
                                              << "REPEATED_ATTRIBUTE" << 1;
        QTest::newRow("no alternative text") << QByteArray("<p>A <img src=\"a.gif\"></p>")
                                             << "MISSING_ATTRIBUTE" << 6;
        QTest::newRow("an unescaped &") << QByteArray("<p>AT&T</p>") << "UNKNOWN_ENTITY" << 6;
        QTest::newRow("a broken quote")
            << QByteArray("<p><a href=\"x.htm>broken</a></p>\n<p title=\"t\">more</p>")
            << "MISSING_QUOTEMARK" << 4;
        QTest::newRow("a stray end tag") << QByteArray("<p>x</p></table>") << "DISCARDING_UNEXPECTED" << 9;
        QTest::newRow("an unknown element") << QByteArray("<p><tabel>x</tabel></p>")
                                            << "UNKNOWN_ELEMENT" << 4;
        QTest::newRow("a misspelt attribute") << QByteArray("<p colr=\"red\">x</p>")
                                              << "PROPRIETARY_ATTRIBUTE" << 1;
        QTest::newRow("an old element this program never writes")
            << QByteArray("<p><acronym>a</acronym></p>") << "REMOVED_HTML5" << 4;
        QTest::newRow("a misspelt attribute on an older element")
            << QByteArray("<p><font sze=2>f</font></p>") << "PROPRIETARY_ATTRIBUTE" << 4;
    }

    void realFaults()
    {
        QFETCH(QByteArray, markup);
        QFETCH(QString, code);
        QFETCH(int, column);
        const PageCheckResult result = checkPage(page(markup));
        VERIFY_FINDINGS(has(result, code, 4, column), result);
        for (const PageFinding &f : result.findings) {
            if (f.code == code)
                VERIFY_FINDINGS(!f.olderMarkup, result);
        }
    }

    // The older markup the wizards write on purpose: everything Tidy says
    // about it counts as older markup, in kinds of its own.
    void olderMarkup_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::newRow("FONT") << page("<p><FONT SIZE=\"+2\" COLOR=\"#FF0000\" FACE=\"Arial\">f</FONT></p>")
                              << "REMOVED_HTML5" << 4 << 4;
        QTest::newRow("BASEFONT") << page("<BASEFONT SIZE=4>") << "REMOVED_HTML5" << 4 << 1;
        QTest::newRow("MARQUEE") << page("<MARQUEE LOOP=\"-1\" BEHAVIOR=\"slide\" >m</MARQUEE>")
                                 << "PROPRIETARY_ELEMENT" << 4 << 1;
        QTest::newRow("BGSOUND") << page("<BGSOUND src=\"a.wav\" loop=\"-1\">")
                                 << "PROPRIETARY_ELEMENT" << 4 << 1;
        QTest::newRow("CENTER") << page("<CENTER>c</CENTER>") << "REMOVED_HTML5" << 4 << 1;
        QTest::newRow("APPLET") << page("<APPLET code=\"a.class\" width=\"3\"></APPLET>")
                                << "REMOVED_HTML5" << 4 << 1;
        QTest::newRow("FIG, which Tidy does not know")
            << page("<p><FIG src=\"a.gif\">x</FIG></p>") << "UNKNOWN_ELEMENT" << 4 << 4;
        QTest::newRow("TAB") << page("<TAB INDENT=5 ID=\"t\">") << "DISCARDING_UNEXPECTED" << 4 << 1;
        QTest::newRow("TT and BIG from the menus") << page("<p><TT>t</TT> <BIG>b</BIG></p>")
                                                   << "REMOVED_HTML5" << 4 << 15;
        QTest::newRow("an image's border and alignment")
            << page("<p><IMG src=\"a.gif\" alt=\"a\" border=0 align=\"middle\"></p>")
            << "MISMATCHED_ATTRIBUTE_WARN" << 4 << 4;
        QTest::newRow("a dynamic image")
            << page("<p><IMG src=\"s.gif\" alt=\"c\" dynsrc=\"c.avi\" start=\"fileopen\" "
                    "loop=\"-1\" controls></p>")
            << "BAD_ATTRIBUTE_VALUE" << 4 << 4;
        QTest::newRow("body colours")
            << QByteArray("<!DOCTYPE html>\n<html><head><title>t</title></head>\n"
                          "<BODY background=\"b.gif\" bgproperties=\"fixed\" leftmargin=\"1\" "
                          "bgcolor=\"#C0C0C0\" text=\"#000000\" link=\"#008000\">\n<p>x</p>\n"
                          "</BODY></html>\n")
            << "MISMATCHED_ATTRIBUTE_WARN" << 3 << 1;
        QTest::newRow("a frame set")
            << QByteArray("<!DOCTYPE html>\n<html><head><title>t</title></head>\n"
                          "<FRAMESET rows=\"10%, 90%\">\n<NOFRAMES>No frames.</NOFRAMES>\n"
                          "<FRAME src=\"a.htm\" scrolling=\"auto\" NORESIZE marginwidth=\"1\">\n"
                          "</FRAMESET>\n</html>\n")
            << "REMOVED_HTML5" << 5 << 1;
    }

    void olderMarkup()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, code);
        QFETCH(int, line);
        QFETCH(int, column);
        const PageCheckResult result = checkPage(text);
        VERIFY_FINDINGS(has(result, code, line, column), result);
        for (const PageFinding &f : result.findings) {
            VERIFY_FINDINGS(f.olderMarkup, result);
            QCOMPARE(f.kind(), "older:" + f.code);
            QVERIFY(f.groupName().startsWith("Older markup: "));
        }
    }

    void kindsAndNames()
    {
        PageFinding finding;
        finding.code = "MISSING_ENDTAG_FOR";
        QCOMPARE(finding.kind(), QString("MISSING_ENDTAG_FOR"));
        QCOMPARE(finding.groupName(), QString("Missing end tag"));
        finding.code = "REMOVED_HTML5";
        finding.olderMarkup = true;
        QCOMPARE(finding.kind(), QString("older:REMOVED_HTML5"));
        QCOMPARE(finding.groupName(), QString("Older markup: element removed from HTML5"));
        finding.code = "SOME_NEW_KEY";
        finding.olderMarkup = false;
        QCOMPARE(finding.groupName(), QString("Some new key"));
    }

    // Lines and columns as the editor counts them: CR LF, CR and LF each
    // end a line; a column counts UTF-16 units, a tab and a NUL as one.
    void positionsAsTheEditorCounts()
    {
        const QByteArray line = QByteArrayLiteral("<p>\t\xc3\xa9\xf0\x9f\x98\x80\0<img src=\"a.gif\"></p>");
        const QByteArray text = "<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r"
                                "<body>\n" + line + "\r\n"
                                "<p>\xe4\xb8\xad</p></i>\n</body></html>\n";
        QCOMPARE(text.count('\0'), 1);
        const PageCheckResult result = checkPage(text);
        // <p> 3, tab 1, e acute 1, the emoji 2, NUL 1: the IMG at 9.
        VERIFY_FINDINGS(has(result, "MISSING_ATTRIBUTE", 4, 9), result);
        // <p> 3, one CJK character, </p> 4: the stray </i> at 9.
        QVERIFY(has(result, "DISCARDING_UNEXPECTED", 5, 9));
        verifyPositions(text, result);
        // In page order.
        for (qsizetype i = 1; i < result.findings.size(); ++i) {
            const PageFinding &a = result.findings[i - 1];
            const PageFinding &b = result.findings[i];
            QVERIFY(a.line < b.line || (a.line == b.line && a.column <= b.column));
        }
    }

    // Characters Tidy drops (control characters but tab and Esc, a U+FEFF
    // opening the text) still take the editor's places before a finding.
    void droppedCharactersTakeTheEditorsPlaces_data()
    {
        QTest::addColumn<QByteArray>("before"); // what goes before the <p>
        QTest::addColumn<QByteArray>("inside"); // between the <p> and the IMG
        QTest::addColumn<int>("column");        // the IMG's, as the editor counts
        QTest::newRow("form feed") << QByteArray() << QByteArray("\f") << 5;
        QTest::newRow("vertical tab") << QByteArray() << QByteArray("\v") << 5;
        QTest::newRow("other control") << QByteArray() << QByteArray("\x01\x1F") << 6;
        QTest::newRow("Esc takes one") << QByteArray() << QByteArray("\x1B") << 5;
        QTest::newRow("tab takes one") << QByteArray() << QByteArray("\t") << 5;
        QTest::newRow("U+FEFF first") << QByteArray("\xEF\xBB\xBF") << QByteArray() << 5;
    }

    void droppedCharactersTakeTheEditorsPlaces()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, inside);
        QFETCH(int, column);
        const QByteArray text = before + "<p>" + inside + "<img src=\"a.gif\"></p>\r\n";
        const PageCheckResult result = checkPage(text);
        VERIFY_FINDINGS(has(result, "MISSING_ATTRIBUTE", 1, column), result);
    }

    // Whatever the bytes, a list comes back, never a crash: NUL bytes,
    // invalid UTF-8, a binary file, a 10 MB single line.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("code"); // one expected finding's code, or empty
        QTest::newRow("empty") << QByteArray() << "MISSING_TITLE_ELEMENT";
        QTest::newRow("NUL bytes") << page(QByteArray("<p>a\0\0b</p>", 11)) << "";
        QTest::newRow("invalid UTF-8") << page("<p>\xff\xfe\xc3(\xe2\x82</p>") << "INVALID_UTF8";
        QByteArray binary(3 << 20, Qt::Uninitialized);
        QRandomGenerator random(1);
        random.fillRange(reinterpret_cast<quint32 *>(binary.data()), binary.size() / 4);
        QTest::newRow("3 MB of random bytes") << binary << "INVALID_UTF8";
        QByteArray line = "<p>";
        while (line.size() < 10 << 20)
            line += "<b>x</b> text &amp; <font size=2>z</font> ";
        QTest::newRow("a 10 MB single line") << line << "";
    }

    void badInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, code);
        // Time enough on a slow build (with the sanitizers, Tidy's every
        // allocation costs more): these pages are checked to the end.
        PageCheckLimits limits;
        limits.timeLimit = std::chrono::minutes(4);
        const PageCheckResult result = checkPage(bytes, limits);
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
        if (!code.isEmpty()) {
            bool found = false;
            for (const PageFinding &f : result.findings)
                found = found || f.code == code;
            VERIFY_FINDINGS(found, result);
        }
        verifyPositions(bytes, result);
        QMap<QString, int> perKind;
        for (const PageFinding &f : result.findings)
            QVERIFY(++perKind[f.kind()] <= kMaxFindingsPerKind);
        for (auto it = result.omitted.begin(); it != result.omitted.end(); ++it) {
            QCOMPARE(perKind[it.key()], kMaxFindingsPerKind); // only a full kind is cut
            QVERIFY(it.value() > 0);
        }
    }

    // Markup Tidy would take minutes over stops at the time limit, with
    // what it found before and a message that says so.
    void timeLimit()
    {
        PageCheckLimits limits;
        limits.timeLimit = std::chrono::milliseconds(300);
        const PageCheckResult result = checkPage(page(slowMarkup(80000)), limits);
        QVERIFY2(result.failure.startsWith("HTML Tidy took more than 0.3 seconds on this page and "
                                           "was stopped at line 4"),
                 qPrintable(result.failure));
        QVERIFY(!result.findings.isEmpty());
    }

    // Nesting deeper than a thread's usual stack holds (Tidy's parser goes
    // one call deeper for each element), which Tidy also takes long over.
    void deepNesting()
    {
        PageCheckLimits limits;
        limits.timeLimit = std::chrono::milliseconds(2000);
        const PageCheckResult result = checkPage(page(QByteArray("<div>").repeated(150000)), limits);
        QVERIFY2(result.failure.isEmpty() || result.failure.startsWith("HTML Tidy took more than 2"),
                 qPrintable(result.failure));
    }

    void cancelled()
    {
        const std::atomic_bool stop{true};
        PageCheckLimits limits;
        limits.cancelled = &stop;
        const PageCheckResult result = checkPage(page("<p>AT&T</p>"), limits);
        QCOMPARE(result.failure, QString("The check was stopped."));
        QVERIFY(result.findings.isEmpty());
    }

    // The runner checks off this thread and brings the result back on it.
    void runnerDeliversOnItsThread()
    {
        PageCheckRunner runner;
        QThread *deliveredOn = nullptr;
        PageCheckResult delivered;
        connect(&runner, &PageCheckRunner::finished, this, [&](const PageCheckResult &r) {
            deliveredOn = QThread::currentThread();
            delivered = r;
        });
        QSignalSpy spy(&runner, &PageCheckRunner::finished);
        runner.check(page("<p>AT&T</p>"));
        QVERIFY(runner.isChecking());
        QVERIFY(spy.wait(60000));
        QCOMPARE(deliveredOn, QThread::currentThread());
        VERIFY_FINDINGS(has(delivered, "UNKNOWN_ENTITY", 4, 6), delivered);
        QVERIFY(!runner.isChecking());
    }

    // A newer request supersedes an older one still running: the older
    // one is stopped and only the newest text's result arrives.
    void newerCheckSupersedesOlder()
    {
        PageCheckRunner runner;
        QSignalSpy spy(&runner, &PageCheckRunner::finished);
        runner.check(page(slowMarkup(80000)));        // minutes if left alone
        runner.check(page("<p>first</b></p>"));       // superseded before it starts
        runner.check(page("<p>A <img src=a.gif></p>"));
        QVERIFY(spy.wait(60000));
        // Nothing is left to come: no check of the older texts runs on.
        QVERIFY(!runner.isChecking());
        QCOMPARE(spy.count(), 1);
        const PageCheckResult result = spy[0][0].value<PageCheckResult>();
        VERIFY_FINDINGS(has(result, "MISSING_ATTRIBUTE", 4, 6), result);
        QCOMPARE(result.findings.size(), 1);
    }

    void runnerGoneWhileChecking()
    {
        auto runner = std::make_unique<PageCheckRunner>();
        runner->check(page(slowMarkup(80000)));
        runner.reset(); // stops the check; nothing is delivered anywhere
        QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    }
};

QTEST_GUILESS_MAIN(TestPageCheck)
#include "test_pagecheck.moc"
