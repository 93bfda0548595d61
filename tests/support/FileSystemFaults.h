#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

#include <sys/types.h>

// Faults of the file system for the tests of saving, made for real. Tests
// often run as root, whom permission bits stop nothing: there these use
// what stops root too (a folder marked immutable, a full mount, opens
// answered by fanotify), and where root alone may arrange one, it is
// unavailable elsewhere and the test skips.

// The system's own text for an error number, as the program's messages
// give it.
QString systemMessage(int code);

// Everything a folder holds, hidden entries included, by name.
QStringList folderEntries(const QString &folder);

// While it lives, the folder is marked immutable: no one, root included,
// makes a file in it (EPERM), and the files it holds may still be written.
// Only root marks a folder so; elsewhere marked() is false.
class ImmutableFolder {
public:
    explicit ImmutableFolder(const QString &folder);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;

    bool marked() const { return marked_; }

private:
    QByteArray folder_;
    bool marked_ = false;
};

// A tmpfs of the given size on a folder (made when missing), unmounted
// again at the end. Only root mounts one; elsewhere mounted() is false.
class SmallMount {
public:
    SmallMount(const QString &folder, const char *size);
    ~SmallMount();
    SmallMount(const SmallMount &) = delete;
    SmallMount &operator=(const SmallMount &) = delete;

    bool mounted() const { return mounted_; }
    // Mounts it again read-only; false when that fails or it is not
    // mounted.
    bool makeReadOnly();
    // Takes all the room left with a file of its own, so that the next
    // byte written anywhere on it gives ENOSPC; false when it cannot.
    bool fill();
    // Gives that room back.
    void makeRoom();

private:
    QByteArray folder_;
    bool mounted_ = false;
};

// The files of one folder seen through another, on a FUSE file system
// (bindfs) that has no files without a name: O_TMPFILE is refused there
// with EOPNOTSUPP, as on many network shares. Unmounted at the end;
// mounted() is false where bindfs or FUSE is missing.
class MirrorMount {
public:
    MirrorMount(const QString &source, const QString &mountPoint);
    ~MirrorMount();
    MirrorMount(const MirrorMount &) = delete;
    MirrorMount &operator=(const MirrorMount &) = delete;

    bool mounted() const { return mounted_; }

private:
    QByteArray mountPoint_;
    bool mounted_ = false;
};

// While it lives, every open of the folders given or of anything in them
// waits for its answer (fanotify's permission events, which only root
// may ask for; elsewhere watching() is false). The first open by any
// thread but the one that made it is held until release() or until holdMs
// have passed, and then answered as given; later ones are answered so at
// once, and the making thread's own are always let through.
class HeldOpens {
public:
    enum class Answer { Allow, Refuse };
    HeldOpens(const QStringList &folders, Answer answer, int holdMs);
    ~HeldOpens();
    HeldOpens(const HeldOpens &) = delete;
    HeldOpens &operator=(const HeldOpens &) = delete;

    bool watching() const { return watching_; }
    // An open is held now.
    bool holding() const { return state_ == 1; }
    // The held open has been answered.
    bool answered() const { return state_ == 2; }
    void release();

private:
    void listen();
    bool respond(int fd, bool allow);

    int notify_ = -1;
    int wake_[2] = {-1, -1};
    pid_t owner_ = 0;
    bool refuse_ = false;
    int holdMs_ = 0;
    bool watching_ = false;
    std::atomic<int> state_{0}; // 0: none held yet, 1: holding, 2: answered
    std::atomic<bool> released_{false};
    std::atomic<bool> stopping_{false};
    std::thread listener_;
};
