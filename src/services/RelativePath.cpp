#include "services/RelativePath.h"

#include <QStringList>

QString MakeRelativePath(const QString &picked, const QString &documentPath)
{
    if (picked.isEmpty() || picked.contains(QLatin1String("://")))
        return picked;

    const QChar separator = picked.contains(QLatin1Char('\\')) ? QLatin1Char('\\')
                                                                : QLatin1Char('/');
    // The first character does not count: "\b.gif" stays as it is.
    const int last = picked.lastIndexOf(separator);
    if (last <= 0)
        return picked;

    if (documentPath == picked)
        return picked.mid(last + 1);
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

    QString result = QStringLiteral("../").repeated(m - k);
    result += p.mid(k).join(QLatin1Char('/'));
    return result;
}
