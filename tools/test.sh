#!/usr/bin/env bash
# Builds Tavelo and runs every test (offscreen, no display needed); then
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan, failing on any report; then a bounded run of each fuzz
# target (tools/fuzz.sh).
#   tools/test.sh quick   the build and the tests only, for development
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-all}
case $mode in
  all|quick) ;;
  *) echo "usage: tools/test.sh [quick]" >&2; exit 2 ;;
esac
# poppler-utils: pdftotext reads back what the print tests print into PDF;
# bindfs: the saving tests mount a FUSE file system without unnamed files.
"$top/tools/deps.sh" poppler-utils bindfs
build="$top/build"
# Configured as tools/run.sh configures it, but here a warning fails the
# build.
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="${CXXFLAGS:-}" -DTAVELO_WERROR=ON >/dev/null
cmake --build "$build"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
[ "$mode" = quick ] && exit 0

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
