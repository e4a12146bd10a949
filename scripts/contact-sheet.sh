#!/usr/bin/env bash
# Renders every picture of content/art/ into PNG contact sheets under build/contact-sheets/
# (or the folder given), after regenerating the art, so the game's whole look can be reviewed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if ! command -v rsvg-convert >/dev/null; then
  echo "contact-sheet: rsvg-convert is missing (Debian package librsvg2-bin)" >&2
  exit 1
fi
python3 "$root/content/tools/art/build.py"
python3 "$root/content/tools/art/contact.py" "${1:-$root/build/contact-sheets}"
