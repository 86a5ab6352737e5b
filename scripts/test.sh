#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
#   scripts/test.sh             the ordinary build
#   scripts/test.sh --sanitize  the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"

mode=()
if [ "${1:-}" = "--sanitize" ]; then
  mode=(--sanitize)
  # A leak's whole stack, through the system's libraries too, for tests/lsan.supp to match.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0"
  ASAN_OPTIONS+=":suppressions=$root/tests/asan.supp"
  export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  echo "== Tests under AddressSanitizer + UndefinedBehaviorSanitizer (leak detection on) =="
else
  echo "== Tests =="
fi

build_dir=$(bash "$root/scripts/build.sh" "${mode[@]}" | tail -n 1)
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
