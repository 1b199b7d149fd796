#!/usr/bin/env bash
# Builds the game and runs it; arguments go to bomsel (try --seconds 5 or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target bomsel
exec build/release/bomsel "$@"
