/*
 * Turns the shorthand calls into a filled MessageRequest and passes it to the virtual message(),
 * so title, icon and buttons are settled here and the implementation shows the box.
 */
#include "services/Prompts.h"

void Prompts::inform(const QString &text)
{
    // Buttons and icon keep the struct's defaults, Ok and None.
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

namespace {
MessageRequest question(const QString &text, MessageButtons buttons, MessageAnswer defaultAnswer)
{
    MessageRequest request;
    request.text = text;
    request.title = QString::fromLatin1(kProgramTitle);
    request.buttons = buttons;
    request.icon = MessageIcon::Exclamation;
    request.defaultAnswer = defaultAnswer;
    return request;
}
} // namespace

MessageAnswer Prompts::ask(const QString &text, MessageButtons buttons, MessageAnswer defaultAnswer)
{
    return message(question(text, buttons, defaultAnswer));
}

MessageAnswer Prompts::askOrWait(const QString &text)
{
    MessageRequest request = question(text, MessageButtons::YesNo, MessageAnswer::Yes);
    // question() leaves this false, and closing the box could then give No, which the caller
    // couldn't tell from a real No.
    request.canWait = true;
    return message(request);
}
