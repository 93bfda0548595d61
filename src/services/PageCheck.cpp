#include "services/PageCheck.h"

#include <tidy.h>

#include <QSet>
#include <QThread>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---- What this program writes on purpose that today's HTML does not have

// Elements of HTML 3 and the browsers of its time that the menus and
// wizards write.
const QSet<QString> &olderElements()
{
    static const QSet<QString> names = {
        "font", "basefont", "marquee", "bgsound", "frameset", "frame", "noframes", "center",
        "applet", "tt", "big", "dir", "blink", "nobr", "isindex", "fig", "tab", "range",
        "banner", "spot", "fn", "credit", "lh", "overlay",
    };
    return names;
}

// Those of them Tidy does not know at all: it reports them unknown and
// discards their tags.
const QSet<QString> &unknownToTidy()
{
    static const QSet<QString> names = {"fig",  "tab", "range",  "banner",
                                        "spot", "fn",  "credit", "lh", "overlay"};
    return names;
}

// Attributes the wizards write, by element, that Tidy may judge not
// allowed, proprietary or of a bad value.
const QSet<QString> &olderAttributes()
{
    static const QSet<QString> pairs = [] {
        const QList<QPair<const char *, QStringList>> byElement = {
            {"body", {"background", "bgcolor", "text", "link", "vlink", "alink", "bgproperties",
                      "leftmargin", "topmargin"}},
            {"img", {"align", "border", "hspace", "vspace", "width", "height", "dynsrc", "start",
                     "loop", "loopdelay", "controls", "usemap", "ismap"}},
            {"table", {"border", "cellpadding", "cellspacing", "width"}},
            {"input", {"align"}},
            {"a", {"name", "rev", "target"}},
            {"area", {"target"}},
            {"script", {"language"}},
            {"textarea", {"wrap"}},
            {"select", {"size"}},
            {"frameset", {"rows", "cols"}},
            {"frame", {"src", "scrolling", "noresize", "marginwidth", "marginheight", "name"}},
            {"marquee", {"align", "behavior", "bgcolor", "direction", "height", "hspace", "loop",
                         "scrollamount", "scrolldelay", "vspace", "width"}},
            {"font", {"size", "color", "face"}},
            {"basefont", {"size"}},
            {"applet", {"code", "width", "height"}},
            {"bgsound", {"src", "loop"}},
        };
        QSet<QString> all;
        for (const auto &[element, attributes] : byElement) {
            for (const QString &attribute : attributes)
                all.insert(QLatin1String(element) + QLatin1Char(' ') + attribute);
        }
        return all;
    }();
    return pairs;
}

// "<font>", "</fig>" or "font" as a bare lower-case name.
QString elementName(const QString &argument)
{
    QString name = argument;
    name.remove(QLatin1Char('<')).remove(QLatin1Char('>')).remove(QLatin1Char('/'));
    return name.toLower();
}

// Tidy's messages about elements and attributes, by what they name.
const char *const kElementCodes[] = {"REMOVED_HTML5", "PROPRIETARY_ELEMENT", "OBSOLETE_ELEMENT"};
const char *const kUnknownElementCodes[] = {"UNKNOWN_ELEMENT", "DISCARDING_UNEXPECTED"};
const char *const kAttributeCodes[] = {"MISMATCHED_ATTRIBUTE_WARN", "PROPRIETARY_ATTRIBUTE",
                                       "BAD_ATTRIBUTE_VALUE"};

template <size_t N>
bool isOneOf(const QByteArray &code, const char *const (&codes)[N])
{
    return std::any_of(std::begin(codes), std::end(codes), [&](const char *c) { return code == c; });
}

bool isOlderMarkup(const QByteArray &code, const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString element = elementName(arguments[0]);
    if (isOneOf(code, kElementCodes))
        return olderElements().contains(element);
    if (isOneOf(code, kUnknownElementCodes))
        return unknownToTidy().contains(element);
    if (isOneOf(code, kAttributeCodes)) {
        return arguments.size() > 1
               && olderAttributes().contains(element + QLatin1Char(' ') + arguments[1].toLower());
    }
    return false;
}

// The messages whose kind depends on what they name.
bool argumentsMatter(const QByteArray &code)
{
    return isOneOf(code, kElementCodes) || isOneOf(code, kUnknownElementCodes)
           || isOneOf(code, kAttributeCodes);
}

