#!/usr/bin/env bash
# Builds the benchmarks (Release, in ../build-bench beside the work tree, or $BUILD_DIR), runs
# escape_bench, measures the headless runner's peak memory on a demo play-through and prints the
# figures beside their targets. Extra arguments go to escape_bench (--benchmark_filter=...); the
# full results stay in bench.json in the build folder. Exits 1 when a figure misses its target.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$(dirname "$root")/build-bench}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

need_tool() {  # need_tool PROGRAM PACKAGE; PROGRAM may be a path
  command -v "$1" > /dev/null && return
  echo "bench.sh: installing $2" >&2
  apt-get update -qq && apt-get install -y -qq "$2" > /dev/null
}
need_tool /usr/bin/time time
need_tool jq jq

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DESCAPE_WERROR=ON \
  -DESCAPE_TESTS=OFF -DESCAPE_BENCH=ON > "$work/configure.log" || { cat "$work/configure.log"; exit 1; }
cmake --build "$build" -j8 --target escape_bench escape > "$work/build.log" ||
  { tail -50 "$work/build.log"; exit 1; }

"$build/escape_bench" --benchmark_out="$build/bench.json" --benchmark_out_format=json "$@"

# A demo play-through: the fade, every button, the blocker's delayed call, ten seconds of frames.
cat > "$work/demo.script" << 'SCRIPT'
frames 120
press Bell
press RightButton
frames 60
press Chest
press LeftButton
press BlockButton
frames 600
SCRIPT
if ! /usr/bin/time -v -o "$work/time.txt" "$build/escape" run --content "$root/content" \
  --scene DemoScene --store "$work/progress.store" --script "$work/demo.script" \
  > "$work/runner.out" 2>&1; then
  echo "bench.sh: the demo run failed:" >&2
  cat "$work/runner.out" >&2
  exit 1
fi
peak_kb="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")"

# ns NAME-REGEX: a benchmark's real time in ns (the slowest of those that match), or "" when none
# ran.
ns() {
  jq -r --arg re "$1" '
    [.benchmarks[] | select(.name | test($re)) | select(.run_type == "iteration")
     | .real_time * ({"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[.time_unit])]
    | if length == 0 then "" else max end' "$build/bench.json"
}
counter() {  # counter BENCHMARK COUNTER
  jq -r --arg name "$1" --arg c "$2" \
    '[.benchmarks[] | select(.name == $name) | .[$c]] | first // ""' "$build/bench.json"
}

status=0
# row LABEL VALUE UNIT [LIMIT]: one summary line; a value at or above LIMIT misses the target
# (a limit of 0 asks for exactly 0).
row() {
  local label="$1" value="$2" unit="$3" limit="${4:-}" verdict=""
  if [[ -z "$value" ]]; then
    printf '  %-28s %12s\n' "$label" "not run"
    return
  fi
  if [[ -n "$limit" ]]; then
    if awk -v v="$value" -v l="$limit" 'BEGIN { exit !(l == 0 ? v == 0 : v < l) }'; then
      verdict="ok"
    else
      verdict="MISSED"
      status=1
    fi
    [[ "$limit" == 0 ]] && limit="target 0" || limit="target < $limit $unit"
  fi
  printf '  %-28s %12s %-3s   %-18s %s\n' "$label" "$(printf '%.2f' "$value")" "$unit" "$limit" \
    "$verdict"
}
us() { [[ -z "$1" ]] || awk -v n="$1" 'BEGIN { print n / 1000 }'; }

echo
echo "Summary"
row "frame, 300 objects" "$(us "$(ns '^BM_Frame$')")" "us" 20
row "frame, game scene" "$(us "$(ns '^BM_GameSceneFrame$')")" "us" 20
board_small="$(ns '^BM_BoardFrame/objects:1000$')"
board_large="$(ns '^BM_BoardFrame/objects:10000$')"
row "frame, board 1,000 objects" "$(us "$board_small")" "us"
row "frame, board 10,000 objects" "$(us "$board_large")" "us"
# The board's far cells cost nothing: ten times the objects off screen, about the same frame.
row "board frame, 10,000 / 1,000" \
  "$([[ -n $board_small && -n $board_large ]] && awk -v a="$board_small" -v b="$board_large" \
    'BEGIN { print b / a }')" "x" 1.2
row "store write (slowest kind)" "$(ns '^BM_Write')" "ns" 50
row "scene load, demo" "$(us "$(ns '^BM_LoadDemoScene$')")" "us"
row "scene load, 300 objects" "$(us "$(ns '^BM_LoadBusyScene$')")" "us"
row "scene load, game scene" "$(us "$(ns '^BM_LoadGameScene$')")" "us"
row "allocations per frame" "$(counter BM_Frame allocs_per_frame)" "" 0
row "allocations, game frame" "$(counter BM_GameSceneFrame allocs_per_frame)" "" 0
row "runner peak RSS, demo" "$(awk -v k="$peak_kb" 'BEGIN { print k / 1024 }')" "MB" 50
exit "$status"
