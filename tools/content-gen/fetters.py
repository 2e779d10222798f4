"""Set bonuses. Every `start` enabled pieces carrying a set's id raise its level by one, up to
`max_lv`; at level L the affix is base + up x L. Equipment cards list the sets their pieces may
roll (values2 of the card). Sets that lower a value start from a negative base, so their
description lists minus signs only."""
from enums import *


class Fetter:
    def __init__(self, fid, zh, en, glyph, max_lv, start, kind, base, up):
        self.id, self.zh, self.en, self.glyph = fid, zh, en, glyph
        self.max_lv, self.start, self.kind, self.base, self.up = max_lv, start, kind, base, up

    def record(self):
        return {"id": self.id, "maxLv": self.max_lv, "startQuantity": self.start,
                "affix": {"id": self.kind, "values": self.base}, "upValues": self.up}


(WOODSMAN, GUARDIAN, VITAL, SWIFT, SHARPSHOOTER, PHANTOM, AVENGER, WHIRLWIND, PYROMANCER, TIDECALLER,
 STONEHEART, STORMBORN, GALEWALKER, LIGHTBRINGER, NIGHTSHADE, PLAGUEBEARER, MINDWEAVER, FURY, BULWARK,
 LIFEBLOOM, ARCANE_FOCUS) = range(21)

FETTERS = [
    Fetter(WOODSMAN, "樵夫", "Woodsman", "axe", 3, 2, A_FLAT_PROPERTY, [0, POWER], [4, 0]),
    Fetter(GUARDIAN, "守护者", "Guardian", "shield", 3, 2, A_FLAT_STAT, [-1, DMG_RECEIVED], [-1, 0]),
    Fetter(VITAL, "生机", "Vigour", "heart", 3, 2, A_FLAT_PROPERTY, [0, MAXHP], [20, 0]),
    Fetter(SWIFT, "迅捷", "Swiftness", "boot", 3, 2, A_FLAT_PROPERTY, [0, SPD], [3, 0]),
    Fetter(SHARPSHOOTER, "神射手", "Marksman", "target", 3, 2, A_FLAT_CHANCE, [0, CRIT], [0.06, 0]),
    Fetter(PHANTOM, "幻影", "Phantom", "ghost", 3, 2, A_FLAT_CHANCE, [0, DODGE], [0.05, 0]),
    Fetter(AVENGER, "复仇者", "Avenger", "crossed-swords", 3, 2, A_FLAT_CHANCE, [0, RETALIATE], [0.12, 0]),
    Fetter(WHIRLWIND, "旋风", "Whirlwind", "whirlwind", 3, 2, A_FLAT_CHANCE, [0, COMBO], [0.08, 0]),
    Fetter(PYROMANCER, "炎术士", "Pyromancer", "flame", 3, 2, A_FLAT_PROPERTY, [0, FIRE], [5, 0]),
    Fetter(TIDECALLER, "唤潮者", "Tidecaller", "wave", 3, 2, A_FLAT_PROPERTY, [0, WATER], [5, 0]),
    Fetter(STONEHEART, "石心", "Stoneheart", "rock", 3, 2, A_FLAT_PROPERTY, [0, EARTH], [5, 0]),
    Fetter(STORMBORN, "风暴之子", "Stormborn", "lightning", 3, 2, A_FLAT_PROPERTY, [0, THUNDER], [5, 0]),
    Fetter(GALEWALKER, "逐风者", "Galewalker", "feather", 3, 2, A_FLAT_PROPERTY, [0, WIND], [5, 0]),
    Fetter(LIGHTBRINGER, "光明使者", "Lightbringer", "sun", 3, 2, A_FLAT_PROPERTY, [0, LIGHT], [5, 0]),
    Fetter(NIGHTSHADE, "夜影", "Nightshade", "moon", 3, 2, A_FLAT_PROPERTY, [0, DARK], [5, 0]),
    Fetter(PLAGUEBEARER, "瘟疫使者", "Plaguebearer", "poison", 3, 2, A_FLAT_PROPERTY, [0, POISON_P], [5, 0]),
    Fetter(MINDWEAVER, "织心者", "Mindweaver", "brain", 3, 2, A_FLAT_PROPERTY, [0, PSYCHIC], [5, 0]),
    Fetter(FURY, "狂怒", "Fury", "fist", 3, 3, A_STAT_RATE, [0, CAUSE_DMG], [0.08, 0]),
    Fetter(BULWARK, "壁垒", "Bulwark", "castle", 3, 3, A_STAT_RATE, [-0.02, DMG_RECEIVED], [-0.06, 0]),
    Fetter(LIFEBLOOM, "生命绽放", "Lifebloom", "leaf", 3, 3, A_TRIGGER_HEAL, [END_OF_TURN, G_SELF, 0],
           [0, 0, 4]),
    Fetter(ARCANE_FOCUS, "奥术专注", "Arcane Focus", "crystal-ball", 3, 2, A_FLAT_CHANCE, [0, MAGIC_CRIT],
           [0.06, 0]),
]

assert [f.id for f in FETTERS] == list(range(len(FETTERS)))
