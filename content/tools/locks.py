"""The locks room of the game scene: the lock buttons and wheels in their views, the opening
buttons, and the ButtonPassManager's fields.

Filled with the locks; build_scenes.py calls add() after the items room.
"""


def add(scene, board, layout):
    """Adds the locks room to the game scene (see scenekit for the builders)."""
