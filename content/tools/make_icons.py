#!/usr/bin/env python3
"""Draws the web page's icons with the art package (content/tools/art/icon.py) into apps/web/icons/:
icon.svg (the favicon), icon-192.png and icon-512.png (the manifest's), icon-maskable-512.png (for
launchers that cut icons to a shape) and apple-touch-icon.png (180 px, iOS home screens). The
pictures are rendered with headless Chromium, as the contact sheets are.

Run from anywhere: python3 content/tools/make_icons.py
"""

import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from art import contact  # noqa: E402
from art.icon import icon  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "apps" / "web" / "icons"
PNGS = {"icon-192.png": (192, False), "icon-512.png": (512, False),
        "icon-maskable-512.png": (512, True), "apple-touch-icon.png": (180, True)}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "icon.svg").write_text(icon(64), encoding="utf-8")
    browser = contact.chromium()
    with tempfile.TemporaryDirectory() as tmp:
        for name, (size, maskable) in PNGS.items():
            page = Path(tmp) / f"{name}.svg"
            page.write_text(icon(size, maskable), encoding="utf-8")
            contact.render(browser, page, OUT / name, size, size, transparent=True)
    print(f"icons: {1 + len(PNGS)} files in {OUT}")


if __name__ == "__main__":
    main()
