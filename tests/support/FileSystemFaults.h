#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Faults of the file system for the tests of saving: stood for where the
// tests run as root (whom no folder refuses), or made for real on a small
// mount where root may mount one.

// The system's own text for an error number, as the program's messages
// give it.
QString systemMessage(int code);

// Everything a folder holds, hidden entries included, by name.
QStringList folderEntries(const QString &folder);

// While it lives, new files are refused in the folders given, with the
// error given: what a folder without write permission does for anyone
// but root.
class RefusingFolders {
public:
    RefusingFolders(const QStringList &folders, int error);
    ~RefusingFolders();
    RefusingFolders(const RefusingFolders &) = delete;
    RefusingFolders &operator=(const RefusingFolders &) = delete;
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

private:
    QByteArray folder_;
    bool mounted_ = false;
};
