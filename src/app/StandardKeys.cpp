/*
 * Gives the menu items the common editor keys while the option is on and their own keys back when
 * it is off. The constructor follows the option's changes and hands them to apply, which walks the
 * menus, remembers each new item's own keys, then works out every item's keys afresh from that
 * record. Because nothing is derived from the keys an item shows at the moment, applying the same
 * state twice changes nothing.
 */
#include "app/StandardKeys.h"

#include "app/Options.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

struct StandardKey {
    const char *item; // object name of the menu item
    // The order counts: the first key is the item's primary shortcut.
    QList<QKeySequence> keys;
};

const QList<StandardKey> &standardKeys()
{
    static const QList<StandardKey> keys = {
        {"mnuEUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"mnuERedo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
        {"mnuFOpen", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
        {"mnuSFind", {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {"mnuSReplace", {QKeySequence(Qt::CTRL | Qt::Key_H)}},
        {"mnuESelectAll", {QKeySequence(Qt::CTRL | Qt::Key_A)}},
        {"prntmnu", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
    };
    return keys;
}

// Goes depth first and appends to items. An action that opens a submenu is replaced by the
// submenu's items, and separators are left out.
void collectItems(const QMenu *menu, QList<QAction *> &items)
{
    for (QAction *action : menu->actions()) {
        if (action->menu())
            collectItems(action->menu(), items);
        else if (!action->isSeparator())
            items << action;
    }
}

} // namespace

StandardKeys::StandardKeys(QList<QMenu *> menus, Options &options, std::function<void()> applied,
                           QObject *parent)
    : QObject(parent), menus_(std::move(menus)), applied_(std::move(applied))
{
    connect(&options, &Options::changed, this, [this, &options](Option option) {
        if (option == Option::StandardKeys)
            apply(options.isOn(Option::StandardKeys));
    });
    // Off, every item has its own keys already.
    if (options.isOn(Option::StandardKeys))
        apply(true);
}

// Walks the menus at each call, so an item added since the last one is picked up here.
void StandardKeys::apply(bool on)
{
    QList<QAction *> items;
    for (const QMenu *menu : menus_)
        collectItems(menu, items);
    // An item seen for the first time has its own keys still.
    for (QAction *item : items) {
        if (ownKeys_.contains(item))
            continue;
        // Must come before the first setShortcuts below, or the standard keys would be recorded as
        // the item's own.
        ownKeys_.insert(item, item->shortcuts());
        // The hash is keyed by address: a stale entry would pass for the keys of a later action
        // made at the same address.
        connect(item, &QObject::destroyed, this, [this, item] { ownKeys_.remove(item); });
    }

    QList<QKeySequence> taken;
    for (const StandardKey &standard : standardKeys())
        taken << standard.keys;
    for (QAction *item : items) {
        QList<QKeySequence> keys = ownKeys_.value(item);
        if (on) {
            const auto standard = std::find_if(standardKeys().begin(), standardKeys().end(),
                                               [item](const StandardKey &key) {
                                                   return item->objectName() == QLatin1String(key.item);
                                               });
            // Taken keys go from every item, the standard holder included, so that no key is
            // listed twice. A mnuERedo with Ctrl+Y of its own loses it here and then gets
            // Ctrl+Shift+Z, Ctrl+Y.
            keys.removeIf([&taken](const QKeySequence &key) { return taken.contains(key); });
            if (standard != standardKeys().end())
                keys = standard->keys + keys;
        }
        item->setShortcuts(keys);
    }
    // An empty function is allowed, but calling one would throw.
    if (applied_)
        applied_();
}
