/*
 * Joins literal tag text and field values into Markup, one independent function per wizard.
 */
#include "wizards/builders/AnchorRangeScriptMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildAnchorMarkup(const AnchorFields &f)
{
    // The name attribute is written even when the field is empty.
    return Markup::around(QStringLiteral("<A name=") + quoted(f.name) + QStringLiteral(">"),
                          QStringLiteral("</A>"));
}

Markup buildRangeMarkup(const RangeFields &f)
{
    // Each attribute's literal carries its own leading space, so skipped boxes leave no gap: only
    // FROM filled with 1 gives <RANGE FROM="1">.
    return Markup::before(QStringLiteral("<RANGE")
                          + quotedIfFilled(QStringLiteral(" ID="), f.id)
                          + quotedIfFilled(QStringLiteral(" CLASS="), f.className)
                          + quotedIfFilled(QStringLiteral(" FROM="), f.from)
                          + quotedIfFilled(QStringLiteral(" TO="), f.to)
                          + QStringLiteral(">"));
}

Markup buildScriptBlockMarkup(const ScriptBlockFields &f)
{
    // With nothing selected, the two line breaks on either side meet as four in a row, hence three
    // empty lines.
    return Markup::around(QStringLiteral("<SCRIPT LANGUAGE=") + quoted(f.language) + QStringLiteral(">")
                              + CRLF + QStringLiteral("<!--Hide from older Browsers") + CRLF + CRLF,
                          CRLF + CRLF + QStringLiteral("-->") + QStringLiteral("</SCRIPT>"));
}
