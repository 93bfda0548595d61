#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <atomic>
#include <chrono>

// Checking a page with HTML Tidy's library: the text as it stands in, the
// list of what Tidy finds out. Tidy judges by today's HTML, so it also
// flags the older elements and attributes this program writes on purpose
// (FONT, MARQUEE, frame sets, body colours, the HTML 3 elements); each
// finding says whether it is about those, so that real faults can stand
// apart from them.

struct PageFinding {
    enum class Level { Error, Warning };

    int line = 0;   // 1-based; 0 when the finding is about the whole page
    int column = 0; // 1-based, in characters of the line as the editor counts them
    Level level = Level::Warning;
    QString message; // Tidy's text, e.g. "<font> element removed from HTML5"
    QString code;    // Tidy's key for the message, e.g. "REMOVED_HTML5"
    // About older markup this program writes on purpose.
    bool olderMarkup = false;

    // What findings are grouped and hidden by: the code, and for older
    // markup "older:" and the code, so that a real fault of the same code
    // is not hidden with it.
    QString kind() const;
    // A readable name for the kind: "Missing end tag", "Older markup:
    // element removed from HTML5".
    QString groupName() const;
};

struct PageCheckResult {
    // In the order of the page: by line, then column.
    QList<PageFinding> findings;
    // After the first kMaxFindingsPerKind findings of a kind, the rest of
    // that kind are only counted here, by kind, and those of them that are
    // errors also in omittedErrors (a kind can hold both levels).
    QMap<QString, int> omitted;
    QMap<QString, int> omittedErrors;
    // Empty when the whole page was checked; otherwise why not, for the
    // user (the findings then hold what was found up to there).
    QString failure;
};

inline constexpr int kMaxFindingsPerKind = 1000;

struct PageCheckLimits {
    // Tidy takes time that grows faster than the page on some deeply
    // nested markup; past this, it reads no further.
    std::chrono::milliseconds timeLimit{10000};
    // Set from another thread to stop the check early.
    const std::atomic_bool *cancelled = nullptr;
};

// Checks the page, given as the editor holds it (UTF-8), as HTML (not
// XHTML): errors and warnings, no information messages, no output
// document. Any bytes are fine: NUL bytes and invalid UTF-8 come back as
// findings. Checks run one at a time, whatever thread calls (Tidy keeps
// some state of its own for the whole process).
PageCheckResult checkPage(const QByteArray &utf8, const PageCheckLimits &limits = {});
