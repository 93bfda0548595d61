#include "app/Session.h"

#include <QList>
#include <QSettings>

#include <algorithm>

namespace {
const QString kGroup = QStringLiteral("Session");
}

SessionState Session::load() const
{
    QSettings store(store_.file(), QSettings::IniFormat);
    store.beginGroup(kGroup);
    SessionState state;
    const int active = store.value(QStringLiteral("Active"), -1).toInt();
    // Only the entries there are: a damaged count (two thousand million,
    // say) would otherwise hold the start for minutes.
    store.beginGroup(QStringLiteral("Documents"));
    QList<int> entries;
    for (const QString &group : store.childGroups()) {
        bool number = false;
        const int n = group.toInt(&number);
        if (number && n >= 1)
            entries.append(n - 1);
    }
    store.endGroup();
    std::sort(entries.begin(), entries.end());
    const int count = store.beginReadArray(QStringLiteral("Documents"));
    for (const int i : std::as_const(entries)) {
        if (i >= count)
            break;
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

void Session::save(const SessionState &state, SettingsStore::Report report)
{
    store_.change(
        [&state](QSettings &store) {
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
            store.endGroup();
        },
        report);
}
