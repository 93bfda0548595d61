/*
 * Checks the document value that sits on a text box: when it counts as modified, which signals it
 * sends, and which bytes it would write to its file. Reading, restoring and writing set the state,
 * edits and undo in the box move away from the save point or back to it, and signal spies count
 * what was told. The byte tests run from a table that pairs a way of starting the document with a
 * text typed at its end. No disk file is touched, since the paths are mere captions here and the
 * bytes are handed over directly.
 */
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "support/TestMain.h"

#include <QSignalSpy>

namespace {

// Sends real key events to the component inside the box, one per character, so the edits are
// undoable and signalled like a user's typing.
void type(TextBox &box, const QString &text)
{
    QTest::keyClicks(box.findChild<QWidget *>(QStringLiteral("editor")), text);
}

// The values modifiedChanged has carried so far.
QList<bool> told(const QSignalSpy &spy)
{
    QList<bool> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toBool();
    return values;
}

} // namespace

// The document value on a text box of its own.
class TestDocument : public QObject {
    Q_OBJECT

private slots:
    void theModifiedStateFollowsTheSavePoint()
    {
        TextBox box;
        // The document works on the box it is given, so the box is declared first and outlives it.
        Document document(box);
        // Five changes follow: typing makes it true, undo false, redo true, the write false, and
        // the undo past the written point true again. The read comes before any edit and tells
        // nothing, as the state was already unmodified.
        QSignalSpy modified(&document, &Document::modifiedChanged);
        QSignalSpy changed(&document, &Document::textChanged);
        QSignalSpy file(&document, &Document::fileChanged);
        document.readFrom(QStringLiteral("/site/page.htm"), decodeDocumentToUtf8("<p>\n"), DiskStamp(), QString());
        QCOMPARE(document.caption(), QStringLiteral("/site/page.htm"));
        QVERIFY(!document.isUntitled());
        QCOMPARE(box.lineBreak(), QStringLiteral("\n"));
        QVERIFY(!document.isModified());
        QCOMPARE(file.count(), 1);

        type(box, QStringLiteral("ab"));
        QVERIFY(document.isModified());
        QCOMPARE(changed.count(), 3); // the read and each key
        // One undo takes back both typed letters, which brings the box to the text as read, the
        // save point.
        box.undo();
        QVERIFY(!document.isModified());
        box.redo();
        // The write moves the save point to the text with "ab" in it, so the undo below leaves it
        // although it returns to the text first read.
        document.wasWritten(QStringLiteral("/site/other.htm"), TextEncoding::Utf8, DiskStamp(), QString());
        QVERIFY(!document.isModified());
        QCOMPARE(document.caption(), QStringLiteral("/site/other.htm"));
        QCOMPARE(file.count(), 2);
        box.undo(); // back past the point written
        QVERIFY(document.isModified());
        // Told once per change of the state, not once per edit.
        QCOMPARE(told(modified), (QList<bool>{true, false, true, false, true}));

        // The same caption again changes nothing.
        document.setCaption(QStringLiteral("/site/other.htm"));
        QCOMPARE(file.count(), 2);
    }

    void aRestoredTextStaysModifiedUntilWritten()
    {
        TextBox box;
        Document document(box);
        document.setCaption(QStringLiteral("Untitled:2"));
        QVERIFY(document.isUntitled());
        QSignalSpy modified(&document, &Document::modifiedChanged);
        // The restored text is not what the file holds, so it counts as modified at once, before
        // any key is pressed.
        document.restoreUnsaved(QStringLiteral("/site/page.htm"), TextEncoding::Latin1,
                                QStringLiteral("caf\u00E9\r\n"), false);
        QVERIFY(document.isModified());
        QCOMPARE(document.encoding(), TextEncoding::Latin1);
        type(box, QStringLiteral("x"));
        // Undo brings back the restored text, but that is no save point. The state stays modified
        // until the write below sets one.
        box.undo();
        QVERIFY(document.isModified());
        document.wasWritten(QStringLiteral("/site/page.htm"), TextEncoding::Latin1, DiskStamp(), QString());
        QVERIFY(!document.isModified());
        type(box, QStringLiteral("y"));
        box.undo();
        QVERIFY(!document.isModified());
        // Typing "x" and undoing it add nothing to this list, because the document was modified
        // all along.
        QCOMPARE(told(modified), (QList<bool>{true, false, true, false}));
    }

