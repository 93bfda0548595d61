/*
 * Holds two fixed tables of expected menu behaviour: the markup an item inserts, and the wizard
 * form an item opens. Each is reached through a function that returns a reference to one shared,
 * constant list, so a test can loop over the rows without copying them. No item name stands in
 * both tables. The rows are plain data: nothing here looks up a menu or compares results.
 */
#pragma once

#include <QList>

// What each fixed-markup menu item must insert, written out independently
// of the menu table it checks.
struct Insertion {
    // Item names vary in case and ending, as in "boldmnu", "Underlinemn" and "Creditmnu", so they
    // must be copied exactly; QString's == is case-sensitive.
    const char *name;
    const char *opening;
    // Empty, never null, for an item that inserts a single piece: "nextlinemnu" has "<BR>" and "".
    const char *closing;
};

// Every item that inserts fixed markup, with the exact texts it inserts.
inline const QList<Insertion> &insertions()
{
    // Built on the first call and kept until the program ends, so the reference stays valid. Case
    // and white space belong to the expected text: "paragraphmnu" has a lower-case "<p>", and the
    // closing part of "stylesheetmnu" begins with a CR LF. Character references are expected as
    // source text, so "ampmnu" stands for the five characters "&#38;". Search by name, not by
    // markup, since "capmnu" and "captionmnu" insert the same pair.
    static const QList<Insertion> rows = {
        {"boldmnu", "<B>", "</B>"},
        {"italicmnu", "<I>", "</I>"},
        {"Underlinemn", "<U>", "</U>"},
        {"typewritermnu", "<TT>", "</TT>"},
        {"superscriptmnu", "<SUP>", "</SUP>"},
        {"subscriptmnu", "<SUB>", "</SUB>"},
        {"bigmnu", "<BIG>", "</BIG>"},
        {"smallmnu", "<SMALL>", "</SMALL>"},
        {"kbrdmnu", "<KBD>", "</KBD>"},
        {"varimnu", "<VAR>", "</VAR>"},
        {"citemnu", "<CITE>", "</CITE>"},
        {"codemnu", "<CODE>", "</CODE>"},
        {"emphasismnu", "<EM>", "</EM>"},
        {"samplemnu", "<SAMP>", "</SAMP>"},
        {"strongmnu", "<STRONG>", "</STRONG>"},
        {"headmnu2", "<HEAD>", "</HEAD>"},
        {"htmlmnu", "<HTML>", "</HTML>"},
        {"basemnu", "<BASE>", ""},
        {"isindexmnu", "<ISINDEX>", ""},
        {"metamnu", "<META>", ""},
        {"stylesheetmnu", "<STYLE><!--", "\r\n--></STYLE>"},
        {"titlemnu", "<TITLE>", "</TITLE>"},
        {"addressmnu", "<ADDRESS>", "</ADDRESS>"},
        {"blockquotemnu", "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"blockdivmnu", "<DIV>", "</DIV>"},
        {"capmnu", "<CAPTION>", "</CAPTION>"},
        {"dirlistmnu", "<DIR>", "</DIR>"},
        {"glosstagmnu", "<DL>", "</DL>"},
        {"glosstermmnu", "<DT>", "</DT>"},
        {"glossdescmnu", "<DD>", "</DD>"},
        {"menulistmnu", "<MENU>", "</MENU>"},
        {"orderlistmnu", "<OL>", "</OL>"},
        {"unorderedmnu", "<UL>", "</UL>"},
        {"listheadingmnu", "<LH>", "</LH>"},
        {"tabletagsmnu", "<TABLE BORDER>", "</TABLE>"},
        {"hedtabmnu", "<TH>", "</TH>"},
        {"tabrowmnu", "<TR>", "</TR>"},
        {"datatabmnu", "<TD>", "</TD>"},
        {"commentmnu", "<!-- ", " -->"},
        {"greatermnu", "&#60;", ""},
        {"lessmnu", "&#62;", ""},
        {"ampmnu", "&#38;", ""},
        {"quotemnu", "&#34;", ""},
        {"copyritemnu", "&#169;", ""},
        {"blinkmnu", "<BLINK>", "</BLINK>"},
        {"bannermnu", "<P><BANNER>", "</BANNER></P>"},
        {"Creditmnu", "<CREDIT>", "</CREDIT>"},
        {"footnotemnu", "<FN>", "</FN>"},
        {"Spotmnu", "<SPOT>", "</SPOT>"},
        {"overlaymnu", "<!--Overlay Not Currently Supported by any Browser 6/1/96 --><OVERLAY>",
         "</OVERLAY>"},
        {"captionmnu", "<CAPTION>", "</CAPTION>"},
        {"nextlinemnu", "<BR>", ""},
        {"horizonrulemnu", "<HR>", ""},
        {"NLBmnu", "<NOBR>", "</NOBR>"},
        {"wbrmnu", "<WBR>", ""},
        {"prefromtextmnu", "<PRE>", "</PRE>"},
        {"paragraphmnu", "<p>", ""},
        {"centermnu", "<CENTER>", "</CENTER>"},
        {"listItemmnu", "<LI>", ""},
    };
    return rows;
}

// An item that opens a wizard, with the form name of the wizard it opens.
struct WizardItem {
    const char *menuItem;
    // Form names can't be derived from item names, as "framn2" with "FrameSetOnlyWiz" shows, so
    // both are written out.
    const char *form;
};

// Every item that opens a wizard, in the menus' order.
inline const QList<WizardItem> &wizardMenuItems()
{
    // Two pairs share a source line and the order runs left to right, then down: "fontcolormnu",
    // "scriptmnu", "rangemnu". A new pair belongs at its item's place in that order, not simply at
    // the end.
    static const QList<WizardItem> rows = {
        {"fontcolormnu", "FontWizfrm"},       {"scriptmnu", "Scriptfrm1"},
        {"rangemnu", "RangeWiz"},             {"wizardmnu", "headwizfrm"},
        {"attribmnu", "BodyAttribWizard"},    {"formmnuwiz", "FormWiz"},
        {"generalinputmnu", "FormInputWiz"},  {"selectlistmnu", "FormList"},
        {"textareamnu", "FormTextAreaWiz"},   {"headingsmnu", "BHeadingsfrm"},
        {"basefontmnu", "BaseFontWiz"},       {"tablewizmnu", "TableWiz"},
        {"marqueemnu", "MarqueeForm"},        {"backsoundmnu", "BackSoundfrm"},
        {"appletmnu", "Appletfrm"},           {"framn2", "FrameSetOnlyWiz"},
        {"framn3", "FrameSourceWiz"},         {"avimnu", "DynaImageFrm"},
        {"tabsetmnu", "Tabsetfrm"},           {"tabtomnu", "TabTofrm"},
        {"figmnu", "FigWiz"},                 {"doctypemnu", "DocTypefrm"},
        {"hyperanchormnu", "HyperAnchorfrm"}, {"Hyperlinkmnu", "HyperLinkTxtfrm"},
        {"Imagemnu", "ImageWiz"},             {"cliaremap", "ClientAreaMapfrm"},
    };
    return rows;
}
