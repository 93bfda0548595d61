#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class SettingsStore;

// The stored list of the last four files, newest first, in the per-user
// settings store: application velnorWriter, group "Recent Files", keys
// "RecentFile1" (newest) to "RecentFile4".
class RecentFileStore {
public:
    explicit RecentFileStore(SettingsStore &store);

    QString value(int k) const; // empty when missing
    void StoreRecentFile(const QString &path);
    // The non-empty values in key order, at most four.
    QStringList values() const;

private:
    SettingsStore &store_;
};

// What an entry shows of its path: the file's name, then its folder with
// the home folder as "~" and, past a length, the folders between the first
// and the last few elided: "page.htm — ~/site/…/pages". A very long name
// (or folder) is cut in its middle, and a control character shows as a
// blank (shownInMenu); the entry opens the path as it is.
QString recentFileMenuText(const QString &path, const QString &home);

// The recent-file entries at the end of one File menu: a separator
// `mnuRecentFile(0)` and the items `mnuRecentFile(1)` to `mnuRecentFile(4)`,
// hidden until filled. Each shows its path as recentFileMenuText does, and
// the whole path as its tooltip.
class RecentFileEntries : public QObject {
    Q_OBJECT

public:
    RecentFileEntries(QMenu *fileMenu, QObject *parent);

    // The caption of item k: the path it shows, or its design caption.
    QString caption(int k) const;
    void show(int k, const QString &path);

signals:
    void chosen(const QString &path);

private:
    std::array<QAction *, 5> items_{};
    std::array<QString, 5> captions_;
};

// The recent-file list as the menus show it: the frame's entries and those
// of every open document window.
class RecentFileMenus {
public:
    using EntriesOfOpenWindows = std::function<std::vector<RecentFileEntries *>()>;

    RecentFileMenus(SettingsStore &store, RecentFileEntries *frameEntries,
                    EntriesOfOpenWindows documentEntries);

    void AddRecentFile(const QString &path);
    // The stored list holds the path (compared exactly). The store, not
    // what the menus last showed: another running copy of the program may
    // have added to it since.
    bool IsRecentFile(const QString &path) const;
    void StoreRecentFile(const QString &path) { store_.StoreRecentFile(path); }
    void LoadRecentFileMenus();


private:
    RecentFileStore store_;
    RecentFileEntries *frameEntries_;
    EntriesOfOpenWindows documentEntries_;
};
