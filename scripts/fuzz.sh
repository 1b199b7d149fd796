#!/usr/bin/env bash
# Builds the fuzz targets under fuzz/ with clang 14 and libFuzzer and runs each for SECONDS
# seconds (60 when none is given), several at a time. Each target starts from its seed corpus
# and the inputs that once found a fault; what it finds lands in build/fuzz/findings/<target>/,
# and the run fails when any target finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# The fuzzing compiler and its runtimes are needed here only.
scripts/install-deps.sh clang-14 libclang-rt-14-dev

jobs=${JOBS:-$(nproc)}
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"

# Every target fuzz/CMakeLists.txt builds.
targets=$(find build/fuzz/fuzz -maxdepth 1 -name '*_fuzz' -type f -executable -printf '%f\n' | \
          sed 's/_fuzz$//' | sort)
work=build/fuzz/run
rm -rf "$work"
mkdir -p "$work"
# Half the machine at most, since the machine may be shared.
parallel=$(( jobs / 2 > 0 ? jobs / 2 : 1 ))
run_one() {
  local target=$1
  local corpus="$work/corpus/$target" findings="build/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  cp fuzz/corpus/"$target"/* "$corpus"/
  [ -d fuzz/regressions/"$target" ] && cp fuzz/regressions/"$target"/* "$corpus"/
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" \
       >"$work/$target.log" 2>&1; then
    echo "$target: no finding ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$') runs)"
  else
    echo "$target: FINDING, see $work/$target.log and $findings/"
    tail -30 "$work/$target.log"
    return 1
  fi
}
export -f run_one
export work seconds
printf '%s\n' $targets | xargs -P "$parallel" -I{} bash -c 'run_one {}' && status=0 || status=1
if [ $status -ne 0 ]; then
  echo "fuzzing found faults: add each finding to fuzz/regressions/<target>/ with its fix"
  exit 1
fi
echo "every fuzz target ran ${seconds} s with no finding"
