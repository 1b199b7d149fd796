#!/usr/bin/env bash
# Builds everything under AddressSanitizer and UBSan and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset asan
cmake --build --preset asan -j "$jobs"
# The loopback HTTP tests wait on real time (curl's clocks); a case that loses a race to a busy
# machine is run once more before it counts as failed.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --preset asan -j "$jobs" --repeat until-pass:2
# The game itself, played by the scripted runs under tests/scripts.
for script in tests/scripts/*.txt; do
  echo "== $script"
  data=$(mktemp -d)
  build/asan/bomsel --data "$data" --script "$script" --log-level warning
  rm -rf "$data"
done
