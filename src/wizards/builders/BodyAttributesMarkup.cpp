/*
 * Turns the body dialog's fields into a BODY tag pair and, separately, a row's hex text into the
 * number its swatch shows. The two functions share no state and read colour text by different
 * rules: the markup takes whatever was typed, while the swatch accepts hexadecimal digits only.
 */
#include "wizards/builders/BodyAttributesMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildBodyAttributesMarkup(const BodyAttributesFields &f)
{
    // The row index picks both the attribute name and the colour, so this order must stay that of
    // BodyColor, with link last.
    static const char *const kColorAttributes[kBodyColorCount] = {
        " bgcolor=", " text=", " alink=", " vlink=", " link=",
    };

    QString tag = QStringLiteral("<BODY");
    tag += quotedIfFilled(QStringLiteral(" background="),
                          f.useRelative ? f.relativePath : f.imagePath);
    const bool hasImage = !f.relativePath.isEmpty() || !f.imagePath.isEmpty();
    if (hasImage && f.fixedBackground) {
        tag += QStringLiteral(" bgproperties=\"fixed\"");
        tag += quotedIfFilled(QStringLiteral(" leftmargin="), f.leftMargin);
        tag += quotedIfFilled(QStringLiteral(" topmargin="), f.topMargin);
    }
    for (int row = 0; row < kBodyColorCount; ++row) {
        const QString &hex = f.colors[size_t(row)];
        // The '#' is the builder's: one typed in front of the digits goes.
        const QString digits = hex.startsWith(QLatin1Char('#')) ? hex.mid(1) : hex;
        if (!hex.isEmpty())
            tag += QLatin1String(kColorAttributes[row]) + quoted(QLatin1Char('#') + digits);
    }
    return Markup::before(tag + QStringLiteral(">") + CRLF + QStringLiteral("</BODY>"));
}

std::optional<uint> swatchValueOfHexText(const QString &hex)
{
    if (hex.size() > 6)
        return std::nullopt;
    // Testing each character first keeps out forms that toUInt would accept in base 16, such as a
    // "0x" prefix.
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        const bool digit = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f')
                           || (u >= u'A' && u <= u'F');
        if (!digit)
            return std::nullopt;
    }
    // Characters 5 and 6, then 3 and 4, then 1 and 2.
    const QString value = hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
    // "FF8000" is reordered to "0080FF" and read as 0x0080FF; "FF80" has no third pair and gives
    // 0x80FF.
    return value.isEmpty() ? 0u : value.toUInt(nullptr, 16);
}
