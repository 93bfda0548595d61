#include "edit/TagFinder.h"
#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

// The tag readings on a text box, over stretches of its text: positions
// are the box's, wherever a stretch begins, and an answer further off than
// the first stretch is found in a longer one.
class TestTagFinder : public QObject {
    Q_OBJECT

private slots:
    void aStretchStartingInsideACharacterKeepsThePositions_data()
    {
        QTest::addColumn<int>("shift");
        // The first stretch begins kNear characters before the caret: on
        // the emoji's second half, on its first, and just after it.
        QTest::newRow("second half") << 0;
        QTest::newRow("first half") << 1;
        QTest::newRow("after") << -1;
    }
    void aStretchStartingInsideACharacterKeepsThePositions()
    {
        QFETCH(int, shift);
        const QString tail = QStringLiteral("<B>bold text") + QString(200, QLatin1Char('y'));
        const int emojiAt = 100;
        const int caret = emojiAt + 1 + TagFinder::kNear - shift;
        QString text = QString(emojiAt, QLatin1Char('x')) + QStringLiteral("\U0001F600");
        text += QString(caret - int(text.size()) - int(tail.size()), QLatin1Char('z')) + tail;
        QCOMPARE(text.size(), caret);
        TextBox box;
        loadText(box, text);
        const TagFinder finder(box);
        const int bold = int(text.indexOf(QLatin1String("<B>")));
        const std::optional<HtmlTag> open = finder.openElementBefore(caret);
        QVERIFY(open);
        QCOMPARE(open->start, bold);
        QCOMPARE(open->end, bold + 3);
        QCOMPARE(finder.regionAt(bold + 2).region, TagRegion::Other); // in the name
    }

    void aPartnerBeyondTheFirstStretch()
    {
        // The end tag lies 50,000 characters on, past the emoji and the
        // accents on the way: found in a longer stretch, where it is.
        const QString filler = QStringLiteral("caf\u00e9 \U0001F600 <I>x</I>\r\n").repeated(2500);
        const QString text = QStringLiteral("<DIV>") + filler + QStringLiteral("</DIV>");
        TextBox box;
        loadText(box, text);
        const TagFinder finder(box);
        const std::optional<HtmlTag> div = finder.tagAt(0);
        QVERIFY(div);
        const std::optional<HtmlTag> end = finder.partnerOf(*div);
        QVERIFY(end);
        QCOMPARE(end->start, int(text.size()) - 6);
        QCOMPARE(finder.partnerOf(*end)->start, 0);
        // Not beyond the reach asked for.
        QVERIFY(!TagFinder(box, 32 * 1024).partnerOf(*div));
    }

    void goToMatchingTag()
    {
        TextBox box;
        const QString text = QStringLiteral("\U0001F600<UL>\r\n<LI>a\r\n</UL>");
        loadText(box, text);
        box.SetSelStart(2);
        GoToMatchingTag(&box);
        QCOMPARE(box.SelStart(), int(text.indexOf(QLatin1String("</UL>"))));
        GoToMatchingTag(&box);
        QCOMPARE(box.SelStart(), 2);
        // From the text of the item to its start tag.
        box.SetSelStart(int(text.indexOf(QLatin1Char('a'))) + 1);
        GoToMatchingTag(&box);
        QCOMPARE(box.SelStart(), int(text.indexOf(QLatin1String("<LI>"))));
    }
};

TAVELO_TEST_MAIN(TestTagFinder)
#include "test_tag_finder.moc"
