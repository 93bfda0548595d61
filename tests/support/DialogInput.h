#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Driving dialogs the way a user does: keys into boxes, Space on check
// boxes, mouse clicks on list entries and buttons, Tab through the
// controls, and what the user sees of them.
namespace DialogInput {

// The dialog's control of that object name; a missing one ends the test.
template <class Control>
Control *control(const QWidget *dialog, const QString &name)
{
    Control *found = dialog ? dialog->findChild<Control *>(name) : nullptr;
    if (!found)
        qFatal("%s has no control %s", dialog ? qPrintable(dialog->objectName()) : "no dialog",
               qPrintable(name));
    return found;
}

// The program's window (a top-level widget, shown or hidden) of that
// object name and class, or null when there is none.
template <class Window = QWidget>
Window *windowNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            if (auto *found = qobject_cast<Window *>(window))
                return found;
    }
    return nullptr;
}

inline QLineEdit *box(const QWidget *dialog, const QString &name)
{
    return control<QLineEdit>(dialog, name);
}

inline QCheckBox *check(const QWidget *dialog, const QString &name)
{
    return control<QCheckBox>(dialog, name);
}

inline QListWidget *list(const QWidget *dialog, const QString &name)
{
    return control<QListWidget>(dialog, name);
}

inline QComboBox *combo(const QWidget *dialog, const QString &name)
{
    return control<QComboBox>(dialog, name);
}

inline QPushButton *button(const QWidget *dialog, const QString &name)
{
    return control<QPushButton>(dialog, name);
}

// Clicks the named button (or check box) with the mouse.
void press(const QWidget *dialog, const QString &name);
// Space on the named check box or option button.
void toggle(const QWidget *dialog, const QString &name);

// Types text into the named text box, after what it holds.
void type(const QWidget *dialog, const QString &name, const QString &text);
// Selects all of the box's text, deletes it and types text in its place.
void retype(QLineEdit *box, const QString &text);
void retype(QPlainTextEdit *box, const QString &text);

// Clicks the first entry with this text (the empty entry included); the
// test fails when there is none or the click does not make it the current
// entry.
void pick(QListWidget *list, const QString &entry);
// Moves the combo box's choice down to the entry at index with the arrow
// key.
void arrowTo(QComboBox *combo, int index);

QStringList entries(const QListWidget *list);
QStringList entries(const QComboBox *combo);

// The colour the named swatch shows.
QColor swatchColor(const QWidget *dialog, const QString &name);

// The name of the control that has the focus (a combo box's edit part
// counts as its combo box), then of the one that has it after each of
// presses presses of Tab.
QStringList tabWalk(int presses);

// The visible top-level window of that object name, or null.
QWidget *shownWindow(const QString &name);

// Runs the deletions that unloading a dialog has asked for.
void processDeferredDeletes();

} // namespace DialogInput
