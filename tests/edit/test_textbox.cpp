#include "edit/TextBox.h"
#include "support/TestMain.h"

#include <QSignalSpy>

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void selectionCountsCrLfAsTwo()
    {
        TextBox box;
        box.loadText(QStringLiteral("ab\r\ncd"));
        QCOMPARE(box.length(), 6);
        box.select(1, 4);
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 4);
        QCOMPARE(box.SelText(), QStringLiteral("b\r\nc"));
    }

    void setSelTextReplacesAndLeavesCaretAfter()
    {
        TextBox box;
        box.loadText(QStringLiteral("hello world"));
        box.select(6, 5);
        box.SetSelText(QStringLiteral("<B>world</B>"));
        QCOMPARE(box.text(), QStringLiteral("hello <B>world</B>"));
        QCOMPARE(box.SelStart(), 18);
        QCOMPARE(box.SelLength(), 0);
    }

    void nulAndNonAsciiSurvive()
    {
        TextBox box;
        const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b\u00e9\U0001F600c");
        box.loadText(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.length(), text.size());
        box.select(2, 4); // b, e-acute, the two halves of the emoji
        QCOMPARE(box.SelText(), text.mid(2, 4));
        box.SetSelStart(text.size());
        box.SetSelText(QString(QChar(0)));
        QCOMPARE(box.text(), text + QChar(0));
    }

    void positionsMatchTheTextAcrossManyLines()
    {
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("l\u00ednea %1 \u20ac\u4e2d\n").arg(i);
        TextBox box;
        box.loadText(text);
        QCOMPARE(box.length(), text.size());
        for (int p = 0; p + 5 <= text.size(); p += 37) {
            box.select(p, 5);
            QCOMPARE(box.SelStart(), p);
            QCOMPARE(box.SelText(), text.mid(p, 5));
        }
    }

    void leadingByteOrderMarkCharacterStays()
    {
        TextBox box;
        const QString text = QStringLiteral("\uFEFF<p>");
        box.loadText(text);
        QCOMPARE(box.text(), text);
        box.select(0, 2);
        QCOMPARE(box.SelText(), text.left(2));
        QCOMPARE(box.textRange(0, 1), text.left(1));
    }

    void findMatchesQStringSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("ascii") << QStringLiteral("Ab ab AB\r\nab") << QStringLiteral("aB");
        QTest::newRow("accents") << QStringLiteral("caf\u00e9 CAF\u00c9 caf\u00e9") << QStringLiteral("Caf\u00e9");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600x \U0001F600X x") << QStringLiteral("X");
        QTest::newRow("long s folds to s") << QStringLiteral("\u017F s S") << QStringLiteral("s");
        QTest::newRow("kelvin") << QStringLiteral("k \u212A K") << QStringLiteral("K");
        QTest::newRow("nul") << QString::fromLatin1("a\0b a\0B", 7) << QString::fromLatin1("\0b", 2);
    }

    void findMatchesQStringSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        TextBox box;
        box.loadText(text);
        for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
            for (int from = 0; from <= text.size(); ++from) {
                QCOMPARE(box.find(pattern, from, true, cs), int(text.indexOf(pattern, from, cs)));
                QCOMPARE(box.find(pattern, from, false, cs), int(text.lastIndexOf(pattern, from, cs)));
            }
    }

    void changeNotificationOnEveryEdit()
    {
        TextBox box;
        QSignalSpy spy(&box, &TextBox::changed);
        box.SetSelText(QStringLiteral("x"));
        QVERIFY(spy.count() >= 1);
    }

    void loadedTextHasNoUndoHistory()
    {
        TextBox box;
        box.loadText(QStringLiteral("page"));
        QVERIFY(!box.canUndo());
        box.SetSelText(QStringLiteral("x"));
        QVERIFY(box.canUndo());
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("page"));
    }
};

TAVELO_TEST_MAIN(TestTextBox)
#include "test_textbox.moc"
