#!/usr/bin/env bash
# Configures and builds into a build folder: scripts/build.sh [--sanitize] [extra cmake arguments]
# The build's progress goes to stderr; the last line on stdout is the build folder, for the other scripts.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build_dir="$root/build"
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build_dir="$root/build-sanitize"
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS=$san" "-DCMAKE_EXE_LINKER_FLAGS=$san"
          -DSABLEFORM_BUILD_BENCH=OFF)
fi

cmake -S "$root" -B "$build_dir" -DSABLEFORM_WERROR=ON "${flags[@]}" "$@" >/dev/null
cmake --build "$build_dir" --parallel "$(nproc)" >&2
echo "$build_dir"
