// Any bytes read as a document and written back unchanged give the same
// bytes: decodeDocument then encodeDocument is the identity, and the
// loading path straight to UTF-8 agrees with it.

#include "files/DocumentCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedText decoded = decodeDocument(bytes);
    TextEncoding encoding = decoded.encoding;
    const QByteArray back = encodeDocument(decoded.text, encoding);
    if (back != bytes || encoding != decoded.encoding)
        std::abort();
    // Loading straight as UTF-8 makes the same decision and the same text.
    const DecodedBytes asUtf8 = decodeDocumentToUtf8(bytes);
    if (asUtf8.encoding != decoded.encoding || asUtf8.utf8 != decoded.text.toUtf8())
        std::abort();
    if (detectLineBreakInUtf8(asUtf8.utf8) != detectLineBreak(decoded.text))
        std::abort();
    // The line-break helpers take any text.
    const QString lineBreak = detectLineBreak(decoded.text);
    if (lineBreak != QLatin1String("\r\n") && lineBreak != QLatin1String("\n")
        && lineBreak != QLatin1String("\r"))
        std::abort();
    return 0;
}
