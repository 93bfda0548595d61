#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// A run's hold on its recovery copies, which are named "RUN-..." (RUN as
// given here). Before a copy of the run goes into a folder, the run locks
// its lock file there, "RUN.tavelo-lock" (flock), and it holds the lock for
// as long as it runs. The system lets go of the lock when the process
// ends, however it ends (kill -9 too), so a run whose lock can be taken is
// over: unlike a process number, that holds across PID namespaces and
// sandboxes.
class RunLock {
public:
    explicit RunLock(const QString &run) : run_(run) {}
    // Lets go of the locks; a lock file with no copy of the run beside it
    // goes too.
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    // Locks the run's lock file in the folder (made when missing), unless
    // it is held already; false when it cannot.
    bool holdIn(const QString &folder);

    enum class State {
        Unknown, // no lock file there (a run of an earlier version), or no lock to be had
        Live,    // its run holds it, or a start that is offering its copies (RunClaim)
        Ended,   // it can be taken: its run is over
    };
    static State stateOf(const QString &folder, const QString &run);

private:
    QString run_;
    std::mutex mutex_;         // copies are kept from several threads
    QHash<QString, int> held_; // folder -> the lock file's descriptor
};

// A start's hold on the copies, in one folder, of a run that is over,
// while it offers them and restores or removes them as answered: it locks
// the run's lock file there (made when missing, for a run of an earlier
// version too), so that every other start takes the run for a live one and
// leaves its copies alone. Like a run's own lock, it goes with the process
// however the process ends, and is not handed to the programs it starts.
class RunClaim {
public:
    RunClaim(const QString &folder, const QString &run);
    ~RunClaim();
    RunClaim(const RunClaim &) = delete;
    RunClaim &operator=(const RunClaim &) = delete;

    // Whether the run, or another start, holds its lock: its copies are
    // not this start's to offer. Where no lock can be had at all, they are.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
};

// The private folders that recovery copies are kept in, in order of
// preference: a copy goes to the first one that takes it, and any older
// copy of the same name elsewhere goes. Each folder is made when first
// needed, readable by its owner alone.
class RecoveryFolders {
public:
    // With a lock, the copies kept are of its run: each folder's lock is
    // held before a copy goes in.
    explicit RecoveryFolders(const QStringList &folders, std::shared_ptr<RunLock> lock = nullptr)
        : folders_(folders), lock_(std::move(lock))
    {
    }

    struct Kept {
        QString path;         // where the copy went; empty when none took it
        QStringList refusals; // "folder: reason" of each folder that refused it
    };
    Kept keep(const QString &name, const QByteArray &bytes) const;
    // Removes the copy of that name from every folder.
    void remove(const QString &name) const;
    // The copies whose names end in suffix, from every folder: one path per
    // name (the newest, should two folders hold one), in order of name.
    QStringList copies(const QString &suffix) const;
    // Removes, from every folder, the lock files of runs that are over and
    // have no copy left.
    void removeEndedLocks() const;

private:
    QStringList folders_;
    std::shared_ptr<RunLock> lock_;
};
