#include "wizards/builders/FormMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildFormMarkup(const FormFields &fields)
{
    const QString opening = CRLF + QStringLiteral("<FORM")
                            + ifFilled(" action=\"", fields.action, "\"")
                            + ifFilled(" method=\"", fields.method, "\"")
                            + ifFilled(" enctype=\"", fields.encodeType, "\"")
                            + QLatin1Char('>') + CRLF + CRLF;
    return Markup::around(opening, QStringLiteral("</FORM>") + CRLF);
}

namespace {

QString typeExtras(const InputItemFields &fields)
{
    const QString &type = fields.type;
    if (type == QLatin1String("checkbox"))
        return fields.checkboxChecked ? QStringLiteral(" CHECKED") : QString();
    if (type == QLatin1String("radio"))
        return fields.radioDefaultOn ? QStringLiteral(" CHECKED") : QString();
    if (type == QLatin1String("image"))
        return ifFilled(" src=\"", fields.imageSource, "\"")
               + ifFilled(" align=\"", fields.imageAlign, "\"");
    if (type == QLatin1String("password") || type == QLatin1String("text"))
        return ifFilled(" size=\"", fields.size, "\"")
               + ifFilled(" MaxLength=\"", fields.maxLength, "\"");
    return QString();
}

} // namespace

Markup buildInputItemMarkup(const InputItemFields &fields)
{
    QString text = fields.description + QStringLiteral("<INPUT");
    if (!fields.type.isEmpty())
        text += QStringLiteral(" type=\"") + fields.type + QLatin1Char('"') + typeExtras(fields);
    text += ifFilled(" name=\"", fields.name, "\"") + ifFilled(" value=\"", fields.value, "\"")
            + QLatin1Char('>') + CRLF;
    return Markup::after(text);
}

Markup buildSelectListMarkup(const SelectListFields &fields)
{
    QString text = CRLF + ifFilled(QString(), fields.description, " ") + QStringLiteral("<SELECT")
                   + ifFilled(" name=\"", fields.name, "\"") + ifFilled(" size=", fields.size, QString());
    if (fields.multiple)
        text += QStringLiteral(" MULTIPLE");
    text += QLatin1Char('>') + CRLF;
    for (const SelectOption &option : fields.options) {
        if (option.text.isEmpty())
            continue;
        text += QStringLiteral("     <OPTION");
        if (option.selected)
            text += QStringLiteral(" SELECTED");
        if (option.disabled)
            text += QStringLiteral(" DISABLED");
        text += ifFilled(" value=\"", option.value, "\"") + QLatin1Char('>') + option.text
                + QStringLiteral("</OPTION>") + CRLF;
    }
    text += QStringLiteral("</SELECT>") + CRLF;
    return Markup::before(text);
}

Markup buildTextAreaMarkup(const TextAreaFields &fields)
{
    const QString text = ifFilled(QString(), fields.description, " ") + QStringLiteral("<TEXTAREA")
                         + ifFilled(" name=\"", fields.name, "\"")
                         + ifFilled(" cols=\"", fields.columns, "\"")
                         + ifFilled(" rows=\"", fields.rows, "\"")
                         + ifFilled(" wrap=\"", fields.wrap, "\"") + QLatin1Char('>')
                         + ifFilled(QString(), fields.text, CRLF) + QStringLiteral("</TEXTAREA>")
                         + CRLF;
    return Markup::before(text);
}
