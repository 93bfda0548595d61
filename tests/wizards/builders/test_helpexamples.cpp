// The examples on the help pages are what the wizards write: each one is
// the markup its builder makes of the fields the example names, around
// the text the example shows selected.

#include "wizards/builders/AnchorRangeScriptMarkup.h"
#include "wizards/builders/FontMarkup.h"
#include "wizards/builders/MarkupText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The text of the page's example blocks (<pre>), with the references
// that stand for '<', '>', '"' and '&' turned back.
QStringList examplesOn(const QString &page)
{
    QFile file(QStringLiteral(TAVELO_HELP_PAGES "/") + page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString html = QString::fromUtf8(file.readAll());
    QStringList examples;
    const QRegularExpression pre(QStringLiteral("<pre>(.*?)</pre>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (auto match = pre.globalMatch(html); match.hasNext();) {
        QString text = match.next().captured(1);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"));
        text.replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\""));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        examples << text;
    }
    return examples;
}

} // namespace

class TestHelpExamples : public QObject {
    Q_OBJECT

private slots:
    void examplesAreWhatTheWizardsWrite_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("example"); // which block of the page
        QTest::addColumn<QString>("written");

        // What the markup writes around the selected text, as the page
        // shows it: each CR LF a line break.
        const auto around = [](const Markup &markup, const QString &selected) {
            QString text = markup.opening + selected + markup.closing;
            return text.replace(CRLF, QLatin1String("\n"));
        };
        QTest::newRow("font") << "Font.html" << 0
                              << around(buildFontMarkup({"2", "REL+", "FF0000", "Arial"}), "Hi");
        QTest::newRow("script block")
            << "Script.html" << 0
            << around(buildScriptBlockMarkup({"JavaScript"}), "selected text");
    }

    void examplesAreWhatTheWizardsWrite()
    {
        QFETCH(QString, page);
        QFETCH(int, example);
        QFETCH(QString, written);
        const QStringList examples = examplesOn(page);
        QVERIFY2(example < examples.size(), qPrintable(page));
        QCOMPARE(examples.at(example), written);
    }
};

QTEST_APPLESS_MAIN(TestHelpExamples)
#include "test_helpexamples.moc"
