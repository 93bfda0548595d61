// Any bytes read as a document and written back unchanged give the same
// bytes, through the functions a file takes on its way in and out:
// decodeDocumentToUtf8 then encodeDocumentUtf8 is the identity, and the
// decision holds on a second round.

#include "files/DocumentCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const DecodedBytes decoded = decodeDocumentToUtf8(bytes);
    if (!QByteArrayView(decoded.utf8).isValidUtf8())
        std::abort();
    TextEncoding encoding = decoded.encoding;
    const QByteArray back = encodeDocumentUtf8(decoded.utf8, encoding);
    if (back != bytes || encoding != decoded.encoding)
        std::abort();
    const DecodedBytes again = decodeDocumentToUtf8(back);
    if (again.utf8 != decoded.utf8 || again.encoding != decoded.encoding)
        std::abort();
    // The line-break helper takes any text.
    const QString lineBreak = detectLineBreakInUtf8(decoded.utf8);
    if (lineBreak != QLatin1String("\r\n") && lineBreak != QLatin1String("\n")
        && lineBreak != QLatin1String("\r"))
        std::abort();
    return 0;
}
