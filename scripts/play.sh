#!/usr/bin/env bash
# Plays the game in the headless runner: type runner commands (see docs/runner.md), for example
# `buttons`, `press RightButton`, `frames 60`. Ends with Ctrl-D.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh native
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target escape
echo "escape: type commands such as 'buttons', 'press RightButton', 'frames 60'; Ctrl-D ends."
exec build/escape run --content content --scene DemoScene --memory-store
