#include "files/DocumentCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char kBom[] = "\xEF\xBB\xBF";

bool isValidUtf8(const QByteArray &bytes, QString &text)
{
    if (!QByteArrayView(bytes).isValidUtf8())
        return false;
    // A byte-order mark after the one already taken off is text: keep it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = decoder.decode(bytes);
    return !decoder.hasError();
}

// windows-1252 when it gives every byte back unchanged, else Latin-1,
// which always does.
DecodedText decodeEightBit(const QByteArray &bytes)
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

DecodedText decodeDocument(const QByteArray &bytes)
{
    QString text;
    if (bytes.startsWith(kBom)) {
        if (isValidUtf8(bytes.mid(3), text))
            return {text, TextEncoding::Utf8Bom};
    } else if (isValidUtf8(bytes, text)) {
        return {text, TextEncoding::Utf8};
    }
    return decodeEightBit(bytes);
}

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
    const DecodedText decoded = decodeEightBit(bytes);
    return {decoded.text.toUtf8(), decoded.encoding};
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


namespace {
// The first line break of a run of UTF-16 or UTF-8 code units.
template <class Text>
QString firstLineBreak(const Text &text)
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
} // namespace

QString detectLineBreak(const QString &text)
{
    return firstLineBreak(text);
}

QString detectLineBreakInUtf8(QByteArrayView utf8)
{
    return firstLineBreak(utf8);
}

bool endsWithLineBreak(const QString &text)
{
    return text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
}
