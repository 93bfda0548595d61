#pragma once

#include <QList>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Layout pieces shared by the link, image and media dialogs.
namespace WizardRows {

// A label naming the field beside it.
QLabel *label(QWidget *parent, const char *name, const char *caption, QWidget *field);

// A path pair in two rows of a three-column grid from row on: the label,
// the path box and its Find / Browse button; below them the "Use
// Relative" check box and the relative box. Returns the next free row.
int addPathPair(QGridLayout *grid, int row, QLabel *label, QWidget *pathBox, QPushButton *find,
                QCheckBox *useRelative, QLineEdit *relativeBox);

// The dialog's OK, Cancel and Help buttons in a row at the right.
QHBoxLayout *buttonRow(const QList<QPushButton *> &buttons);

// Wide enough to show about this many characters.
void setTextWidth(QWidget *box, int characters);

// Tab moves through the controls in this order.
void setTabOrder(const QList<QWidget *> &controls);

} // namespace WizardRows
