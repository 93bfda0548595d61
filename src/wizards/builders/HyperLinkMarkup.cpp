/*
 * Joins the address and the filled optional fields into one opening text and pairs it with the
 * closing tag through Markup::around.
 */
#include "wizards/builders/HyperLinkMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildHyperLinkMarkup(const HyperLinkFields &f)
{
    // Each optional piece also starts with a blank of its own, so two filled neighbours end up
    // three blanks apart.
    const QString end = QStringLiteral("  ");
    const QString opening = QStringLiteral(" <A HREF=") + quoted(f.address)
                            + quotedIfFilled(QStringLiteral(" title="), f.title, end)
                            + quotedIfFilled(QStringLiteral(" name="), f.name, end)
                            + quotedIfFilled(QStringLiteral(" target="), f.target, end)
                            + quotedIfFilled(QStringLiteral(" rel="), f.rel, end)
                            + quotedIfFilled(QStringLiteral(" rev="), f.rev, end)
                            + QStringLiteral(">");
    return Markup::around(opening, QStringLiteral("</A>"));
}
