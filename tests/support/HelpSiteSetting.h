#pragma once

#include "services/AppPaths.h"

#include <QSettings>
#include <QString>

// The help site base as the user's configuration holds it, under
// "Help/HelpSiteBase" in the settings store; empty: none stored.
inline void storeHelpSiteBase(const QString &base)
{
    QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
    if (base.isEmpty())
        store.remove(QStringLiteral("Help/HelpSiteBase"));
    else
        store.setValue(QStringLiteral("Help/HelpSiteBase"), base);
}
