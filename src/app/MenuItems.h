#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// Menu items carry their command names as object names.
QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut = QKeySequence());
QMenu *addSubmenu(QMenu *parent, const char *name, const QString &caption);
QMenu *newMenu(QWidget *owner, const char *name, const QString &caption);
// Every shortcut of the menus' items, submenus included.
QList<QKeySequence> menuShortcuts(const QList<QMenu *> &menus);
