#!/usr/bin/env bash
# Runs the benchmarks that have goals, one after the other, and writes docs/performance.md from
# the rows they print themselves (bench/support/figures.h): each goal, its figure and its floor or
# bound, all from this one run. The level benchmark's own table is taken in when it is there
# (LEVEL_FIGURES, by default build/release/bench/level_figures.md); it is not run here.
#
#   scripts/performance.sh              # builds the benchmarks (release), runs them, writes the page
#   OUT=/tmp/page.md BENCHMARKS="render_bench window_bench" scripts/performance.sh   # some of them
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
out=${OUT:-docs/performance.md}
level_figures=${LEVEL_FIGURES:-$build/bench/level_figures.md}
read -r -a benchmarks <<<"${BENCHMARKS:-boot_bench render_bench window_bench scaling_bench menu_bench volleyball_bench}"

cmake --preset release >/dev/null
cmake --build --preset release -j "${JOBS:-4}" --target "${benchmarks[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
load() { cut -d' ' -f1-3 /proc/loadavg; }
load_before=$(load)
for name in "${benchmarks[@]}"; do
  echo "== $name"
  if ! BOMSEL_BENCH_TABLE="$work/table.md" "$build/bench/$name" >"$work/$name.log" 2>&1; then
    tail -30 "$work/$name.log"
    echo "$name failed: the page is not written" >&2
    exit 1
  fi
  # The program's own table, printed after its benchmarks.
  sed -n '/^| goal | figure | floor | met |$/,$p' "$work/$name.log"
done
load_after=$(load)
if ! [ -s "$work/table.md" ]; then
  echo "no benchmark printed a goal: the page is not written" >&2
  exit 1
fi

# The build measured: the commit, and whether the tree had changes beyond this page.
build_of=$(git rev-parse --short HEAD)
git diff --quiet HEAD -- . ":(exclude)$out" || build_of="$build_of (with changes not committed)"

{
  echo "# Performance"
  echo
  echo "Written by \`scripts/performance.sh\` from the benchmarks' own output, all of one run: the"
  echo "release build at $build_of,"
  echo "$(date -u '+%Y-%m-%d %H:%M') UTC, $(nproc) processors, load $load_before before and $load_after"
  echo "after. Each figure is the least of its runs unless it says otherwise (on a shared machine"
  echo "other work only ever slows a run); CPU is counted over every thread of the process where"
  echo "the benchmark has threads, and beside it the calling thread's. \`met\` is whether the"
  echo "figure keeps to its goal in this run. docs/speed.md says how each goal was reached, round"
  echo "by round."
  echo
  cat "$work/table.md"
  if [ -s "$level_figures" ]; then
    echo
    echo "## Every level's scripted run (\`level_bench\`)"
    echo
    echo "From \`$level_figures\`, as \`level_bench\` wrote it ($(date -u -r "$level_figures" '+%Y-%m-%d %H:%M') UTC)."
    echo
    cat "$level_figures"
  fi
} >"$out"
echo "wrote $out"
