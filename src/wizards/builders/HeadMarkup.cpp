/*
 * Grows one head block line by line and returns it to take the place of the selection. Each
 * optional line carries its own line break, so an empty field leaves no gap.
 */
#include "wizards/builders/HeadMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildHeadMarkup(const HeadFields &f)
{
    QString block = QStringLiteral("<HEAD>") + CRLF;
    // A second attribute stands between the address and the end of the tag, so this line needs its
    // own test instead of a single helper call.
    if (!f.baseUrl.isEmpty()) {
        block += QStringLiteral("<BASE HREF=") + quoted(f.baseUrl)
                 + quotedIfFilled(QStringLiteral(" TARGET="), f.target) + QStringLiteral(" > ");
        block += CRLF;
    }
    if (f.isIndex)
        block += QStringLiteral("<ISINDEX>") + CRLF;
    // The last argument follows the closing quote, so the tag's end and the line break disappear
    // together with an empty value.
    block += quotedIfFilled(QStringLiteral("<META NAME=\"keywords\" CONTENT="), f.keywords,
                            QStringLiteral(" > ") + CRLF);
    block += quotedIfFilled(QStringLiteral("<META NAME=\"description\" CONTENT="), f.description,
                            QStringLiteral("> ") + CRLF);
    block += quotedIfFilled(QStringLiteral("<META HTTP-EQUIV=\"Creation-Date\" CONTENT="),
                            f.creationDate, QStringLiteral(">") + CRLF);
    block += ifFilled(QStringLiteral("<TITLE>"), f.title, QStringLiteral("</TITLE>") + CRLF);
    block += QStringLiteral("</HEAD>") + CRLF;
    return Markup::replacingSelection(block);
}
