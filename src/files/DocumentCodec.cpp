#include "files/DocumentCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char kBom[] = "\xEF\xBB\xBF";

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
        if (!decoder.hasError() && encoder.isValid()) {
            const QByteArray back = encoder.encode(text);
            if (!encoder.hasError() && back == bytes)
                return {text, TextEncoding::Windows1252};
        }
    }
    return {QString::fromLatin1(bytes), TextEncoding::Latin1};
}

} // namespace

DecodedBytes decodeDocumentToUtf8(const QByteArray &bytes)
{
    // Valid UTF-8 is taken as it is, without a round trip through UTF-16.
    if (bytes.startsWith(kBom)) {
        const QByteArray rest = bytes.mid(3);
        if (QByteArrayView(rest).isValidUtf8())
            return {rest, TextEncoding::Utf8Bom};
    } else if (QByteArrayView(bytes).isValidUtf8()) {
        return {bytes, TextEncoding::Utf8};
    }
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
        break;
    }
    // A leading U+FEFF is the document's own character here, not a mark.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return encodeDocument(decoder.decode(utf8), encoding);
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
    }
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
    }
    return QString();
}


QString detectLineBreakInUtf8(QByteArrayView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            return QStringLiteral("\n");
        if (text[i] == '\r')
            return (i + 1 < text.size() && text[i + 1] == '\n') ? QStringLiteral("\r\n")
                                                                : QStringLiteral("\r");
    }
    return QStringLiteral("\r\n");
}
