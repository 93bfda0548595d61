#include "wizards/builders/AreaMapMarkup.h"

#include "wizards/builders/MarkupText.h"

#include <QStringList>

Markup buildAreaMapMarkup(const AreaMapFields &f)
{
    const QStringList coords(f.coords.begin(), f.coords.end());
    QString opening = QStringLiteral("<AREA coords=\"") + coords.join(QStringLiteral(", "))
                      + QStringLiteral("\"") + QStringLiteral(" href=\"") + f.address
                      + QStringLiteral("\"");
    if (!f.target.isEmpty())
        opening += QStringLiteral(" target=\"") + f.target + QStringLiteral("\">");
    else
        opening += QStringLiteral(">");
    return Markup::around(opening + CRLF, CRLF);
}
