#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with Debian's clang (in build-fuzz/) and runs each for
# SECONDS (default 60) on one core, from a seed corpus of the shipped scenes, a real save and
# runner scripts. Prints each target's executions and findings; exits 1 when any target found a
# crash, a hang or runaway memory (the inputs are kept in build-fuzz/findings/TARGET/).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# JOBS=N limits the build to N jobs; BUILD_DIR=DIR builds elsewhere (for long runs beside work).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(scene_loader_fuzz store_fuzz runner_commands_fuzz)
build=${BUILD_DIR:-build-fuzz}

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_FUZZ=ON \
  -DESCAPE_TESTS=OFF -DESCAPE_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null

# Seeds: each corpus starts from the shipped files and grows with what the fuzzer finds.
seed() {  # seed TARGET FILE...
  mkdir -p "$build/corpus/$1"
  cp "${@:2}" "$build/corpus/$1/"
}
seed scene_loader_fuzz content/scenes/game.json content/scenes/title.json content/scenes/demo.json
seed store_fuzz tests/fuzz/seeds/store/*
seed runner_commands_fuzz tests/fuzz/seeds/commands/*
python3 tests/walkthrough/make_walkthrough.py --out "$build/corpus/runner_commands_fuzz/walkthrough.txt"

status=0
for target in "${targets[@]}"; do
  findings="$build/findings/$target"
  mkdir -p "$findings"
  log="$build/$target.log"
  # The game scene is 240 KB: the loader's inputs may be as long.
  max_len=4096
  [[ $target == scene_loader_fuzz ]] && max_len=300000
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$max_len" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$build/corpus/$target" >"$log" 2>&1; then
    result="no findings"
  else
    result="FOUND $(ls "$findings" | tr '\n' ' ')"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz: $target: $seconds s, $runs executions, $result (log: $log)"
done
exit $status
