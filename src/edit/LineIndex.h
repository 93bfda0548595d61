#pragma once

#include <vector>

// Code units of UTF-16 in a run of UTF-8 bytes.
long utf16Units(const char *data, long size);

// Converts between byte positions in a UTF-8 text and positions counted in
// UTF-16 code units, for a text held elsewhere (the editor component) and
// read through `Source`.
//
// Most lines of a page are pure ASCII, where a byte is a character. The
// index keeps, for the other lines only, how many bytes more than code
// units they hold; a position converts through that sum for the lines
// before it and a count within its own line. The index is built when it is
// first used and kept up to date from the notices the component sends
// before each insertion and deletion.
class LineIndex {
public:
    class Source {
    public:
        virtual ~Source() = default;
        virtual long length() const = 0;
        virtual long lineCount() const = 0; // at least 1
        virtual long lineStart(long line) const = 0;
        virtual long lineOf(long position) const = 0;
        // The bytes [from, from + length), contiguous.
        virtual const char *bytes(long from, long length) const = 0;
    };

    explicit LineIndex(const Source &source) : source_(source) {}

    // The text was replaced as a whole: everything is worked out afresh
    // when next needed.
    void reset();
    // Called before the text changes.
    void beforeInsert(long position, long length);
    void beforeDelete(long position, long length);

    long toUnits(long position) const;
    // The byte position of a UTF-16 position; one inside a surrogate pair
    // gives the start of the character that holds it.
    long toBytes(long units) const;

private:
    struct Pending {
        bool active = false;
        long firstLine = 0; // lines of the change, before it
        long lastLine = 0;
        long lineCount = 0; // of the text before the change
    };

    void build() const;
    void settle() const;
    void record(long position, long end);
    long lineEnd(long line) const;
    // Bytes minus code units on one line.
    long surplusOf(long line) const;
    // The first entry for a line at or after `line`.
    long entryFrom(long line) const;
    long surplusBefore(long line) const;
    long unitStart(long line) const;
    void sumFrom(long entry) const;

    const Source &source_;
    mutable bool built_ = false;
    mutable Pending pending_;
    // The lines that are not pure ASCII, ascending, with their surplus and
    // the sum of the surplus of the entries before them.
    mutable std::vector<long> lines_;
    mutable std::vector<long> surplus_;
    mutable std::vector<long> sumBefore_;
};
