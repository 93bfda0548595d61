#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The private folders that recovery copies are kept in, in order of
// preference: a copy goes to the first one that takes it, and any older
// copy of the same name elsewhere goes. Each folder is made when first
// needed, readable by its owner alone.
class RecoveryFolders {
public:
    explicit RecoveryFolders(const QStringList &folders) : folders_(folders) {}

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

private:
    QStringList folders_;
};
