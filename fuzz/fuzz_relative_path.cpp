// MakeRelativePath and ResolveRelativePath on any two paths: they must
// never fail, and an address MakeRelativePath computes must lead from the
// document's folder back to the picked file.
//
// Input: the picked path, a NUL byte, the document path (UTF-8).

#include "services/RelativePath.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

namespace {

// A plain absolute path: "/" separators, no empty, "." or ".." parts.
bool isCleanAbsolute(const QString &path)
{
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = path.mid(1).split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype cut = bytes.indexOf('\0');
    const QString picked = QString::fromUtf8(cut < 0 ? bytes : bytes.left(cut));
    const QString document = cut < 0 ? QString() : QString::fromUtf8(bytes.mid(cut + 1));

    const QString relative = MakeRelativePath(picked, document);
    if (picked.isEmpty())
        check(relative.isEmpty());
    check(MakeRelativePath(picked, document) == relative); // keeps nothing between calls

    // Resolved against the document as a browser resolves an address, it
    // names the file; and so it does resolved by ResolveRelativePath, which
    // leaves the path itself as it is.
    if (isCleanAbsolute(picked) && isCleanAbsolute(document)) {
        if (relative != picked)
            check(QUrl::fromLocalFile(document).resolved(QUrl(relative)).toLocalFile() == picked);
        check(ResolveRelativePath(relative, document) == picked);
    }
    // Any text at all resolves without failing, to nothing only when empty.
    const QString resolved = ResolveRelativePath(picked, document);
    check(resolved.isEmpty() == picked.isEmpty());

    // Backslash paths give the same address as the same paths with "/".
    if (picked.contains(QLatin1Char('\\')) && !picked.contains(QLatin1Char('/'))
        && !document.contains(QLatin1Char('/'))) {
        QString slashPicked = picked;
        slashPicked.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QString slashDocument = document;
        slashDocument.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!slashPicked.contains(QLatin1String("://"))) {
            QString expected = MakeRelativePath(slashPicked, slashDocument);
            QString got = relative;
            // Only the separators inside the parts differ: none are left.
            got.replace(QLatin1Char('\\'), QLatin1Char('/'));
            check(got == expected);
        }
    }
    return 0;
}
