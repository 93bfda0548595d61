/*
 * Runs the editing commands on a text box and the real clipboard, then checks the text, the caret,
 * the change signal and the undo history. Texts are loaded without leaving an undo step, so a test
 * can ask that a single undo restores the loaded text and that nothing is left to undo. The
 * clipboard is shared by the tests, and each one that reads it puts its own content there first or
 * has a command do so. The time and date text is checked apart from its command, with a fixed
 * moment and chosen locales.
 */
#include "edit/EditCommands.h"
#include "support/TextBoxText.h"
#include "edit/TextBox.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimeZone>

class TestEditCommands : public QObject {
    Q_OBJECT

    QClipboard *clipboard() { return QGuiApplication::clipboard(); }

private slots:
    void cutMovesTheSelectionToTheClipboard()
    {
        TextBox box;
        loadText(box, QStringLiteral("hello\r\nworld"));
        box.select(3, 4); // "lo" and the line break
        CutSelection(&box);
        QCOMPARE(clipboard()->text(), QStringLiteral("lo\r\n"));
        QCOMPARE(box.text(), QStringLiteral("helworld"));
        QCOMPARE(box.SelStart(), 3);
        QCOMPARE(box.SelLength(), 0);
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("hello\r\nworld"));
        // The cut is one undo step and the load none, so a single undo must empty the history.
        QVERIFY(!box.canUndo());
    }

    void cutAndCopyWithoutSelectionPutEmptyText()
    {
        TextBox box;
        loadText(box, QStringLiteral("abc"));
        box.SetSelStart(1);
        // The old text proves that the command writes: if an empty selection left the clipboard
        // alone, "old" would still be there.
        clipboard()->setText(QStringLiteral("old"));
        CopySelection(&box);
        QCOMPARE(clipboard()->text(), QString());
        clipboard()->setText(QStringLiteral("old"));
        CutSelection(&box);
        QCOMPARE(clipboard()->text(), QString());
        QCOMPARE(box.text(), QStringLiteral("abc"));
    }

    void copyLeavesTheDocumentAlone()
    {
        TextBox box;
        loadText(box, QStringLiteral("abc"));
        box.select(1, 2);
        // The spy is made after loading and selecting, so it would count nothing but a change made
        // by the copy.
        QSignalSpy changes(&box, &TextBox::changed);
        CopySelection(&box);
        QCOMPARE(clipboard()->text(), QStringLiteral("bc"));
        QCOMPARE(box.text(), QStringLiteral("abc"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(box.SelText(), QStringLiteral("bc"));
    }

    void pasteReplacesTheSelection()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two"));
        box.select(4, 3);
        clipboard()->setText(QStringLiteral("2\r\n3"));
        PasteClipboard(&box);
        QCOMPARE(box.text(), QStringLiteral("one 2\r\n3"));
        // The caret ends behind the pasted text: it starts at 4 and is 4 characters long, as the
        // line break counts as two.
        QCOMPARE(box.SelStart(), 8);
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("one two"));
        QVERIFY(!box.canUndo());

        // At the caret.
        box.SetSelStart(0);
        // Undo does not touch the clipboard, so the same text is pasted a second time, now with
        // nothing selected.
        PasteClipboard(&box);
        QCOMPARE(box.text(), QStringLiteral("2\r\n3one two"));
    }

    void pasteOfAPictureOnlyRemovesTheSelection()
    {
        TextBox box;
        loadText(box, QStringLiteral("keep this"));
        box.select(4, 5);
        // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
        auto *data = new QMimeData;
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        clipboard()->setMimeData(data);
        // Makes sure that the case is what it claims to be: a clipboard with a picture and no
        // text. Pasting then acts like pasting an empty text, and " this" goes away.
        QVERIFY(!clipboard()->mimeData()->hasText());
        PasteClipboard(&box);
        QCOMPARE(box.text(), QStringLiteral("keep"));
        QCOMPARE(box.SelStart(), 4);
    }

    void deleteForward_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Says whether the command is expected to alter the text. If not, it must neither signal a
        // change nor leave an undo step.
        QTest::addColumn<bool>("changes");

        QTest::newRow("one character") << "abc" << 1 << 0 << "ac" << true;
        // At the caret the pair CR LF goes as one, since half a line break would remain otherwise.
        QTest::newRow("CR LF as a whole") << "ab\r\ncd" << 2 << 0 << "abcd" << true;
        QTest::newRow("at the end") << "abc" << 3 << 0 << "abc" << false;
        QTest::newRow("empty text") << "" << 0 << 0 << "" << false;
        QTest::newRow("selection to the end") << "abc" << 1 << 2 << "a" << true;
        // With a selection the range is taken literally: "a" and CR are removed and the LF stays,
        // unlike at a bare caret.
        QTest::newRow("selection exactly") << "a\r\nb" << 0 << 2 << "\nb" << true;
        QTest::newRow("lone CR only") << "a\rb" << 1 << 0 << "ab" << true;
        QTest::newRow("CR at the end") << "a\r" << 1 << 0 << "a" << true;
        // Positions count UTF-16 units, and this character takes two of them. Both must go, or
        // half a surrogate pair would be left between the letters.
        QTest::newRow("outside the basic plane")
            << QStringLiteral("a\U0001F600b") << 1 << 0 << "ab" << true;
    }

    void deleteForward()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QFETCH(bool, changes);

        TextBox box;
        loadText(box, text);
        box.select(start, length);
        QSignalSpy changed(&box, &TextBox::changed);
        DeleteForward(&box);
        QCOMPARE(box.text(), expected);
        // Deleting forward leaves the caret where the caret or the selection began, in the rows
        // without a change too.
        QCOMPARE(box.SelStart(), start);
        QCOMPARE(box.SelLength(), 0);
        QCOMPARE(changed.count() > 0, changes);
        QCOMPARE(box.canUndo(), changes);
        if (changes) {
            box.undo();
            QCOMPARE(box.text(), text);
            QVERIFY(!box.canUndo());
        }
    }

    void selectAll()
    {
        TextBox box;
        loadText(box, QStringLiteral("ab\r\ncd"));
        box.SetSelStart(3);
        SelectAllText(&box);
        QCOMPARE(box.SelStart(), 0);
        // Four letters and the two characters of the line break make 6.
        QCOMPARE(box.SelLength(), 6);
        QCOMPARE(box.SelText(), QStringLiteral("ab\r\ncd"));

        TextBox empty;
        QSignalSpy changes(&empty, &TextBox::changed);
        SelectAllText(&empty);
        QCOMPARE(empty.SelLength(), 0);
        QCOMPARE(changes.count(), 0);
    }

    void timeDateReplacesTheSelection()
    {
        TextBox box;
        loadText(box, QStringLiteral("at [now] here"));
        box.select(3, 5);
        // The clock may pass to the next second while the command runs, so the text is taken
        // before and after it and either one is accepted.
        const QString before = timeDateText(QDateTime::currentDateTime(), QLocale::system());
        InsertTimeDate(&box);
        const QString after = timeDateText(QDateTime::currentDateTime(), QLocale::system());

        const QString text = box.text();
        QVERIFY(text.startsWith(QStringLiteral("at ")));
        QVERIFY(text.endsWith(QStringLiteral(" here")));
        // The 8 characters taken off are "at " with 3 and " here" with 5, which leaves what was
        // put in between them.
        const QString inserted = text.mid(3, text.size() - 8);
        QVERIFY2(inserted == before || inserted == after, qPrintable(inserted));
        QCOMPARE(box.SelStart(), 3 + inserted.size());
        QCOMPARE(box.SelLength(), 0);
    }

    // The short date, a blank and the long time with its seconds, but
    // without the time zone that the long time of most locales ends in
    // (or begins with, or puts in brackets).
    void timeDateTextHasNoTimeZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US") << "en_US" << "12/23/26 2:20:22 PM";
        QTest::newRow("de_DE") << "de_DE" << "23.12.26 14:20:22";
        QTest::newRow("after a comma") << "sq_AL" << "23.12.26 2:20:22 E PASDITES";
        QTest::newRow("in brackets") << "eu_ES" << "26/12/23 14:20:22";
        // In Burmese digits: 23-12-26 14:20:22.
        QTest::newRow("first") << "my_MM"
                               << "\u1042\u1043-\u1041\u1042-\u1042\u1046 \u1041\u1044:\u1042\u1040:\u1042\u1042";
        QTest::newRow("after quoted text") << "bg_BG" << "23.12.26 \u0433. 14:20:22 \u0447.";
    }

    void timeDateTextHasNoTimeZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // The zone is one hour ahead of UTC: its name, "UTC+01:00", would show.
        const QDateTime moment(QDate(2026, 12, 23), QTime(14, 20, 22), QTimeZone(3600));
        QCOMPARE(timeDateText(moment, QLocale(locale)), text);
    }

    // In no locale is the zone left, nor the blank, comma or brackets
    // that set it apart.
    void noLocaleKeepsTheTimeZone()
    {
        // A zone given as a plain offset has a name that begins with "UTC", so one search for
        // these letters finds it in any locale that lets it through.
        const QDateTime moment(QDate(2026, 12, 23), QTime(14, 20, 22), QTimeZone(3600));
        // Three wildcards match all the locales that Qt knows, so the number of checks depends on
        // the Qt in use.
        for (const QLocale &locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString text = timeDateText(moment, locale);
            // Besides the name itself, this looks for what its removal could leave behind: a blank
            // at either end, a comma at the end, or a pair of empty brackets.
            const bool clean = !text.contains(QLatin1String("UTC")) && text == text.trimmed()
                               && !text.endsWith(QLatin1Char(',')) && !text.contains(QLatin1String("()"))
                               && !text.contains(QLatin1String("[]"));
            QVERIFY2(clean, qPrintable(locale.name() + QStringLiteral(": ") + text));
        }
    }

    void noDocumentIsNoFailure()
    {
        // A copy or cut on a box without a selection empties the clipboard, but without a box it
        // must stay as it is. The text put here tells the two apart.
        clipboard()->setText(QStringLiteral("kept"));
        CutSelection(nullptr);
        CopySelection(nullptr);
        PasteClipboard(nullptr);
        DeleteForward(nullptr);
        SelectAllText(nullptr);
        InsertTimeDate(nullptr);
        QCOMPARE(clipboard()->text(), QStringLiteral("kept"));
    }
};

TAVELO_TEST_MAIN(TestEditCommands)
#include "test_editcommands.moc"
