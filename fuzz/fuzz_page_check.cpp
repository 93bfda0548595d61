// The page check on any bytes: a list or a clear message comes back, never
// a crash or a hang; every finding stands on a line of the page and within
// it, and no kind holds more findings than the limit.
//
// Input: the page (any bytes, as the editor's UTF-8 would hold them).

#include "services/PageCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_page_check.cpp:%d: the property does not hold\n", line);
    std::abort();
}
#define CHECK(condition) check(condition, __LINE__)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PageCheckResult result = checkPage(bytes);
    CHECK(result.failure.isEmpty());

    // The length of each line in bytes; a column counts UTF-16 units,
    // which are never more than the bytes.
    std::vector<qsizetype> lengths{0};
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lengths.push_back(0);
        } else {
            ++lengths.back();
        }
    }
    QMap<QString, int> perKind;
    int previousLine = 0, previousColumn = 0;
    for (const PageFinding &f : result.findings) {
        CHECK(f.line >= 0 && size_t(f.line) <= lengths.size());
        if (f.line == 0) {
            CHECK(f.column == 0);
        } else {
            CHECK(f.column >= 1 && f.column <= lengths[size_t(f.line - 1)] + 1);
        }
        CHECK(f.line > previousLine || (f.line == previousLine && f.column >= previousColumn));
        previousLine = f.line;
        previousColumn = f.column;
        CHECK(!f.code.isEmpty() && !f.message.isEmpty() && !f.groupName().isEmpty());
        CHECK(++perKind[f.kind()] <= kMaxFindingsPerKind);
    }
    for (auto it = result.omitted.begin(); it != result.omitted.end(); ++it)
        CHECK(it.value() > 0 && perKind.value(it.key()) == kMaxFindingsPerKind);
    return 0;
}
