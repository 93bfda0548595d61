#!/usr/bin/env bash
# The benchmark. Never part of the test suite.
#   tools/bench.sh            both parts below
#   tools/bench.sh micro [ARGS]  only the document paths (ARGS go to tavelo_bench,
#                             e.g. --benchmark_filter=10MB)
#   tools/bench.sh startup    only start-up and memory beside the peer editors
#
# micro: builds tavelo_bench in build-bench and runs it on generated pages of
#   100 KB, 1 MB and 10 MB; it prints every figure, then each one beside the
#   figure it is judged against, with the ratio and its target.
# startup: `tavelo FILE` beside featherpad, geany and bluefish (Debian's),
#   each started by startup.sh on a private X server: launch to first mapped
#   window and RSS 1.5 s later with a 2 KB page, and the time until the
#   process is idle with a 5 MB page. Knobs: N (measured runs, default 5),
#   BENCH_SCRIPTS (folder holding startup.sh and gen-html.py).
# The exit status is 1 when a target does not hold.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-bench"
part=${1:-all}
[ $# -gt 0 ] && shift

build_bench() {
  # tidy: the command the page check is judged against.
  "$top/tools/deps.sh" libbenchmark-dev tidy
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELO_BENCH=ON >/dev/null
  cmake --build "$build" --target tavelo_bench tavelo
}

run_micro() {
  echo "== Document paths (tavelo_bench)"
  QT_QPA_PLATFORM=offscreen "$build/bench/tavelo_bench" "$@"
}

run_startup() {
  local scripts=${BENCH_SCRIPTS:-}
  if [ -z "$scripts" ]; then
    for d in "$top/../shared/bench" /work/shared/bench; do
      [ -x "$d/startup.sh" ] && { scripts=$d; break; }
    done
  fi
  [ -n "$scripts" ] || { echo "startup.sh not found: set BENCH_SCRIPTS" >&2; return 2; }
  "$top/tools/deps.sh" xvfb xdotool x11-utils dbus-daemon python3 featherpad geany bluefish
  local data="$build/bench-data" out="$build/startup.txt"
  python3 "$scripts/gen-html.py" "$data" >/dev/null
  echo "== Start-up and memory beside the peers (startup.sh, N=${N:-5})"
  : >"$out"; : >"$build/startup.log"
  local editors=("tavelo:env TAVELO_BINARY=$build/src/tavelo $top/bench/tavelo-configured.sh"
                 "featherpad:featherpad -s" "geany:geany -i" "bluefish:bluefish -n")
  local page entry name cmd
  for page in 2k:small.html 5mb:large.html; do
    for entry in "${editors[@]}"; do
      name=${entry%%:*}; cmd=${entry#*:}
      # The 2 KB page gives the first window and memory, the 5 MB page the
      # time until the program is idle with the page highlighted.
      if [ "${page%%:*}" = 2k ]; then extra=0; else extra=1; fi
      NAME="$name-${page%%:*}" N=${N:-5} EXTRA=$extra IDLE_TIMEOUT=60 \
        "$scripts/startup.sh" $cmd "$data/${page#*:}" 2>>"$build/startup.log" </dev/null | tee -a "$out"
    done
  done
  python3 "$top/bench/startup-table.py" "$out"
}

status=0
build_bench
case "$part" in
  micro) run_micro "$@" || status=1 ;;
  startup) run_startup || status=1 ;;
  all) run_micro "$@" || status=1; run_startup || status=1 ;;
  *) echo "usage: tools/bench.sh [micro [ARGS] | startup]" >&2; exit 2 ;;
esac
exit $status
