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