// ---- One check: Tidy's input, its memory, its messages, and a way out

// Tidy cannot be asked to stop, and on some markup it works on long after
// it has read the page (closing a deep nesting costs it time that grows
// with the square of the depth). So a check that must stop leaves Tidy
// where it is, by a jump from the next call Tidy makes into this file back
// to where the check began, and frees all Tidy's memory at once: every
// block Tidy has is on a list. Nothing of Tidy's is touched after such a
// jump, and no frame it leaves holds anything that needs destroying.
struct Session {
    // Every allocation carries this header, linking it into the list.
    struct Block {
        Block *previous;
        Block *next;
        alignas(std::max_align_t) unsigned char data[1];
    };
    static constexpr size_t kHeader = offsetof(Block, data);

    struct Allocator {
        TidyAllocator tidy; // first: Tidy's pointer to it is a pointer to this
        Session *session;
    } allocator{{nullptr}, this};
    Block blocks{&blocks, &blocks, {}};
    unsigned allocations = 0;

    const QByteArray *bytes = nullptr;
    qsizetype position = 0;
    Clock::time_point deadline;
    const std::atomic_bool *cancelled = nullptr;
    bool armed = false; // jumps only once Tidy is set up and reading
    enum class End { Finished, TimeLimit, Cancelled, OutOfMemory } end = End::Finished;
    std::jmp_buf exit;

    QList<PageFinding> findings;
    QMap<QString, int> perKind;
    QMap<QString, int> omitted;
    QMap<QString, int> omittedErrors;
    int status = 0;

    // Leaves Tidy when the check must stop.
    void stopIfDue()
    {
        if (!armed)
            return;
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            end = End::Cancelled;
        else if (Clock::now() > deadline)
            end = End::TimeLimit;
        else
            return;
        armed = false;
        std::longjmp(exit, 1);
    }

    void link(Block *block)
    {
        block->previous = &blocks;
        block->next = blocks.next;
        blocks.next->previous = block;
        blocks.next = block;
    }

    static void unlink(Block *block)
    {
        block->previous->next = block->next;
        block->next->previous = block->previous;
    }

    void freeAll()
    {
        while (blocks.next != &blocks) {
            Block *block = blocks.next;
            unlink(block);
            std::free(block);
        }
    }
};

Session &sessionOf(TidyAllocator *allocator)
{
    return *reinterpret_cast<Session::Allocator *>(allocator)->session;
}

Session::Block *blockOf(void *data)
{
    return reinterpret_cast<Session::Block *>(static_cast<unsigned char *>(data) - Session::kHeader);
}

void *TIDY_CALL allocate(TidyAllocator *allocator, size_t size)
{
    Session &session = sessionOf(allocator);
    // Tidy allocates all the time; the clock is read now and then.
    if ((++session.allocations & 0xFFF) == 0)
        session.stopIfDue();
    auto *block = static_cast<Session::Block *>(std::malloc(Session::kHeader + size));
    if (!block)
        return nullptr; // Tidy calls panic()
    session.link(block);
    return block->data;
}

void *TIDY_CALL reallocate(TidyAllocator *allocator, void *data, size_t size)
{
    if (!data)
        return allocate(allocator, size);
    Session &session = sessionOf(allocator);
    Session::Block *old = blockOf(data);
    Session::unlink(old);
    auto *block = static_cast<Session::Block *>(std::realloc(old, Session::kHeader + size));
    if (!block) {
        session.link(old);
        return nullptr;
    }
    session.link(block);
    return block->data;
}

void TIDY_CALL release(TidyAllocator *, void *data)
{
    if (!data)
        return;
    Session::Block *block = blockOf(data);
    Session::unlink(block);
    std::free(block);
}

// Tidy's answer to memory running out is to end the process; this leaves
// Tidy instead.
void TIDY_CALL panic(TidyAllocator *allocator, ctmbstr)
{
    Session &session = sessionOf(allocator);
    session.end = Session::End::OutOfMemory;
    session.armed = false;
    std::longjmp(session.exit, 1);
}

const TidyAllocatorVtbl kAllocatorFunctions = {allocate, reallocate, release, panic};

