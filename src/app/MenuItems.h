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

// A name from outside the program (a file's name, a path) as a menu item
// shows it: each control character, line or paragraph separator and
// bidirectional control as a blank (a tab would start the item's shortcut
// column, the others break or reorder its line), and a name longer than
// `longest` characters cut to that length in its middle, "…" in place of
// what is left out. "&" stays as it is, for the caller to escape.
QString shownInMenu(const QString &name, int longest);
