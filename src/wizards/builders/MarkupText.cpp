#include "wizards/builders/MarkupText.h"

QString ifFilled(const QString &before, const QString &value, const QString &after)
{
    if (value.isEmpty())
        return QString();
    return before + value + after;
}
