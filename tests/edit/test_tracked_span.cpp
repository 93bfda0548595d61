#include "edit/TextBox.h"
#include "edit/TrackedSpan.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <QSignalSpy>

// A span of a text box's text followed through the edits made after it
// was marked.

class TestTrackedSpan : public QObject {
    Q_OBJECT

private slots:
    void followsEdits_data()
    {
        QTest::addColumn<int>("at");      // the edit: `removed` characters at `at`
        QTest::addColumn<int>("removed"); // replaced by `added`
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<QString>("spanned"); // the span's text afterwards
        QTest::addColumn<bool>("before");     // changedBefore() signalled

        // The text is "ab\r\n<TAG>\u00e9z" and the span "<TAG>".
        QTest::newRow("typed before") << 1 << 0 << "xy" << false << "<TAG>" << true;
        QTest::newRow("typed at its start") << 4 << 0 << "\U0001F600" << false << "<TAG>" << true;
        QTest::newRow("a line break removed before") << 2 << 2 << "" << false << "<TAG>" << true;
        QTest::newRow("replaced before, as long") << 0 << 1 << "<" << false << "<TAG>" << true;
        QTest::newRow("typed at its end") << 9 << 0 << "x" << false << "<TAG>" << false;
        QTest::newRow("after it") << 10 << 1 << "" << false << "<TAG>" << false;
        QTest::newRow("typed inside") << 5 << 0 << "x" << true << "" << false;
        QTest::newRow("a deletion into it") << 3 << 2 << "" << true << "" << false;
        QTest::newRow("replaced whole") << 4 << 5 << "<TAG>" << true << "" << false;
    }
    void followsEdits()
    {
        QFETCH(int, at);
        QFETCH(int, removed);
        QFETCH(QString, added);
        QFETCH(bool, lost);
        QFETCH(QString, spanned);
        QFETCH(bool, before);

        TextBox box;
        loadText(box, QStringLiteral("ab\r\n<TAG>\u00e9z"));
        TrackedSpan span(&box, 4, 9);
        QSignalSpy changedBefore(&span, &TrackedSpan::changedBefore);
        box.select(at, removed);
        box.SetSelText(added);
        QCOMPARE(span.isLost(), lost);
        QCOMPARE(changedBefore.count() > 0, before);
        if (!lost)
            QCOMPARE(box.textRange(span.start(), span.end() - span.start()), spanned);
    }

    // Undo and a text read in afresh are edits too; a box that goes away
    // leaves the span without one.
    void undoReloadAndTheBoxGone()
    {
        auto box = std::make_unique<TextBox>();
        loadText(*box, QStringLiteral("x<B>y"));
        box->select(0, 1);
        box->SetSelText(QStringLiteral("long"));
        TrackedSpan moved(box.get(), 4, 7);
        box->undo();
        QVERIFY(!moved.isLost());
        QCOMPARE(moved.start(), 1);
        QCOMPARE(moved.end(), 4);

        loadText(*box, QStringLiteral("x<B>y"));
        QVERIFY(moved.isLost());

        TrackedSpan orphan(box.get(), 1, 4);
        box.reset();
        QCOMPARE(orphan.box(), nullptr);
    }
};

TAVELO_TEST_MAIN(TestTrackedSpan)
#include "test_tracked_span.moc"
