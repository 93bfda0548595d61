#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The case-blind search of an ASCII pattern straight over UTF-8 bytes, with
// no decoded copy of the text: UTF-8 continuation bytes never equal an
// ASCII byte, so a byte match is a character match. Only where a letter
// outside ASCII that folds onto an ASCII one (long s, Kelvin sign, dotted
// and dotless i) stands in the way can the bytes not decide.

// Returned when the bytes cannot decide; the caller searches the text.
inline constexpr qsizetype kCaseBlindUndecided = -2;

// The pattern in the folded form the search takes; patterns outside
// ASCII have none (empty).
QByteArray caseBlindPattern(QByteArrayView utf8Pattern);

// Where the folded pattern begins in bytes, searching down from byte
// `origin` on, or up from beginnings at `origin` or before; -1 when it does
// not occur, kCaseBlindUndecided when the bytes cannot decide.
qsizetype findWithoutCase(QByteArrayView bytes, const QByteArray &folded, qsizetype origin, bool down);
