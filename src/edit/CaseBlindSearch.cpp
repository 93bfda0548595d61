/*
 * Folds the pattern once, then compares it with the text byte by byte, lowering only A to Z.
 * Meeting a letter that folds onto an ASCII one ends the scan undecided, since a match could run
 * through it.
 */
#include "edit/CaseBlindSearch.h"

#include <QtGlobal>

#include <algorithm>

namespace {

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// Letters outside ASCII that fold onto ASCII ones: long s, Kelvin sign,
// dotted and dotless i.
bool foldsOntoAscii(const char *p, const char *end)
{
    const auto b0 = uchar(p[0]);
    if ((b0 == 0xC4 || b0 == 0xC5) && p + 1 < end) {
        const auto b1 = uchar(p[1]);
        return (b0 == 0xC5 && b1 == 0xBF) || (b0 == 0xC4 && (b1 == 0xB0 || b1 == 0xB1));
    }
    return b0 == 0xE2 && p + 2 < end && uchar(p[1]) == 0x84 && uchar(p[2]) == 0xAA;
}

} // namespace

QByteArray caseBlindPattern(QByteArrayView utf8Pattern)
{
    if (!std::all_of(utf8Pattern.begin(), utf8Pattern.end(), [](char c) { return uchar(c) < 0x80; }))
        return QByteArray();
    QByteArray folded = utf8Pattern.toByteArray();
    std::transform(folded.begin(), folded.end(), folded.begin(), asciiLower);
    return folded;
}

qsizetype findWithoutCase(QByteArrayView bytes, const QByteArray &folded, qsizetype origin, bool down)
{
    const char *data = bytes.data();
    const char *end = data + bytes.size();
    const qsizetype size = folded.size();
    // An empty pattern, which caseBlindPattern also gives for one outside ASCII, ends in -1 and
    // not in undecided, so the caller has to tell that case apart first.
    if (size == 0)
        return -1;
    const char first = folded.at(0);
    const qsizetype lastStart = bytes.size() - size;
    auto matchesAt = [&](qsizetype i) {
        for (qsizetype j = 1; j < size; ++j)
            if (asciiLower(data[i + j]) != folded.at(j))
                return false;
        return true;
    };
    if (down) {
        // The scan goes on past lastStart: for "abcs" in "abcſ" (5 bytes) lastStart is 1, but the
        // long s at byte 3 must still give undecided, not -1.
        for (qsizetype i = origin; i < bytes.size(); ++i) {
            const char c = data[i];
            if (uchar(c) >= 0xC4 && foldsOntoAscii(data + i, end))
                return kCaseBlindUndecided;
            if (i <= lastStart && asciiLower(c) == first && matchesAt(i))
                return i;
        }
        return -1;
    }
    // Starts at the last byte of a match beginning at origin, to see folding letters inside it:
    // origin 4 and size 3 start at byte 6.
    for (qsizetype i = qMin(origin + size - 1, bytes.size() - 1); i >= 0; --i) {
        const char c = data[i];
        if (uchar(c) >= 0xC4 && foldsOntoAscii(data + i, end))
            return kCaseBlindUndecided;
        if (i <= qMin(origin, lastStart) && asciiLower(c) == first && matchesAt(i))
            return i;
    }
    return -1;
}
