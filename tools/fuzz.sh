#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a
# bounded time on its seed corpus in fuzz/corpus/<target>/.
#   FUZZ_SECONDS  how long each target runs (default 20); they run side by side
#   FUZZ_TARGETS  which targets (default: all of them)
# New inputs go to build-fuzz/corpus/<target>/; a crash is saved as
# build-fuzz/artifacts/<target>-crash-... and fails the run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh" clang
# libFuzzer and the sanitizer runtimes come with the runtime package of the
# installed clang's own version.
clang_major=$(clang -dumpversion | cut -d. -f1)
"$top/tools/deps.sh" "libclang-rt-$clang_major-dev"
build="$top/build-fuzz"
targets=(${FUZZ_TARGETS:-fuzz_relative_path fuzz_codec fuzz_find fuzz_edits fuzz_start_tag fuzz_page_check fuzz_html_tags})
seconds=${FUZZ_SECONDS:-20}

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTAVELO_FUZZ=ON >/dev/null
cmake --build "$build" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$top/fuzz/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  # The text box targets keep the editor's caches between inputs, so the
  # leak check after every input that allocates would scan the whole heap
  # each time; their leaks are still looked for when the run ends.
  leaks=1
  case $target in fuzz_find|fuzz_edits) leaks=0 ;; esac
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -detect_leaks=$leaks \
    -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "$top/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -E '^Done [0-9]+ runs' "$build/$target.log" || echo done)"
  else
    status=1
    echo "$target: FAILED (log: $build/$target.log)"
    tail -40 "$build/$target.log"
  fi
done
exit $status
