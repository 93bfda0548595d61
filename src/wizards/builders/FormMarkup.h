#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>

// The form wizards: the form itself, one input item, a select list and a
// text area. Values go into the markup unchanged; a field counts as empty
// only when it holds no character at all.

struct FormFields {
    QString action = QStringLiteral("http://"); // the action address
    QString method;                             // "Get", "Post" or empty
    QString encodeType;                         // the encoding type or empty
};

// Wraps the selected text in a form:
//   opening: CR LF "<FORM" [action="..."] [method="..."] [enctype="..."]
//            ">" CR LF CR LF
//   closing: "</FORM>" CR LF
Markup buildFormMarkup(const FormFields &fields);

struct InputItemFields {
    QString description;          // written in front of the tag, as typed
    QString type;                 // the chosen input type, empty for none
    bool checkboxChecked = false; // "checkbox": starts ticked
    bool radioDefaultOn = false;  // "radio": starts selected
    QString size;                 // "text", "password"
    QString maxLength;            // "text", "password"
    QString imageSource;          // "image"
    QString imageAlign;           // "image", empty for none
    QString name;
    QString value;
};

// One input item, to go after the selected text:
//   description "<INPUT" [type="..." and that type's extras]
//   [name="..."] [value="..."] ">" CR LF
// Only the chosen type's extras are written: " CHECKED" for a ticked
// checkbox or radio button, src and align for an image, size and
// MaxLength for text and password; the other types have none. The
// description touches the tag: a separator is the user's to type.
Markup buildInputItemMarkup(const InputItemFields &fields);

struct SelectOption {
    QString text;  // an empty text leaves the option out
    QString value; // optional
    bool selected = false;
    bool disabled = false;
};

struct SelectListFields {
    static constexpr int Options = 12;

    QString description; // followed by one blank when filled
    QString name;
    QString size; // written unquoted where the value allows it
    bool multiple = false;
    std::array<SelectOption, Options> options;

    SelectListFields() { options[0].selected = true; }
};

// A select list, to go in front of the selected text:
//   CR LF [description " "] "<SELECT" [name="..."] [size=...] [MULTIPLE] ">" CR LF
//   for each option with a text, in order:
//     "     <OPTION" [SELECTED] [DISABLED] [value="..."] ">" text "</OPTION>" CR LF
//   "</SELECT>" CR LF
Markup buildSelectListMarkup(const SelectListFields &fields);

struct TextAreaFields {
    QString description; // followed by one blank when filled
    QString name = QStringLiteral("TextName");
    QString columns = QStringLiteral("60");
    QString rows = QStringLiteral("5");
    QString wrap; // empty for none; a blank is a value
    // The initial content, with CR LF line breaks.
    QString text = QStringLiteral("Delete this text and enter your comments here.");
};

// A text area, to go in front of the selected text:
//   [description " "] "<TEXTAREA" [name="..."] [cols="..."] [rows="..."]
//   [wrap="..."] ">" [text CR LF] "</TEXTAREA>" CR LF
Markup buildTextAreaMarkup(const TextAreaFields &fields);
