/*
 * Holds the markup menus as one table of rows and turns it into Qt menus and actions.
 * markupEntries() copies the table into a list once, and buildMarkupMenus() walks that list in
 * order, making a menu for a Submenu row, a separator for a Separator row and an action for the
 * other kinds. A triggered action passes its row to run(), which picks the call on MarkupCommands
 * by the row's kind. The row order matters twice: it is the order in which items appear, and a
 * submenu's row has to come before the rows that name it as their parent.
 */
#include "markup/MarkupMenus.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include <iterator>

namespace {

using K = MarkupKind;

// clang-format off
const MarkupEntry kTable[] = {
    // objectName        caption                       shortcut    kind            opening                 closing                  form                parent
    {"stylemnu",         "&Styles",                    "",         K::Submenu,     "", "", "", nullptr},
    {"fontcolormnu",     "&Font/Color",                "Ctrl+F",   K::OpensWizard, "", "", "FontWizfrm",        "stylemnu"},
    {"mathmnu",          "&Math",                      "",         K::Message,     "", "", "",                  "stylemnu", "Not Supported in Version 1"},
    {"boldmnu",          "&Bold",                      "",         K::Wrap,        "<B>",                  "</B>",                  "", "stylemnu"},
    {"italicmnu",        "&Italic",                    "",         K::Wrap,        "<I>",                  "</I>",                  "", "stylemnu"},
    {"Underlinemn",      "&Underline",                 "",         K::Wrap,        "<U>",                  "</U>",                  "", "stylemnu"},
    {"typewritermnu",    "&Typewriter Font",           "",         K::Wrap,        "<TT>",                 "</TT>",                 "", "stylemnu"},
    {"superscriptmnu",   "Su&perscript",               "",         K::Wrap,        "<SUP>",                "</SUP>",                "", "stylemnu"},
    {"subscriptmnu",     "Subs&cript",                 "",         K::Wrap,        "<SUB>",                "</SUB>",                "", "stylemnu"},
    {"bigmnu",           "Bi&g",                       "",         K::Wrap,        "<BIG>",                "</BIG>",                "", "stylemnu"},
    {"smallmnu",         "&Small",                     "",         K::Wrap,        "<SMALL>",              "</SMALL>",              "", "stylemnu"},
    {"moremnu",          "M&ore",                      "",         K::Submenu,     "", "", "",                  "stylemnu"},
    {"kbrdmnu",          "&KeyBoard",                  "",         K::Wrap,        "<KBD>",                "</KBD>",                "", "moremnu"},
    {"varimnu",          "&Variable",                  "",         K::Wrap,        "<VAR>",                "</VAR>",                "", "moremnu"},
    {"citemnu",          "&Cite",                      "",         K::Wrap,        "<CITE>",               "</CITE>",               "", "moremnu"},
    {"codemnu",          "C&ode",                      "",         K::Wrap,        "<CODE>",               "</CODE>",               "", "moremnu"},
    {"emphasismnu",      "&Emphasis",                  "",         K::Wrap,        "<EM>",                 "</EM>",                 "", "moremnu"},
    {"samplemnu",        "&Sample",                    "",         K::Wrap,        "<SAMP>",               "</SAMP>",               "", "moremnu"},
    {"strongmnu",        "Stro&ng",                    "",         K::Wrap,        "<STRONG>",             "</STRONG>",             "", "moremnu"},

    {"headmnu1",         "&Head",                      "",         K::Submenu,     "", "", "", nullptr},
    {"headmnu2",         "H&ead",                      "",         K::Wrap,        "<HEAD>",               "</HEAD>",               "", "headmnu1"},
    {"htmlmnu",          "&Html",                      "",         K::Wrap,        "<HTML>",               "</HTML>",               "", "headmnu1"},
    {"basemnu",          "&Base",                      "",         K::Before,      "<BASE>",               "",                      "", "headmnu1"},
    {"isindexmnu",       "&IsIndex",                   "",         K::Before,      "<ISINDEX>",            "",                      "", "headmnu1"},
    {"metamnu",          "&Meta",                      "",         K::Before,      "<META>",               "",                      "", "headmnu1"},
    {"stylesheetmnu",    "Sty&leSheet",                "",         K::Wrap,        "<STYLE><!--",          "\r\n--></STYLE>",       "", "headmnu1"},
    {"scriptmnu",        "&Script",                    "",         K::OpensWizard, "", "", "Scriptfrm1",        "headmnu1"},
    {"titlemnu",         "&Title",                     "",         K::Wrap,        "<TITLE>",              "</TITLE>",              "", "headmnu1"},
    {"rangemnu",         "&Range",                     "",         K::OpensWizard, "", "", "RangeWiz",          "headmnu1"},
    {"wizardmnu",        "&Wizard",                    "",         K::OpensWizard, "", "", "headwizfrm",        "headmnu1"},

    {"bodymnu1",         "&Body",                      "",         K::Submenu,     "", "", "", nullptr},
    {"attribmnu",        "Background &Color/Image",    "",         K::OpensWizard, "", "", "BodyAttribWizard",  "bodymnu1"},
    {"addressmnu",       "&Address",                   "",         K::Wrap,        "<ADDRESS>",            "</ADDRESS>",            "", "bodymnu1"},
    {"blockquotemnu",    "Block&quote",                "",         K::Wrap,        "<BLOCKQUOTE>",         "</BLOCKQUOTE>",         "", "bodymnu1"},
    {"blockdivmnu",      "Block &Division",            "",         K::Wrap,        "<DIV>",                "</DIV>",                "", "bodymnu1"},
    {"capmnu",           "Ca&ption",                   "",         K::Wrap,        "<CAPTION>",            "</CAPTION>",            "", "bodymnu1"},
    {"formmnu",          "&Form",                      "",         K::Submenu,     "", "", "",                  "bodymnu1"},
    {"formmnuwiz",       "&Form Wizard",               "F5",       K::OpensWizard, "", "", "FormWiz",           "formmnu"},
    {"generalinputmnu",  "&Input Wizard",              "F6",       K::OpensWizard, "", "", "FormInputWiz",      "formmnu"},
    {"selectlistmnu",    "&ListBox Wizard",            "F7",       K::OpensWizard, "", "", "FormList",          "formmnu"},
    {"textareamnu",      "&Textarea Wizard",           "F8",       K::OpensWizard, "", "", "FormTextAreaWiz",   "formmnu"},
    {"headingsmnu",      "&Headings ",                 "",         K::OpensWizard, "", "", "BHeadingsfrm",      "bodymnu1"},
    {"listsmnu",         "&Lists",                     "",         K::Submenu,     "", "", "",                  "bodymnu1"},
    {"dirlistmnu",       "&Directory List",            "",         K::Wrap,        "<DIR>",                "</DIR>",                "", "listsmnu"},
    {"glosslistmnu",     "&Glossary List",             "",         K::Submenu,     "", "", "",                  "listsmnu"},
    {"glosstagmnu",      "&Begin/End Tags",            "",         K::Wrap,        "<DL>",                 "</DL>",                 "", "glosslistmnu"},
    {"glosstermmnu",     "&Term",                      "",         K::Wrap,        "<DT>",                 "</DT>",                 "", "glosslistmnu"},
    {"glossdescmnu",     "&Description",               "",         K::Wrap,        "<DD>",                 "</DD>",                 "", "glosslistmnu"},
    {"menulistmnu",      "&Menu List",                 "",         K::Wrap,        "<MENU>",               "</MENU>",               "", "listsmnu"},
    {"orderlistmnu",     "&Ordered List",              "",         K::Wrap,        "<OL>",                 "</OL>",                 "", "listsmnu"},
    {"unorderedmnu",     "&Unordered List",            "",         K::Wrap,        "<UL>",                 "</UL>",                 "", "listsmnu"},
    {"listheadingmnu",   "&List Heading ",             "",         K::Wrap,        "<LH>",                 "</LH>",                 "", "listsmnu"},
    {"basefontmnu",      "&Basefont",                  "",         K::OpensWizard, "", "", "BaseFontWiz",       "bodymnu1"},
    {"tablesmnu",        "&Tables",                    "",         K::Submenu,     "", "", "",                  "bodymnu1"},
    {"tabletagsmnu",     "&Table Tags",                "",         K::Wrap,        "<TABLE BORDER>",       "</TABLE>",              "", "tablesmnu"},
    {"hedtabmnu",        "&Header",                    "",         K::Wrap,        "<TH>",                 "</TH>",                 "", "tablesmnu"},
    {"tabrowmnu",        "&Row",                       "",         K::Wrap,        "<TR>",                 "</TR>",                 "", "tablesmnu"},
    {"datatabmnu",       "&Data",                      "",         K::Wrap,        "<TD>",                 "</TD>",                 "", "tablesmnu"},
    {"tablewizmnu",      "Table &Wizard",              "",         K::OpensWizard, "", "", "TableWiz",          "tablesmnu"},

    {"specialmnu1",      "S&pecial",                   "",         K::Submenu,     "", "", "", nullptr},
    {"commentmnu",       "C&omment",                   "",         K::Wrap,        "<!-- ",                " -->",                  "", "specialmnu1"},
    {"charspemnu",       "&Characters",                "",         K::Submenu,     "", "", "",                  "specialmnu1"},
    // The references end with ";" so that a selection starting with a
    // digit does not run on into the number.
    {"greatermnu",       "<",                          "",         K::Before,      "&#60;",                "",                      "", "charspemnu"},
    {"lessmnu",          ">",                          "",         K::Before,      "&#62;",                "",                      "", "charspemnu"},
    {"ampmnu",           "amp",                        "",         K::Before,      "&#38;",                "",                      "", "charspemnu"},
    {"quotemnu",         "\"",                         "",         K::Before,      "&#34;",                "",                      "", "charspemnu"},
    {"copyritemnu",      "(C)",                        "",         K::Before,      "&#169;",               "",                      "", "charspemnu"},
    {"blinkmnu",         "Blin&k (N)",                 "",         K::Wrap,        "<BLINK>",              "</BLINK>",              "", "specialmnu1"},
    {"marqueemnu",       "&Marquee (MS)",              "",         K::OpensWizard, "", "", "MarqueeForm",       "specialmnu1"},
    {"backsoundmnu",     "Back &Sound (MS)",           "",         K::OpensWizard, "", "", "BackSoundfrm",      "specialmnu1"},
    {"appletmnu",        "&Applet",                    "",         K::OpensWizard, "", "", "Appletfrm",         "specialmnu1"},
    {"framn1",           "F&rames",                    "",         K::Submenu,     "", "", "",                  "specialmnu1"},
    {"framn2",           "Frame &Set",                 "",         K::OpensWizard, "", "", "FrameSetOnlyWiz",   "framn1"},
    {"framn3",           "&Frame Source",              "",         K::OpensWizard, "", "", "FrameSourceWiz",    "framn1"},
    {"avimnu",           "Dy&namic Image",             "",         K::OpensWizard, "", "", "DynaImageFrm",      "specialmnu1"},
    {"Html3mnu1",        "HTM&L3",                     "",         K::Submenu,     "", "", "",                  "specialmnu1"},
    {"bannermnu",        "&Banner",                    "",         K::Wrap,        "<P><BANNER>",          "</BANNER></P>",         "", "Html3mnu1"},
    {"Creditmnu",        "&Credit",                    "",         K::Wrap,        "<CREDIT>",             "</CREDIT>",             "", "Html3mnu1"},
    {"footnotemnu",      "&FootNote",                  "",         K::Wrap,        "<FN>",                 "</FN>",                 "", "Html3mnu1"},
    {"Spotmnu",          "S&pot",                      "",         K::Wrap,        "<SPOT>",               "</SPOT>",               "", "Html3mnu1"},
    {"tabsetmnu",        "Tab &Set",                   "Ctrl+F7",  K::OpensWizard, "", "", "Tabsetfrm",         "Html3mnu1"},
    {"tabtomnu",         "Tab &To",                    "Ctrl+F8",  K::OpensWizard, "", "", "TabTofrm",          "Html3mnu1"},
    {"figumnu",          "F&igure",                    "",         K::Submenu,     "", "", "",                  "Html3mnu1"},
    {"overlaymnu",       "&Overlay",                   "",         K::Wrap,        "<!--Overlay Not Currently Supported by any Browser 6/1/96 --><OVERLAY>",
                                                                                                            "</OVERLAY>",            "", "figumnu"},
    {"figmnu",           "&Figure",                    "",         K::OpensWizard, "", "", "FigWiz",            "figumnu"},
    {"captionmnu",       "&Caption",                   "",         K::Wrap,        "<CAPTION>",            "</CAPTION>",            "", "figumnu"},
    {"doctypemnu",       "&DOCTYPE!",                  "",         K::OpensWizard, "", "", "DocTypefrm",        "specialmnu1"},

    {"commonmnu",        "&Common",                    "",         K::Submenu,     "", "", "", nullptr},
    {"insmintagsmnu1",   "Ins &Min Required Tags",     "",         K::StartQuestion, "", "", "",                "commonmnu"},
    {"blnk1mnu",         "-",                          "",         K::Separator,   "", "", "",                  "commonmnu"},
    {"nextlinemnu",      "&NextLine <BR> ",            "F12",      K::Before,      "<BR>",                 "",                      "", "commonmnu"},
    {"horizonrulemnu",   "H&orizontal Rule <HR>",      "F11",      K::Before,      "<HR>",                 "",                      "", "commonmnu"},
    {"blnk2mnu",         "-",                          "",         K::Separator,   "", "", "",                  "commonmnu"},
    {"NLBmnu",           "No Lin&e Break ",            "",         K::Wrap,        "<NOBR>",               "</NOBR>",               "", "commonmnu"},
    {"wbrmnu",           "&Word Break",                "",         K::Before,      "<WBR>",                "",                      "", "commonmnu"},
    {"prefromtextmnu",   "&Preformatted Text",         "Ctrl+P",   K::Wrap,        "<PRE>",                "</PRE>",                "", "commonmnu"},
    {"paragraphmnu",     "P&aragraph",                 "Ctrl+O",   K::Before,      "<p>",                  "",                      "", "commonmnu"},
    {"centermnu",        "&Center",                    "Ctrl+F12", K::Wrap,        "<CENTER>",             "</CENTER>",             "", "commonmnu"},
    {"blnk3mnu",         "-",                          "",         K::Separator,   "", "", "",                  "commonmnu"},
    {"hyperanchormnu",   "&Hyper Anchor",              "Ctrl+A",   K::OpensWizard, "", "", "HyperAnchorfrm",    "commonmnu"},
    {"Hyperlinkmnu",     "Hyper&Link",                 "Ctrl+H",   K::OpensWizard, "", "", "HyperLinkTxtfrm",   "commonmnu"},
    {"listItemmnu",      "Lis&t Item",                 "Ctrl+L",   K::Before,      "<LI>",                 "",                      "", "commonmnu"},
    {"img1mnu",          "&Image",                     "",         K::Submenu,     "", "", "",                  "commonmnu"},
    {"Imagemnu",         "&Image",                     "",         K::OpensWizard, "", "", "ImageWiz",          "img1mnu"},
    {"cliaremap",        "&Client Area Map",           "",         K::OpensWizard, "", "", "ClientAreaMapfrm",  "img1mnu"},

    {"toolmnu1mnu",      "&Tools",                     "",         K::Submenu,     "", "", "", nullptr},
    {"vbsctbmnu",        "VBScript (Tool Box)",        "",         K::OpensToolbox, "", "", "VBScriptToofrm",   "toolmnu1mnu"},
};
// clang-format on

void run(const MarkupEntry &entry, MarkupCommands &commands)
{
    // There is no default on purpose of the switch's use: each kind in the table has its case, and
    // a compiler that warns about unhandled enum values can point here when a kind is added.
    switch (entry.kind) {
    // Both kinds make the same call, because a Before row simply has an empty closing text:
    // "boldmnu" inserts "<B>" and "</B>" around the selection, "nextlinemnu" inserts "<BR>" and
    // nothing after it.
    case MarkupKind::Wrap:
    case MarkupKind::Before:
        commands.insert(entry.openingText(), entry.closingText());
        break;
    // The form column is the only link between a row and its wizard, so a row of this kind must
    // fill it in with a name that openWizard() knows, as "tablewizmnu" does with "TableWiz".
    case MarkupKind::OpensWizard:
        commands.openWizard(QString::fromLatin1(entry.form));
        break;
    // This call takes no name, so the form given in the toolbox row is not passed on; a second
    // toolbox would need more than another row.
    case MarkupKind::OpensToolbox:
        commands.openScriptToolbox();
        break;
    // The message is the last value of a row, after the parent. "mathmnu" is the row that gives
    // one; rows that stop at the parent leave it at its default.
    case MarkupKind::Message:
        commands.showMessage(QString::fromLatin1(entry.message));
        break;
    // The row holds no markup of its own. The answer to the question decides what happens next,
    // and that is left to the commands object.
    case MarkupKind::StartQuestion:
        commands.askMinimumTags();
        break;
    // buildMarkupMenus() connects neither of these kinds to run(): a submenu opens by itself and a
    // separator cannot be chosen. The cases complete the switch.
    case MarkupKind::Submenu:
    case MarkupKind::Separator:
        break;
    }
}

} // namespace

