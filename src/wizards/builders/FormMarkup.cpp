/*
 * Builds the markup for a form and for three kinds of form control, each from its own fields and
 * with no shared state. The form goes around the selection, an input item after it, and a select
 * list or text area in front of it.
 */
#include "wizards/builders/FormMarkup.h"

#include "wizards/builders/MarkupText.h"

Markup buildFormMarkup(const FormFields &fields)
{
    const QString opening = CRLF + QStringLiteral("<FORM")
                            + quotedIfFilled(" action=", fields.action)
                            + quotedIfFilled(" method=", fields.method)
                            + quotedIfFilled(" enctype=", fields.encodeType)
                            + QLatin1Char('>') + CRLF + CRLF;
    return Markup::around(opening, QStringLiteral("</FORM>") + CRLF);
}

namespace {

// Reads only the fields that belong to the chosen type, so a size left over from "text" does not
// reach an "image" item. The comparison is exact and with case: "Text" would get no extras.
QString typeExtras(const InputItemFields &fields)
{
    const QString &type = fields.type;
    if (type == QLatin1String("checkbox"))
        return fields.checkboxChecked ? QStringLiteral(" CHECKED") : QString();
    if (type == QLatin1String("radio"))
        return fields.radioDefaultOn ? QStringLiteral(" CHECKED") : QString();
    if (type == QLatin1String("image"))
        return quotedIfFilled(" src=", fields.imageSource)
               + quotedIfFilled(" align=", fields.imageAlign);
    if (type == QLatin1String("password") || type == QLatin1String("text"))
        return quotedIfFilled(" size=", fields.size)
               + quotedIfFilled(" MaxLength=", fields.maxLength);
    return QString();
}

} // namespace

Markup buildInputItemMarkup(const InputItemFields &fields)
{
    QString text = fields.description + QStringLiteral("<INPUT");
    // The extras depend on the type and are written only along with it. Type "text" with size 20
    // and no maximum length gives type="text" size="20", ahead of name and value.
    if (!fields.type.isEmpty())
        text += QStringLiteral(" type=") + quoted(fields.type) + typeExtras(fields);
    text += quotedIfFilled(" name=", fields.name) + quotedIfFilled(" value=", fields.value)
            + QLatin1Char('>') + CRLF;
    return Markup::after(text);
}

Markup buildSelectListMarkup(const SelectListFields &fields)
{
    // The blank after the description is passed as its suffix, so an empty description leaves no
    // stray blank in front of the tag.
    QString text = CRLF + ifFilled(QString(), fields.description, " ") + QStringLiteral("<SELECT")
                   + quotedIfFilled(" name=", fields.name) + unquotedIfFilled(" size=", fields.size);
    if (fields.multiple)
        text += QStringLiteral(" MULTIPLE");
    text += QLatin1Char('>') + CRLF;
    for (const SelectOption &option : fields.options) {
        // The text alone decides whether an option is written: one with a value or the selected
        // mark but no text is skipped. The first option, selected by default, therefore appears
        // only once it has a text.
        if (option.text.isEmpty())
            continue;
        text += QStringLiteral("     <OPTION");
        if (option.selected)
            text += QStringLiteral(" SELECTED");
        if (option.disabled)
            text += QStringLiteral(" DISABLED");
        text += quotedIfFilled(" value=", option.value) + QLatin1Char('>') + option.text
                + QStringLiteral("</OPTION>") + CRLF;
    }
    text += QStringLiteral("</SELECT>") + CRLF;
    return Markup::before(text);
}

Markup buildTextAreaMarkup(const TextAreaFields &fields)
{
    // The line break after the initial text is tied to that text, so an empty text puts the end
    // tag directly behind the start tag and the area starts out with no content.
    const QString text = ifFilled(QString(), fields.description, " ") + QStringLiteral("<TEXTAREA")
                         + quotedIfFilled(" name=", fields.name)
                         + quotedIfFilled(" cols=", fields.columns)
                         + quotedIfFilled(" rows=", fields.rows)
                         + quotedIfFilled(" wrap=", fields.wrap) + QLatin1Char('>')
                         + ifFilled(QString(), fields.text, CRLF) + QStringLiteral("</TEXTAREA>")
                         + CRLF;
    return Markup::before(text);
}
