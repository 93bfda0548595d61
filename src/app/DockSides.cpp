/*
 * Maps dock areas to their stored names and back through one table, searched in both directions,
 * so both lookups agree.
 */
#include "app/DockSides.h"

namespace {

struct AreaName {
    Qt::DockWidgetArea area;
    const char *name;
};
const AreaName kAreas[] = {{Qt::LeftDockWidgetArea, "left"},
                           {Qt::RightDockWidgetArea, "right"},
                           {Qt::TopDockWidgetArea, "top"},
                           {Qt::BottomDockWidgetArea, "bottom"}};
}

namespace DockSides {

Qt::DockWidgetArea fromName(const QString &name, Qt::DockWidgetArea fallback)
{
    // The comparison is case-sensitive: "Left" matches no entry and gives the fallback.
    for (const AreaName &known : kAreas)
        if (name == QLatin1String(known.name))
            return known.area;
    return fallback;
}

QString nameOf(Qt::DockWidgetArea area)
{
    for (const AreaName &known : kAreas)
        if (area == known.area)
            return QLatin1String(known.name);
    return {};
}

Qt::Orientation across(Qt::DockWidgetArea area)
{
    // Any other value, Qt::NoDockWidgetArea included, counts as horizontal.
    return area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal;
}

}
