"""The items room of the game scene: the item bar, pickups, item uses, the close-up, the world
objects that follow the item flags, coins and sets, and the ItemManager's fields.

Filled with the inventory; build_scenes.py calls add() after the navigation room has built the
board, so every view cell and the "ItemManager" object already exist.
"""


def add(scene, board, layout):
    """Adds the items room to the game scene (see scenekit for the builders)."""
