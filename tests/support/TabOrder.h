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
