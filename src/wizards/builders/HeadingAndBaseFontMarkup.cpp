/*
 * Checks a typed heading level and builds the markup for the headings and base font dialogs.
 */
#include "wizards/builders/HeadingAndBaseFontMarkup.h"

#include "wizards/builders/MarkupText.h"

std::optional<QString> acceptedHeadingLevel(const QString &typed)
{
    const QString level = typed.trimmed();
    if (level.isEmpty())
        return std::nullopt;
    // Allowing digits only refuses signs such as "+3", which toInt would accept.
    for (const QChar c : level) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int number = level.toInt(&ok);
    // A digit string too long for an int clears ok and is refused as well.
    if (!ok || number < 1 || number > 6)
        return std::nullopt;
    // Writing the number back drops leading zeros: " 03 " is trimmed to "03", read as 3 and
    // returned as "3".
    return QString::number(number);
}

Markup buildHeadingsMarkup(const HeadingsFields &f)
{
    QString headings;
    for (const HeadingRow &row : f.rows) {
        if (!row.ticked)
            continue;
        headings += CRLF + QStringLiteral("<H") + row.level + QStringLiteral(">") + row.text
                    + QStringLiteral("</H") + row.level + QStringLiteral(">");
    }
    // This depends on the last row itself, not on the last ticked one: with only rows 1 and 2
    // ticked, the text ends at "</H2>".
    if (f.rows[kHeadingRows - 1].ticked)
        headings += CRLF;
    return Markup::after(headings);
}

Markup buildBaseFontMarkup(const BaseFontFields &f)
{
    if (f.size.isEmpty())
        return Markup();
    return Markup::before(QStringLiteral("<BASEFONT SIZE=") + unquoted(f.size) + QStringLiteral(">"));
}