// Reads the shortcut column in Qt's portable form, in which key names such as "Ctrl" are the same
// in every interface language; the native form would expect translated names. A row with "" gives
// an empty sequence, which means no shortcut.
QKeySequence MarkupEntry::keySequence() const
{
    return QKeySequence(QString::fromLatin1(shortcut), QKeySequence::PortableText);
}

// The list is made at the first call and is the same object for every later one, so references and
// pointers to its entries stay good until the program's static objects are destroyed. The menu
// actions depend on this, as they keep pointers to their rows. knownTags() reads the same list, so
// tag completion follows the table without a second copy of the tags.
const QList<MarkupEntry> &markupEntries()
{
    // The copy keeps the table's order, which buildMarkupMenus() needs to find parents. It is
    // const because a change to the list could move its entries away from under the actions. Its
    // initialisation is run once even when several threads make the first call together.
    static const QList<MarkupEntry> entries(std::begin(kTable), std::end(kTable));
    return entries;
}

// Builds all menus in one pass over the rows and returns those without a parent. They belong to
// owner, and each nested menu belongs to the menu it sits in, so deleting owner deletes them all;
// with a null owner the caller has to delete the returned menus. The actions keep a reference to
// commands, not a copy, so commands must live for as long as an action can be triggered.
QList<QMenu *> buildMarkupMenus(QWidget *owner, MarkupCommands &commands)
{
    QList<QMenu *> topLevel;
    // Object name to menu, for the submenus made so far. Names are matched with their case, so a
    // parent must be spelled exactly as in its own row ("Html3mnu1", not "html3mnu1"). Two Submenu
    // rows may not share a name: the second would take the first one's place here and collect the
    // rows that follow.
    QHash<QString, QMenu *> menus;
    // Nesting may go to any depth without recursion, since each row only needs its direct parent.
    // "glosstagmnu" goes into "glosslistmnu", which was put into "listsmnu", which was put into
    // "bodymnu1", each by an earlier row.
    for (const MarkupEntry &entry : markupEntries()) {
        const QString name = QString::fromLatin1(entry.objectName);
        const QString caption = QString::fromLatin1(entry.caption);
        // A null parent marks a top-level menu. For a name not in the hash, value() gives a null
        // pointer too, and the assertion below tells the two apart.
        QMenu *parent = entry.parent ? menus.value(QString::fromLatin1(entry.parent)) : nullptr;
        // Stops at a parent that is misspelled or whose row comes later. The check is compiled out
        // when QT_NO_DEBUG is defined, so try changes to the table in a debug build. It lets a row
        // without a parent pass, which is meant for Submenu rows: the other kinds use parent
        // directly and must name one.
        Q_ASSERT(entry.parent == nullptr || parent);

        switch (entry.kind) {
        case MarkupKind::Submenu: {
            // Ownership differs between the two: addMenu() makes a menu owned by its parent menu
            // and appends it there at once, while a top-level menu is owned by owner and is not
            // shown anywhere until the caller places it.
            QMenu *menu = parent ? parent->addMenu(caption) : new QMenu(caption, owner);
            menu->setObjectName(name);
            // The menu action is the item that stands for the menu in its parent or in a menu bar.
            // With the same name on both, a search by object name finds either the QMenu or the
            // QAction, according to the type asked for.
            menu->menuAction()->setObjectName(name);
            // Entered right away, because the very next row may already name this menu as its
            // parent, as "fontcolormnu" does after "stylemnu".
            menus.insert(name, menu);
            // Nested menus are left out, as addMenu() has already put them in place; returning
            // them as well would make the caller show them twice.
            if (!parent)
                topLevel << menu;
            break;
        }
        case MarkupKind::Separator:
            // The caption "-" of these rows is not used. The object name still is, so that a
            // separator can be found like the other items.
            parent->addSeparator()->setObjectName(name);
            break;
        // The remaining kinds look alike in the menu; what sets them apart is decided in run()
        // when the action is triggered. A new kind that needs only an action therefore gets its
        // item here and needs a case there.
        default: {
            // In a caption "&" marks the next character as the access key: "Su&perscript" answers
            // to P. A literal ampersand would have to be written "&&", which is why the character
            // entry for it is captioned "amp".
            QAction *action = parent->addAction(caption);
            action->setObjectName(name);
            // Shortcuts must differ between rows, as they do in the table: Qt treats one shared by
            // two enabled actions in the same window as ambiguous and triggers neither. "F7" and
            // "Ctrl+F7" count as different.
            action->setShortcut(entry.keySequence());
            // Points into the static list, not at a loop copy, so it is still valid when the
            // action is triggered long after this function has returned.
            const MarkupEntry *row = &entry;
            // The action is also the context object, so the connection ends with it. The row
            // pointer is captured by value, since the local variable is gone by then, and commands
            // by reference. The checked flag that the signal carries is not needed and is dropped.
            QObject::connect(action, &QAction::triggered, action,
                             [row, &commands] { run(*row, commands); });
            break;
        }
        }
    }
    // In table order: Styles, Head, Body, Special, Common and Tools. The caller can add them to a
    // menu bar as they come.
    return topLevel;
}
