/*
 * Gives a text box its keyboard zoom, through actions that read the box's current zoom and set a
 * new one.
 */
#include "edit/ZoomKeys.h"

#include "edit/TextBox.h"

#include <QAction>

ZoomKeys::ZoomKeys(TextBox *box) : QObject(box)
{
    const QKeySequence zoomIn(Qt::CTRL | Qt::Key_Plus);
    const QKeySequence zoomInEquals(Qt::CTRL | Qt::Key_Equal);
    const QKeySequence zoomOut(Qt::CTRL | Qt::Key_Minus);
    const QKeySequence reset(Qt::CTRL | Qt::Key_0);
    auto key = [box, this](const QList<QKeySequence> &keys, auto zoom) {
        auto *action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, box, [box, zoom] { box->setZoom(zoom(box->zoom())); });
        // The shortcut context counts from the widget holding the action, so the action goes on
        // the box: focus in a child widget works too.
        box->addAction(action);
    };
    key({zoomIn, zoomInEquals}, [](int zoom) { return zoom + 1; });
    key({zoomOut}, [](int zoom) { return zoom - 1; });
    key({reset}, [](int) { return 0; });
}
