#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>

class DialogContext;
class PathPair;
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class WizardDialog;

// The one way the dialogs make, read and lay out their controls, so they
// all behave alike and a dialog's constructor holds only what is its own:
// its controls, their names, captions and places.
//
// Controls and their values:
//  - text box: QLineEdit, one line however long: each line break of a
//    pasted text (CR LF, CR or LF) goes in as one blank; a multi-line one:
//    QPlainTextEdit (its value uses CR LF line breaks, and every other
//    character set, pasted or dropped comes back as it was, a line or
//    paragraph separator too). LostFocus is a focus-out.
//  - list box: QListWidget, single selection, nothing selected at first;
//    its value is the selected entry's text, empty while none is
//    selected; Click fires when the selection changes and when the user
//    clicks the entry already selected. A sorted list keeps its entries in
//    case-insensitive order.
//  - combo box: editable QComboBox, its value the edit text (as typed: no
//    completion, and Enter neither adds nor chooses an entry; a paste on
//    one line, as in a text box); Click fires
//    when the user chooses an entry from its list.
//  - check box, option button, frame, command button, label: QCheckBox,
//    QRadioButton, QGroupBox, QPushButton, QLabel.
//  - control arrays: widgets named "Text1(0)", "Text1(1)", ...
// Command buttons are never picked as default on their own: only the one
// made the default button answers Enter (a wizard lets a command button
// that has the focus answer it too; see WizardDialog).
namespace Controls {

// The object name of element index of a control array: "Text1(0)".
QString arrayName(const QString &name, int index);

QLineEdit *textBox(QWidget *parent, const QString &name, const QString &text = QString());
QPlainTextEdit *multiLineTextBox(QWidget *parent, const QString &name,
                                 const QString &text = QString());
QListWidget *listBox(QWidget *parent, const QString &name, bool sorted = false);
QComboBox *comboBox(QWidget *parent, const QString &name, const QString &text = QString());
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption,
                    bool ticked = false);
// Option buttons of one parent form one group.
QRadioButton *optionButton(QWidget *parent, const QString &name, const QString &caption,
                           bool selected = false);
QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption);
QPushButton *commandButton(QWidget *parent, const QString &name, const QString &caption,
                           bool isDefault = false);
// A label, shown as written (never as rich text). With a buddy it names
// that field: the field's accessible name, which screen readers say, is
// the caption without an access key's '&' and a closing colon ("&Align:"
// names it "Align"), unless the field has a name already. Qt would read a
// text box's name from its label itself, but not a list box's. An empty
// name leaves the label unnamed.
QLabel *label(QWidget *parent, const QString &name, const QString &caption,
              QWidget *buddy = nullptr);
// The same, unnamed.
QLabel *label(QWidget *parent, const QString &caption, QWidget *buddy);
// A colour swatch: a read-only text box, never in the tab order, whose
// background shows a colour (see setColor).
QLineEdit *swatch(QWidget *parent, const QString &name);

// Control arrays of count elements named name(0) .. name(count - 1).
QList<QLineEdit *> textBoxArray(QWidget *parent, const QString &name, int count);
QList<QCheckBox *> checkBoxArray(QWidget *parent, const QString &name, const QString &caption,
                                 int count);

// Adds the entries at the end, or each in its place when the list is
// sorted.
void addEntries(QListWidget *list, const QStringList &entries);
void addEntries(QComboBox *combo, const QStringList &entries);
// Sizes a list box to show all its entries, the widest included, without
// scrolling; call it once the entries are in.
void fitToEntries(QListWidget *list);
// Makes a filled list box as tall as rows entries as high as its first.
void showRows(QListWidget *list, int rows);
// Sizes a list box as wide as its widest entry beside its vertical scroll
// bar; call it once the entries are in.
void fitWidthToEntries(QListWidget *list);

QString value(const QLineEdit *box);
QString value(const QPlainTextEdit *box);
QString value(const QListWidget *list);
QString value(const QComboBox *combo);
bool ticked(const QAbstractButton *button);

// Sets a multi-line box from text with CR LF line breaks.
void setValue(QPlainTextEdit *box, const QString &text);
// Shows the colour on the swatch.
void setColor(QLineEdit *swatch, const QColor &color);
// The colour dialog, starting from start. A chosen colour goes into the
// hex box in HTML form (RRGGBB) and onto the swatch, and is returned; a
// cancel changes nothing and returns nothing.
std::optional<QColor> pickColor(DialogContext &context, const QColor &start, QLineEdit *hexBox,
                                QLineEdit *swatch);
// Selects the first entry with this text, or else the first that differs
// from it only in case; no such entry: nothing selected.
void select(QListWidget *list, const QString &entry);
void clearSelection(QListWidget *list);

// Events, delivered while context lives.
void onClick(QListWidget *list, QObject *context, std::function<void()> handler);
void onClick(QComboBox *combo, QObject *context, std::function<void()> handler);
// The control (or its edit part) loses the focus to another control of its
// window; a drop-down opening or the window losing activation does not
// count.
void onLostFocus(QWidget *control, std::function<void()> handler);
// Any change of the value of any control on the window made so far (a
// text typed or set, a tick, an option chosen, a list entry selected),
// however it was made.
void onAnyChange(QWidget *window, std::function<void()> handler);

// Layout.

// The dialog's layout: its bands in one column, top to bottom; the dialog
// takes the size the column needs and cannot be resized, unless its screen
// is too small for it (see ModelessDialog::fitScreen).
QVBoxLayout *fixedColumn(QWidget *dialog);

// The object names of a dialog's OK, Cancel and Help buttons; a dialog
// without Help names none.
struct CommandNames {
    const char *ok;
    const char *cancel;
    const char *help = nullptr;
};

struct CommandButtons {
    QPushButton *ok;
    QPushButton *cancel;
    QPushButton *help; // null without Help
};

// OK, Cancel and Help, captioned so, on the dialog's ok(), cancel() and
// help(). OK is the default button: Enter presses it, except in a
// multi-line box, where Enter starts a new line.
CommandButtons commandButtons(WizardDialog *dialog, const CommandNames &names);

// The buttons in a row at the right; leading, when given, at its left.
QHBoxLayout *buttonRow(const CommandButtons &buttons, QWidget *leading = nullptr);

// The command buttons made and put in a row at the end of the layout.
CommandButtons addCommandRow(QBoxLayout *layout, WizardDialog *dialog, const CommandNames &names);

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
// As wide as about this many characters need, neither wider nor narrower:
// a text box for a number of a few digits.
void setFixedTextWidth(QLineEdit *box, int characters);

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
// browse. The relative box is named after the label: "Relative Image
// Path" beside "Image Path".
PathPairControls pathPair(DialogContext &context, QLineEdit *pathBox, const PathPairNames &names);
PathPairControls pathPair(DialogContext &context, QComboBox *pathBox, const PathPairNames &names);

// A path pair in its usual place, two rows of a three-column grid from row
// on: the label, the path box (about pathWidth characters wide) and the
// button; below them the check box and the relative box. Returns the next
// free row.
int addPathPair(QGridLayout *grid, int row, const PathPairControls &controls, int pathWidth = 40);

// Tab moves through the controls in this order.
void setTabOrder(const QList<QWidget *> &controls);

} // namespace Controls
