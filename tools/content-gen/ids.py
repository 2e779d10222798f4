"""Card ids by name. Several are fixed by the game's rules (marked); the rest are our layout:

  0-14     basic goods          15-20   fields (15 fixed)      16 the main character (fixed)
  21-29    event sources        30-39   workstations and consumables (31 fixed)
  40-65    equipment (65 fixed) 66-89   skill cards            90-100  taming, chests, potions
  101-113  attribute items (fixed)      114-115 ration, evolution tome (115 fixed)
  116-138  enemies              139     the shop (fixed)       140-146 companions
  147-160  skill cards          161-164 odds and ends          165-182 evolved forms (fixed)
"""

UNKNOWN = 0            # fixed: harmless filler, shown in empty guide slots
WOOD = 1
GOLD_NUGGET = 2        # fixed: chest content of kinds 13 and above
STONE = 3
IRON_ORE = 4
HERB = 5
BERRIES = 6
RAW_FISH = 7
HIDE = 8
BONE = 9
WILDFLOWER = 10
MANA_CRYSTAL = 11
COIN = 12              # fixed: the currency card
IRON_INGOT = 13
LEATHER = 14

WOODS = 15             # fixed: the first field
WANDERER = 16          # fixed: the main character
MARSH = 17
MINE = 18
RUINS = 19
GRAVEYARD = 20

BERRY_BUSH = 21
OLD_OAK = 22
OUTCROP = 23
HERB_PATCH = 24
WISHING_WELL = 25
BEGGAR = 26
BANDIT_CAMP = 27
ABANDONED_CART = 28
CURSED_ALTAR = 29

FISHING_SPOT = 30
GOLDEN_KEY = 31        # fixed: the gift per level of the main character
MARKET_STALL = 32
TRAINING_GROUND = 33
BROKEN_BRIDGE = 34
COOKED_FISH = 35
EXP_ORB = 36
WISDOM_SCROLL = 37
SAGE_TOME = 38
GEAR_POUCH = 39

WOODEN_CLUB = 40
STONE_AXE = 41
IRON_SWORD = 42
HUNTING_BOW = 43
LEATHER_ARMOR = 44
IRON_ARMOR = 45
WOODEN_SHIELD = 46
IRON_SHIELD = 47
LEATHER_BOOTS = 48
GALE_BOOTS = 49
FIRE_STAFF = 50
FROST_WAND = 51
EARTH_HAMMER = 52
STORM_ROD = 53
WIND_FAN = 54
HOLY_AMULET = 55
SHADOW_DAGGER = 56
VENOM_FANG = 57
MIND_CRYSTAL = 58
LUCKY_CLOVER = 59
BONE_RING = 60
THORN_MAIL = 61
HEALING_CHARM = 62
BERSERKER_HELM = 63
GUARDIAN_PLATE = 64
HEIRLOOM_BLADE = 65    # fixed: the strong starting card (quality 3)

DRIED_FISH = 90        # fixed: the Material that the wild cat accepts
WOODEN_CHEST = 91
WILD_CAT = 92          # fixed: the tamable enemy
IRON_CHEST = 93
COIN_POUCH = 94
BIG_POTION = 95
SMALL_POTION = 96      # fixed: the shop's standing offer, 99 at a time
IRON_KEY = 97
SWIFT_CHEST = 98
ROYAL_CHEST = 99
ANCIENT_CHEST = 100

ELIXIR_FIRST = 101     # fixed: 101 + PropertyType, the chest contents of kinds 0 to 12
ELIXIR_LAST = 113
POWER_ELIXIR = 101
GUARD_ELIXIR = 102
VITALITY_ELIXIR = 103
SWIFT_ELIXIR = 104
FIRE_ESSENCE = 105
WATER_ESSENCE = 106
EARTH_ESSENCE = 107
THUNDER_ESSENCE = 108
WIND_ESSENCE = 109
LIGHT_ESSENCE = 110
DARK_ESSENCE = 111
VENOM_ESSENCE = 112
MIND_ESSENCE = 113

RATION = 114
EVOLUTION_TOME = 115   # fixed: the gift per five levels, tied to the recipe guide

FOREST_RAT = 116
GRAY_WOLF = 117
WILD_BOAR = 118
ALPHA_WOLF = 119
BANDIT = 120
BANDIT_CHIEF = 121
SWAMP_OOZE = 122
POISON_TOAD = 123
BOG_WITCH = 124
CAVE_BAT = 125
GOBLIN_MINER = 126
ROCK_GOLEM = 127
SKELETON = 128
SKELETON_KNIGHT = 129
GHOST = 130
LICH = 131
DIRE_WOLF = 132
HARPY = 133
FIRE_IMP = 134
NAGA = 135
SEA_SERPENT = 136
DARK_KNIGHT = 137
DRAGON_KING = 138

MERCHANT = 139         # fixed: the shop

SLIME = 140
ELF_ARCHER = 141
IMP = 142
CLAY_GOLEM = 143
WISP = 144
MONK = 145
CLERIC = 146

OLD_BOOT = 161
HEALING_SALVE = 162
MAGE_ROBE = 163
BATTLE_GAUNTLETS = 164

BONE_ELF = 165         # 165-182 fixed: evolved forms
SLIME_WARRIOR = 166
SHAPESHIFTER = 167
PARASITIC_DEMON = 168
KNIGHT_ERRANT = 169
ARCANE_SAGE = 170
ANCIENT_GIANT = 171    # the construct
GOLDEN_SLIME = 172
SPIKED_SLIME = 173
STEEL_ELF = 174
PAIN_ELF = 175
FLOWER_SLIME = 176
FOREST_FAIRY = 177
BERSERK_SPIRIT = 178
CORROSION_DEMON = 179
SHADOW_CAT = 180
TIGER_SLIME = 181
SLIME_IMMORTAL = 182

CARD_COUNT = 183

# Skill cards: skill i is pictured and named by card SKILL_CARD[i].
SKILL_CARDS = list(range(66, 90)) + list(range(147, 161))
