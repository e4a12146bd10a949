#!/usr/bin/env bash
# Runs every test: the native tests, the check that the committed scenes and pictures are what the
# generator makes, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the check
# of the shipped scenes, the contact sheets of their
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

# The committed scenes and pictures are what the generator makes from the design and the game's
# tables: regenerate them and stop on any difference.
ESCAPE=build/escape python3 content/tools/build_scenes.py >/dev/null
if [[ -n $(git status --porcelain -- content) ]]; then
  echo "test: content/ differs from what content/tools/build_scenes.py generates:" >&2
  git status --short -- content >&2
  exit 1
fi

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF \
  -DESCAPE_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan -j"$jobs" --output-on-failure

scripts/fuzz.sh 20

build/escape check --content content
scripts/contact-sheet.sh build/contact-sheets

scripts/build-web.sh
tests/web/run.sh build-web
