#include "wizards/builders/HyperLinkMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildHyperLinkMarkup(const HyperLinkFields &f)
{
    const QString end = QStringLiteral("\"  ");
    const QString opening = QStringLiteral(" <A HREF=\"") + f.address + QStringLiteral("\"")
                            + ifFilled(QStringLiteral(" title=\""), f.title, end)
                            + ifFilled(QStringLiteral(" name=\""), f.name, end)
                            + ifFilled(QStringLiteral(" target=\""), f.target, end)
                            + ifFilled(QStringLiteral(" rel=\""), f.rel, end)
                            + ifFilled(QStringLiteral(" rev=\""), f.rev, end)
                            + QStringLiteral(">");
    return Markup::around(opening, QStringLiteral("</A>"));
}
