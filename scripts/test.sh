#!/usr/bin/env bash
# Builds and tests the game: a Release build, a build under AddressSanitizer and
# UBSan, and a build under ThreadSanitizer. The first two run every test through ctest and play
# the scripted runs under tests/scripts; the ThreadSanitizer build runs only the tests of the
# code whose callbacks cross threads (the next-frame queue, thread-safe events, advertising,
# engagement) and the scripted runs on the phone platform, which keeps CI short.
# Arguments name the builds to run (release, asan, tsan); none runs all three. With
# DROP_BUILDS=1 each sanitizer build is removed once it has passed, so that a machine with little
# disk holds one of them at a time (CI sets it; locally the builds are kept for the next run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan tsan)
# ccache (installed with the packages) keeps rebuilds of unchanged files cheap. Paths are hashed
# relative to the checkout, and not by the build folder, so a fresh clone elsewhere reuses what
# another clone compiled.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$(pwd) CCACHE_NOHASHDIR=1
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
root=$(pwd)
# The tests ThreadSanitizer runs: the advertising and engagement programs whole (each case
# after another in one process, as their AllInOneProcess tests run them), and the framework's
# cases of the next-frame queue and the thread-safe events.
tsan_targets=(bomsel serve_folder framework_tests ads_tests engagement_tests)
tsan_framework_cases='NextFrameCall*:SafeEvent*'
# The scripted runs' server (below) stops with the script, however it ends.
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true' EXIT

# Plays the scripted runs under tests/scripts with build $1 (only those on the phone platform
# when $2 is "android"), each inside a fresh data folder, so the pictures a script takes land
# there. A script's line "# bomsel: OPTIONS" gives its run those options (another platform, say).
# One loopback HTTPS server holds the promotion list, its icons and the measurement endpoint
# (tests/scripts/served), and every run reaches only loopback hosts (--loopback-only), so no run
# reaches outside.
play_scripts() {
  local preset=$1 only=${2:-}
  served=$(mktemp -d)
  "build/$preset/tests/serve_folder" tests/scripts/served "$served" &
  server=$!
  for _ in $(seq 100); do [ -s "$served/port" ] && break; sleep 0.1; done
  port=$(cat "$served/port")
  hosts=(--trust-certificate "$served/server.crt" --host "promotion=https://127.0.0.1:$port/Scr/"
    --host "analytics=https://127.0.0.1:$port" --loopback-only)
  for script in tests/scripts/*.txt; do
    read -r -a options <<<"$(sed -n 's/^# bomsel: //p' "$script")"
    if [ "$only" = android ] && [[ " ${options[*]} " != *" --platform android "* ]]; then
      continue
    fi
    echo "== $preset: $script"
    data=$(mktemp -d)
    (cd "$data" && "$root/build/$preset/bomsel" --data "$data" --script "$root/$script" \
      --log-level warning "${hosts[@]}" "${options[@]}")
    rm -rf "$data"
  done
  if [ "$only" != android ]; then
    # One scripted run in a window on a virtual display: it opens, plays in real time with its
    # sound output (the virtual display has no sound device: one line says so) and quits through
    # the quit path. The desktop's libraries (D-Bus, the display's drivers) keep memory until the
    # process ends, so leaks are left to the headless runs above.
    echo "== $preset: tests/scripts/window/sound_output.txt in a window"
    data=$(mktemp -d)
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a "build/$preset/bomsel" --window \
      --data "$data" --script tests/scripts/window/sound_output.txt --log-level warning "${hosts[@]}"
    rm -rf "$data"
  fi
  kill "$server"
  wait "$server" || true
  server=""
  rm -rf "$served"
}

for preset in "${presets[@]}"; do
  echo "==== $preset build"
  cmake --preset "$preset" "${launcher[@]}"
  if [ "$preset" = tsan ]; then
    cmake --build --preset tsan -j "$jobs" --target "${tsan_targets[@]}"
    build/tsan/tests/framework_tests --gtest_filter="$tsan_framework_cases"
    build/tsan/tests/ads_tests
    build/tsan/tests/engagement_tests
    play_scripts tsan android
  else
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    play_scripts "$preset"
  fi
  if [ "${DROP_BUILDS:-0}" = 1 ] && [ "$preset" != release ]; then
    rm -rf "build/$preset"
  fi
done
