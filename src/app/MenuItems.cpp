/*
 * Builds menus and items that can be found by object name, gathers the shortcuts a set of menus
 * holds, and turns outside names into one-line captions.
 */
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
    // The parent's action list holds this action, not the menu itself, so both carry the name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *newMenu(QWidget *owner, const char *name, const QString &caption)
{
    // The menu belongs to `owner` but is not yet placed in any menu or bar; the caller does that.
    auto *menu = new QMenu(caption, owner);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

namespace {
void collect(const QMenu *menu, QList<QKeySequence> &keys)
{
    for (QAction *action : menu->actions()) {
        // An action that opens a submenu adds nothing itself; its items are gathered in its place.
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

namespace {

bool breaksMenuLine(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Bidirectional controls have the category Other_Format, which the switch lets through.
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

} // namespace

QString shownInMenu(const QString &name, int longest)
{
    QString shown = name;
    for (QChar &c : shown)
        if (breaksMenuLine(c))
            c = QLatin1Char(' ');
    // Under 3 there is no room for a character on each side of the ellipsis, so the name stays
    // whole.
    if (shown.size() <= longest || longest < 3)
        return shown;
    // The start and the end, neither cutting a character in two.
    qsizetype head = (longest - 1) / 2;
    // With `longest` 10: 4 characters, the ellipsis, then 5.
    qsizetype tail = longest - 1 - head;
    // A surrogate pair on a cut is dropped whole, so the result can be up to two units shorter.
    if (shown.at(head - 1).isHighSurrogate())
        --head;
    if (shown.at(shown.size() - tail).isLowSurrogate())
        --tail;
    return shown.left(head) + QChar(0x2026) + shown.right(tail);
}
