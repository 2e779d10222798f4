"""Crafting recipes, matched in list order against the top card of a stack (first match wins).

Patterns used here:
  - an item laid on a character or place: the item is the crafting card, the place its parent
    (requireType 1 by id, 2 by type);
  - a character working a place: the character crafts, the place is its parent;
  - a character working a pile of ingredients: requireType 0 with the character tested by
    type, so the ingredients are the whole rest of the stack and are all used up.
Guide recipes give a fixed result, so the guide's formula says exactly what comes out; the two
random enchantments are explained on the mana crystal instead.
"""
from enums import *
import ids

# mainCardType
ANY, BY_TYPE, BY_ID = 0, 1, 2
# requireType
WHOLE_STACK, PARENT_ID, PARENT_TYPE = 0, 1, 2


class Recipe:
    def __init__(self, main_type, main_cards, logic, cost, require_type, required, results=(), chance=(),
                 guide=False):
        self.main_type, self.main_cards, self.logic, self.cost = main_type, list(main_cards), logic, cost
        self.require_type, self.required = require_type, list(required)
        self.results, self.chance, self.guide = list(results), list(chance), guide

    def record(self, rid):
        return {"id": rid, "mainCardType": self.main_type, "mainCards": self.main_cards, "logic": self.logic,
                "costTime": self.cost, "requireType": self.require_type, "requiredItems": self.required,
                "resultItems": self.results, "resultChance": self.chance, "isTheGuide": self.guide}


HEALING = [ids.BERRIES, ids.COOKED_FISH, ids.SMALL_POTION, ids.BIG_POTION, ids.RATION, ids.HEALING_SALVE]
EXPERIENCE = [ids.EXP_ORB, ids.WISDOM_SCROLL, ids.SAGE_TOME]
ELIXIRS = list(range(ids.ELIXIR_FIRST, ids.ELIXIR_LAST + 1))
CHESTS = [ids.WOODEN_CHEST, ids.IRON_CHEST, ids.SWIFT_CHEST, ids.ROYAL_CHEST, ids.ANCIENT_CHEST]
KEYS = [ids.GOLDEN_KEY, ids.IRON_KEY]
FIELDS = [ids.WOODS, ids.MARSH, ids.MINE, ids.RUINS, ids.GRAVEYARD]
WORKED_SOURCES = [ids.BERRY_BUSH, ids.OLD_OAK, ids.OUTCROP, ids.HERB_PATCH, ids.ABANDONED_CART]
SELLABLE = [ids.WOOD, ids.GOLD_NUGGET, ids.STONE, ids.IRON_ORE, ids.HERB, ids.BERRIES, ids.RAW_FISH, ids.HIDE,
            ids.BONE, ids.WILDFLOWER, ids.MANA_CRYSTAL, ids.IRON_INGOT, ids.LEATHER, ids.COOKED_FISH,
            ids.RATION, ids.OLD_BOOT, ids.SMALL_POTION, ids.BIG_POTION, ids.HEALING_SALVE] + ELIXIRS


def craft(required, results, cost, logic=3, chance=(), guide=True):
    """A character turns the pile of `required` beneath it into `results`."""
    return Recipe(BY_TYPE, [PLAYER], logic, cost, WHOLE_STACK, required, results, chance, guide)


def evolve(base, catalyst, form):
    return Recipe(BY_ID, [base], 8, 6, WHOLE_STACK, [ids.EVOLUTION_TOME, catalyst], [form], guide=True)