int TIDY_CALL getByte(void *data)
{
    Session &session = *static_cast<Session *>(data);
    if (session.position >= session.bytes->size())
        return int(EndOfStream);
    // The clock is read now and then: this runs for every byte.
    if ((session.position & 0xFFF) == 0)
        session.stopIfDue();
    return static_cast<unsigned char>(session.bytes->constData()[session.position++]);
}

// Tidy puts back what it read ahead, several bytes at a time at the start.
void TIDY_CALL ungetByte(void *data, byte)
{
    Session &session = *static_cast<Session *>(data);
    if (session.position > 0)
        --session.position;
}

Bool TIDY_CALL isEndOfInput(void *data)
{
    const Session &session = *static_cast<const Session *>(data);
    return session.position >= session.bytes->size() ? yes : no;
}

Bool TIDY_CALL onMessage(TidyMessage message)
{
    Session &session = *static_cast<Session *>(tidyGetAppData(tidyGetMessageDoc(message)));
    session.stopIfDue();
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level != TidyWarning && level != TidyError && level != TidyBadDocument && level != TidyFatal)
        return no; // information and summaries
    const QByteArray code(tidyGetMessageKey(message));

    PageFinding finding;
    finding.line = qMax(0, tidyGetMessageLine(message));
    finding.column = finding.line > 0 ? qMax(1, tidyGetMessageColumn(message)) : 0;
    finding.level = level == TidyWarning ? PageFinding::Level::Warning : PageFinding::Level::Error;
    finding.code = QString::fromLatin1(code);
    if (argumentsMatter(code)) {
        QStringList arguments;
        TidyIterator it = tidyGetMessageArguments(message);
        while (it) {
            TidyMessageArgument argument = tidyGetNextMessageArgument(message, &it);
            if (tidyGetArgType(message, &argument) == tidyFormatType_STRING)
                arguments << QString::fromUtf8(tidyGetArgValueString(message, &argument));
            else
                arguments << QString();
        }
        finding.olderMarkup = isOlderMarkup(code, arguments);
    }
    const QString kind = finding.kind();
    int &count = session.perKind[kind];
    if (++count > kMaxFindingsPerKind) {
        ++session.omitted[kind];
        if (finding.level == PageFinding::Level::Error)
            ++session.omittedErrors[kind];
        return no;
    }
    finding.message = QString::fromUtf8(tidyGetMessageDefault(message));
    session.findings.append(finding);
    return no; // nothing goes to Tidy's own error output
}

// ---- Lines and columns as the editor counts them

// Where each line begins; CR LF, CR and LF each end a line.
std::vector<qsizetype> lineStarts(const QByteArray &bytes)
{
    std::vector<qsizetype> starts{0};
    const char *data = bytes.constData();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (data[i] == '\n') {
            starts.push_back(i + 1);
        } else if (data[i] == '\r') {
            if (i + 1 < n && data[i + 1] == '\n')
                ++i;
            starts.push_back(i + 1);
        }
    }
    return starts;
}

// The length of the UTF-8 sequence at p (1 for a byte that starts none),
// and whether it stands for a character outside the BMP.
int sequenceLength(const unsigned char *p, const unsigned char *end, bool *astral)
{
    *astral = false;
    const unsigned c = p[0];
    const auto continuation = [&](int i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF && continuation(1))
        return 2;
    if (c >= 0xE0 && c <= 0xEF && continuation(1) && continuation(2)) {
        if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0))
            return 1; // overlong, or a surrogate
        return 3;
    }
    if (c >= 0xF0 && c <= 0xF4 && continuation(1) && continuation(2) && continuation(3)) {
        if ((c == 0xF0 && p[1] < 0x90) || (c == 0xF4 && p[1] >= 0x90))
            return 1;
        *astral = true;
        return 4;
    }
    return 1;
}

// Turns Tidy's columns (characters, a tab and Esc as one, NUL and the other
// control characters as none, nor a U+FEFF opening the text) into the
// editor's (UTF-16 units). Findings come in page order, so a walk along a
// line carries on from where the last one stopped.
class ColumnMap {
public:
    explicit ColumnMap(const QByteArray &bytes)
        : bytes_(bytes), starts_(lineStarts(bytes)) {}

    int lineCount() const { return int(starts_.size()); }

