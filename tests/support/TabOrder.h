#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The object names of the controls that the Tab key visits, the way a user
// presses it: from `start` (given the focus first) until the focus comes
// back to it, at most `limit` presses.
inline QStringList tabWalk(QWidget *start, int limit = 40)
{
    QStringList names;
    QWidget *window = start->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("<window not active>")};
    start->setFocus(Qt::TabFocusReason);
    names << start->objectName();
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || now == start)
            break;
        names << now->objectName();
    }
    return names;
}

// Presses Tab (Shift+Tab going back) in the window of `from`, which has the
// focus first, until the control of that object name has it; false when
// the keys never reach it.
inline bool tabTo(QWidget *from, const QString &name, bool back = false, int limit = 40)
{
    QWidget *window = from->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    from->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < limit && QApplication::focusWidget(); ++i) {
        if (QApplication::focusWidget()->objectName() == name)
            return true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return false;
}
