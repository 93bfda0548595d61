#include "wizards/builders/HeadMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildHeadMarkup(const HeadFields &f)
{
    QString block = QStringLiteral("<HEAD>") + CRLF;
    if (!f.baseUrl.isEmpty()) {
        block += QStringLiteral("<BASE HREF=\"") + f.baseUrl + QStringLiteral("\"");
        block += f.target.isEmpty() ? QStringLiteral(" > ")
                                    : QStringLiteral(" TARGET=\"") + f.target + QStringLiteral("\" > ");
        block += CRLF;
    }
    if (f.isIndex)
        block += QStringLiteral("<ISINDEX>") + CRLF;
    block += ifFilled(QStringLiteral("<META NAME=\"keywords\" CONTENT=\""), f.keywords,
                      QStringLiteral("\" > ") + CRLF);
    block += ifFilled(QStringLiteral("<META NAME=\"description\" CONTENT=\""), f.description,
                      QStringLiteral("\"> ") + CRLF);
    block += ifFilled(QStringLiteral("<META HTTP-EQUIV=\"Creation-Date\" CONTENT=\""),
                      f.creationDate, QStringLiteral("\">") + CRLF);
    block += ifFilled(QStringLiteral("<TITLE>"), f.title, QStringLiteral("</TITLE>") + CRLF);
    block += QStringLiteral("</HEAD>") + CRLF;
    return Markup::replacingSelection(block);
}