    int lineOf(qsizetype offset) const
    {
        return int(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin());
    }

    int editorColumn(int line, int tidyColumn)
    {
        const auto *data = reinterpret_cast<const unsigned char *>(bytes_.constData());
        if (line != line_ || tidyColumn - 1 < counted_) {
            line_ = line;
            at_ = starts_[size_t(line - 1)];
            counted_ = 0;
            units_ = 0;
            // Tidy takes a U+FEFF at the start of the text for a mark.
            if (line == 1 && bytes_.startsWith("\xEF\xBB\xBF")) {
                at_ += 3;
                units_ = 1;
            }
        }
        const qsizetype end = size_t(line) < starts_.size() ? starts_[size_t(line)] : bytes_.size();
        while (at_ < end && counted_ < tidyColumn - 1) {
            const unsigned char c = data[at_];
            if (c == '\r' || c == '\n')
                break;
            if (takesNoColumn(c)) {
                ++at_;
                ++units_;
                continue;
            }
            bool astral = false;
            at_ += sequenceLength(data + at_, data + end, &astral);
            ++counted_;
            units_ += astral ? 2 : 1;
        }
        // A finding after characters Tidy drops points past them.
        while (at_ < end && takesNoColumn(data[at_])) {
            ++at_;
            ++units_;
        }
        return units_ + 1;
    }

private:
    // Tidy drops NUL and the control characters other than tab, the line
    // breaks and Esc: they take no column of its.
    static bool takesNoColumn(unsigned char c)
    {
        return c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1B;
    }

    const QByteArray &bytes_;
    std::vector<qsizetype> starts_;
    int line_ = 0;
    qsizetype at_ = 0;
    int counted_ = 0;
    int units_ = 0;
};

// The readable names of the kinds that pages show most.
QString readableName(const QString &code)
{
    static const QMap<QString, QString> names = {
        {"MISSING_ENDTAG_FOR", "Missing end tag"},
        {"MISSING_ENDTAG_BEFORE", "End tag missing before another element"},
        {"REPEATED_ATTRIBUTE", "Repeated attribute"},
        {"MISSING_ATTRIBUTE", "Missing attribute"},
        {"UNKNOWN_ENTITY", "Unescaped & or unknown entity"},
        {"MISSING_SEMICOLON", "Character reference without ';'"},
        {"MISSING_QUOTEMARK", "Missing quote mark"},
        {"MISSING_DOCTYPE", "No document type"},
        {"MISSING_TITLE_ELEMENT", "No title"},
        {"INSERTING_TAG", "Tag implied"},
        {"DISCARDING_UNEXPECTED", "Unexpected tag"},
        {"UNKNOWN_ELEMENT", "Unknown element"},
        {"REMOVED_HTML5", "Element removed from HTML5"},
        {"PROPRIETARY_ELEMENT", "Element outside the standard"},
        {"PROPRIETARY_ATTRIBUTE", "Attribute outside the standard"},
        {"MISMATCHED_ATTRIBUTE_WARN", "Attribute not allowed here"},
        {"OBSOLETE_ELEMENT", "Obsolete element"},
        {"BAD_ATTRIBUTE_VALUE", "Bad attribute value"},
        {"INVALID_UTF8", "Invalid UTF-8"},
        {"TRIM_EMPTY_ELEMENT", "Empty element"},
    };
    const auto it = names.constFind(code);
    if (it != names.constEnd())
        return *it;
    // "SOME_OTHER_KEY" reads "Some other key".
    QString name = code.toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

std::mutex tidyLock;

// Tidy's parser calls itself once for each element it is inside, so a
// deeply nested page needs a deep stack: up to some 150 bytes for each
// tag, measured on the worst nestings found (a TABLE holding a TD, which
// adds a row between them). A check runs on a thread of its own with room
// for every tag of the page nesting, so that no page can overflow it.
constexpr quint64 kStackBase = 16u << 20;
constexpr quint64 kStackPerTag = 384;
constexpr quint64 kStackLimit = 2048ull << 20;

PageCheckResult runTidy(const QByteArray &utf8, const PageCheckLimits &limits);

} // namespace

QString PageFinding::kind() const
{
    return olderMarkup ? QLatin1String("older:") + code : code;
}

