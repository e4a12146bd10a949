#!/usr/bin/env bash
# Runs every test: the native tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the check of the shipped scenes, the contact sheets of their
# pictures (build/contact-sheets/, for review), and the browser tests of the web build in
# headless Chromium, and each fuzz target of tests/fuzz for 20 s. Installs what a fresh Debian
# machine lacks first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native web web-test fuzz
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF \
  -DESCAPE_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure

scripts/fuzz.sh 20

build/escape check --content content
scripts/contact-sheet.sh build/contact-sheets

scripts/build-web.sh
tests/web/run.sh build-web
