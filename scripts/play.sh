#!/usr/bin/env bash
# Plays the game in a browser: installs what the web build needs when it is missing, builds the web
# version into build-web/ and serves it on http://127.0.0.1:8080/ (PORT=... for another port).
# HOST=0.0.0.0 serves it to the whole network, to play on a phone on the same network: the server
# prints the addresses to open. Ctrl-C stops the server. The headless runner is build/escape (see
# docs/runner.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
scripts/build-web.sh build-web
HOST=${HOST:-127.0.0.1} exec node scripts/serve-web.mjs build-web "${PORT:-8080}"
