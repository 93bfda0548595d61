#pragma once

#include "markup/Markup.h"

#include <QString>

// The head wizard: a whole head element in place of the selected text.

struct HeadFields {
    QString title;        // Text1
    bool isIndex = false; // Check1
    QString keywords;     // Text2
    QString description;  // Text4
    QString creationDate; // Text6
    QString baseUrl;      // Text7
    QString target;       // Text8: written only with a base address
};

// Replaces the selection with these lines, each ending in CR LF, in this
// order whatever the order of the fields on the form; a line whose field
// is empty is left out:
//   <HEAD>
//   <BASE HREF="base" TARGET="target" >    (or <BASE HREF="base" > )
//   <ISINDEX>
//   <META NAME="keywords" CONTENT="keywords" >
//   <META NAME="description" CONTENT="description">
//   <META HTTP-EQUIV="Creation-Date" CONTENT="date">
//   <TITLE>title</TITLE>
//   </HEAD>
// The base and keywords lines end in a blank, ">" and a blank; the
// description line in ">" and a blank; the date line in ">" alone.
Markup buildHeadMarkup(const HeadFields &fields);
