#!/usr/bin/env bash
# Renders the pictures the shipped scenes show into PNG contact sheets with headless Chromium:
# every view as first shown, every picture list, every other picture, at the size a 390 px wide
# phone shows them. Writes to build/contact-sheets/ (or the folder given), never into git.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" sheets
python3 "$root/content/tools/art/contact.py" "${1:-$root/build/contact-sheets}"
