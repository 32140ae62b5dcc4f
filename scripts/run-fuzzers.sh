#!/usr/bin/env bash
# Builds the fuzz targets and runs each for the given number of seconds (default 60), starting
# from the seeds in fuzz/seeds. A crash leaves its input in build/fuzz/findings and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${JOBS:-$(nproc)}"
targets=(command_line input_script)

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

mkdir -p build/fuzz/findings
for target in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp -n fuzz/seeds/"$target"/* "$corpus"/
  echo "fuzzing $target for ${seconds}s"
  ./build/fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/"$target"- "$corpus" 2>build/fuzz/"$target".log \
    || { tail -40 build/fuzz/"$target".log; exit 1; }
  grep -E "stat::number_of_executed_units|stat::new_units_added" build/fuzz/"$target".log | sed "s/^/  /"
done