    // Restored after a crash, a text without a line break takes the one
    // chosen for new text; one with breaks keeps its own.
    void aRestoredTextTakesTheLineBreakForNewText()
    {
        for (const QString &text : {QStringLiteral("<p>one line"), QStringLiteral("a\r\nb")}) {
            TextBox box;
            Document document(box);
            document.setNewTextLineBreak(QStringLiteral("\n"));
            document.restoreUnsaved(QStringLiteral("Untitled"), TextEncoding::Utf8, text, false);
            const QString expected = text.contains(QLatin1Char('\r')) ? QStringLiteral("\r\n") : QStringLiteral("\n");
            QCOMPARE(box.lineBreak(), expected);
            TextEncoding written = document.encoding();
            // Both texts lack a final break and gain the expected one when written: "<p>one line"
            // ends in LF, and "a\r\nb" in CR LF.
            QCOMPARE(document.fileBytes(written), (text + expected).toUtf8());
        }
    }

    // What a write of the document puts in its file.
    void fileBytes_data()
    {
        QTest::addColumn<QString>("start");   // "read", "read emptied", "new file" or "fresh"
        QTest::addColumn<QByteArray>("read"); // the file's bytes when read
        QTest::addColumn<QString>("typed");   // put in at the end
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        const int utf8 = int(TextEncoding::Utf8);
        QTest::newRow("read without a final break: kept so") << "read" << QByteArray("a\r\nb") << ""
                                                             << QByteArray("a\r\nb") << utf8;
        QTest::newRow("read with one") << "read" << QByteArray("a\nb\n") << "" << QByteArray("a\nb\n") << utf8;
        QTest::newRow("a new file gets one") << "new file" << QByteArray() << "x" << QByteArray("x\r\n") << utf8;
        // The final break is added to a text that has some content; an empty one yields no bytes
        // at all.
        QTest::newRow("a new file left empty stays empty") << "new file" << QByteArray() << "" << QByteArray() << utf8;
        QTest::newRow("a file emptied is empty") << "read emptied" << QByteArray("abc\n") << "" << QByteArray() << utf8;
        // The typed text brings LF with it, so the added break is LF too and not the CR LF of the
        // new file above.
        QTest::newRow("a fresh document gets the text's own")
            << "fresh" << QByteArray() << "a\nb" << QByteArray("a\nb\n") << utf8;
        // The byte E9 at the end is no valid UTF-8, so the file is taken as 8-bit text and the
        // typed "!" is added without re-encoding the rest.
        QTest::newRow("8-bit text keeps its bytes")
            << "read" << QByteArray("caf\xE9") << "!" << QByteArray("caf\xE9!") << int(TextEncoding::Windows1252);
        // The arrow U+2192 has no place in Windows-1252. The whole text goes over to UTF-8, so the
        // accented letter read as E9 is written as C3 A9.
        QTest::newRow("a character 8 bits cannot hold: UTF-8")
            << "read" << QByteArray("caf\xE9") << "\u2192" << QByteArray("caf\xC3\xA9\xE2\x86\x92") << utf8;
    }

    void fileBytes()
    {
        QFETCH(QString, start);
        QFETCH(QByteArray, read);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        TextBox box;
        Document document(box);
        // The prefix covers "read" and "read emptied". A "fresh" document matches neither branch
        // and stays as constructed.
        if (start.startsWith(QLatin1String("read")))
            document.readFrom(QStringLiteral("/site/page.htm"), decodeDocumentToUtf8(read), DiskStamp(), QString());
        else if (start == QLatin1String("new file"))
            document.startNewFile(QStringLiteral("/site/new.htm"));
        if (start == QLatin1String("read emptied")) {
            box.select(0, box.length());
            box.SetSelText(QString());
        }
        box.SetSelStart(box.length());
        box.SetSelText(typed);
        // fileBytes gets the wished encoding in this variable and leaves the one really used in
        // it, which is why it is compared after the call.
        TextEncoding written = document.encoding();
        QCOMPARE(document.fileBytes(written), bytes);
        QCOMPARE(int(written), encoding);
    }
};

TAVELO_TEST_MAIN(TestDocument)
#include "test_document.moc"