RECIPES = [
    # items laid on the shop, a tamable animal, a character or a chest
    Recipe(BY_ID, [ids.COIN, ids.COIN_POUCH], 16, 1, PARENT_ID, [ids.MERCHANT]),
    Recipe(BY_ID, [ids.DRIED_FISH], 11, 3, PARENT_ID, [ids.WILD_CAT]),
    Recipe(BY_TYPE, [MATERIAL], 5, 2, PARENT_TYPE, [PLAYER]),
    Recipe(BY_TYPE, [SKILL], 7, 3, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, ELIXIRS, 14, 3, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, EXPERIENCE, 6, 2, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, HEALING, 12, 2, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, [ids.GEAR_POUCH], 15, 3, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, [ids.EVOLUTION_TOME], 9, 2, PARENT_TYPE, [PLAYER]),
    Recipe(BY_ID, KEYS, 19, 2, PARENT_ID, CHESTS),
    # places
    Recipe(BY_TYPE, [MATERIAL], 18, 2, PARENT_ID, [ids.MARKET_STALL]),
    Recipe(BY_ID, SELLABLE, 18, 2, PARENT_ID, [ids.MARKET_STALL]),
    Recipe(BY_ID, [ids.COIN], 2, 2, PARENT_ID, [ids.WISHING_WELL]),
    Recipe(BY_ID, [ids.BERRIES, ids.COOKED_FISH, ids.RATION], 2, 3, PARENT_ID, [ids.BEGGAR]),
    Recipe(BY_ID, [ids.WOOD], 2, 4, PARENT_ID, [ids.BROKEN_BRIDGE]),
    Recipe(BY_TYPE, [PLAYER], 13, 10, PARENT_ID, FIELDS),
    Recipe(BY_TYPE, [PLAYER], 4, 1, PARENT_TYPE, [ENEMY]),
    Recipe(BY_TYPE, [PLAYER], 10, 5, PARENT_ID, WORKED_SOURCES),
    Recipe(BY_TYPE, [PLAYER], 17, 3, PARENT_ID, [ids.BANDIT_CAMP], [ids.BANDIT, ids.BANDIT_CHIEF]),
    Recipe(BY_TYPE, [PLAYER], 17, 3, PARENT_ID, [ids.CURSED_ALTAR],
           [ids.LICH, ids.SKELETON, ids.SKELETON]),
    Recipe(BY_TYPE, [PLAYER], 0, 15, PARENT_ID, [ids.FISHING_SPOT], [ids.RAW_FISH, ids.DRIED_FISH, ids.OLD_BOOT],
           [0.6, 0.25, 0.15]),
    Recipe(BY_TYPE, [PLAYER], 0, 30, PARENT_ID, [ids.TRAINING_GROUND], [ids.EXP_ORB]),
    # a character working a pile of ingredients
    craft([ids.IRON_ORE, ids.IRON_ORE], [ids.IRON_INGOT], 6),
    craft([ids.HIDE, ids.HIDE], [ids.LEATHER], 5),
    craft([ids.RAW_FISH], [ids.COOKED_FISH], 4),
    craft([ids.BERRIES, ids.BERRIES], [ids.RATION], 4),
    craft([ids.HERB, ids.HERB], [ids.SMALL_POTION], 5),
    craft([ids.HERB, ids.HERB, ids.HERB], [ids.HEALING_SALVE], 6),
    craft([ids.HERB, ids.HERB, ids.MANA_CRYSTAL], [ids.BIG_POTION], 8),
    craft([ids.GOLD_NUGGET], [ids.COIN] * 5, 4),
    craft([ids.OLD_BOOT], [ids.COIN, ids.EXP_ORB, ids.HERB], 3, logic=1, chance=[0.4, 0.3, 0.3], guide=False),
    craft([ids.WOOD, ids.WOOD], [ids.WOODEN_CLUB], 5),
    craft([ids.WOOD, ids.STONE], [ids.STONE_AXE], 5),
    craft([ids.WOOD, ids.WOOD, ids.WOOD], [ids.WOODEN_SHIELD], 6),
    craft([ids.WOOD, ids.HIDE], [ids.HUNTING_BOW], 6),
    craft([ids.LEATHER, ids.LEATHER], [ids.LEATHER_ARMOR], 6),
    craft([ids.LEATHER, ids.HIDE], [ids.LEATHER_BOOTS], 6),
    craft([ids.IRON_INGOT, ids.WOOD], [ids.IRON_SWORD], 8),
    craft([ids.IRON_INGOT, ids.IRON_INGOT, ids.LEATHER], [ids.IRON_ARMOR], 10),
    craft([ids.IRON_INGOT, ids.WOOD, ids.WOOD], [ids.IRON_SHIELD], 8),
    craft([ids.BONE, ids.BONE, ids.GOLD_NUGGET], [ids.BONE_RING], 8),
    craft([ids.WILDFLOWER, ids.WILDFLOWER, ids.WILDFLOWER], [ids.LUCKY_CLOVER], 6),
    craft([ids.MANA_CRYSTAL, ids.WOOD], [ids.FIRE_STAFF, ids.FROST_WAND, ids.EARTH_HAMMER, ids.STORM_ROD,
                                          ids.WIND_FAN, ids.HOLY_AMULET, ids.SHADOW_DAGGER, ids.VENOM_FANG,
                                          ids.MIND_CRYSTAL], 8, logic=1, guide=False),
    craft([ids.MANA_CRYSTAL, ids.MANA_CRYSTAL, ids.IRON_INGOT],
          [ids.THORN_MAIL, ids.HEALING_CHARM, ids.BERSERKER_HELM, ids.GUARDIAN_PLATE, ids.MAGE_ROBE,
           ids.BATTLE_GAUNTLETS], 10, logic=1, guide=False),
    craft([ids.IRON_INGOT, ids.LEATHER, ids.HIDE], [ids.GEAR_POUCH], 8),
    # evolutions: the tome and a material beneath the character
    evolve(ids.WANDERER, ids.IRON_INGOT, ids.KNIGHT_ERRANT),
    evolve(ids.WANDERER, ids.MANA_CRYSTAL, ids.ARCANE_SAGE),
    evolve(ids.ELF_ARCHER, ids.BONE, ids.BONE_ELF),
    evolve(ids.ELF_ARCHER, ids.IRON_INGOT, ids.STEEL_ELF),
    evolve(ids.ELF_ARCHER, ids.DARK_ESSENCE, ids.PAIN_ELF),
    evolve(ids.ELF_ARCHER, ids.WILDFLOWER, ids.FOREST_FAIRY),
    evolve(ids.SLIME, ids.IRON_INGOT, ids.SLIME_WARRIOR),
    evolve(ids.SLIME, ids.GOLD_NUGGET, ids.GOLDEN_SLIME),
    evolve(ids.SLIME, ids.IRON_ORE, ids.SPIKED_SLIME),
    evolve(ids.SLIME, ids.WILDFLOWER, ids.FLOWER_SLIME),
    evolve(ids.SLIME, ids.HIDE, ids.TIGER_SLIME),
    evolve(ids.IMP, ids.MIND_ESSENCE, ids.SHAPESHIFTER),
    evolve(ids.IMP, ids.BONE, ids.PARASITIC_DEMON),
    evolve(ids.IMP, ids.VENOM_ESSENCE, ids.CORROSION_DEMON),
    evolve(ids.CLAY_GOLEM, ids.EARTH_ESSENCE, ids.ANCIENT_GIANT),
    evolve(ids.WISP, ids.FIRE_ESSENCE, ids.BERSERK_SPIRIT),
    evolve(ids.WILD_CAT, ids.DARK_ESSENCE, ids.SHADOW_CAT),
    evolve(ids.GOLDEN_SLIME, ids.LIGHT_ESSENCE, ids.SLIME_IMMORTAL),
    # three evolved slimes become one
    Recipe(ANY, [], 20, 10, WHOLE_STACK, [ids.GOLDEN_SLIME, ids.SPIKED_SLIME, ids.FLOWER_SLIME],
           [ids.SLIME_IMMORTAL], guide=True),
]
