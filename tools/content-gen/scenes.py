"""Board scenes. Scene 0 dresses every run: a meadow colour and scattered decorations, each
picture "SceneObj/SceneObj_<id>.png"; animated ones sway, still ones do not."""


class Decoration:
    def __init__(self, oid, en, glyph, count, static):
        self.id, self.en, self.glyph, self.count, self.static = oid, en, glyph, count, static


DECORATIONS = [
    Decoration(0, "Grass tuft", "grass", 10, False),
    Decoration(1, "Flowers", "flower", 6, False),
    Decoration(2, "Pebbles", "stone", 5, True),
    Decoration(3, "Mushrooms", "mushroom", 3, True),
    Decoration(4, "Shrub", "bush", 3, False),
    Decoration(5, "Butterfly", "butterfly", 2, False),
    Decoration(6, "Fallen leaves", "leaf", 4, True),
]

SCENES = [
    {"id": 0, "color": "#3E5B3A", "objIds": [d.id for d in DECORATIONS],
     "spawnCounts": [d.count for d in DECORATIONS], "staticImgs": [d.static for d in DECORATIONS]},
]
