#pragma once

#include "markup/Markup.h"

#include <QList>
#include <QString>

// One parameter row of the applet dialog.
struct AppletParameter {
    bool ticked = false; // Check1(i)
    QString name;        // Text4(i)
    QString value;       // Text5(i)
};

// The applet dialog's fields.
struct AppletFields {
    QString code;   // the class file, relative or as typed (Check2)
    QString width = QStringLiteral("300");  // Text2
    QString height = QStringLiteral("300"); // Text3
    QList<AppletParameter> parameters; // the rows in order
};

// An applet, put after the selection:
//   "<APPLET code=\"" code "\"" [" width=\"" w "\""] [" height=\"" h "\""]
//   ">" CR LF, then for each ticked row in row order
//   "     <PARAM name=\"" name "\" value=\"" value "\">" CR LF (empty names
//   and values as they are), then "</APPLET>" with no line break.
Markup buildAppletMarkup(const AppletFields &fields);
