#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Sableform Radiation needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set);" \
       "without one, start it with: xvfb-run bash scripts/run.sh" >&2
  exit 1
fi
bash "$root/scripts/build.sh" >/dev/null
exec "$root/build/bin/sableform-radiation" "$@"
