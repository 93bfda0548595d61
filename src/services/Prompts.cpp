#include "services/Prompts.h"

void Prompts::inform(const QString &text)
{
    MessageRequest request;
    request.text = text;
    request.title = QString::fromLatin1(kProgramTitle);
    message(request);
}

void Prompts::warn(const QString &text)
{
    MessageRequest request;
    request.text = text;
    request.title = QString::fromLatin1(kProgramTitle);
    request.icon = MessageIcon::Exclamation;
    message(request);
}
