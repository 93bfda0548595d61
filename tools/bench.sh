#!/usr/bin/env bash
# The benchmark. Never part of the test suite.
#   tools/bench.sh            both parts below
#   tools/bench.sh micro [ARGS]  only the document paths (ARGS go to tavelo_bench,
#                             e.g. --benchmark_filter=10MB)
#   tools/bench.sh startup    only start-up and memory beside the peer editors
#   tools/bench.sh preview    only the preview pane
#   tools/bench.sh longline   only the page on one line, beside geany
#
# micro: builds tavelo_bench in build-bench and runs it on generated pages of
#   100 KB, 1 MB and 10 MB; it prints every figure, then each one beside the
#   figure it is judged against, with the ratio and its target.
# startup: `tavelo FILE` beside featherpad, geany and bluefish (Debian's),
#   each started by startup.sh on a private X server: launch to first mapped
#   window and RSS 1.5 s later with a 2 KB page, and the time until the
#   process is idle with a 5 MB page. Knobs: N (measured runs, default 5),
#   BENCH_SCRIPTS (folder holding startup.sh and gen-html.py; default ../shared/bench).
# preview: tavelo_preview_bench (a refresh of a 100 KB page against the
#   engine's load of the same file, the first and second opening of the
#   pane, the longest stall while typing into a 1 MB page the pane
#   refreshes), then the start with the pane closed beside the same program
#   without the pane's code (built in build-bench-base from the commit before
#   the pane came; PREVIEW_BASE=<commit> chooses another), by startup.sh.
# longline: a 10 MB page without a line break (the 5 MB page of gen-html.py
#   twice, its line breaks made spaces), opened in `tavelo FILE` and in geany
#   on a private X server by bench/long-line.sh: launch until idle, Ctrl+End,
#   then N typed characters, each until the program is idle again.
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
  # Built when Qt WebEngine is there.
  if grep -q "tavelo_preview_bench:" "$build/build.ninja" 2>/dev/null; then
    cmake --build "$build" --target tavelo_preview_bench
  fi
}

run_micro() {
  echo "== Document paths (tavelo_bench)"
  QT_QPA_PLATFORM=offscreen "$build/bench/tavelo_bench" "$@"
}

run_startup() {
  local scripts
  scripts=$(bench_scripts) || return 2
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

run_preview() {
  echo "== Preview pane (tavelo_preview_bench)"
  QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu "$build/bench/tavelo_preview_bench" || return 1
  local scripts
  scripts=$(bench_scripts) || return 2
  "$top/tools/deps.sh" xvfb xdotool x11-utils dbus-daemon python3
  local added base=${PREVIEW_BASE:-}
  if [ -z "$base" ]; then
    added=$(git -C "$top" log --format=%H --diff-filter=A -- src/preview/PreviewEngine.h | tail -1)
    base="$added^"
  fi
  local basetree="$top/build-bench-base"
  rm -rf "$basetree/src-tree" && mkdir -p "$basetree/src-tree"
  git -C "$top" archive "$base" | tar -x -C "$basetree/src-tree"
  cmake -S "$basetree/src-tree" -B "$basetree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$basetree/build" --target tavelo >/dev/null
  local data="$build/bench-data" out="$build/preview-startup.txt"
  python3 "$scripts/gen-html.py" "$data" >/dev/null
  echo "== Start with the pane closed, beside the program without it ($(git -C "$top" rev-parse --short "$base"))"
  # One run of each in turn, so that the load of a shared machine falls on
  # both alike; the medians of N=${N:-9} runs each.
  : >"$out"
  local i warm=1
  for i in $(seq "${N:-9}"); do
    for entry in "with-pane:$build/src/tavelo" "without-pane:$basetree/build/src/tavelo"; do
      NAME="${entry%%:*}" N=1 WARMUP=$warm EXTRA=0 TAVELO_BINARY="${entry#*:}" \
        "$scripts/startup.sh" "$top/bench/tavelo-configured.sh" "$data/small.html" 2>>"$build/startup.log" </dev/null \
        | grep -v '^MEDIAN' | tee -a "$out"
    done
    warm=0
  done
  awk 'function median(list,   n, i, j, t, a) {
         n = split(list, a, " ")
         for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
         return a[int((n + 1) / 2)]
       }
       $3 ~ /^[0-9]+$/ { m[$1] = m[$1] " " $2; r[$1] = r[$1] " " $3 }
       END {
         for (k in m) { ms[k] = median(m[k]); rss[k] = median(r[k]) }
         if (!("with-pane" in ms) || !("without-pane" in ms)) { print "start-up runs failed"; exit 1 }
         r1 = ms["with-pane"] / ms["without-pane"]; r2 = rss["with-pane"] / rss["without-pane"]
         printf "%-40s %8s %8s %7s  %s\n", "start, 2 KB page, pane closed", "with", "without", "ratio", "target"
         printf "%-40s %5d ms %5d ms %6.2fx  <= 1.05x %s\n", "first window", ms["with-pane"], ms["without-pane"], r1, r1 <= 1.05 ? "ok" : "MISSED"
         printf "%-40s %5.1f MB %5.1f MB %6.2fx  <= 1.05x %s\n", "RSS 1.5 s later", rss["with-pane"] / 1024, rss["without-pane"] / 1024, r2, r2 <= 1.05 ? "ok" : "MISSED"
         exit (r1 <= 1.05 && r2 <= 1.05) ? 0 : 1
       }' "$out"
}

run_longline() {
  local scripts
  scripts=$(bench_scripts) || return 2
  "$top/tools/deps.sh" xvfb xdotool dbus-daemon procps python3 geany
  local data="$build/bench-data" page="$build/bench-data/one-line.html"
  python3 "$scripts/gen-html.py" "$data" >/dev/null
  cat "$data/large.html" "$data/large.html" | tr '\r\n' '  ' >"$page"
  echo "== A 10 MB page on one line (long-line.sh, N=${N:-5}): open_ms ctrl_end_ms key_ms... median_key_ms"
  N=${N:-5} "$top/bench/long-line.sh" tavelo "$page" \
    env TAVELO_BINARY="$build/src/tavelo" "$top/bench/tavelo-configured.sh"
  N=${N:-5} "$top/bench/long-line.sh" geany "$page" geany -i
}

# The peers' start-up scripts and the page generator live beside the
# repository, in ../shared/bench (or BENCH_SCRIPTS).
bench_scripts() {
  local scripts=${BENCH_SCRIPTS:-$top/../shared/bench}
  if [ ! -x "$scripts/startup.sh" ] || [ ! -f "$scripts/gen-html.py" ]; then
    echo "startup.sh and gen-html.py not found in $scripts: set BENCH_SCRIPTS" >&2
    return 2
  fi
  echo "$scripts"
}

status=0
build_bench
case "$part" in
  micro) run_micro "$@" || status=1 ;;
  startup) run_startup || status=1 ;;
  preview) run_preview || status=1 ;;
  longline) run_longline || status=1 ;;
  all) run_micro "$@" || status=1; run_startup || status=1; run_preview || status=1; run_longline || status=1 ;;
  *) echo "usage: tools/bench.sh [micro [ARGS] | startup | preview | longline]" >&2; exit 2 ;;
esac
exit $status
