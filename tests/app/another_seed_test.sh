#!/usr/bin/env bash
# A scripted run played again with another seed: its "seed" lines are given SEED, so the
# level's random draws (the doors' order, the wishes, the lines picked) differ from the
# committed run's, and the run must still play through to its end.
#
#   tests/app/another_seed_test.sh BOMSEL SCRIPT SEED
set -euo pipefail
bomsel=$1
script=$2
seed=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

grep -q '^seed ' "$script" || { echo "FAIL: $script draws from no seeded source"; exit 1; }
sed "s/^seed .*/seed $seed/" "$script" >"$work/run.txt"
cd "$work"
"$bomsel" --data "$work" --script "$work/run.txt" --log-level warning --loopback-only
