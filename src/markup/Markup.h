#pragma once

#include <QString>

// What a wizard writes into a document: the text that goes in front of the
// selected text, the text that goes after it, and which of the two
// insertions applies (see markup/Insertion.h).
struct Markup {
    enum class Insertion {
        InsertMarkup,     // opening + selection + closing
        ReplaceSelection, // the selection is dropped; opening takes its place
    };

    QString opening;
    QString closing;
    Insertion insertion = Insertion::InsertMarkup;

    static Markup around(const QString &opening, const QString &closing)
    {
        return {opening, closing, Insertion::InsertMarkup};
    }
    static Markup before(const QString &opening) { return around(opening, QString()); }
    static Markup after(const QString &closing) { return around(QString(), closing); }
    static Markup replacingSelection(const QString &text)
    {
        return {text, QString(), Insertion::ReplaceSelection};
    }

    // Nothing to write: the document is left alone.
    bool isEmpty() const
    {
        return insertion == Insertion::InsertMarkup && opening.isEmpty() && closing.isEmpty();
    }

    bool operator==(const Markup &other) const
    {
        return opening == other.opening && closing == other.closing
               && insertion == other.insertion;
    }
};
