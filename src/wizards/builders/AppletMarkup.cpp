/*
 * Builds a complete APPLET element as one string, from start tag through parameter lines to end
 * tag, so no part of it wraps the selection.
 */
#include "wizards/builders/AppletMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildAppletMarkup(const AppletFields &f)
{
    QString text = QStringLiteral("<APPLET code=") + quoted(f.code)
                   + quotedIfFilled(QStringLiteral(" width="), f.width)
                   + quotedIfFilled(QStringLiteral(" height="), f.height)
                   + QStringLiteral(">") + CRLF;
    // Parameters keep their list order; a ticked one is written even if its value is empty.
    for (const AppletParameter &parameter : f.parameters) {
        if (parameter.ticked)
            text += QStringLiteral("     <PARAM name=") + quoted(parameter.name)
                    + QStringLiteral(" value=") + quoted(parameter.value) + QStringLiteral(">")
                    + CRLF;
    }
    text += QStringLiteral("</APPLET>");
    return Markup::after(text);
}
