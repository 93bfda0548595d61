#pragma once

#include "services/SettingsStore.h"

#include <QList>
#include <QString>

// The documents open when the program last ended, in the per-user
// settings store (group "Session"), for the next start to open again:
// each one's file and caret, in the order of their windows, and which one
// was active. Untitled documents are no part of it: an unsaved text is
// the crash recovery's to keep.
struct SessionDocument {
    QString path;
    int caret = 0; // in characters from the start of the text
};

struct SessionState {
    QList<SessionDocument> documents;
    int active = -1; // index into documents, -1 for none
};

class Session {
public:
    explicit Session(SettingsStore &store) : store_(store) {}

    SessionState load() const;
    // Replaces what was stored; an empty state leaves nothing stored.
    void save(const SessionState &state, SettingsStore::Report report);

private:
    SettingsStore &store_;
};

// The session stored belongs to one run at a time: the first to start
// while no other holds it. That run holds an exclusive lock (flock) on a
// file beside the store for as long as it runs; the system lets go of it
// when the process ends, however it ends. A run that starts while another
// holds it neither brings the session back (its documents are open in
// that run) nor replaces it at its end (that would drop them): the
// session kept is the holder's. Once the holder has ended, the next start
// holds it again, other runs still going or not.
class SessionLock {
public:
    explicit SessionLock(const QString &settingsFile);
    ~SessionLock();
    SessionLock(const SessionLock &) = delete;
    SessionLock &operator=(const SessionLock &) = delete;

    // Whether this run holds the session: the lock is its own, or no lock
    // can be had there at all (as for a run alone).
    bool held() const { return held_; }
    // The run has ended its work (its frame has closed): the next start
    // may hold the session, and this run holds it no more.
    void release();

private:
    int fd_ = -1;
    bool held_ = true;
};
