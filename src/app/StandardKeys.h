#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>

#include <functional>

class Options;
class QAction;
class QMenu;

// Options > Standard Keys on one window's menus. While it is on, the
// commands take the keys most editors give them: Ctrl+Z undo, Ctrl+Shift+Z
// and Ctrl+Y redo, Ctrl+O open, Ctrl+F find, Ctrl+H replace, Ctrl+A select
// all and Ctrl+P print, each beside the keys the item has of its own; any
// other item that holds one of those keys keeps its place without it.
// While it is off every item has exactly its own keys.
class StandardKeys : public QObject {
    Q_OBJECT

public:
    // Follows the option from now on. `applied` runs after the keys have
    // changed (the text box then leaves the menus' keys to them).
    StandardKeys(QList<QMenu *> menus, Options &options, std::function<void()> applied,
                 QObject *parent);

private:
    void apply(bool on);

    QList<QMenu *> menus_;
    std::function<void()> applied_;
    // Each item's own keys, from before the first change.
    QHash<QAction *, QList<QKeySequence>> ownKeys_;
};
