/*
 * Builds the tag vocabulary from two sources: the start tags found in the menu table's opening
 * texts, and the fixed table of wizard elements. Both go through add(), which merges them by
 * upper-case element name, and the merged sets are then copied out as sorted lists.
 */
#include "markup/KnownTags.h"

#include "markup/MarkupMenus.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// What the wizards write: each element with the attribute names its
// dialog can fill in, as the wizards' markup builders
// (src/wizards/builders/*Markup.cpp) put them together.
struct WizardElement {
    const char *element;
    const char *attributes; // separated by spaces
};

// clang-format off
const WizardElement kWizardElements[] = {
    {"A",        "HREF NAME TITLE TARGET REL REV"},          // anchor, hyperlink, image with a server map
    {"RANGE",    "ID CLASS FROM TO"},
    {"SCRIPT",   "LANGUAGE"},
    {"APPLET",   "CODE WIDTH HEIGHT"},
    {"PARAM",    "NAME VALUE"},
    {"AREA",     "COORDS HREF TARGET"},
    {"BGSOUND",  "SRC LOOP"},
    {"EMBED",    "SRC"},
    {"BODY",     "BACKGROUND BGPROPERTIES LEFTMARGIN TOPMARGIN BGCOLOR TEXT ALINK VLINK LINK"},
    {"HTML",     ""},
    {"HEAD",     ""},
    {"TITLE",    ""},
    {"IMG",      "SRC ALT DYNSRC START LOOP LOOPDELAY CONTROLS USEMAP WIDTH HEIGHT VSPACE HSPACE BORDER ALIGN ISMAP"},
    {"FIG",      "SRC HEIGHT WIDTH ALIGN UNITS CLASS ID NOFLOW IMAGEMAP"},
    {"CAPTION",  ""},
    {"P",        ""},
    {"CREDIT",   ""},
    {"FONT",     "SIZE COLOR FACE"},
    {"FORM",     "ACTION METHOD ENCTYPE"},
    {"INPUT",    "TYPE CHECKED SRC ALIGN SIZE MAXLENGTH NAME VALUE"},
    {"SELECT",   "NAME SIZE MULTIPLE"},
    {"OPTION",   "SELECTED DISABLED VALUE"},
    {"TEXTAREA", "NAME COLS ROWS WRAP"},
    {"FRAMESET", "ROWS COLS"},
    {"NOFRAMES", ""},
    {"FRAME",    "SRC SCROLLING NORESIZE MARGINWIDTH MARGINHEIGHT NAME"},
    {"BASE",     "HREF TARGET"},
    {"ISINDEX",  ""},
    {"META",     "NAME CONTENT HTTP-EQUIV"},
    {"H1", ""}, {"H2", ""}, {"H3", ""}, {"H4", ""}, {"H5", ""}, {"H6", ""},
    {"BASEFONT", "SIZE"},
    {"CENTER",   ""},
    {"MAP",      "NAME"},
    {"MARQUEE",  "ALIGN BEHAVIOR BGCOLOR DIRECTION HEIGHT HSPACE LOOP SCROLLAMOUNT SCROLLDELAY VSPACE WIDTH"},
    {"TAB",      "INDENT ID TO ALIGN"},
    {"TABLE",    "BORDER CELLPADDING CELLSPACING WIDTH"},
    {"TR",       ""},
    {"TH",       "ROWSPAN COLSPAN"},
    {"TD",       "ROWSPAN COLSPAN"},
};
// clang-format on

void add(QHash<QString, QSet<QString>> &tags, const QString &element, const QStringList &attributes)
{
    // Looking the element up with [] creates its entry, so an element without attributes is still
    // known. The sets drop duplicates, and "<p>" and "<P>" share one entry.
    QSet<QString> &known = tags[element.toUpper()];
    for (const QString &attribute : attributes)
        known.insert(attribute.toUpper());
}

} // namespace

TagVocabulary knownTags()
{
    // A letter must follow the "<", so end tags and comments do not match: "<STYLE><!--" gives
    // STYLE alone.
    QHash<QString, QSet<QString>> tags;
    // The start tags in the menus' insertions: "<P><BANNER>", "<TABLE BORDER>".
    static const QRegularExpression startTag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)([^<>]*)>"));
    for (const MarkupEntry &entry : markupEntries()) {
        // The other kinds have no opening text in the menu table; what the wizards write comes
        // from the table above.
        if (entry.kind != MarkupKind::Wrap && entry.kind != MarkupKind::Before)
            continue;
        for (const QRegularExpressionMatch &match : startTag.globalMatch(entry.openingText())) {
            QStringList attributes;
            // The name is what stands before "=": "SIZE=3" would give SIZE, while "BORDER" is
            // taken whole.
            for (const QString &word : match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                attributes << word.section(QLatin1Char('='), 0, 0);
            add(tags, match.captured(1), attributes);
        }
    }
    // This adds to what the menus gave: TABLE has BORDER from "<TABLE BORDER>" and gains
    // CELLPADDING, CELLSPACING and WIDTH here.
    for (const WizardElement &row : kWizardElements)
        add(tags, QLatin1String(row.element),
            QString::fromLatin1(row.attributes).split(QLatin1Char(' '), Qt::SkipEmptyParts));

    TagVocabulary vocabulary;
    for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
        vocabulary.elements << it.key();
        QStringList attributes(it.value().cbegin(), it.value().cend());
        // Hash and set order is not fixed from run to run, so both lists are sorted.
        attributes.sort();
        // An element without attributes, such as CENTER, is listed among the elements but gets no
        // entry here.
        if (!attributes.isEmpty())
            vocabulary.attributes.insert(it.key(), attributes);
    }
    vocabulary.elements.sort();
    return vocabulary;
}
