#!/usr/bin/env bash
# Runs every test: builds the native tests and runs them, then the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then checks the shipped scenes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure

build/escape check --content content
