#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The element names tag completion offers, and the attribute names it
// offers inside the start tag of each element, all in upper case.
struct TagVocabulary {
    QStringList elements;                   // sorted
    QHash<QString, QStringList> attributes; // by element name, each list sorted
};
