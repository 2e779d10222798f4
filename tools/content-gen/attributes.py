"""Character attributes, one per character card, in card id order. Growth counts only flat
properties: value x (level + 4). A card's attribute id is its position here."""
from enums import *
import ids


class Attribute:
    def __init__(self, card, growth, skills, passives=(), skill_lvs=None):
        self.card = card
        self.growth = growth
        self.skills = list(skills)
        self.skill_lvs = list(skill_lvs) if skill_lvs else [1] * len(self.skills)
        self.passives = list(passives)

    def record(self, aid):
        return {"id": aid, "growthValues": [{"id": A_FLAT_PROPERTY, "values": [v, p]} for p, v in self.growth.items()],
                "passiveSkills": self.passives, "skillIds": self.skills, "skillLvs": self.skill_lvs, "lv": 1}


def g(power=0.0, defence=0.0, hp=0.0, spd=0.0, **elements):
    """Growth per level; element keywords name PropertyType members in lower case."""
    growth = {}
    for prop, value in ((POWER, power), (DEF, defence), (MAXHP, hp), (SPD, spd)):
        if value:
            growth[prop] = value
    names = {"fire": FIRE, "water": WATER, "earth": EARTH, "thunder": THUNDER, "wind": WIND, "light": LIGHT,
             "dark": DARK, "poison": POISON_P, "psychic": PSYCHIC}
    for name, value in elements.items():
        growth[names[name]] = value
    return growth


