/*
 * Works out positions from a sorted list of the lines that hold bytes outside ASCII and running
 * sums of their surplus, so a conversion costs a search in that list and a count within one line.
 * The first conversion builds the list from the whole text. From then on a notice before an edit
 * only records the lines about to change; they are counted again at the next notice or conversion,
 * when the source already shows the edited text. Both conversions therefore build and settle
 * before they read the list.
 */
#include "edit/LineIndex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

std::uint64_t wordAt(const char *data)
{
    // Copied rather than read through a cast pointer, since data may stand at an address not
    // aligned for a 64-bit word.
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    return word;
}

int ones(std::uint64_t bits)
{
    return __builtin_popcountll(bits);
}

// Where the next byte outside ASCII stands at or after `from`; `size` when
// there is none.
long nextNonAscii(const char *data, long from, long size)
{
    long i = from;
    for (; i + 8 <= size; i += 8)
        if (wordAt(data + i) & kHighBits)
            break;
    // Either fewer than eight bytes are left or the word at i holds the byte looked for, so this
    // loop takes at most eight steps.
    for (; i < size; ++i)
        if (static_cast<unsigned char>(data[i]) >= 0x80)
            return i;
    return size;
}

} // namespace

// Every byte but a continuation byte (10xxxxxx) starts a character; one
// that starts a four-byte sequence (11110xxx) takes two code units.
long utf16Units(const char *data, long size)
{
    long units = 0;
    long i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t w = wordAt(data + i);
        if (!(w & kHighBits)) {
            units += 8;
            continue;
        }
        // Each shift brings a lower bit of a byte up to its top bit, so one mark per matching byte
        // is left: 10xxxxxx here, 1111xxxx on the next line. A four-byte character gives 4 - 3 + 1
        // = 2 units.
        const std::uint64_t continuation = w & ~(w << 1) & kHighBits;
        const std::uint64_t fourByteLead = w & (w << 1) & (w << 2) & (w << 3) & kHighBits;
        units += 8 - ones(continuation) + ones(fourByteLead);
    }
    for (; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        if ((b & 0xC0) != 0x80)
            ++units;
        if (b >= 0xF0)
            ++units;
    }
    return units;
}

void LineIndex::reset()
{
    built_ = false;
    pending_.active = false;
    lines_.clear();
    surplus_.clear();
    sumBefore_.clear();
}

void LineIndex::beforeInsert(long position, long)
{
    if (!built_)
        return;
    // The source still shows the text as the previous change left it, so this is the last moment
    // to count that change; record() then overwrites the note.
    settle();
    record(position, position);
}

void LineIndex::beforeDelete(long position, long length)
{
    if (!built_)
        return;
    settle();
    record(position, position + length);
}

void LineIndex::record(long position, long end)
{
    pending_.active = true;
    pending_.firstLine = source_.lineOf(position);
    pending_.lastLine = source_.lineOf(end);
    pending_.lineCount = source_.lineCount();
}

long LineIndex::lineEnd(long line) const
{
    return line + 1 < source_.lineCount() ? source_.lineStart(line + 1) : source_.length();
}

long LineIndex::surplusOf(long line) const
{
    const long start = source_.lineStart(line);
    const long size = lineEnd(line) - start;
    if (size <= 0)
        return 0;
    return size - utf16Units(source_.bytes(start, size), size);
}

void LineIndex::build() const
{
    lines_.clear();
    surplus_.clear();
    const long size = source_.length();
    // The pointer is used throughout the loop, so it must stay valid across the calls to lineOf
    // and lineStart.
    const char *data = size > 0 ? source_.bytes(0, size) : nullptr;
    long at = data ? nextNonAscii(data, 0, size) : size;
    while (at < size) {
        const long line = source_.lineOf(at);
        const long start = source_.lineStart(line);
        const long end = lineEnd(line);
        lines_.push_back(line);
        surplus_.push_back((end - start) - utf16Units(data + start, end - start));
        // The search goes on at the next line, so a line is entered once however many such bytes
        // it holds, and the entries come out ascending.
        at = nextNonAscii(data, end, size);
    }
    sumFrom(0);
    built_ = true;
    pending_.active = false;
}

// The change noted before it happened is done now: the lines it touched
// (and their neighbours, where a CR and an LF may have met or parted) are
// counted again, and the lines after them move by the lines it added or
// took away.
void LineIndex::settle() const
{
    if (!pending_.active)
        return;
    pending_.active = false;
    const long count = source_.lineCount();
    const long added = count - pending_.lineCount;
    const long first = std::max(0L, pending_.firstLine - 1);
    const long lastBefore = std::min(pending_.lineCount - 1, pending_.lastLine + 1);
    const long lastAfter = std::min(count - 1, lastBefore + added);

    // Both bounds are looked up in the old line numbers, so this has to come before the entries
    // after the change are moved.
    const long from = entryFrom(first);
    const long to = entryFrom(lastBefore + 1);
    for (std::size_t i = std::size_t(to); i < lines_.size(); ++i)
        lines_[i] += added;
    std::vector<long> lines, surplus;
    for (long line = first; line <= lastAfter; ++line) {
        const long s = surplusOf(line);
        if (s != 0) {
            lines.push_back(line);
            surplus.push_back(s);
        }
    }
    lines_.erase(lines_.begin() + from, lines_.begin() + to);
    surplus_.erase(surplus_.begin() + from, surplus_.begin() + to);
    lines_.insert(lines_.begin() + from, lines.begin(), lines.end());
    surplus_.insert(surplus_.begin() + from, surplus.begin(), surplus.end());
    // The sums up to and including sumBefore_[from] depend only on entries before the change and
    // still hold.
    sumFrom(from);
}

