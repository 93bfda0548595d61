#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The element names tag completion offers, and the attribute names it
// offers inside the start tag of each element, all in upper case.
struct TagVocabulary {
    QStringList elements;                   // sorted
    QHash<QString, QStringList> attributes; // by element name, each list sorted
};

// A vocabulary made when it is first asked for, so that having one costs
// the program's start nothing.
class VocabularySource {
public:
    explicit VocabularySource(std::function<TagVocabulary()> make) : make_(std::move(make)) {}

    const TagVocabulary &vocabulary()
    {
        if (!made_)
            made_ = make_();
        return *made_;
    }

private:
    std::function<TagVocabulary()> make_;
    std::optional<TagVocabulary> made_;
};
