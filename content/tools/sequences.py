"""The sequences room of the game scene: the picture chains' extra buttons (the sliding lid, the
pull-up), the menu with its music switch and hints, the book buttons and the ending screens.

Filled with the sequences, menu and ending; build_scenes.py calls add() last, when every object
of the other rooms exists and can be restyled or given further button handlers.
"""


def add(scene, board, layout):
    """Adds the sequences room to the game scene (see scenekit for the builders)."""
