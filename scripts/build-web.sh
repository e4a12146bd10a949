#!/usr/bin/env bash
# Builds the web version with Debian's emscripten into build-web/ (or the folder given): index.html,
# its script and style, the module's glue escape.mjs, escape.wasm and the content. CMake's own
# files go to the hidden .cmake folder inside, which the static server does not serve.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
site=$(realpath -m "${1:-$repo/build-web}")
# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

command -v emcmake >/dev/null || {
  echo "build-web: emcmake not found; install Debian's emscripten (apt-get install emscripten)" >&2
  exit 1
}
emcmake cmake -S "$repo" -B "$site/.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DESCAPE_WEB_SITE="$site" -DESCAPE_TESTS=OFF -DESCAPE_BENCH=OFF -DESCAPE_WERROR=ON >/dev/null
cmake --build "$site/.cmake" -j"$(nproc)"
echo "build-web: the site is in $site"
