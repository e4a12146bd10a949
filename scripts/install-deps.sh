#!/usr/bin/env bash
# Installs the Debian packages a group of tasks needs, only those not yet there:
#   scripts/install-deps.sh native   compilers, CMake, GoogleTest, Google Benchmark, JSON
#   scripts/install-deps.sh web      emscripten, Node.js with npm, Chromium and fonts for tests
set -euo pipefail

declare -A groups=(
  [native]="g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev python3"
  [web]="emscripten nodejs npm chromium fonts-noto-cjk"
)

wanted=()
for group in "$@"; do
  [[ -n "${groups[$group]:-}" ]] || { echo "install-deps: unknown group '$group'" >&2; exit 2; }
  for package in ${groups[$group]}; do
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
