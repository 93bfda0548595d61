#!/usr/bin/env bash
# Builds Tavelo and runs every test (offscreen, no display needed); then
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan, failing on any report; then a bounded run of each fuzz
# target (tools/fuzz.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
# poppler-utils: pdftotext reads back what the print tests print into PDF.
"$top/tools/deps.sh" poppler-utils
build="$top/build"
# Every target builds with -Wall -Wextra; here a new warning fails the run.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-Werror >/dev/null
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
asan="$top/build-asan"
cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELO_SANITIZE=ON >/dev/null
cmake --build "$asan"
cd "$asan"
# Any report ends the test program with a failure: leaks, memory errors,
# and undefined behaviour (the build does not recover from it).
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

"$top/tools/fuzz.sh"
