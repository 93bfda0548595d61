/*
 * Builds the start and end text of one AREA element, with the coordinates gathered into a single
 * quoted value.
 */
#include "wizards/builders/AreaMapMarkup.h"

#include "wizards/builders/MarkupText.h"

#include <QStringList>

Markup buildAreaMapMarkup(const AreaMapFields &f)
{
    // Joining needs a string list, so the array is copied into one first; 0, 0, 50 and 20 become
    // "0, 0, 50, 20".
    const QStringList coords(f.coords.begin(), f.coords.end());
    const QString opening = QStringLiteral("<AREA coords=") + quoted(coords.join(QStringLiteral(", ")))
                            + QStringLiteral(" href=") + quoted(f.address)
                            + quotedIfFilled(QStringLiteral(" target="), f.target)
                            + QStringLiteral(">");
    return Markup::around(opening + CRLF, CRLF);
}
