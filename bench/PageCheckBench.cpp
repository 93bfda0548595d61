#include "PageCheckBench.h"

#include "services/PageCheck.h"
#include "services/PageCheckRunner.h"
#include "wizards/builders/StartTag.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page as the editor holds it, checked.
void checkPageBench(benchmark::State &state, const QString &path)
{
    const QByteArray bytes = readBytes(path);
    if (bytes.isEmpty()) {
        state.SkipWithError("the page could not be read");
        return;
    }
    for (auto _ : state) {
        const PageCheckResult result = checkPage(bytes);
        if (!result.failure.isEmpty()) {
            state.SkipWithError(result.failure.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(result.findings.size());
    }
}

// `tidy -e -q FILE`, its messages thrown away: the same library on the
// same bytes, as a command.
void tidyCommandBench(benchmark::State &state, const QString &path)
{
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) {
        state.SkipWithError("the tidy command is not installed (Debian: tidy)");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), path});
        const bool ended = process.waitForFinished(120000);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // tidy ends with 1 for warnings and 2 for errors.
        if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() > 2) {
            state.SkipWithError("the tidy command failed");
            break;
        }
    }
}

// The longest the user-interface thread waits for a 5 ms timer while the
// runner checks the page: what a user would feel as the editor stalling.
void uiGapBench(benchmark::State &state, const QString &path)
{
    const QByteArray bytes = readBytes(path);
    for (auto _ : state) {
        PageCheckRunner runner;
        QEventLoop loop;
        QObject::connect(&runner, &PageCheckRunner::finished, &loop, &QEventLoop::quit);
        QTimer tick;
        tick.setInterval(5);
        QElapsedTimer sinceTick;
        qint64 longest = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        sinceTick.start();
        tick.start();
        runner.check(bytes);
        loop.exec();
        longest = std::max(longest, sinceTick.nsecsElapsed());
        state.SetIterationTime(double(longest) / 1e9);
    }
}

// Edit Tag's first step with the caret in the last tag of the page: the
// whole text is read up to it.
void tagAroundBench(benchmark::State &state, const QString &path)
{
    const QString text = QString::fromUtf8(readBytes(path));
    const qsizetype last = text.lastIndexOf(QLatin1Char('<'), text.lastIndexOf(QLatin1String("<p")) + 1);
    for (auto _ : state) {
        const std::optional<StartTag> tag = startTagAround(text, last + 1);
        if (!tag) {
            state.SkipWithError("no start tag at the end of the page");
            break;
        }
        benchmark::DoNotOptimize(tag->end);
    }
}

} // namespace

void registerPageCheckBenchmarks(const QString &pagePath, const QString &bigPagePath)
{
    // The check runs on a thread of its own: wall time, not this thread's.
    benchmark::RegisterBenchmark("CheckPage/1MB", checkPageBench, pagePath)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(2);
    benchmark::RegisterBenchmark("TidyCommand/1MB", tidyCommandBench, pagePath)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(2);
    benchmark::RegisterBenchmark("CheckPage/10MB", checkPageBench, bigPagePath)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("PageCheckRunner/longest-UI-wait-10MB", uiGapBench, bigPagePath)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(3);
    benchmark::RegisterBenchmark("StartTagAround/end-of-10MB", tagAroundBench, bigPagePath)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
}

std::vector<Comparison> pageCheckComparisons()
{
    return {
        {"CheckPage/1MB", "TidyCommand/1MB", 1.2},
        // The editor keeps answering while a check runs.
        {"PageCheckRunner/longest-UI-wait-10MB", "", 0, 0.05},
    };
}
