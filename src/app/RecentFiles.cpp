/*
 * Keeps up to four recent paths in the settings file and mirrors them into the File menus.
 * AddRecentFile stores a path that is not yet listed, then refills the entries of the frame and of
 * the open windows from the store, so the menus hold only a copy. Each entry keeps its full path
 * beside the shortened text it shows, and emits the path when picked. Slot 0 is the separator;
 * items and keys count from 1.
 */
#include "app/RecentFiles.h"

#include "app/MenuItems.h"
#include "services/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {
QString key(int k)
{
    return QStringLiteral("Recent Files/RecentFile%1").arg(k);
}

// Menu text shows "&" literally.
QString menuText(const QString &caption)
{
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
// Folders longer than this lose their middle part.
constexpr int kFolderLength = 40;
// A file name longer than this, or a folder with no parts to leave out,
// is cut in its middle.
constexpr int kNameLength = 60;
} // namespace

QString recentFileMenuText(const QString &path, const QString &home)
{
    const QFileInfo info(path);
    QString folder = QDir::fromNativeSeparators(info.path());
    const QString homeFolder = QDir::fromNativeSeparators(home);
    // The slash in the prefix test keeps /home/u2 from passing for a folder under /home/u. A home
    // of "/" is skipped, or the root itself would show as "~".
    if (!homeFolder.isEmpty() && homeFolder != QLatin1String("/")) {
        if (folder == homeFolder)
            folder = QStringLiteral("~");
        else if (folder.startsWith(homeFolder + QLatin1Char('/')))
            folder = QStringLiteral("~") + folder.mid(homeFolder.size());
    }
    if (folder.size() > kFolderLength) {
        // The first folder below the root (or home) and as many of the last
        // as fit; the last one always shows.
        const QStringList parts = folder.split(QLatin1Char('/'));
        // parts[0] is "" (the root) or "~"; parts[1] the first folder.
        if (parts.size() > 3) {
            const QString head = parts.at(0) + QLatin1Char('/') + parts.at(1);
            const QString gap = QStringLiteral("/\u2026");
            QString tail = QLatin1Char('/') + parts.constLast();
            // Grows the tail backwards and stops before parts[1], which head already holds. For
            // ~/work/clients/website/content/articles/pages (45 characters) it reaches
            // /website/content/articles/pages, 39 in all with head and gap; adding /clients would
            // make 47, so that folder is left out.
            for (qsizetype i = parts.size() - 2; i > 1; --i) {
                const QString longer = QLatin1Char('/') + parts.at(i) + tail;
                if (head.size() + gap.size() + longer.size() > kFolderLength)
                    break;
                tail = longer;
            }
            const QString shortened = head + gap + tail;
            // Leaving out one single-letter folder gains nothing, as the gap is as long as "/x".
            if (shortened.size() < folder.size())
                folder = shortened;
        }
    }
    return shownInMenu(info.fileName(), kNameLength) + QStringLiteral(" \u2014 ")
           + shownInMenu(folder, kNameLength);
}

RecentFileStore::RecentFileStore(SettingsStore &store) : store_(store) {}

QString RecentFileStore::value(int k) const
{
    const QSettings settings(store_.file(), QSettings::IniFormat);
    return settings.value(key(k)).toString();
}

void RecentFileStore::StoreRecentFile(const QString &path)
{
    store_.change([&path](QSettings &settings) {
        // Starts at the old end, so each value is copied before its key is overwritten: A, B, C, D
        // with E added becomes E, A, B, C.
        for (int k = 3; k >= 1; --k) {
            const QString old = settings.value(key(k)).toString();
            if (!old.isEmpty())
                settings.setValue(key(k + 1), old);
        }
        settings.setValue(key(1), path);
    });
}

QStringList RecentFileStore::values() const
{
    const QSettings settings(store_.file(), QSettings::IniFormat);
    QStringList result;
    for (int k = 1; k <= 4; ++k) {
        const QString v = settings.value(key(k)).toString();
        if (!v.isEmpty())
            result << v;
    }
    return result;
}

RecentFileEntries::RecentFileEntries(QMenu *fileMenu, QObject *parent) : QObject(parent)
{
    // The entries' tooltips hold their whole paths.
    fileMenu->setToolTipsVisible(true);
    for (int k = 0; k <= 4; ++k) {
        QAction *action = k == 0 ? fileMenu->addSeparator() : fileMenu->addAction(QString());
        action->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(k));
        // The separator stays a plain line: a separator with text shows as
        // a heading in some styles.
        if (k > 0) {
            captions_.at(size_t(k)) = QStringLiteral("RecentFile%1").arg(k);
            action->setText(menuText(captions_.at(size_t(k))));
        }
        action->setVisible(false);
        // The caption is looked up when the item is picked, so the signal carries the path show()
        // last put there.
        if (k > 0)
            connect(action, &QAction::triggered, this, [this, k] { emit chosen(caption(k)); });
        items_.at(size_t(k)) = action;
    }
}

QString RecentFileEntries::caption(int k) const
{
    return captions_.at(size_t(k));
}

void RecentFileEntries::show(int k, const QString &path)
{
    items_.at(0)->setVisible(true);
    captions_.at(size_t(k)) = path;
    QAction *item = items_.at(size_t(k));
    // Ampersands are doubled after the shortening, so a cut cannot split a pair and the length
    // limits count real characters.
    item->setText(menuText(recentFileMenuText(path, QDir::homePath())));
    item->setToolTip(path);
    item->setVisible(true);
}

RecentFileMenus::RecentFileMenus(SettingsStore &store, RecentFileEntries *frameEntries,
                                 EntriesOfOpenWindows documentEntries)
    : store_(store), frameEntries_(frameEntries), documentEntries_(std::move(documentEntries))
{
}

void RecentFileMenus::AddRecentFile(const QString &path)
{
    // A path already listed keeps its place instead of moving to the front; the menus are refilled
    // either way.
    if (!IsRecentFile(path))
        StoreRecentFile(path);
    LoadRecentFileMenus();
}

bool RecentFileMenus::IsRecentFile(const QString &path) const
{
    return store_.values().contains(path);
}

void RecentFileMenus::LoadRecentFileMenus()
{
    if (store_.value(1).isEmpty())
        return;
    const QStringList values = store_.values();
    const std::vector<RecentFileEntries *> documents = documentEntries_();
    // At most four values come back, so i stays within the five slots.
    for (int i = 1; i <= values.size(); ++i) {
        frameEntries_->show(i, values.at(i - 1));
        for (RecentFileEntries *entries : documents)
            entries->show(i, values.at(i - 1));
    }
}
