#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a document's bytes map to its text. Every byte of a file is kept:
// valid UTF-8 (with or without a byte-order mark) is read as UTF-8, any
// other file with a one-to-one 8-bit decoding, and writing encodes the
// text back the same way.
enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Latin1 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeDocument(const QByteArray &bytes);

// The same decision, with the text given as UTF-8 (what the editor holds).
struct DecodedBytes {
    QByteArray utf8;
    TextEncoding encoding = TextEncoding::Utf8;
};
DecodedBytes decodeDocumentToUtf8(const QByteArray &bytes);

// Encodes the text. When an 8-bit encoding cannot hold a character of the
// text, the text is encoded as UTF-8 instead and `encoding` says so, so no
// character is ever replaced.
QByteArray encodeDocument(const QString &text, TextEncoding &encoding);

QString encodingName(TextEncoding encoding);

// The first line break of the text ("\r\n", "\n" or "\r"), or CR LF when the
// text has none.
QString detectLineBreak(const QString &text);
QString detectLineBreakInUtf8(QByteArrayView utf8);
bool endsWithLineBreak(const QString &text);
