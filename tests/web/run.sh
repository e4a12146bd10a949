#!/usr/bin/env bash
# Runs the browser tests against a built site (default build-web/; it builds nothing itself): serves
# it on a free localhost port and drives Debian's Chromium through playwright-core. Installs what is
# missing first: Chromium and fonts (scripts/install-deps.sh web-test) and the npm package from
# package-lock.json. Screenshots go to SITE/screenshots.
#   tests/web/run.sh [SITE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "${1:-$here/../../build-web}")
[[ -f $site/.build.json ]] || { echo "web tests: no build in $site (run scripts/build-web.sh)" >&2; exit 1; }
"$here/../../scripts/install-deps.sh" web-test
[[ -d $here/node_modules/playwright-core && -d $here/node_modules/axe-core &&
   -d $here/node_modules/lighthouse ]] ||
  (cd "$here" && npm ci --no-audit --no-fund)
cd "$here"
# One file at a time, in one node process each: the files share the served site, and Debian's
# Node 18 has no --test-concurrency.
export ESCAPE_WEB_SITE=$site
for file in ./*.test.mjs; do
  node --test --test-reporter=tap "$file"
done
