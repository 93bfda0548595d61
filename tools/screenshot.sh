#!/usr/bin/env bash
# Starts Tavelo on a private X server and saves a screenshot of the screen.
# Usage: tools/screenshot.sh OUTPUT.png [SECONDS] [-- tavelo arguments]
# Needs xvfb and imagemagick (tools/deps.sh xvfb imagemagick xauth).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/tavelo.png}
wait_s=${2:-3}
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
"$top/tools/deps.sh" xvfb imagemagick xauth
binary=${TAVELO_BINARY:-$top/build/src/tavelo}
display=:$(( 90 + RANDOM % 100 ))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display "$binary" "$@" &
app=$!
sleep "$wait_s"
if [ -n "${TAVELO_KEYS:-}" ] && command -v xdotool >/dev/null; then
  DISPLAY=$display xdotool $TAVELO_KEYS
  sleep 1
fi
DISPLAY=$display import -window root "$out"
echo "$out"
