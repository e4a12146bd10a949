#!/usr/bin/env bash
# Prints the web build's figures beside their targets: gzip size of the module and its glue, first
# frame after navigation, engine frame time and idle frame rate in headless Chromium; frame rates,
# main-thread time and memory on a phone with the CPU slowed 1, 4 and 6 times; Lighthouse's mobile
# score; then how the site travels: bytes before the first frame and for the whole game, first
# frame on a slow link and on fast 4G, cold and warm. Measures the site already built in build-web/
# (scripts/build-web.sh), or the folder given.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
site=$(realpath "${1:-$repo/build-web}")

# The page in Chromium through playwright-core (tests/web/measure.mjs, measure_frames.mjs).
measure_page() {
  [[ -d $repo/tests/web/node_modules/playwright-core ]] ||
    (cd "$repo/tests/web" && npm ci --no-audit --no-fund --silent)
  ESCAPE_WEB_SITE=$site node "$repo/tests/web/measure.mjs"
}

# Lighthouse 12.2.3's mobile preset on the title, median of three runs.
measure_lighthouse() {
  local dir=$repo/tests/web/lighthouse
  [[ -d $dir/node_modules/lighthouse ]] || (cd "$dir" && npm ci --no-audit --no-fund --silent)
  node "$dir/run.mjs" "$site" 3
}

# Bytes on the wire and the first frame on slow and fast links, cold and warm.
measure_delivery() {
  ESCAPE_WEB_SITE=$site node "$repo/tests/web/measure-delivery.mjs"
}

measure_page
measure_delivery
measure_lighthouse
