#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The one mapping from dialog controls to widgets, shared by every wizard
// dialog so they all behave alike:
//  - text box: QLineEdit; a multi-line one: QPlainTextEdit (its value uses
//    CR LF line breaks). Change fires on every change, also one the
//    program makes; LostFocus is a focus-out.
//  - list box: QListWidget, single selection, nothing selected at first;
//    its value is the selected entry's text, empty while none is
//    selected; Click fires when the selection changes. A sorted list keeps
//    its entries in case-insensitive order.
//  - combo box: editable QComboBox, its value the edit text (as typed: no
//    completion, and Enter neither adds nor chooses an entry); Click fires
//    when the user chooses an entry from its list.
//  - check box, option button, frame, command button, label: QCheckBox,
//    QRadioButton, QGroupBox, QPushButton, QLabel.
//  - control arrays: widgets named "Text1(0)", "Text1(1)", ...
// Command buttons are never picked as default on their own: only the one
// made the default button answers Enter.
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
QLabel *label(QWidget *parent, const QString &name, const QString &caption);
// A colour swatch: a read-only text box, never in the tab order, whose
// background shows a colour (see setColor).
QLineEdit *swatch(QWidget *parent, const QString &name);

// Control arrays of count elements named name(0) .. name(count - 1).
QList<QLineEdit *> textBoxArray(QWidget *parent, const QString &name, int count);
QList<QCheckBox *> checkBoxArray(QWidget *parent, const QString &name, const QString &caption,
                                 int count);

// Adds an entry at the end, or in its place when the list is sorted.
void addEntry(QListWidget *list, const QString &text);
void addEntries(QListWidget *list, const QStringList &entries);
void addEntries(QComboBox *combo, const QStringList &entries);
// Sizes a list box to show all its entries, the widest included, without
// scrolling; call it once the entries are in.
void fitToEntries(QListWidget *list);
// Makes a filled list box as tall as rows entries as high as its first.
void showRows(QListWidget *list, int rows);

QString value(const QLineEdit *box);
QString value(const QPlainTextEdit *box);
QString value(const QListWidget *list);
QString value(const QComboBox *combo);
bool ticked(const QAbstractButton *button);

// Sets a multi-line box from text with CR LF line breaks.
void setValue(QPlainTextEdit *box, const QString &text);
// Shows the colour on the swatch.
void setColor(QLineEdit *swatch, const QColor &color);
// Selects the first entry with this text; no such entry: nothing selected.
void select(QListWidget *list, const QString &entry);
void clearSelection(QListWidget *list);

// Events, delivered while context lives.
void onChange(QLineEdit *box, QObject *context, std::function<void()> handler);
void onChange(QPlainTextEdit *box, QObject *context, std::function<void()> handler);
void onChange(QComboBox *combo, QObject *context, std::function<void()> handler);
void onClick(QListWidget *list, QObject *context, std::function<void()> handler);
void onClick(QComboBox *combo, QObject *context, std::function<void()> handler);
// The control (or its edit part) loses the focus to another control of its
// window; a drop-down opening or the window losing activation does not
// count.
void onLostFocus(QWidget *control, std::function<void()> handler);

} // namespace Controls
