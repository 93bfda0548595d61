// Any bytes read as a document and written back unchanged give the same
// bytes, through the functions a file takes on its way in and out:
// readDocumentFile (from a file of exactly those bytes, with a limit just
// below, at or just above its size) gives what decodeDocumentToUtf8 gives,
// decodeDocumentToUtf8 then encodeDocumentUtf8 is the identity, and the
// decision holds on a second round. Whatever text that is, written as
// UTF-16 it reads back as the same text in the same encoding.

#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A file in memory the input is written to, as a document on disk.
struct InputFile {
    int fd = ::memfd_create("fuzz_codec", MFD_CLOEXEC);
    QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);

    bool hold(const uint8_t *data, size_t size) const
    {
        if (fd < 0 || ::ftruncate(fd, 0) != 0)
            return false;
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd, data + done, size - done, off_t(done));
            if (n <= 0)
                return false;
            done += size_t(n);
        }
        return true;
    }
};

} // namespace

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

    static const InputFile file;
    if (file.hold(data, size)) {
        const qint64 limit = qint64(size) - 1 + qint64(size % 3);
        const ReadResult read = readDocumentFile(file.path, limit);
        const bool tooLarge = qint64(size) > std::max<qint64>(limit, 0);
        if (read.tooLarge != tooLarge || read.ok == tooLarge)
            std::abort();
        if (read.ok && (read.decoded.utf8 != decoded.utf8 || read.decoded.encoding != decoded.encoding))
            std::abort();
    }

    for (const TextEncoding wide : {TextEncoding::Utf16LeBom, TextEncoding::Utf16BeBom}) {
        TextEncoding written = wide;
        const DecodedBytes read = decodeDocumentToUtf8(encodeDocumentUtf8(decoded.utf8, written));
        if (written != wide || read.encoding != wide || read.utf8 != decoded.utf8)
            std::abort();
    }

    // The line-break helper takes any text.
    const QString lineBreak = detectLineBreakInUtf8(decoded.utf8);
    if (lineBreak != QLatin1String("\r\n") && lineBreak != QLatin1String("\n")
        && lineBreak != QLatin1String("\r"))
        std::abort();
    return 0;
}
