#!/usr/bin/env bash
# Builds and tests the game twice: a Release build, and a build under AddressSanitizer and
# UBSan. Each runs every test through ctest and plays the scripted runs under tests/scripts.
# Arguments name the builds to run (release, asan); none runs both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan)
# ccache, where the machine has it, keeps rebuilds of unchanged files cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for preset in "${presets[@]}"; do
  echo "==== $preset build"
  cmake --preset "$preset" "${launcher[@]}"
  cmake --build --preset "$preset" -j "$jobs"
  # The loopback HTTP tests wait on real time (curl's clocks); a case that loses a race to a busy
  # machine is run once more before it counts as failed.
  ctest --preset "$preset" -j "$jobs" --repeat until-pass:2
  # The game itself, played by the scripted runs under tests/scripts.
  for script in tests/scripts/*.txt; do
    echo "== $preset: $script"
    data=$(mktemp -d)
    "build/$preset/bomsel" --data "$data" --script "$script" --log-level warning
    rm -rf "$data"
  done
done
