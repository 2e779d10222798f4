"""The quest chain: one step per stage of the main road; the last names the final foe, whose
defeat ends the run. Kinds (values A, B):
  0 card A lies on card B          5 a character reaches level A
  1 a card of kind A exists        6 card A exists
  2 card A lies on a card of kind B 7 enemy A was defeated in the last battle
  3 a card of kind A lies on card B 8 one of the cards in values exists
  4 a character wears equipment    9 the last battle defeated at least A enemies
"""
from enums import *
import ids

EVOLVED = list(range(ids.BONE_ELF, ids.SLIME_IMMORTAL + 1))

# (kind, values, rewards)
QUESTS = [
    # day 1: explore, gather, gear up, survive
    (0, [ids.WANDERER, ids.WOODS], [ids.BERRY_BUSH, ids.OLD_OAK]),
    (2, [ids.WANDERER, EVENT], [ids.HERB_PATCH, ids.SMALL_POTION]),
    (4, [], [ids.TRAINING_GROUND, ids.EXP_ORB]),
    (9, [2], [ids.MARKET_STALL, ids.COIN, ids.COIN]),
    # days 2-4: trade, craft, recruit
    (3, [CONSUMABLE, ids.MERCHANT], [ids.OUTCROP, ids.COIN, ids.COIN]),
    (6, [ids.IRON_INGOT], [ids.BROKEN_BRIDGE, ids.WOOD]),
    (6, [ids.MARSH], [ids.FISHING_SPOT, ids.DRIED_FISH, ids.WILD_CAT]),
    (0, [ids.DRIED_FISH, ids.WILD_CAT], [ids.BANDIT_CAMP, ids.WISDOM_SCROLL]),
    (7, [ids.BANDIT_CHIEF], [ids.MINE, ids.COIN_POUCH]),
    # days 5-7: skills, chests, levels, evolution
    (1, [SKILL], [ids.WISHING_WELL, ids.IRON_KEY]),
    (5, [5], [ids.WOODEN_CHEST, ids.GEAR_POUCH]),
    (0, [ids.GOLDEN_KEY, ids.WOODEN_CHEST], [ids.RUINS, ids.WISDOM_SCROLL]),
    (8, EVOLVED, [ids.GRAVEYARD, ids.SAGE_TOME]),
    # days 8-10: the undead and the dragon
    (3, [PLAYER, ids.GRAVEYARD], [ids.CURSED_ALTAR, ids.BIG_POTION]),
    (7, [ids.LICH], [ids.EVOLUTION_TOME, ids.GEAR_POUCH]),
    (9, [3], [ids.BIG_POTION, ids.SAGE_TOME, ids.COIN_POUCH]),
    (7, [ids.DRAGON_KING], []),
]


def records():
    return [{"type": kind, "values": values, "rewards": rewards} for kind, values, rewards in QUESTS]