QString PageFinding::groupName() const
{
    const QString name = readableName(code);
    if (!olderMarkup)
        return name;
    return QLatin1String("Older markup: ") + name.left(1).toLower() + name.mid(1);
}

PageCheckResult checkPage(const QByteArray &utf8, const PageCheckLimits &limits)
{
    PageCheckResult result;
    const quint64 stack = kStackBase + quint64(utf8.count('<')) * kStackPerTag;
    if (stack > kStackLimit) {
        result.failure = QStringLiteral("This page has more tags than HTML Tidy can check "
                                        "(more than %1 million).")
                             .arg((kStackLimit - kStackBase) / kStackPerTag / 1000000);
        return result;
    }
    bool ran = false;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        result = runTidy(utf8, limits);
        ran = true;
    }));
    thread->setStackSize(uint(stack));
    thread->start();
    thread->wait();
    if (!ran)
        result.failure = QStringLiteral("There is not enough memory to check this page.");
    return result;
}

namespace {

PageCheckResult runTidy(const QByteArray &utf8, const PageCheckLimits &limits)
{
    PageCheckResult result;
    // On the heap: the jump back must find it as it was left.
    const auto session = std::make_unique<Session>();
    session->allocator.tidy.vtbl = &kAllocatorFunctions;
    session->bytes = &utf8;
    session->deadline = Clock::now() + limits.timeLimit;
    session->cancelled = limits.cancelled;
    {
        const std::lock_guard<std::mutex> lock(tidyLock);
        if (setjmp(session->exit) == 0) {
            const TidyDoc doc = tidyCreateWithAllocator(&session->allocator.tidy);
            tidySetAppData(doc, session.get());
            tidySetMessageCallback(doc, onMessage);
            tidyOptSetBool(doc, TidyXhtmlOut, no);
            tidyOptSetBool(doc, TidyXmlTags, no);
            tidyOptSetBool(doc, TidyQuiet, yes);
            tidyOptSetBool(doc, TidyShowWarnings, yes);
            tidyOptSetBool(doc, TidyShowInfo, no);
            tidyOptSetBool(doc, TidyMark, no);
            tidyOptSetInt(doc, TidyShowErrors, 1000000000);
            tidyOptSetInt(doc, TidyTabSize, 1); // columns count a tab as one character
            tidySetInCharEncoding(doc, "utf8");
            TidyInputSource source;
            tidyInitSource(&source, session.get(), getByte, ungetByte, isEndOfInput);

            session->armed = true;
            session->stopIfDue();
            session->status = tidyParseSource(doc, &source);
            // As the tidy command does: the clean-up and the diagnostics
            // report what the parse alone does not.
            if (session->status >= 0)
                session->status = tidyCleanAndRepair(doc);
            if (session->status >= 0)
                session->status = tidyRunDiagnostics(doc);
            session->armed = false;
            tidyRelease(doc);
        }
        session->freeAll();
    }

    std::stable_sort(session->findings.begin(), session->findings.end(),
                     [](const PageFinding &a, const PageFinding &b) {
                         return a.line != b.line ? a.line < b.line : a.column < b.column;
                     });
    ColumnMap columns(utf8);
    for (PageFinding &finding : session->findings) {
        if (finding.line == 0)
            continue;
        finding.line = qMin(finding.line, columns.lineCount());
        finding.column = columns.editorColumn(finding.line, finding.column);
    }
    result.findings = std::move(session->findings);
    result.omitted = std::move(session->omitted);
    result.omittedErrors = std::move(session->omittedErrors);

    switch (session->end) {
    case Session::End::Cancelled:
        result.failure = QStringLiteral("The check was stopped.");
        break;
    case Session::End::TimeLimit:
        result.failure = QStringLiteral("HTML Tidy took more than %1 seconds on this page and was "
                                        "stopped at line %2: the list holds what it found before.")
                             .arg(limits.timeLimit.count() / 1000.0)
                             .arg(columns.lineOf(session->position));
        break;
    case Session::End::OutOfMemory:
        result.failure = QStringLiteral("There is not enough memory to check this page.");
        break;
    case Session::End::Finished:
        if (session->status < 0)
            result.failure = QStringLiteral("HTML Tidy could not read this page.");
        break;
    }
    return result;
}

} // namespace
