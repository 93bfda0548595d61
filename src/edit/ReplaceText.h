#pragma once

#include <QList>
#include <QString>

// The text side of Replace All, on plain strings: where the occurrences
// are, the text with them replaced, and where a position moves to.

// The beginnings of the non-overlapping occurrences of find in text, left
// to right. Letter case is compared on the text itself (no upper-cased
// copy), so every match is exactly find.size() characters of the text. An
// empty find text has no occurrences.
QList<qsizetype> occurrencesOf(const QString &text, const QString &find, Qt::CaseSensitivity cs);

// The characters [from, to) of text with every match in that range (as
// occurrencesOf gives them, each findLength long) replaced.
QString replacedRange(const QString &text, qsizetype from, qsizetype to,
                      const QList<qsizetype> &matches, qsizetype findLength,
                      const QString &replacement);

// Where an offset of the old text lands in the replaced one: shifted by
// the change in length of the matches before it, or just after the
// replacement of a match it stood inside.
qsizetype positionAfterReplacing(qsizetype position, const QList<qsizetype> &matches,
                                 qsizetype findLength, qsizetype replacementLength);
