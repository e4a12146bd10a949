#!/usr/bin/env bash
# Plays the game in a browser: installs what the web build needs when it is missing, builds the web
# version into build-web/ and serves it on http://127.0.0.1:8080/ (PORT=... for another port).
# Ctrl-C stops the server. The headless runner is build/escape (see docs/runner.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
scripts/build-web.sh build-web
echo "play: open http://127.0.0.1:${PORT:-8080}/ in a browser"
exec node scripts/serve-web.mjs build-web "${PORT:-8080}"
