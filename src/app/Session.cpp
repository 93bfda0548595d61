#include "app/Session.h"

#include <QSettings>

namespace {
const QString kGroup = QStringLiteral("Session");
}

SessionState Session::load() const
{
    QSettings store(settingsFile_, QSettings::IniFormat);
    store.beginGroup(kGroup);
    SessionState state;
    const int active = store.value(QStringLiteral("Active"), -1).toInt();
    const int count = store.beginReadArray(QStringLiteral("Documents"));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        const QString path = store.value(QStringLiteral("Path")).toString();
        if (path.isEmpty())
            continue;
        if (i == active)
            state.active = int(state.documents.size());
        state.documents.append({path, qMax(0, store.value(QStringLiteral("Caret")).toInt())});
    }
    store.endArray();
    return state;
}

void Session::save(const SessionState &state)
{
    QSettings store(settingsFile_, QSettings::IniFormat);
    store.remove(kGroup);
    if (state.documents.isEmpty())
        return;
    store.beginGroup(kGroup);
    store.beginWriteArray(QStringLiteral("Documents"), int(state.documents.size()));
    for (int i = 0; i < state.documents.size(); ++i) {
        store.setArrayIndex(i);
        store.setValue(QStringLiteral("Path"), state.documents.at(i).path);
        store.setValue(QStringLiteral("Caret"), state.documents.at(i).caret);
    }
    store.endArray();
    store.setValue(QStringLiteral("Active"), state.active);
}
