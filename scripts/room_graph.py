#!/usr/bin/env python3
"""Prints the include graph between the rooms of game/ (and what they reach outside it) and fails
when an include runs back up: a room may include only itself, the rooms below it and platform/.

The rooms, bottom first:
    scene       references from the scene, the touch-through button
    progress    the progress table and its values, which every manager reads
    sequences   delayed-call chains and the fade overlays
    feedback    captions and echoes on taps (components of their own)
    items       the item manager
    locks       the lock manager (reads the selection)
    ads         the placements (ask the navigation manager through ads/way_out.h)
    navigation  the navigation and title managers (reach items, locks and ads)
    demo        the engine's demo board
game/module.cpp, the game's module (the list of classes it offers), sits above them all.

A new room of game/ has to take its place in ROOMS below; until then every file of it is a fault.

Usage: room_graph.py [--quiet]   exit 1 when an arrow runs back up, game/ includes engine/ or a
room has no place in the order
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[1]
ROOMS = ["scene", "progress", "sequences", "feedback", "dressing", "language", "items", "locks",
         "ads", "navigation", "demo"]
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def room_of(path):
    """The room of a path below the source root: game/<room>/..., the top of game/, or the
    first folder (platform, engine, ...)."""
    parts = Path(path).parts
    if parts[0] == "game":
        return parts[1] if len(parts) > 2 else "game"
    return parts[0]


def rank(room):
    return ROOMS.index(room) if room in ROOMS else len(ROOMS)


def main():
    quiet = "--quiet" in sys.argv[1:]
    arrows = defaultdict(list)  # (from, to) -> [file -> header]
    unplaced = set()
    for source in sorted((SOURCE / "game").rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        relative = source.relative_to(SOURCE)
        here = room_of(relative)
        if here not in ROOMS + ["game"]:
            unplaced.add(here)
        for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
            there = room_of(header)
            if there != here:
                arrows[(here, there)].append(f"{relative} -> {header}")
    faults = []
    for (here, there), uses in sorted(arrows.items(), key=lambda a: (rank(a[0][0]), a[0][1])):
        upward = there == "engine" or (
            here in ROOMS and there in ROOMS + ["game"] and rank(there) >= rank(here))
        if not quiet:
            print(f"{here:>10} -> {there:<10} {len(uses):3} include(s){'   BACK UP' if upward else ''}")
        if upward:
            faults += [f"room_graph: {use} runs from {here} back up to {there}" for use in uses]
    faults += [f"room_graph: game/{room} has no place in the rooms' order (ROOMS in "
               f"scripts/room_graph.py)" for room in sorted(unplaced)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
