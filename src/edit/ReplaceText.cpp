/*
 * The steps of one replacement share a match list: occurrencesOf makes it, replacedRange builds
 * the new text from it and positionAfterReplacing maps offsets across. Both users need it
 * ascending and without overlaps.
 */
#include "edit/ReplaceText.h"

#include <QStringView>

#include <algorithm>

QList<qsizetype> occurrencesOf(const QString &text, const QString &find, Qt::CaseSensitivity cs)
{
    QList<qsizetype> at;
    if (find.isEmpty())
        return at;
    // Going on at i + find.size() keeps the matches apart: "aa" in "aaaa" gives 0 and 2, not 1.
    for (qsizetype i = text.indexOf(find, 0, cs); i >= 0; i = text.indexOf(find, i + find.size(), cs))
        at << i;
    return at;
}

QString replacedRange(const QString &text, qsizetype from, qsizetype to,
                      const QList<qsizetype> &matches, qsizetype findLength,
                      const QString &replacement)
{
    QString result;
    result.reserve(to - from + matches.size() * (replacement.size() - findLength));
    qsizetype done = from;
    for (qsizetype match : matches) {
        result += QStringView(text).mid(done, match - done);
        result += replacement;
        done = match + findLength;
    }
    result += QStringView(text).mid(done, to - done);
    return result;
}

qsizetype positionAfterReplacing(qsizetype position, const QList<qsizetype> &matches,
                                 qsizetype findLength, qsizetype replacementLength)
{
    // Counts the matches that end at or before position. With matches 2 and 8, findLength 3,
    // replacementLength 5 and position 9, before is 1, shift is 2 and the result 8 + 2 + 5 = 15.
    const qsizetype before =
        std::upper_bound(matches.begin(), matches.end(), position - findLength) - matches.begin();
    const qsizetype shift = before * (replacementLength - findLength);
    if (before < matches.size() && matches[before] < position)
        return matches[before] + shift + replacementLength;
    return position + shift;
}
