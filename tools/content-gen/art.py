"""Side files for the picture pipeline (tools/assets): what each card, set icon and board
decoration should show."""
import json

import cards as C
import fetters as F
import scenes

TYPE_NAMES = ["Player", "Field", "Material", "Action", "Event", "Enemy", "Consumable", "Skill", "Chest",
              "Businessman"]


def card_art():
    return {str(cid): {"name_en": c.en, "type": TYPE_NAMES[c.type], "quality": c.rarity, "glyph_hint": c.glyph}
            for cid, c in sorted(C.CARDS.items())}


def fetter_art():
    return {str(f.id): {"name_en": f.en, "glyph_hint": f.glyph} for f in F.FETTERS}


def scene_art():
    return {str(o.id): {"name_en": o.en, "glyph_hint": o.glyph, "animated": not o.static}
            for o in scenes.DECORATIONS}


def write(folder):
    for name, data in (("card_art.json", card_art()), ("fetter_art.json", fetter_art()),
                       ("scene_art.json", scene_art())):
        (folder / name).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
