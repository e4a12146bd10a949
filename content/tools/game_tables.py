"""The game's own tables, as the built runner prints them (`escape tables`): the view board, the
item bar's positions, the progress table and the lock tables. The generator reads them here instead of restating
them or reading C++ headers.

The runner is $ESCAPE, else build/escape below the source tree; build it first
(cmake --build build --target escape).
"""

import functools
import json
import os
import subprocess
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]


@functools.lru_cache(maxsize=None)
def tables():
    runner = Path(os.environ.get("ESCAPE", SOURCE / "build" / "escape"))
    if not runner.is_file():
        sys.exit(f"game_tables: no runner at {runner}; build it (cmake --build build --target "
                 f"escape) or set ESCAPE")
    done = subprocess.run([str(runner), "tables"], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"game_tables: {runner} tables failed: {done.stderr.strip()}")
    return json.loads(done.stdout)


def view_cells():
    """{view: (x, y)}: where each view's cell lies on the board, column by column."""
    board = tables()["viewBoard"]
    cells = {}
    for column, views in enumerate(board["columns"]):
        for row, view in enumerate(views):
            if view:
                cells[view] = (board["cellWidth"] * column, -board["rowY"][row])
    return cells


def item_bar_positions(name):
    """The (x, y) points of the item bar's table `name`: framePositions, panelOpen, panelClosed."""
    value = tables()["itemBar"][name]
    points = value if isinstance(value[0], list) else [value]
    return [tuple(point) for point in points]


def lock_tables():
    """Each lock kind's rows (wheel, lightUp, blink, sequence) with the ButtonPassManager fields
    the scene fills, by their registry names."""
    return tables()["locks"]