void LineIndex::sumFrom(long entry) const
{
    // One element more than there are entries: the last is the surplus of the whole text, read for
    // lines after the last entry.
    sumBefore_.resize(lines_.size() + 1);
    if (entry == 0)
        sumBefore_[0] = 0;
    for (std::size_t i = std::size_t(std::max(0L, entry)); i < lines_.size(); ++i)
        sumBefore_[i + 1] = sumBefore_[i] + surplus_[i];
}

long LineIndex::entryFrom(long line) const
{
    return long(std::lower_bound(lines_.begin(), lines_.end(), line) - lines_.begin());
}

long LineIndex::surplusBefore(long line) const
{
    return sumBefore_[std::size_t(entryFrom(line))];
}

long LineIndex::unitStart(long line) const
{
    return source_.lineStart(line) - surplusBefore(line);
}

long LineIndex::toUnits(long position) const
{
    if (!built_)
        build();
    settle();
    position = std::clamp(position, 0L, source_.length());
    if (lines_.empty())
        return position;
    const long line = source_.lineOf(position);
    const long entry = entryFrom(line);
    const long start = source_.lineStart(line);
    const long base = start - sumBefore_[std::size_t(entry)];
    const long within = position - start;
    // A line without an entry has one unit per byte, so the offset within it needs no count.
    if (entry >= long(lines_.size()) || lines_[std::size_t(entry)] != line || within <= 0)
        return base + within;
    // Counted from whichever end of the line is nearer.
    const long size = lineEnd(line) - start;
    if (within <= size / 2)
        return base + utf16Units(source_.bytes(start, within), within);
    // Taking the units of the rest from those of the whole line gives the same as counting from
    // the front, even inside a character: its lead byte is already counted, so the result is the
    // place after it.
    const long lineUnits = size - surplus_[std::size_t(entry)];
    return base + lineUnits - utf16Units(source_.bytes(position, size - within), size - within);
}

long LineIndex::toBytes(long units) const
{
    if (!built_)
        build();
    settle();
    if (units <= 0)
        return 0;
    const long total = source_.length();
    if (lines_.empty())
        return std::min(units, total);
    if (units >= toUnits(total))
        return total;

    // The last line that starts at or before the position.
    long low = 0;
    long high = source_.lineCount() - 1;
    while (low < high) {
        // Rounded up, so that low = middle moves on even when only two lines are left; rounded
        // down, the loop would not end.
        const long middle = low + (high - low + 1) / 2;
        if (unitStart(middle) <= units)
            low = middle;
        else
            high = middle - 1;
    }
    const long line = low;
    const long start = source_.lineStart(line);
    const long wanted = units - unitStart(line);
    const long entry = entryFrom(line);
    if (entry >= long(lines_.size()) || lines_[std::size_t(entry)] != line)
        return start + wanted;

    const long size = lineEnd(line) - start;
    const char *data = source_.bytes(start, size);
    const long lineUnits = size - surplus_[std::size_t(entry)];
    if (wanted > lineUnits / 2) {
        // Back from the line's end, a character at a time (eight bytes at a
        // time through ASCII); stepping back over a pair past the position
        // stops at the start of the character that holds it.
        long at = size;
        long back = lineUnits - wanted;
        while (back > 0) {
            if (back >= 8 && at >= 8 && !(wordAt(data + at - 8) & kHighBits)) {
                at -= 8;
                back -= 8;
                continue;
            }
            long lead = at - 1;
            while (lead > 0 && (static_cast<unsigned char>(data[lead]) & 0xC0) == 0x80)
                --lead;
            // With one unit left to go back and a pair before it, back becomes -1 and the loop
            // ends at the pair's first byte.
            back -= static_cast<unsigned char>(data[lead]) >= 0xF0 ? 2 : 1;
            at = lead;
        }
        return start + at;
    }
    long at = 0;
    long counted = 0;
    while (at < size) {
        if (at + 8 <= size && counted + 8 <= wanted && !(wordAt(data + at) & kHighBits)) {
            at += 8;
            counted += 8;
            continue;
        }
        const auto b = static_cast<unsigned char>(data[at]);
        const long bytes = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // A stray continuation byte has no width, in step with utf16Units.
        const long width = (b & 0xC0) == 0x80 ? 0 : b >= 0xF0 ? 2 : 1;
        // In a line of a two-byte character, a pair and "b", with 2 units wanted, the first
        // character makes 1 and the pair would make 3, so the answer is byte 2, the pair's start.
        if (counted + width > wanted)
            return start + at;
        // A sequence cut short at the end of the line must not carry the position past it.
        at = std::min(size, at + bytes);
        counted += width;
    }
    return start + at;
}
