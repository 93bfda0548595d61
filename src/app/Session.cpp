/*
 * Saves and reloads the list of documents with their carets and the active one, and separately
 * holds a lock file next to the settings file. Loading distrusts what is stored: it visits only
 * numbered groups that exist, drops entries without a path and raises negative carets to 0.
 */
#include "app/Session.h"

#include <QFile>
#include <QList>
#include <QSettings>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    // QSettings numbers array groups from 1 but setArrayIndex counts from 0, hence n - 1. The
    // groups come as text, where "10" precedes "2", so they are sorted as numbers below.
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
        // Skipped entries shift the positions: with entry 1 blank and entry 2 active, the active
        // document ends up at index 1.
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
            // Cleared first, or a session of two documents saved over one of five would leave
            // three old entries behind.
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

SessionLock::SessionLock(const QString &settingsFile)
{
    // Close-on-exec: a program started from here must not hold the lock on
    // after this run.
    const QByteArray path = QFile::encodeName(settingsFile + QStringLiteral(".session-lock"));
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        return;
    // Read before close(), which may change errno. Only a lock held elsewhere counts as not held;
    // if flock fails for another reason, held_ is true although no lock exists.
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
    held_ = !heldElsewhere;
}

SessionLock::~SessionLock()
{
    release();
}

void SessionLock::release()
{
    // Closing the descriptor drops the lock, and the -1 makes a second call, such as the
    // destructor's, harmless.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    held_ = false;
}
