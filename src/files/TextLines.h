#pragma once

#include "files/DocumentCodec.h"

#include <QString>
#include <QStringList>

// Reading a text line by line as printing and Text Import do: a line ends
// at a carriage return or at a CR LF pair, and the break is not part of
// the line. A lone line feed is no break: it stays inside its line. A
// final line without a break is a line; a text ending in a break has no
// empty line after it, so "" gives no lines and "\r\n" one empty line.
QStringList splitLinesAtCarriageReturns(const QString &text);

// The lines printed for a document whose line break (what Enter gives) is
// lineBreak: its text followed by CR LF, read line by line. A text ending
// in a line break therefore prints an empty last line, and an empty
// document one empty line. A document with LF line breaks, one whose line
// break is LF and whose text holds no carriage return, has every LF end a
// line as well, so that its lines are not run together into one.
QStringList printedLines(const QString &documentText, const QString &lineBreak);

// The bytes a print of the text amounts to: the text encoded as the
// document is written, plus the CR LF appended to it.
qsizetype printedLength(const QString &documentText, TextEncoding encoding);

// Text Import: each line of the file's text followed by CR LF, so every
// break is CR LF and a text with at least one line ends with one.
QString importedText(const QString &fileText);

// Files larger than this are not imported.
inline constexpr qint64 kImportLimit = 32000;