ATTRIBUTES = [
    Attribute(ids.WANDERER, g(1.6, 0.8, 9, 2.0), [1]),
    Attribute(ids.WILD_CAT, g(1.3, 0.4, 6, 3.0), [26, 37], [35]),
    # enemies
    Attribute(ids.FOREST_RAT, g(1.0, 0.3, 5, 2.4), [0]),
    Attribute(ids.GRAY_WOLF, g(1.2, 0.4, 6, 2.2), [26]),
    Attribute(ids.WILD_BOAR, g(1.4, 0.8, 8, 1.6), [0]),
    Attribute(ids.ALPHA_WOLF, g(1.5, 0.6, 9, 2.2), [26], [43]),
    Attribute(ids.BANDIT, g(1.3, 0.5, 7, 2.0), [1]),
    Attribute(ids.BANDIT_CHIEF, g(1.6, 0.8, 11, 2.0), [1, 15], [6]),
    Attribute(ids.SWAMP_OOZE, g(1.0, 0.8, 10, 1.5), [35, 0], [31]),
    Attribute(ids.POISON_TOAD, g(0.8, 0.4, 6, 2.0, poison=1.2), [11], [37]),
    Attribute(ids.BOG_WITCH, g(1.0, 0.6, 11, 2.0, poison=1.6, water=1.6), [21, 6, 36], [29]),
    Attribute(ids.CAVE_BAT, g(1.0, 0.2, 5, 3.0), [26], [5]),
    Attribute(ids.GOBLIN_MINER, g(1.2, 0.6, 7, 2.0, earth=1.2), [7, 0]),
    Attribute(ids.ROCK_GOLEM, g(1.5, 2.0, 15, 1.2, earth=1.8), [7, 27, 12], [34]),
    Attribute(ids.SKELETON, g(1.2, 0.6, 6, 2.0), [0], [40]),
    Attribute(ids.SKELETON_KNIGHT, g(1.5, 1.4, 10, 1.8), [1, 16], [40]),
    Attribute(ids.GHOST, g(0.6, 0.2, 6, 2.4, dark=1.5), [10], [5, 30]),
    Attribute(ids.LICH, g(1.0, 0.8, 14, 2.0, dark=2.1), [10, 18, 31], [40, 57]),
    Attribute(ids.DIRE_WOLF, g(1.6, 0.6, 9, 2.6), [26], [43, 45]),
    Attribute(ids.HARPY, g(1.0, 0.4, 6, 2.8, wind=1.4), [8, 36]),
    Attribute(ids.FIRE_IMP, g(0.8, 0.4, 6, 2.4, fire=1.5), [5, 23], [36]),
    Attribute(ids.NAGA, g(1.4, 0.8, 10, 2.0, water=1.5), [6, 3]),
    Attribute(ids.SEA_SERPENT, g(1.7, 1.0, 17, 2.0, water=2.2), [6, 22, 2], [8]),
    Attribute(ids.DARK_KNIGHT, g(2.0, 1.8, 19, 2.0, dark=1.4), [2, 31, 3], [42, 28]),
    Attribute(ids.DRAGON_KING, g(2.4, 1.5, 40, 2.2, fire=2.4), [5, 2, 23, 15], [41, 42]),
    # companions
    Attribute(ids.SLIME, g(1.0, 1.6, 12, 1.6), [0, 16], [31]),
    Attribute(ids.ELF_ARCHER, g(1.5, 0.5, 7, 2.6), [4], [32]),
    Attribute(ids.IMP, g(0.7, 0.5, 6, 2.4, fire=1.6), [5], [36]),
    Attribute(ids.CLAY_GOLEM, g(1.2, 2.0, 14, 1.2, earth=1.2), [7, 17], [34]),
    Attribute(ids.WISP, g(0.5, 0.5, 6, 2.6, light=1.4, fire=0.6), [9, 20]),
    Attribute(ids.MONK, g(1.6, 0.8, 8, 2.4), [29, 30, 33], [7]),
    Attribute(ids.CLERIC, g(0.8, 0.8, 8, 2.0, light=1.6), [13, 9, 28], [11]),
    # evolved forms
    Attribute(ids.BONE_ELF, g(1.9, 0.6, 9, 2.8, dark=1.0), [4, 18], [12]),
    Attribute(ids.SLIME_WARRIOR, g(1.6, 2.2, 16, 1.8), [1, 16, 17], [38]),
    Attribute(ids.SHAPESHIFTER, g(1.2, 0.8, 9, 2.6, fire=2.0, psychic=1.5), [5, 19], [39]),
    Attribute(ids.PARASITIC_DEMON, g(1.4, 0.8, 10, 2.4, dark=1.8), [10, 31], [33]),
    Attribute(ids.KNIGHT_ERRANT, g(2.2, 1.6, 13, 2.2), [1, 2, 32], [38]),
    Attribute(ids.ARCANE_SAGE, g(1.6, 0.8, 10, 2.4, thunder=2.2, fire=1.6), [1, 24, 25], [39]),
    Attribute(ids.ANCIENT_GIANT, g(2.0, 2.8, 22, 1.4, earth=2.0), [7, 17, 27], [41]),
    Attribute(ids.GOLDEN_SLIME, g(1.2, 2.0, 15, 1.8), [0, 16], [16]),
    Attribute(ids.SPIKED_SLIME, g(1.4, 2.2, 14, 1.6), [0, 27], [17]),
    Attribute(ids.STEEL_ELF, g(2.2, 1.2, 10, 2.6), [4, 3], [15]),
    Attribute(ids.PAIN_ELF, g(2.0, 0.6, 9, 2.8, dark=1.2), [4, 34], [13]),
    Attribute(ids.FLOWER_SLIME, g(1.0, 1.6, 14, 1.8, light=1.4), [0, 20], [24]),
    Attribute(ids.FOREST_FAIRY, g(0.8, 0.8, 9, 3.0, light=2.0, wind=1.4), [8, 20, 13], [18]),
    Attribute(ids.BERSERK_SPIRIT, g(2.2, 0.8, 11, 2.6, fire=1.6), [23, 34], [20]),
    Attribute(ids.CORROSION_DEMON, g(1.2, 0.8, 10, 2.4, poison=2.2), [11, 21, 35], [37, 44]),
    Attribute(ids.SHADOW_CAT, g(2.0, 0.6, 10, 3.4, dark=1.6), [26, 37, 10], [45]),
    Attribute(ids.TIGER_SLIME, g(2.0, 1.8, 16, 2.2), [26, 16], [43]),
    Attribute(ids.SLIME_IMMORTAL, g(2.0, 2.6, 24, 2.0, light=1.2), [16, 17, 14], [19, 31]),
]
ATTRIBUTE_OF = {a.card: i for i, a in enumerate(ATTRIBUTES)}
