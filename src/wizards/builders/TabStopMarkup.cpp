/*
 * Writes TAB elements for two wizards, both placing their text through Markup::before.
 */
#include "wizards/builders/TabStopMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildTabSetMarkup(const TabSetFields &f)
{
    QString tabs = CRLF;
    for (const TabSetRow &row : f.rows) {
        if (!row.ticked)
            continue;
        // Only the indent is optional; an empty name still writes ID="". The default rows give
        // INDENT=10 ID="tab-1", then INDENT=20 ID="tab-2".
        tabs += QStringLiteral("<TAB") + unquotedIfFilled(QStringLiteral(" INDENT="), row.indent)
                + QStringLiteral(" ID=") + quoted(row.name) + QStringLiteral(">") + CRLF;
    }
    return Markup::before(tabs);
}

Markup buildTabToMarkup(const TabToFields &f)
{
    return Markup::before(QStringLiteral("<TAB TO=") + quoted(f.name)
                          + quotedIfFilled(QStringLiteral(" align="), f.align) + QStringLiteral(">"));
}
