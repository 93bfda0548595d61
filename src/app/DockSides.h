#pragma once

#include <QString>
#include <Qt>

// The sides of the frame a pane can stand at, as they are stored in the
// settings ("left", "right", "top", "bottom").
namespace DockSides {

// The side a stored name stands for; `fallback` for no name or another.
Qt::DockWidgetArea fromName(const QString &name, Qt::DockWidgetArea fallback);
// The stored name of a side; empty for none (a floating pane).
QString nameOf(Qt::DockWidgetArea area);
// The direction in which a pane at that side has its size: across the
// frame for left and right, down it for top and bottom.
Qt::Orientation across(Qt::DockWidgetArea area);

}
