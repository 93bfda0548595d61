#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class PathPair;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class WizardDialog;
class Workspace;

// How the wizard dialogs lay out and wire what they all have, so that a
// dialog's constructor holds only what is its own: its controls, their
// names, captions, design values and places.
namespace WizardLayout {

// The dialog's layout: its bands in one column, top to bottom; the dialog
// takes the size the column needs and cannot be resized.
QVBoxLayout *fixedColumn(QWidget *dialog);

// The object names of a dialog's OK, Cancel and Help buttons; a dialog
// without Help names none.
struct CommandNames {
    const char *ok;
    const char *cancel;
    const char *help = nullptr;
};

// Whether Enter in the dialog presses OK (OK is the default button) or
// nothing.
enum class Enter { PressesOk, PressesNothing };

struct CommandButtons {
    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help; // null without Help
};

// OK, Cancel and Help, captioned so, on the dialog's ok(), cancel() and
// help().
CommandButtons commandButtons(WizardDialog *dialog, const CommandNames &names, Enter enter);

// The buttons in a row at the right; leading, when given, at its left.
QHBoxLayout *buttonRow(const CommandButtons &buttons, QWidget *leading = nullptr);

// The command buttons made and put in a row at the end of the layout.
CommandButtons addCommandRow(QBoxLayout *layout, WizardDialog *dialog, const CommandNames &names,
                             Enter enter);

// A label naming the field beside or above it: its buddy, which screen
// readers reach through it. An empty name leaves the label unnamed.
QLabel *label(QWidget *parent, const QString &name, const QString &caption, QWidget *field);
// The same, unnamed.
QLabel *label(QWidget *parent, const QString &caption, QWidget *field);

// A field with its label's name and caption.
struct Field {
    QString label;
    QString caption;
    QWidget *field;
};

// Each field in a row of the grid of its own from row on: the label in
// column 0, the field in column 1. The labels are made on parent. Returns
// the next free row.
int addFieldRows(QGridLayout *grid, int row, QWidget *parent, std::initializer_list<Field> fields);

// The frame's fields in rows of a grid of its own, as addFieldRows lays
// them.
void addFieldRows(QWidget *frame, std::initializer_list<Field> fields);

// A width and a height side by side in a row of the grid: the width's
// label in column 0; in column 1 the width box, the height's label and
// the height box, both boxes about six characters wide.
void addSizeRow(QGridLayout *grid, int row, QWidget *parent, const Field &width,
                const Field &height);

// A sunken line across (Qt::Horizontal) or down (Qt::Vertical).
QFrame *line(QWidget *parent, Qt::Orientation orientation);

// Wide enough to show about this many characters.
void setTextWidth(QWidget *box, int characters);

// The names and captions of a path pair's controls beside its path box:
// its label, its Find or Browse button, its "Use Relative" check box and
// its relative box. A null label name leaves the label unnamed.
struct PathPairNames {
    const char *label;
    const char *caption;
    const char *button;
    const char *buttonCaption;
    const char *useRelative;
    const char *useRelativeCaption;
    const char *relativeBox;
};

struct PathPairControls {
    QLabel *label;
    QWidget *pathBox;
    QPushButton *button;
    QCheckBox *useRelative;
    QLineEdit *relativeBox;
    PathPair *pair;
};

// Makes the label, the button, the check box (ticked) and the relative
// box on the path box's parent, after the path box, so Tab takes them in
// that order; ties them to the path box in a PathPair and lets the button
// browse.
PathPairControls pathPair(Workspace &workspace, QLineEdit *pathBox, const PathPairNames &names);
PathPairControls pathPair(Workspace &workspace, QComboBox *pathBox, const PathPairNames &names);

// A path pair in its usual place, two rows of a three-column grid from row
// on: the label, the path box (about pathWidth characters wide) and the
// button; below them the check box and the relative box. Returns the next
// free row.
int addPathPair(QGridLayout *grid, int row, const PathPairControls &controls, int pathWidth = 40);

// Tab moves through the controls in this order.
void setTabOrder(const QList<QWidget *> &controls);

} // namespace WizardLayout
