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
