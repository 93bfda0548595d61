#include "wizards/builders/TabStopMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildTabSetMarkup(const TabSetFields &f)
{
    QString tabs = CRLF;
    for (const TabSetRow &row : f.rows) {
        if (!row.ticked)
            continue;
        tabs += QStringLiteral("<TAB") + ifFilled(QStringLiteral(" INDENT="), row.indent, QString())
                + QStringLiteral(" ID=\"") + row.name + QStringLiteral("\">") + CRLF;
    }
    return Markup::before(tabs);
}

Markup buildTabToMarkup(const TabToFields &f)
{
    return Markup::before(QStringLiteral("<TAB TO=\"") + f.name + QStringLiteral("\"")
                          + ifFilled(QStringLiteral(" align=\""), f.align, QStringLiteral("\""))
                          + QStringLiteral(">"));
}
