"""The look of New Year House Escape: one palette, reusable picture pieces and one composition
per picture, written as SVG with every text turned into shapes.

The scene generator asks `svg_for(name, width, height)` for the picture it names; it returns the
SVG text, or None when no art exists for that name (the generator's placeholder then stays).
`spot(view, name)` tells where a view's composition draws a thing, for placing its button.
"""
