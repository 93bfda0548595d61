#include "wizards/builders/AppletMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildAppletMarkup(const AppletFields &f)
{
    const QString quote = QStringLiteral("\"");
    QString text = QStringLiteral("<APPLET code=\"") + f.code + quote
                   + ifFilled(QStringLiteral(" width=\""), f.width, quote)
                   + ifFilled(QStringLiteral(" height=\""), f.height, quote)
                   + QStringLiteral(">") + CRLF;
    for (const AppletParameter &parameter : f.parameters) {
        if (parameter.ticked)
            text += QStringLiteral("     <PARAM name=\"") + parameter.name
                    + QStringLiteral("\" value=\"") + parameter.value + QStringLiteral("\">")
                    + CRLF;
    }
    text += QStringLiteral("</APPLET>");
    return Markup::after(text);
}
