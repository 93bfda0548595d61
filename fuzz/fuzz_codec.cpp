// Any bytes read as a document and written back unchanged give the same
// bytes: decodeDocument then encodeDocument is the identity.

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
    // The line-break helpers take any text.
    const QString lineBreak = detectLineBreak(decoded.text);
    if (lineBreak != QLatin1String("\r\n") && lineBreak != QLatin1String("\n")
        && lineBreak != QLatin1String("\r"))
        std::abort();
    return 0;
}
