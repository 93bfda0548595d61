/*
 * Checks that a document's bytes survive being decoded to UTF-8 and encoded again, and that failed
 * reads and writes are reported with the old file left intact. One round trip serves a table of
 * byte strings: decoding picks the encoding, and encoding must rebuild the same bytes from the
 * text and that choice. The encoding is both input and output of a write, because a text that no
 * longer fits it is saved as UTF-8. The file tests work in temporary directories that are deleted
 * when they go out of scope.
 */
#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"
#include "support/TestMain.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <QTemporaryDir>

class TestDocumentCodec : public QObject {
    Q_OBJECT

private slots:
    void everyByteComesBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        // An empty text means that the decoded text is not compared, only the encoding and the
        // bytes written back.
        QTest::addColumn<QString>("text");
        // The run of all 256 values cannot be UTF-8, since 0x80 is a continuation byte and here
        // follows 0x7F. Read as Windows-1252, it must also carry the bytes which that code page
        // leaves undefined, such as 0x81.
        QByteArray allBytes;
        for (int b = 0; b < 256; ++b)
            allBytes.append(char(b));
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC\r\n") << int(TextEncoding::Utf8)
                               << QStringLiteral("caf\u00e9 \u20ac\r\n");
        QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF<p>\xC3\xA9</p>")
                                        << int(TextEncoding::Utf8Bom) << QStringLiteral("<p>\u00e9</p>");
        // 0xE9 would open a three-byte UTF-8 sequence, but a space follows where a continuation
        // byte must stand, so the page is taken as 8-bit.
        QTest::newRow("latin-1 page") << QByteArray("<p>caf\xE9 \xA9 1996</p>\r\n")
                                      << int(TextEncoding::Windows1252)
                                      << QStringLiteral("<p>caf\u00e9 \u00a9 1996</p>\r\n");
        QTest::newRow("every byte") << allBytes << int(TextEncoding::Windows1252) << QString();
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\n\re") << int(TextEncoding::Utf8)
                                         << QStringLiteral("a\r\nb\nc\rd\n\re");
        // The length is passed because the bare literal would be cut at its first NUL.
        QTest::newRow("nul bytes") << QByteArray("a\0b\0", 4) << int(TextEncoding::Utf8)
                                   << QString::fromLatin1("a\0b\0", 4);
        // Only the first mark counts as the signature; the second stays in the text as U+FEFF.
        QTest::newRow("two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF<p>")
                                              << int(TextEncoding::Utf8Bom) << QStringLiteral("\ufeff<p>");
        // 0xFF occurs in no valid UTF-8, so the mark alone does not settle the encoding, and its
        // three bytes must come back as ordinary 8-bit characters.
        QTest::newRow("bom then invalid") << QByteArray("\xEF\xBB\xBF\xFF") << int(TextEncoding::Windows1252)
                                          << QString();
        QTest::newRow("empty") << QByteArray() << int(TextEncoding::Utf8) << QString();
        QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0\xAC\x20\r\0\n\0", 16)
                                   << int(TextEncoding::Utf16LeBom) << QStringLiteral("<p>\u00e9\u20ac\r\n");
        // D83D DE00 is a surrogate pair: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\0<\0p\xD8\x3D\xDE\x00", 10)
                                   << int(TextEncoding::Utf16BeBom) << QStringLiteral("<p\U0001F600");
        QTest::newRow("utf-16 mark alone") << QByteArray("\xFF\xFE") << int(TextEncoding::Utf16LeBom)
                                           << QString();
        // The literal is split because the hex escape would otherwise take the letter a as a
        // further digit.
        QTest::newRow("utf-16, two marks") << QByteArray("\xFF\xFE\xFF\xFE" "a\0", 6)
                                           << int(TextEncoding::Utf16LeBom) << QStringLiteral("\ufeffa");
        // Not UTF-16 text after all: read as 8-bit, every byte kept.
        QTest::newRow("utf-16 mark, odd length") << QByteArray("\xFF\xFE" "a\0b", 5)
                                                 << int(TextEncoding::Windows1252) << QString();
        // The unit D800 is followed by 0061 instead of a low surrogate, so this is not well-formed
        // UTF-16.
        QTest::newRow("utf-16 mark, lone surrogate") << QByteArray("\xFF\xFE\x00\xD8" "a\0", 6)
                                                     << int(TextEncoding::Windows1252) << QString();
    }

    void everyByteComesBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        // As a file is read into the editor and written back.
        const DecodedBytes decoded = decodeDocumentToUtf8(bytes);
        QCOMPARE(int(decoded.encoding), encoding);
        if (!text.isEmpty())
            QCOMPARE(decoded.utf8, text.toUtf8());
        // A copy, since encoding may change it; the last comparison catches a write that fell back
        // to another encoding.
        TextEncoding back = decoded.encoding;
        QCOMPARE(encodeDocumentUtf8(decoded.utf8, back), bytes);
        QCOMPARE(int(back), encoding);
    }

    void eightBitDocumentTakingNewCharactersBecomesUtf8()
    {
        TextEncoding encoding = TextEncoding::Windows1252;
        const QString text = QStringLiteral("caf\u00e9 \u2192 \u4e2d");
        QCOMPARE(encodeDocument(text, encoding), text.toUtf8());
        QCOMPARE(int(encoding), int(TextEncoding::Utf8));
        // The euro sign exists in Windows-1252 but not in Latin-1, so the two must not be treated
        // as one here.
        encoding = TextEncoding::Latin1;
        QCOMPARE(encodeDocument(QStringLiteral("\u20ac"), encoding), QStringLiteral("\u20ac").toUtf8());
        QCOMPARE(int(encoding), int(TextEncoding::Utf8));
    }

    // The first break in the text decides, whatever follows it, and a text without one counts as
    // CR LF.
    void lineBreakStyle_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lineBreak");
        QTest::newRow("none") << QStringLiteral("<p>") << QStringLiteral("\r\n");
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\nc") << QStringLiteral("\r\n");
        QTest::newRow("lf first") << QStringLiteral("a\nb\r\nc") << QStringLiteral("\n");
        QTest::newRow("cr") << QStringLiteral("a\rb") << QStringLiteral("\r");
        QTest::newRow("cr at end") << QStringLiteral("a\r") << QStringLiteral("\r");
    }

    void lineBreakStyle()
    {
        QFETCH(QString, text);
        QFETCH(QString, lineBreak);
        QCOMPARE(detectLineBreakInUtf8(text.toUtf8()), lineBreak);
    }

    void atomicWriteKeepsTheOldFileOnFailure()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.htm"));
        QCOMPARE(writeFileAtomically(path, "first"), QString());
        // The directory stays writable, so the refusal has to come from the file's own
        // permissions.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
        const QString error = writeFileAtomically(path, "second");
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EACCES)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        QVERIFY(!writeFileAtomically(dir.path(), "x").isEmpty()); // a directory
    }

    void readingWhatCannotBeRead()
    {
        QTemporaryDir dir;
        QVERIFY(!readDocumentFile(dir.path()).ok);
        const ReadResult missing = readDocumentFile(dir.filePath(QStringLiteral("missing.htm")));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.error, QString::fromLocal8Bit(std::strerror(ENOENT)));
    }
};

TAVELO_TEST_MAIN(TestDocumentCodec)
#include "test_document_codec.moc"
