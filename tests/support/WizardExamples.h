#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Particular wizards filled in as a user does (see DialogInput.h), for
// the tests of the wizards themselves and of the program that opens them.
namespace DialogInput {

// The worked example of the table wizard, typed and ticked into the
// dialog: head and first row, first two columns, a row span.
void fillTheTableExample(const QWidget *dialog);

// The document type wizard's text box: the edit part of its list.
QLineEdit *docTypeBox(const QWidget *dialog);
// Picks the document type wizard's list entry the way a user does, with
// the arrow keys.
void chooseDocType(const QWidget *dialog, const QString &entry);
// What the document type wizard inserts: the line it was given, then the
// page's skeleton.
QString docTypeBlock(const QString &firstLine);

} // namespace DialogInput
