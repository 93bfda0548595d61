#pragma once

#include "RatioReport.h"

#include <vector>

class FrameWindow;

// The editing comforts on a keystroke in a 1 MB page, each judged on its
// own: at most 2 ms at the median.
void registerComfortBenchmarks(FrameWindow *frame);
std::vector<Comparison> comfortComparisons();
