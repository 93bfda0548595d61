#!/usr/bin/env bash
# A page without a line break in a desktop editor on a private X server:
# the editor is started with the page, then sent Ctrl+End and N typed
# characters (xdotool, through the X server's keyboard), one at a time.
# Each action is timed from the moment it is sent until the editor's
# process is idle again: no CPU tick used for QUIET s, polled every 10 ms;
# the figure is the time of its last busy tick (clock ticks are 10 ms, so
# figures are good to about 20 ms).
#
# Usage: long-line.sh NAME PAGE COMMAND [ARGS...]   (PAGE is appended to ARGS)
# Prints: NAME open_ms ctrl_end_ms key_ms... median_key_ms, or NAME FAIL reason.
# Knobs: N (typed characters, default 5), QUIET (default 0.5), TIMEOUT (s per
# action, default 120), XVFB_FROM (first display number tried, default 91).
set -u
name=$1 page=$2; shift 2
N=${N:-5}; QUIET=${QUIET:-0.5}; TIMEOUT=${TIMEOUT:-120}; XVFB_FROM=${XVFB_FROM:-91}
for tool in Xvfb xdotool setsid dbus-daemon; do
  command -v $tool >/dev/null || { echo "$name FAIL missing $tool"; exit 2; }
done

base=$(mktemp -d /tmp/long-line.XXXXXX)
xpid="" epid="" dpid=""
cleanup() {
  for p in $epid $dpid $xpid; do
    [ -n "$p" ] && { kill -TERM -- -$p 2>/dev/null || kill -TERM $p 2>/dev/null; }
  done
  sleep 0.3
  for p in $epid $dpid $xpid; do [ -n "$p" ] && kill -KILL -- -$p 2>/dev/null; done
  rm -rf "$base"
}
trap cleanup EXIT

display=""
for n in $(seq "$XVFB_FROM" $((XVFB_FROM + 30))); do
  [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] && continue
  setsid Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >"$base/xvfb.log" 2>&1 &
  xpid=$!
  for i in $(seq 100); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.05; done
  if [ -e /tmp/.X11-unix/X$n ]; then display=:$n; break; fi
  kill $xpid 2>/dev/null; xpid=""
done
[ -n "$display" ] || { echo "$name FAIL no X server"; exit 1; }
export DISPLAY=$display

home="$base/home"
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/run"; chmod 700 "$home/run"
setsid env HOME="$home" XDG_RUNTIME_DIR="$home/run" dbus-daemon --session --nofork --nopidfile \
  --address="unix:path=$home/run/bus" >/dev/null 2>&1 &
dpid=$!
for i in $(seq 100); do [ -S "$home/run/bus" ] && break; sleep 0.02; done

now_ms() { local t=${EPOCHREALTIME/./}; echo $((t / 1000)); }
ticks() {  # CPU ticks of the editor's process group
  local sum=0 p
  for p in $(pgrep -g "$epid" 2>/dev/null); do
    sum=$((sum + $(awk '{sub(/.*\) /,""); print $12+$13}' /proc/$p/stat 2>/dev/null || echo 0)))
  done
  echo $sum
}
# Waits until the editor has used no CPU for QUIET s; prints the ms from
# $1 to its last busy tick, or FAIL after TIMEOUT s. $2: its CPU ticks
# before the action was sent.
quiet_ms=$(awk -v q="$QUIET" 'BEGIN{printf "%d", q*1000}')
wait_idle() {
  local start=$1 last_busy=$1 before=$2 now t
  while :; do
    sleep 0.01
    now=$(now_ms); t=$(ticks)
    if [ "$t" != "$before" ]; then before=$t; last_busy=$now; fi
    if (( now - last_busy >= quiet_ms )); then echo $((last_busy - start)); return 0; fi
    if (( now - start > TIMEOUT * 1000 )); then echo FAIL; return 1; fi
  done
}

start=$(now_ms)
( cd "$home" && exec setsid env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share" \
    XDG_RUNTIME_DIR="$home/run" DBUS_SESSION_BUS_ADDRESS="unix:path=$home/run/bus" NO_AT_BRIDGE=1 \
    "$@" "$page" </dev/null >"$base/run.log" 2>&1 ) &
epid=$!
window=""
for i in $(seq 2000); do
  window=$(xdotool search --onlyvisible --pid $epid 2>/dev/null | tail -1)
  [ -n "$window" ] && break
  for p in $(pgrep -g "$epid" 2>/dev/null); do
    window=$(xdotool search --onlyvisible --pid $p 2>/dev/null | tail -1)
    [ -n "$window" ] && break 2
  done
  sleep 0.05
done
[ -n "$window" ] || { echo "$name FAIL no window"; tail -5 "$base/run.log" >&2; exit 1; }
open=$(wait_idle "$start" 0) || { echo "$name FAIL open timed out"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.3

before=$(ticks); start=$(now_ms); xdotool key --clearmodifiers ctrl+End
ctrl_end=$(wait_idle "$start" "$before") || { echo "$name FAIL Ctrl+End timed out"; exit 1; }
keys=()
for i in $(seq "$N"); do
  before=$(ticks); start=$(now_ms); xdotool key --clearmodifiers a
  k=$(wait_idle "$start" "$before") || { echo "$name FAIL keystroke timed out"; exit 1; }
  keys+=("$k")
done
median=$(printf '%s\n' "${keys[@]}" | sort -n | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : int((a[NR/2]+a[NR/2+1])/2)}')
echo "$name $open $ctrl_end ${keys[*]} $median"
