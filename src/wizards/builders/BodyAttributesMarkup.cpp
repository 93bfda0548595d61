#include "wizards/builders/BodyAttributesMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildBodyAttributesMarkup(const BodyAttributesFields &f)
{
    static const char *const kColorAttributes[kBodyColorCount] = {
        " bgcolor=\"#", " text=\"#", " alink=\"#", " vlink=\"#", " link=\"#",
    };

    QString tag = QStringLiteral("<BODY");
    tag += ifFilled(QStringLiteral(" background=\""),
                    f.useRelative ? f.relativePath : f.imagePath, QStringLiteral("\""));
    const bool hasImage = !f.relativePath.isEmpty() || !f.imagePath.isEmpty();
    if (hasImage && f.fixedBackground) {
        tag += QStringLiteral(" bgproperties=\"fixed\"");
        tag += ifFilled(QStringLiteral(" leftmargin=\""), f.leftMargin, QStringLiteral("\""));
        tag += ifFilled(QStringLiteral(" topmargin=\""), f.topMargin, QStringLiteral("\""));
    }
    for (int row = 0; row < kBodyColorCount; ++row)
        tag += ifFilled(QLatin1String(kColorAttributes[row]), f.colors[size_t(row)],
                        QStringLiteral("\""));
    return Markup::before(tag + QStringLiteral(">") + CRLF + QStringLiteral("</BODY>"));
}

std::optional<uint> swatchValueOfHexText(const QString &hex)
{
    if (hex.size() > 6)
        return std::nullopt;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        const bool digit = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f')
                           || (u >= u'A' && u <= u'F');
        if (!digit)
            return std::nullopt;
    }
    // Characters 5 and 6, then 3 and 4, then 1 and 2.
    const QString value = hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
    return value.isEmpty() ? 0u : value.toUInt(nullptr, 16);
}
