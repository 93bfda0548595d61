#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The benchmark's own console output, then a table that sets each figure
// beside the one it is judged against, with the ratio and its target.
struct Comparison {
    std::string figure;   // benchmark name of the measured figure
    std::string baseline; // benchmark name it is divided by; empty: none
    double target = 0;    // the ratio must not exceed this; 0: shown only
    double limitSeconds = 0; // without a baseline: the figure must not exceed this
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Comparison> comparisons);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // Figures measured outside the benchmark loop, in seconds.
    void addFigure(const std::string &name, double seconds);

    // False when a ratio was over its target or a benchmark failed.
    bool targetsHold() const { return targetsHold_; }

private:
    std::vector<Comparison> comparisons_;
    std::map<std::string, double> seconds_; // per iteration
    std::vector<std::string> order_;
    bool targetsHold_ = true;
};
