#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

// Driving a dialog's controls the way a user does: keys into boxes,
// Space on check boxes, mouse clicks on list entries and buttons.
namespace DialogInput {

// The dialog's control of that object name; a missing one ends the test.
template <class Control>
Control *control(const QWidget *dialog, const QString &name)
{
    Control *found = dialog->findChild<Control *>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(dialog->objectName()), qPrintable(name));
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

// Selects all of the box's text and types text in its place (an empty
// text deletes it).
inline void retype(QLineEdit *box, const QString &text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
}

inline void retype(QPlainTextEdit *box, const QString &text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Space toggles a check box.
inline void toggle(QAbstractButton *box)
{
    QTest::keyClick(box, Qt::Key_Space);
}

// Clicks the first entry with this text.
inline bool clickEntry(QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            return true;
        }
    }
    return false;
}

inline QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

inline void press(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace DialogInput
