/*
 * Holds one table of known document types and draws on it for both the dialog's list and the
 * DOCTYPE line that heads a minimal page. A row added to the table is therefore offered and
 * recognised without further changes.
 */
#include "wizards/builders/DocTypeMarkup.h"

#include "wizards/builders/MarkupText.h"

namespace {

struct KnownDocType {
    const char *entry;
    const char *line;
};

const KnownDocType kKnownDocTypes[] = {
    {"NetScape", "<!DOCTYPE HTML PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">"},
    {"Microsoft", "<!DOCTYPE HTML PUBLIC \"-//Microsoft Corp.//DTD HTML//EN\">"},
    {"HTML 3.0", "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\">"},
    {"HTML 2.0", "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">"},
    {"HTML 2.0 Strict", "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0 Strict Level//EN\">"},
};

} // namespace

QStringList docTypeEntries()
{
    // The braces hold one empty string, so the list starts with an empty entry instead of having
    // no entries.
    QStringList entries{QString()};
    for (const KnownDocType &known : kKnownDocTypes)
        entries << QLatin1String(known.entry);
    return entries;
}

QString docTypeLine(const QString &docType)
{
    for (const KnownDocType &known : kKnownDocTypes) {
        // Whole-text comparison keeps "HTML 2.0" apart from "HTML 2.0 Strict", so the order of the
        // table affects only the list.
        if (docType == QLatin1String(known.entry))
            return QLatin1String(known.line);
    }
    // An empty text comes back empty, and the page block then begins with a bare line break.
    return docType;
}

Markup buildDocTypeMarkup(const DocTypeFields &fields)
{
    return Markup::before(docTypeLine(fields.docType) + CRLF + QStringLiteral("<HTML>") + CRLF
                          + QStringLiteral("<HEAD>") + CRLF
                          + QStringLiteral("<TITLE> Enter your Title </TITLE>") + CRLF
                          + QStringLiteral("</HEAD>") + CRLF + QStringLiteral("<BODY>") + CRLF
                          + CRLF + QStringLiteral("</BODY>") + CRLF + QStringLiteral("</HTML>"));
}
