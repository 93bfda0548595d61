#include "services/RelativePath.h"

#include <QStringList>

namespace {

// A file or folder name as a part of an address: '%' would begin an
// escape, '#' a fragment and '?' a query, and a browser reads '\' as '/'.
QString addressPart(QString name)
{
    name.replace(QLatin1Char('%'), QLatin1String("%25"));
    name.replace(QLatin1Char('#'), QLatin1String("%23"));
    name.replace(QLatin1Char('?'), QLatin1String("%3F"));
    name.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return name;
}

// The parts joined by "/" after the climb ("../" repeated). Without one,
// a first part holding ':' would be read as a scheme ("a:b.gif"), so it is
// written as "./a:b.gif".
QString addressOf(const QString &climb, const QStringList &parts)
{
    QStringList escaped;
    for (const QString &part : parts)
        escaped << addressPart(part);
    const bool likeAScheme =
        climb.isEmpty() && !parts.isEmpty() && parts.constFirst().contains(QLatin1Char(':'));
    return (likeAScheme ? QStringLiteral("./") : climb) + escaped.join(QLatin1Char('/'));
}

// Whether the address starts with a scheme and its ':' ("http:", also
// "C:"): a letter, then letters, digits, '+', '-' or '.'.
bool hasScheme(const QString &address)
{
    const auto letter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 1 || !letter(address[0]))
        return false;
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = address[i];
        if (!letter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// A part of an address with its escapes decoded: "%" and two hexadecimal
// digits is a byte of the name's UTF-8; any other '%' is itself.
QString decodedPart(const QString &part)
{
    const auto hex = [](char c) {
        return (c >= '0' && c <= '9') ? c - '0'
               : (c >= 'a' && c <= 'f') ? c - 'a' + 10
               : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                        : -1;
    };
    const QByteArray bytes = part.toUtf8();
    QByteArray name;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%' && i + 2 < bytes.size() && hex(bytes[i + 1]) >= 0
            && hex(bytes[i + 2]) >= 0) {
            name += char(hex(bytes[i + 1]) * 16 + hex(bytes[i + 2]));
            i += 2;
        } else {
            name += bytes[i];
        }
    }
    return QString::fromUtf8(name);
}

// Whether the address leads somewhere from a document's folder: none with
// a scheme or from the root, nor one with a query or a fragment, which no
// file name holds.
bool isRelativeAddress(const QString &address)
{
    return !address.isEmpty() && !hasScheme(address) && !address.startsWith(QLatin1Char('/'))
           && !address.startsWith(QLatin1Char('\\')) && !address.contains(QLatin1Char('?'))
           && !address.contains(QLatin1Char('#'));
}

// The parts of a relative address, parted by "/" or "\", each one decoded.
QStringList decodedParts(const QString &address)
{
    QStringList parts =
        QString(address).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (QString &part : parts)
        part = decodedPart(part);
    return parts;
}

} // namespace

QString MakeRelativePath(const QString &picked, const QString &documentPath)
{
    if (picked.isEmpty() || picked.contains(QLatin1String("://")))
        return picked;

    // A backslash is an ordinary character of a name in a path with "/".
    const QChar separator = picked.contains(QLatin1Char('\\')) && !picked.contains(QLatin1Char('/'))
                                ? QLatin1Char('\\')
                                : QLatin1Char('/');
    // The first character does not count: "\b.gif" stays as it is.
    const int last = picked.lastIndexOf(separator);
    if (last <= 0)
        return picked;

    if (documentPath == picked)
        return addressOf(QString(), {picked.mid(last + 1)});
    if (documentPath.isEmpty())
        return picked;

    const QStringList p = picked.split(separator);
    const QStringList d = documentPath.split(separator);
    const int n = int(p.size()) - 1; // p(n) is the picked file's name
    const int m = int(d.size()) - 1; // d(m) is the document's file name

    // Leading drive and folder parts both paths share.
    int k = 0;
    while (k < n && k < m && p.at(k) == d.at(k))
        ++k;
    if (k == 0)
        return picked;

    return addressOf(QStringLiteral("../").repeated(m - k), p.mid(k));
}

QString ResolveRelativePath(const QString &address, const QString &documentPath)
{
    if (!isRelativeAddress(address))
        return address;

    const QChar separator =
        documentPath.contains(QLatin1Char('\\')) && !documentPath.contains(QLatin1Char('/'))
            ? QLatin1Char('\\')
            : QLatin1Char('/');
    const qsizetype last = documentPath.lastIndexOf(separator);
    if (last < 0)
        return address;

    // The document's folder, from its root or drive down; then the parts
    // of the address, the last one the file's name (empty for a folder).
    QStringList path = documentPath.left(last).split(separator);
    const QStringList parts = decodedParts(address);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool dots = part == QLatin1String(".") || part == QLatin1String("..");
        if (part == QLatin1String("..") && path.size() > 1)
            path.removeLast();
        if (!dots)
            path.append(part);
        else if (i == parts.size() - 1)
            path.append(QString()); // "sub/.." is the folder itself
    }
    return path.join(separator);
}

QString DecodeRelativeAddress(const QString &address)
{
    return isRelativeAddress(address) ? decodedParts(address).join(QLatin1Char('/')) : address;
}
