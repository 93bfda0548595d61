#pragma once

#include "markup/Markup.h"
#include "wizards/builders/AnchorRangeScriptMarkup.h"
#include "wizards/builders/AppletMarkup.h"
#include "wizards/builders/AreaMapMarkup.h"
#include "wizards/builders/BackgroundSoundMarkup.h"
#include "wizards/builders/BodyAttributesMarkup.h"
#include "wizards/builders/DynamicImageMarkup.h"
#include "wizards/builders/FigureMarkup.h"
#include "wizards/builders/FontMarkup.h"
#include "wizards/builders/FormMarkup.h"
#include "wizards/builders/FrameMarkup.h"
#include "wizards/builders/HeadingAndBaseFontMarkup.h"
#include "wizards/builders/HyperLinkMarkup.h"
#include "wizards/builders/ImageMarkup.h"
#include "wizards/builders/MarqueeMarkup.h"
#include "wizards/builders/StartTag.h"
#include "wizards/builders/TabStopMarkup.h"

#include <QList>
#include <QStringList>

#include <optional>
#include <variant>

// Reading a start tag back into the fields of the wizard that writes it,
// and writing the tag again from the fields.

// The fields of one wizard; the alternative held says which wizard.
using WizardFields =
    std::variant<HyperLinkFields, AnchorFields, ImageFields, AreaMapFields, DynamicImageFields,
                 FigureFields, BackgroundSoundFields, AppletFields, FontFields, BaseFontFields,
                 MarqueeFields, BodyAttributesFields, FormFields, InputItemFields,
                 SelectListFields, TextAreaFields, FrameSetFields, FrameSourceFields,
                 TabSetFields, TabToFields>;

struct TagReading {
    WizardFields fields;
    // The attributes the wizard has no field for (and repeated ones), in
    // their order.
    QList<TagAttribute> kept;
};

// The wizard that writes this start tag and its fields read back:
//   A with HREF: hyperlink; A with NAME and no HREF: anchor; IMG with
//   DYNSRC, START, LOOP, LOOPDELAY or CONTROLS: dynamic image; other IMG:
//   image; AREA: area map; FIG; BGSOUND;
//   APPLET; FONT; BASEFONT; MARQUEE; BODY; FORM; INPUT; SELECT; TEXTAREA;
//   FRAMESET; FRAME; TAB with TO: tab to; other TAB: tab set (its first row).
// A field holds the attribute's value as written, as the user typed it:
// only in a double-quoted value is "&quot;" turned back into '"'. An
// attribute goes into a field only when the wizard's builder writes it
// back with the same meaning (an empty TITLE, a COLOR without '#', a
// CHECKED on a type the wizard writes no CHECKED for, frame sizes not in
// '%' are kept as they are instead). Fields the start tag does not hold
// (the element's content, the text beside it) are left empty.
// The attributes named in `asWritten` (in small letters) go into no
// field: they are kept, as a value a field cannot hold is.
// Nothing when no wizard writes this tag, or its wizard cannot write it
// again: an AREA whose COORDS are not four values, a BASEFONT without a
// SIZE.
std::optional<TagReading> readTagFields(const StartTag &tag, const QStringList &asWritten = {});

// What the wizard's builder writes for these fields.
Markup buildWizardMarkup(const WizardFields &fields);

// The start tag that replaces `tag`: the start tag of the same element in
// what the builder writes for `fields` (the part of its markup that is the
// tag itself), with the kept attributes after its own (each as written:
// its name, and its value in its own quotes) and the "/" of a self-closing
// tag kept. A kept attribute whose name the builder's tag writes (names
// compare as read, so in any case) is left out: a field filled in over a
// value it could not read (COLOR=red) replaces that value, and a repeat of
// a name goes, so the tag has one value for each name. Nothing when the
// builder writes no such tag (Microsoft BGSOUND unticked, the base font
// size emptied).
std::optional<QString> rewriteStartTag(const StartTag &tag, const QList<TagAttribute> &kept,
                                       const WizardFields &fields);

// The names (in small letters) of the attributes that one of two start
// tags has and the other has not, or has with another value. Values
// compare in any case, as a value picks a list's entry; a repeated name
// counts with its first value, the one the standard keeps. Nothing
// differs when one text is no start tag.
QStringList attributesThatDiffer(QStringView one, QStringView other);
