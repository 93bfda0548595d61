#include "wizards/builders/AnchorRangeScriptMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildAnchorMarkup(const AnchorFields &f)
{
    return Markup::around(QStringLiteral("<A name=\"") + f.name + QStringLiteral("\">"),
                          QStringLiteral("</A>"));
}

Markup buildRangeMarkup(const RangeFields &f)
{
    return Markup::before(QStringLiteral("<RANGE")
                          + ifFilled(QStringLiteral(" ID=\""), f.id, QStringLiteral("\""))
                          + ifFilled(QStringLiteral(" CLASS=\""), f.className, QStringLiteral("\""))
                          + ifFilled(QStringLiteral(" FROM=\""), f.from, QStringLiteral("\""))
                          + ifFilled(QStringLiteral(" TO=\""), f.to, QStringLiteral("\""))
                          + QStringLiteral(">"));
}

Markup buildScriptBlockMarkup(const ScriptBlockFields &f)
{
    return Markup::around(QStringLiteral("<SCRIPT LANGUAGE=\"") + f.language + QStringLiteral("\">")
                              + CRLF + QStringLiteral("<!--Hide from older Browsers") + CRLF + CRLF,
                          CRLF + CRLF + QStringLiteral("-->") + QStringLiteral("</SCRIPT>"));
}
