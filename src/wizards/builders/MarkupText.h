#pragma once

#include "markup/Markup.h"

#include <QString>

// Small pieces shared by every wizard's markup builder. Builders join
// literal pieces and field values in a fixed order; a field counts as
// empty only when it holds no character at all (a blank is content), and
// values go in unchanged.

// The line break of all generated markup.
inline const QString CRLF = QStringLiteral("\r\n");

// before + value + after when the field is filled, else nothing: the usual
// rule for an optional attribute, e.g. ifFilled(" ID=\"", id, "\"").
QString ifFilled(const QString &before, const QString &value, const QString &after);
