#!/usr/bin/env bash
# Builds and tests the game twice: a Release build, and a build under AddressSanitizer and
# UBSan. Each runs every test through ctest and plays the scripted runs under tests/scripts.
# Arguments name the builds to run (release, asan); none runs both.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(release asan)
# ccache, where the machine has it, keeps rebuilds of unchanged files cheap.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
root=$(pwd)
# The scripted runs' server (below) stops with the script, however it ends.
server=""
trap '[ -z "$server" ] || kill "$server" 2>/dev/null || true' EXIT
for preset in "${presets[@]}"; do
  echo "==== $preset build"
  cmake --preset "$preset" "${launcher[@]}"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
  # The servers of every scripted run: one loopback HTTPS server with the promotion list, its
  # icons and the measurement endpoint (tests/scripts/served), so no run reaches outside.
  served=$(mktemp -d)
  "build/$preset/tests/serve_folder" tests/scripts/served "$served" &
  server=$!
  for _ in $(seq 100); do [ -s "$served/port" ] && break; sleep 0.1; done
  port=$(cat "$served/port")
  hosts=(--trust-certificate "$served/server.crt" --host "promotion=https://127.0.0.1:$port/Scr/"
    --host "analytics=https://127.0.0.1:$port")
  # The game itself, played by the scripted runs under tests/scripts, each inside a fresh data
  # folder, so the pictures a script takes land there. A script's line "# bomsel: OPTIONS" gives
  # its run those options (another platform, say).
  for script in tests/scripts/*.txt; do
    echo "== $preset: $script"
    read -r -a options <<<"$(sed -n 's/^# bomsel: //p' "$script")"
    data=$(mktemp -d)
    (cd "$data" && "$root/build/$preset/bomsel" --data "$data" --script "$root/$script" \
      --log-level warning "${hosts[@]}" "${options[@]}")
    rm -rf "$data"
  done
  # One scripted run in a window on a virtual display: it opens, plays in real time with its
  # sound output (the virtual display has no sound device: one line says so) and quits through
  # the quit path. The desktop's libraries (D-Bus, the display's drivers) keep memory until the
  # process ends, so leaks are left to the headless runs above.
  echo "== $preset: tests/scripts/window/sound_output.txt in a window"
  data=$(mktemp -d)
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a "build/$preset/bomsel" --window \
    --data "$data" --script tests/scripts/window/sound_output.txt --log-level warning "${hosts[@]}"
  rm -rf "$data"
  kill "$server"
  wait "$server" || true
  server=""
  rm -rf "$served"
done
