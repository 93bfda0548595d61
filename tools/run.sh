#!/usr/bin/env bash
# Builds Tavelo and starts it; arguments are passed to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/deps.sh"
# Configured as tools/test.sh configures it, but a warning does not stop
# the build.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="${CXXFLAGS:-}" -DTAVELO_WERROR=OFF >/dev/null
cmake --build "$top/build" --target tavelo
exec "$top/build/src/tavelo" "$@"
