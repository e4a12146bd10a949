#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs, only those not yet there:
#   scripts/install-deps.sh native   compilers, CMake, GoogleTest, Google Benchmark, JSON
#   scripts/install-deps.sh web      emscripten, CMake, JSON headers and Node.js: build and serve the page
#   scripts/install-deps.sh web-test Chromium, fonts for Japanese text, npm: the browser tests
#   scripts/install-deps.sh sounds   sox, to make the game's sounds again
#   scripts/install-deps.sh sheets   Python and Chromium: the contact sheets of the pictures
#   scripts/install-deps.sh fuzz     clang and its libFuzzer runtime: the fuzz targets of tests/fuzz
# A package counts as there when dpkg has it or a command of its name is on PATH (Node.js from
# another source brings its own npm, which Debian's npm package would fight).
set -euo pipefail

declare -A groups=(
  [native]="g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev python3"
  [web]="cmake make nlohmann-json3-dev emscripten nodejs"
  [web-test]="chromium fonts-noto-cjk npm"
  [sounds]="sox"
  [sheets]="python3 chromium"
  [fuzz]="clang libclang-rt-14-dev cmake make nlohmann-json3-dev"
)

wanted=()
for group in "$@"; do
  [[ -n "${groups[$group]:-}" ]] || { echo "install-deps: unknown group '$group'" >&2; exit 2; }
  for package in ${groups[$group]}; do
    command -v "$package" >/dev/null && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      wanted+=("$package")
  done
done
[[ ${#wanted[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "install-deps: installing ${wanted[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${wanted[@]}" >/dev/null
