#pragma once

#include "markup/Markup.h"

#include <QString>

// Small pieces shared by every wizard's markup builder. Builders join
// literal pieces and field values in a fixed order; a field counts as
// empty only when it holds no character at all (a blank is content), and
// values go in as typed, with one exception: a value written between
// double quotes has each '"' in it written as "&quot;", so that a quote
// typed into a field cannot end the attribute early. Nothing else is
// escaped: users type character references on purpose, and "&amp;" stays
// as typed.

// The line break of all generated markup.
inline const QString CRLF = QStringLiteral("\r\n");

// before + value + after when the field is filled, else nothing: the rule
// for an optional piece of text, e.g. ifFilled("<TITLE>", title, "</TITLE>").
QString ifFilled(const QString &before, const QString &value, const QString &after);

// The value between double quotes, each '"' in it as "&quot;":
// quoted("a \"b\"") gives "\"a &quot;b&quot;\"".
QString quoted(const QString &value);

// The value without quotes where the HTML syntax allows it (BORDER=1); a
// value that an unquoted attribute cannot hold (empty, or with a blank,
// '"', '\'', '=', '<', '>' or '`') goes between double quotes instead, as
// quoted() writes it, so that it stays one attribute value.
QString unquoted(const QString &value);

// An optional attribute: before + quoted(value) + after when the field is
// filled, e.g. quotedIfFilled(" ID=", id) gives " ID=\"...\"".
QString quotedIfFilled(const QString &before, const QString &value,
                       const QString &after = QString());

// An optional attribute written without quotes where it can be:
// before + unquoted(value) when the field is filled.
QString unquotedIfFilled(const QString &before, const QString &value);
