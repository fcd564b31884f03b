#!/usr/bin/env bash
# The window's CPU use while it waits: started under Xvfb with no calculator
# (an empty USB folder), left alone for the start-up, then measured from
# /proc/<pid>/stat (user + system time) over a number of seconds. Prints the
# share of one core. Usage: idle-cpu.sh [seconds]
# Env: TESSEL (the program, default build/src/app/tessel), SETTLE (seconds
# before the measurement, default 8).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-30}"
program="${TESSEL:-$root/build/src/app/tessel}"
settle="${SETTLE:-8}"
# Not under /tmp: the tree watches the folders on the way to the home folder,
# and compilers keep changing /tmp.
work="$(mktemp -d -p "${BENCH_TMP:-/var/tmp}")"
pid=
xvfb=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/usb" "$work/run"
chmod 700 "$work/run"

ticks() {  # utime + stime of the process, in clock ticks
  awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# A runtime folder of its own: the single-instance lock lives there.
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" TESSEL_USB_ROOT="$work/usb" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$program" &
xvfb=$!
for _ in $(seq 50); do
  pid="$(pgrep -P "$xvfb" -f "$program" || true)"
  [ -n "$pid" ] && break
  sleep 0.2
done
if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
  echo "the window did not start" >&2
  exit 1
fi
sleep "$settle"
hz="$(getconf CLK_TCK)"
before="$(ticks "$pid")"
sleep "$seconds"
after="$(ticks "$pid")"
awk -v t="$((after - before))" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "window idle (shown, no calculator): %.2f %% of one core over %d s (%d ticks at %d Hz)\n", 100 * t / hz / s, s, t, hz }'
