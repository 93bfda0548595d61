#pragma once

#include "services/ExternalPrograms.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QWidget>

// Driving the wizard dialogs the way a user does: the program's wizards on
// a fake workspace, keys into boxes, Space on check boxes, mouse clicks on
// list entries and buttons, Tab through the controls, and what the user
// sees of them.
namespace DialogInput {

// A fake workspace that notes, at each wizard-opening and wizard-closing
// step, how many entries each list box of the watched dialog holds by
// then, as "List1:3".
class StepWatchingWorkspace : public FakeWorkspace {
public:
    QString watched; // the watched dialog's form name
    QStringList listsAtSteps;

    void enableFrame() override;
};

// The program's wizards on a fake workspace, and a temporary folder for
// saved documents.
class WizardFixture {
public:
    WizardFixture();

    StepWatchingWorkspace ws;
    WizardHost host{ws};
    QTemporaryDir dir;

    // Opens the wizard as its menu item does and waits until its window is
    // active, so the focus moves as for a user. The offscreen platform does
    // not activate a window again that was hidden while active, so another
    // window takes the activation first, as a window manager would.
    WizardDialog *open(const QString &formName);

    // The full path of a file below the temporary folder.
    QString path(const QString &relative) const;
    // A document saved as that file, made the active one; returns its index.
    int addSavedDocument(const QString &relative, const QString &text);

private:
    QWidget bounce_;
};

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

// The setting names program, in its settings file and in the workspace.
void setProgram(FakeWorkspace &ws, ProgramSetting setting, const QString &program);
// A stand-in program at folder/name that writes its argument count and
// arguments, one per line, to record; the setting names it, and the
// workspace really starts it.
void installStandIn(FakeWorkspace &ws, ProgramSetting setting, const QString &folder,
                    const QString &name, const QString &record);
// What a stand-in wrote: the argument count, then each argument.
QStringList recorded(const QString &record);

} // namespace DialogInput
