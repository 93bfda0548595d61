#pragma once

#include "markup/Markup.h"

#include <QString>
#include <QStringList>

// The document type dialog: a document type line and the minimum tags
// every page needs.

struct DocTypeFields {
    QString docType; // Combo1: the edit text, a list entry or anything typed
};

// The entries of the dialog's list, in order: an empty entry first, then
// the five known document types.
QStringList docTypeEntries();

// The document type line for the combo box text: a known entry name,
// matched as a whole, exactly and with case, gives its DOCTYPE line; any
// other text (the empty entry, another case, extra blanks) is the line
// itself, unchanged.
QString docTypeLine(const QString &docType);

// The nine-line block, in front of any selected text: the document type
// line, "<HTML>", "<HEAD>", "<TITLE> Enter your Title </TITLE>",
// "</HEAD>", "<BODY>", an empty line, "</BODY>" and "</HTML>", joined
// with CR LF and with no line break after "</HTML>".
Markup buildDocTypeMarkup(const DocTypeFields &fields);
