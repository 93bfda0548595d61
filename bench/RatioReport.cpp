/*
 * Prints the library's usual console report, gathers one time in seconds per benchmark name along
 * the way, and ends with a table that judges those times. Results arrive as benchmarks finish;
 * figures measured elsewhere must be added before the final step, which reads them all. A failed
 * benchmark or a missed target clears one shared flag that is not set again, so the caller reads
 * it after the run to choose the exit code.
 */
#include "RatioReport.h"

#include <cstdio>

namespace {

// Picks the largest unit that leaves at least 1 before the point, down to nanoseconds: 0.002 gives
// 2.00 ms.
std::string duration(double seconds)
{
    char text[32];
    if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    return text;
}

} // namespace

RatioReporter::RatioReporter(std::vector<Comparison> comparisons)
    : comparisons_(std::move(comparisons))
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // With repetitions only the median counts; without, the one run.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median)
            continue;
        if (run.error_occurred) {
            targetsHold_ = false; // a figure that could not be measured holds nothing
            continue;
        }
        if (run.iterations == 0)
            continue;
        // The function name lacks the suffixes the library adds for settings such as the minimum
        // time, so it matches the names in the comparisons. The accumulated time covers all
        // iterations: 2 s over 400 of them is stored as 0.005.
        addFigure(run.run_name.function_name, run.real_accumulated_time / double(run.iterations));
    }
}

void RatioReporter::addFigure(const std::string &name, double seconds)
{
    // A repeated name keeps its first place in the order but takes the newest time.
    if (!seconds_.count(name))
        order_.push_back(name);
    seconds_[name] = seconds;
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::FILE *out = stdout;
    std::fprintf(out, "\nFigures and ratios (same run)\n");
    std::fprintf(out, "%-40s %10s   %-28s %10s %8s  %-7s\n", "figure", "time", "compared with",
                 "time", "ratio", "target");
    std::vector<std::string> shown;
    for (const Comparison &c : comparisons_) {
        if (c.baseline.empty()) {
            // A figure judged against a time of its own.
            const auto figure = seconds_.find(c.figure);
            if (figure == seconds_.end())
                continue;
            // A time equal to the limit holds. The default limit of 0 would fail any time above
            // zero, so a comparison without a baseline needs a limit of its own.
            const bool holds = figure->second <= c.limitSeconds;
            targetsHold_ = targetsHold_ && holds;
            std::fprintf(out, "%-40s %10s   %-28s %10s %8s  <= %-4s %s\n", c.figure.c_str(),
                         duration(figure->second).c_str(), "-", "", "",
                         duration(c.limitSeconds).c_str(), holds ? "ok" : "FAIL");
            shown.push_back(c.figure);
            continue;
        }
        const auto figure = seconds_.find(c.figure);
        const auto baseline = seconds_.find(c.baseline);
        if (figure == seconds_.end() || baseline == seconds_.end()) {
            // A filtered run leaves some figures out: say so, judge nothing.
            if (c.target > 0 && (figure != seconds_.end() || baseline != seconds_.end()))
                std::fprintf(out, "%-40s not judged: %s was not measured in this run\n",
                             c.figure.c_str(),
                             (figure == seconds_.end() ? c.figure : c.baseline).c_str());
            continue;
        }
        const double ratio = figure->second / baseline->second;
        // Without a target both texts stay empty and the row cannot change the outcome.
        char target[16] = "";
        const char *verdict = "";
        if (c.target > 0) {
            std::snprintf(target, sizeof target, "<= %.1fx", c.target);
            // The unrounded ratio is judged: 2.004 against a target of 2.0 prints as 2.00x and
            // still fails.
            verdict = ratio <= c.target ? "ok" : "FAIL";
            if (ratio > c.target)
                targetsHold_ = false;
        }
        std::fprintf(out, "%-40s %10s   %-28s %10s %7.2fx  %-7s %s\n", c.figure.c_str(),
                     duration(figure->second).c_str(), c.baseline.c_str(),
                     duration(baseline->second).c_str(), ratio, target, verdict);
        shown.push_back(c.figure);
    }
    // Figures that no ratio names.
    for (const std::string &name : order_) {
        // A name used as a baseline counts as listed. The walk follows order_ because the map
        // would give the names sorted, not in order of arrival.
        bool listed = false;
        for (const std::string &s : shown)
            listed = listed || s == name;
        for (const Comparison &c : comparisons_)
            listed = listed || c.baseline == name;
        if (!listed)
            std::fprintf(out, "%-40s %10s   %-28s\n", name.c_str(),
                         duration(seconds_[name]).c_str(), "-");
    }
    std::fprintf(out, "%s\n", targetsHold_ ? "All targets hold." : "Some targets do NOT hold.");
    std::fflush(out);
}
