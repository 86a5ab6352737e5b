#!/usr/bin/env bash
# Builds (Release) and measures drag steps on a private X server: bash bench/drag.sh [:DISPLAY]
# Without a display number the first free one from :90 up is taken.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
nice -n 10 bash "$root/scripts/build.sh" >/dev/null

display=${1:-}
if [ -z "$display" ]; then
  n=90
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  display=":$n"
fi

# Big enough for a 1920 x 1080 window at scale factor 2.
Xvfb "$display" -screen 0 4000x2400x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
runtime=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$runtime "$root/build/bin/bench_drag_bench"
