#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a document's bytes map to its text. Every byte of a file is kept:
// valid UTF-8 (with or without a byte-order mark) is read as UTF-8, UTF-16
// with a byte-order mark as UTF-16 when its text gives every byte back,
// any other file with a one-to-one 8-bit decoding, and writing encodes the
// text back the same way. (The values are kept in recovery copies: new
// ones go at the end.)
enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Latin1, Utf16LeBom, Utf16BeBom };

// The text as UTF-8 (what the editor holds) and how the bytes gave it.
struct DecodedBytes {
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};
DecodedBytes decodeDocumentToUtf8(const QByteArray &bytes);

// Encodes the text. When an 8-bit encoding cannot hold a character of the
// text, the text is encoded as UTF-8 instead and `encoding` says so, so no
// character is ever replaced.
QByteArray encodeDocument(const QString &text, TextEncoding &encoding);
// The same from the text as UTF-8: the bytes of the file it makes, so that
// decodeDocumentToUtf8 and this give every file back byte for byte.
QByteArray encodeDocumentUtf8(const QByteArray &utf8, TextEncoding &encoding);

QString encodingName(TextEncoding encoding);

// Text from UTF-8 as the editor holds it. Unlike QString::fromUtf8 this
// keeps a leading U+FEFF: it is the document's own character, not a mark.
QString fromUtf8KeepingMark(QByteArrayView utf8);

// The first line break of the text ("\r\n", "\n" or "\r"), or CR LF when the
// text has none.
QString detectLineBreakInUtf8(QByteArrayView utf8);
