/*
 * Turns a file's bytes into UTF-8 text plus the encoding they came from, and turns text back into
 * bytes. Reading tries UTF-8, then marked UTF-16, then an 8-bit decoding that cannot fail; the two
 * middle guesses count only if encoding the result again gives the same bytes. The encoding found
 * must be handed back when writing, where it is passed by reference because a text that no longer
 * fits changes it to UTF-8.
 */
#include "files/DocumentCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

const char kBom[] = "\xEF\xBB\xBF";
const char kUtf16LeBom[] = "\xFF\xFE";
const char kUtf16BeBom[] = "\xFE\xFF";

QByteArray encodeUtf16(const QString &text, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LeBom;
    QStringEncoder encoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return QByteArray(little ? kUtf16LeBom : kUtf16BeBom) + QByteArray(encoder.encode(text));
}

// A file that starts with a UTF-16 byte-order mark, when the text it gives
// is written back to the same bytes: an odd length or a lone surrogate is
// not UTF-16 text, and such a file is read as 8-bit instead.
std::optional<DecodedBytes> decodeUtf16(const QByteArray &bytes)
{
    TextEncoding encoding;
    if (bytes.startsWith(kUtf16LeBom))
        encoding = TextEncoding::Utf16LeBom;
    else if (bytes.startsWith(kUtf16BeBom))
        encoding = TextEncoding::Utf16BeBom;
    else
        return std::nullopt;
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    // The mark is skipped here; a second one is the document's own character.
    QStringDecoder decoder(encoding == TextEncoding::Utf16LeBom ? QStringDecoder::Utf16LE
                                                                 : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The matched mark guarantees two bytes to skip; a file of the mark alone gives empty text and
    // still passes the check below.
    const QString text = decoder.decode(QByteArrayView(bytes).sliced(2));
    DecodedBytes decoded{text.toUtf8(), encoding};
    // The check starts from the UTF-8, the form handed to the caller, so a loss in that step is
    // caught too. FF FE 41 00 gives "A", which encodes to the same four bytes.
    if (decoder.hasError() || encodeUtf16(fromUtf8KeepingMark(decoded.utf8), encoding) != bytes)
        return std::nullopt;
    return decoded;
}

// windows-1252 when it gives every byte back unchanged, else Latin-1,
// which always does.
struct EightBit {
    QString text;
    TextEncoding encoding;
};

EightBit decodeEightBit(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1252");
    if (decoder.isValid()) {
        QString text = decoder.decode(bytes);
        QStringEncoder encoder("windows-1252");
        // The converter may be unavailable in this Qt build, hence the validity tests; Latin-1
        // then takes over.
        if (!decoder.hasError() && encoder.isValid()) {
            const QByteArray back = encoder.encode(text);
            if (!encoder.hasError() && back == bytes)
                return {text, TextEncoding::Windows1252};
        }
    }
    // Each byte becomes the code point of the same number, such as 0x80 to U+0080.
    return {QString::fromLatin1(bytes), TextEncoding::Latin1};
}

} // namespace

QString fromUtf8KeepingMark(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

DecodedBytes decodeDocumentToUtf8(const QByteArray &bytes)
{
    // Valid UTF-8 is taken as it is, without a round trip through UTF-16.
    if (bytes.startsWith(kBom)) {
        const QByteArray rest = bytes.mid(3);
        // If the rest is not valid UTF-8, the whole file, its three mark bytes included, goes on
        // to the 8-bit decoding, so they come back as ordinary characters.
        if (QByteArrayView(rest).isValidUtf8())
            return {rest, TextEncoding::Utf8Bom};
    } else if (QByteArrayView(bytes).isValidUtf8()) {
        // Empty and plain ASCII files end here as well.
        return {bytes, TextEncoding::Utf8};
    }
    // 0xFF and 0xFE never occur in valid UTF-8, so the test above cannot claim a file with a
    // UTF-16 mark.
    if (std::optional<DecodedBytes> utf16 = decodeUtf16(bytes))
        return *utf16;
    const EightBit decoded = decodeEightBit(bytes);
    return {decoded.text.toUtf8(), decoded.encoding};
}

QByteArray encodeDocumentUtf8(const QByteArray &utf8, TextEncoding &encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return utf8;
    case TextEncoding::Utf8Bom:
        return QByteArray(kBom) + utf8;
    case TextEncoding::Windows1252:
    case TextEncoding::Latin1:
    case TextEncoding::Utf16LeBom:
    case TextEncoding::Utf16BeBom:
        break;
    }
    // May set the encoding to UTF-8, as for a direct call.
    return encodeDocument(fromUtf8KeepingMark(utf8), encoding);
}

QByteArray encodeDocument(const QString &text, TextEncoding &encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray(kBom) + text.toUtf8();
    case TextEncoding::Windows1252: {
        QStringEncoder encoder("windows-1252");
        if (encoder.isValid()) {
            const QByteArray bytes = encoder.encode(text);
            // An error means a character has no windows-1252 byte; the partial result is dropped
            // for the UTF-8 fallback.
            if (!encoder.hasError())
                return bytes;
        }
        break;
    }
    case TextEncoding::Latin1: {
        bool fits = true;
        for (const QChar c : text)
            if (c.unicode() > 0xFF) {
                fits = false;
                break;
            }
        if (fits)
            return text.toLatin1();
        break;
    }
    case TextEncoding::Utf16LeBom:
    case TextEncoding::Utf16BeBom:
        // Every text has a UTF-16 form.
        return encodeUtf16(text, encoding);
    }
    // Reached when an 8-bit encoding fails: a Latin-1 text with U+20AC is written as UTF-8 without
    // a mark.
    encoding = TextEncoding::Utf8;
    return text.toUtf8();
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return QStringLiteral("UTF-8");
    case TextEncoding::Utf8Bom: return QStringLiteral("UTF-8 with BOM");
    case TextEncoding::Windows1252: return QStringLiteral("8-bit (Windows-1252)");
    case TextEncoding::Latin1: return QStringLiteral("8-bit (Latin-1)");
    case TextEncoding::Utf16LeBom: return QStringLiteral("UTF-16 LE with BOM");
    case TextEncoding::Utf16BeBom: return QStringLiteral("UTF-16 BE with BOM");
    }
    return QString();
}

QString detectLineBreakInUtf8(QByteArrayView text)
{
    // Bytes of a multi-byte UTF-8 character are all 0x80 or above, so a byte scan cannot mistake
    // part of one for a break.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return QStringLiteral("\n");
        // The first break decides even in mixed text: "a\rb\n" gives "\r". The bound check covers
        // a CR as the last byte.
        if (text[i] == '\r')
            return (i + 1 < text.size() && text[i + 1] == '\n') ? QStringLiteral("\r\n")
                                                                : QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
}
