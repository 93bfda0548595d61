#pragma once

#include "RatioReport.h"

#include <QString>

#include <vector>

// The page check (HTML Tidy's library) beside the tidy command on the same
// file, how long the user-interface thread goes without its events while a
// check runs, and finding the start tag around a caret at the end of a
// large page.
//   pagePath: a generated 1 MB page; bigPagePath: a generated 10 MB page.
void registerPageCheckBenchmarks(const QString &pagePath, const QString &bigPagePath);
std::vector<Comparison> pageCheckComparisons();
