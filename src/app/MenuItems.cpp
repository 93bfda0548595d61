#include "app/MenuItems.h"

#include <QAction>
#include <QMenu>

QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                     const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

QMenu *addSubmenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *newMenu(QWidget *owner, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

namespace {
void collect(const QMenu *menu, QList<QKeySequence> &keys)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collect(action->menu(), keys);
        else
            keys << action->shortcuts();
    }
}
} // namespace

QList<QKeySequence> menuShortcuts(const QList<QMenu *> &menus)
{
    QList<QKeySequence> keys;
    for (const QMenu *menu : menus)
        collect(menu, keys);
    return keys;
}
