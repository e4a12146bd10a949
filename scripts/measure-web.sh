#!/usr/bin/env bash
# Prints the web build's figures beside their targets: gzip size of the module and its glue, first
# frame after navigation, engine frame time and idle frame rate in headless Chromium. Measures the
# site already built in build-web/ (scripts/build-web.sh), or the folder given.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
site=$(realpath "${1:-$repo/build-web}")
[[ -d $repo/tests/web/node_modules/playwright-core ]] ||
  (cd "$repo/tests/web" && npm ci --no-audit --no-fund --silent)
ESCAPE_WEB_SITE=$site exec node "$repo/tests/web/measure.mjs"
