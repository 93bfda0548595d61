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

    // A tag written in a comment or a script that opened farther back than
    // the first stretch is still none; one after its close is a tag.
    void aTagInABlockOpenedFarBack_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("comment") << "<!-- " << " -->";
        QTest::newRow("script") << "<SCRIPT>s=\"" << "\";</SCRIPT>";
    }
    void aTagInABlockOpenedFarBack()
    {
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        const QString far = QStringLiteral("old text\r\n").repeated(2 * TagFinder::kNear / 10);
        const QString text = QStringLiteral("<DIV>") + opening + far + QStringLiteral("<DIV class=old>")
                             + closing + QStringLiteral("x</DIV><B>y</B>");
        TextBox box;
        loadText(box, text);
        const TagFinder finder(box);
        QVERIFY(!finder.tagAt(int(text.indexOf(QLatin1String("<DIV class"))) + 1));
        const int bold = int(text.indexOf(QLatin1String("<B>")));
        const std::optional<HtmlTag> tag = finder.tagAt(bold + 1);
        QVERIFY(tag);
        QCOMPARE(tag->start, bold);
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
        // A tag in a comment is the comment's text: from it to the start
        // tag of the element around the comment.
        const QString commented = QStringLiteral("<DIV><!-- <DIV class=old> -->x</DIV>");
        loadText(box, commented);
        box.SetSelStart(int(commented.indexOf(QLatin1String("<DIV class"))) + 1);
        GoToMatchingTag(&box);
        QCOMPARE(box.SelStart(), 0);
    }
};

TAVELO_TEST_MAIN(TestTagFinder)
#include "test_tag_finder.moc"
