"""The one palette of the game: a quiet New Year morning in an old house (warm paper, tatami
green-gold, dark wood, vermilion accents) and its winter garden (greys, pine, plum, a pale sky).

Every piece and composition takes its colours from here, so the whole game shares one look.
"""

INK = "#33261c"        # outlines and brush text
INK_SOFT = "#5b4634"
PAPER = "#f4ead4"      # shoji paper, cards, notebook
PAPER_SHADE = "#e3d3b0"
WALL = "#e8d9b5"       # plastered walls
WALL_SHADE = "#d4c096"
TATAMI = "#c8bf76"
TATAMI_DARK = "#aea55d"
TATAMI_EDGE = "#36402d"  # the cloth border of a mat
WOOD_DARK = "#4e3220"
WOOD = "#835532"
WOOD_MID = "#a06c3f"
WOOD_LIGHT = "#c4935c"
WOOD_PALE = "#dcb888"
LACQUER = "#8e1f19"
LACQUER_BLACK = "#2a1c18"
VERMILION = "#d6452a"
GOLD = "#d6a63c"
GOLD_LIGHT = "#f1d27a"
BRASS = "#c39a3e"
IRON = "#4a4746"
IRON_LIGHT = "#706b68"
WHITE = "#fbf8f0"
MIKAN = "#ee8a1d"
MOCHI = "#f7f2e6"

SKY = "#dfe7ec"
SKY_LOW = "#f3e6d6"    # the first light low on the horizon
SNOW = "#f2f5f6"
STONE = "#a9aba6"
STONE_LIGHT = "#c7c8c2"
STONE_DARK = "#777b78"
MOSS = "#6e7d52"
GRAVEL = "#cfcbbf"
PINE = "#2f5a3b"
PINE_LIGHT = "#4e7e4b"
BAMBOO = "#7fa44b"
BAMBOO_DARK = "#587a33"
PLUM = "#d65478"
PLUM_LIGHT = "#f4aabb"
BARK = "#4a3a30"
WATER = "#4c6f82"
WATER_LIGHT = "#86a9b8"
DEEP = "#1a232b"       # the well's depth, shadows
GLOW = "#ffd88a"
FLAME = "#ff9a2e"

SHADOW = "#000000"
