"""Every card: kind, names, description, picture hint and the card values.

What `values`, `values2` and `values3` hold depends on the kind:
  character (Player, Enemy)  [attribute, starting level]; loot ids dropped on death; their qualities
  Material (equipment)       [scaled position, affix kind, affix values...]; set ids it may roll
  Field                      prize ids; prize odds; most of each prize (-1: no limit)
  Event                      [uses]; ids left behind when used up; their qualities  (or, for a
                             source worked by a character: -; ids it gives; [uses, odds...])
  Chest                      [content, kind]: the kind picks the content (101 + kind, or 2)
  Businessman                three goods pools: equipment at a drawn quality (the quality sets
                             the price), the daily bargain at quality 3, two fine offers at 2
  Consumable                 [amount] for coins, experience, healing; [value, property] for
                             attribute items
  Skill                      [skill id]
Characters get their attribute id at build time (attributes.py), by card id.
"""
from enums import *
import fetters as F
import ids
from skills import SKILLS


class Card:
    def __init__(self, cid, ctype, zh, en, glyph, rarity, desc_zh, desc_en, values=(), values2=(), values3=(),
                 lifetime=0, precious=False, lv=None):
        self.id, self.type = cid, ctype
        self.zh, self.en, self.glyph, self.rarity = zh, en, glyph, rarity
        self.desc_zh, self.desc_en = desc_zh, desc_en
        self.values, self.values2, self.values3 = list(values), list(values2), list(values3)
        self.lifetime, self.precious, self.lv = lifetime, precious, lv

    def record(self, attribute_of):
        values = self.values
        if self.type in (PLAYER, ENEMY):
            values = [attribute_of[self.id], self.lv]
        return {"id": self.id, "type": self.type, "description": self.id, "lifetime": self.lifetime,
                "values": values, "values2": self.values2, "values3": self.values3, "precious": self.precious}


CARDS = {}


def add(card):
    assert card.id not in CARDS, card.id
    CARDS[card.id] = card


def goods(cid, zh, en, glyph, rarity, dzh, den, values=(), **kw):
    add(Card(cid, CONSUMABLE, zh, en, glyph, rarity, dzh, den, values, **kw))


EQUIPMENT_NOTE = ("装备。放到角色身上，再在角色面板中启用。",
                  "Equipment. Lay it on a character, then enable it on the character sheet.")


def equipment(cid, zh, en, glyph, rarity, kind, args, sets, scaled=2, **kw):
    """A piece of equipment whose bonus is `kind` with `args`; quality scales the entry at `scaled`."""
    add(Card(cid, MATERIAL, zh, en, glyph, rarity, *EQUIPMENT_NOTE, [scaled, kind] + list(args), sets, **kw))


def character(cid, ctype, zh, en, glyph, rarity, lv, dzh, den, loot=(), loot_quality=(), **kw):
    add(Card(cid, ctype, zh, en, glyph, rarity, dzh, den, (), loot, loot_quality, lv=lv, **kw))


def field(cid, zh, en, glyph, rarity, dzh, den, prizes):
    """prizes: (card id, odds, most) triples."""
    add(Card(cid, FIELD, zh, en, glyph, rarity, dzh, den,
             [p[0] for p in prizes], [p[1] for p in prizes], [p[2] for p in prizes]))


# ---- Basic goods -------------------------------------------------------------------------
goods(ids.UNKNOWN, "？？？", "???", "question", 0,
      "尚未发现的事物。", "Something not yet discovered.")
goods(ids.WOOD, "木材", "Wood", "log", 0,
      "结实的木头，可以做成工具和武器。", "Sturdy timber for tools and weapons.")
goods(ids.GOLD_NUGGET, "金块", "Gold Nugget", "gold-nugget", 2,
      "沉甸甸的金子。让角色把它敲成铜币吧。", "Heavy gold. Let a character break it into coins.")
goods(ids.STONE, "石块", "Stone", "stone", 0,
      "随处可见的石头。", "A common stone.")
goods(ids.IRON_ORE, "铁矿石", "Iron Ore", "ore", 0,
      "两块矿石可以炼成一块铁锭。", "Two lumps smelt into one ingot.")
goods(ids.HERB, "草药", "Herb", "herb", 0,
      "交给角色熬药：两株成小药水，三株成治疗药膏，加一块魔晶成大药水。",
      "A character brews it: two make a small potion, three a salve, two with a mana crystal a large potion.")
goods(ids.BERRIES, "浆果", "Berries", "berries", 0,
      "酸甜的浆果，放到角色身上恢复8点生命。",
      "Sweet and tart. Lay them on a character to restore 8 HP.", [8], lifetime=360)
goods(ids.RAW_FISH, "生鱼", "Raw Fish", "fish", 0,
      "新鲜的鱼，交给角色烤熟。放久了会坏。", "Fresh fish; let a character cook it before it spoils.",
      lifetime=240)
goods(ids.HIDE, "兽皮", "Hide", "animal-hide", 0,
      "两张兽皮可以鞣成皮革。", "Two hides tan into leather.")
goods(ids.BONE, "骨头", "Bone", "bone", 0,
      "白森森的骨头，亡灵术士很喜欢。", "A bleached bone. Necromancers love them.")
goods(ids.WILDFLOWER, "野花", "Wildflower", "flower", 0,
      "散发着淡淡清香的小花。", "A small flower with a faint scent.")
goods(ids.MANA_CRYSTAL, "魔晶", "Mana Crystal", "crystal", 1,
      "蕴含魔力的水晶。配上木材交给角色，可随机制成一件元素法器；两块魔晶配铁锭则是一件珍品。",
      "Crystallised magic. With wood, a character shapes a random elemental focus; two with an iron "
      "ingot make a rare piece.")
goods(ids.COIN, "铜币", "Copper Coin", "coin", 0,
      "通用货币。放到行商身上付款。", "Money. Lay it on the merchant to pay.", [1])
goods(ids.IRON_INGOT, "铁锭", "Iron Ingot", "ingot", 1,
      "打造铁制装备的材料。", "The stuff of iron gear.")
goods(ids.LEATHER, "皮革", "Leather", "leather", 0,
      "柔韧的皮革，可制作护甲和靴子。", "Supple leather for armour and boots.")

# ---- Fields ------------------------------------------------------------------------------
WOODS_GEAR = [
    (ids.WOODEN_CLUB, 0.03, 3), (ids.STONE_AXE, 0.03, 3), (ids.IRON_SWORD, 0.015, 2),
    (ids.HUNTING_BOW, 0.025, 3), (ids.LEATHER_ARMOR, 0.025, 3), (ids.IRON_ARMOR, 0.01, 2),
    (ids.WOODEN_SHIELD, 0.025, 3), (ids.IRON_SHIELD, 0.01, 2), (ids.LEATHER_BOOTS, 0.025, 3),
    (ids.GALE_BOOTS, 0.01, 2), (ids.FIRE_STAFF, 0.01, 2), (ids.FROST_WAND, 0.01, 2),
    (ids.EARTH_HAMMER, 0.01, 2), (ids.STORM_ROD, 0.01, 2), (ids.WIND_FAN, 0.01, 2),
    (ids.HOLY_AMULET, 0.01, 2), (ids.SHADOW_DAGGER, 0.01, 2), (ids.VENOM_FANG, 0.01, 2),
    (ids.MIND_CRYSTAL, 0.01, 2), (ids.LUCKY_CLOVER, 0.015, 2), (ids.BONE_RING, 0.008, 1),
    (ids.THORN_MAIL, 0.008, 1), (ids.HEALING_CHARM, 0.008, 1), (ids.BERSERKER_HELM, 0.008, 1),
    (ids.GUARDIAN_PLATE, 0.008, 1), (ids.MAGE_ROBE, 0.008, 1), (ids.BATTLE_GAUNTLETS, 0.008, 1),
    (ids.DRIED_FISH, 0.01, 2),
]
field(ids.WOODS, "低语森林", "Whisper Woods", "forest", 0,
      "旅途开始的森林。让角色在此探索。", "The forest where the journey begins. Send a character to explore.",
      [(ids.WOOD, 0.12, -1), (ids.STONE, 0.08, -1), (ids.IRON_ORE, 0.04, -1), (ids.BERRIES, 0.08, -1), (ids.HERB, 0.07, -1),
       (ids.HIDE, 0.06, -1), (ids.EXP_ORB, 0.06, -1), (ids.WILD_CAT, 0.04, 1), (ids.WILD_BOAR, 0.03, 2),
       (ids.WOODEN_CHEST, 0.02, 2), (ids.ABANDONED_CART, 0.02, 1), (ids.OUTCROP, 0.03, 1)] + WOODS_GEAR)
add(Card(ids.WANDERER, PLAYER, "旅人", "Wanderer", "hero", 2,
         "踏上旅途的主角。倒下即是终点。", "The hero of the journey. Should they fall, it ends.", lv=1))
field(ids.MARSH, "迷雾沼泽", "Misty Marsh", "swamp", 1,
      "雾气弥漫的沼泽，长满草药。", "A fog-bound marsh thick with herbs.",
      [(ids.HERB, 0.12, -1), (ids.WILDFLOWER, 0.1, -1), (ids.RAW_FISH, 0.08, -1), (ids.EXP_ORB, 0.07, -1),
       (ids.HERB_PATCH, 0.04, 2), (ids.SWAMP_OOZE, 0.04, 2), (ids.POISON_TOAD, 0.04, 2), (ids.SLIME, 0.05, 1),
       (ids.WATER_ESSENCE, 0.03, 2), (ids.VENOM_ESSENCE, 0.03, 2), (ids.FROST_WAND, 0.02, 1),
       (ids.VENOM_FANG, 0.02, 1), (ids.BEGGAR, 0.03, 1), (ids.WOODEN_CHEST, 0.03, 2)])
field(ids.MINE, "废弃矿坑", "Old Mine", "mine", 1,
      "被遗弃的矿坑，仍藏着矿石与黄金。", "An abandoned mine still holding ore and gold.",
      [(ids.IRON_ORE, 0.14, -1), (ids.STONE, 0.1, -1), (ids.GOLD_NUGGET, 0.05, 4), (ids.MANA_CRYSTAL, 0.06, -1),
       (ids.EXP_ORB, 0.07, -1), (ids.GOBLIN_MINER, 0.04, 2), (ids.CLAY_GOLEM, 0.04, 1), (ids.IRON_CHEST, 0.03, 2),
       (ids.EARTH_ESSENCE, 0.03, 2), (ids.THUNDER_ESSENCE, 0.03, 2), (ids.EARTH_HAMMER, 0.02, 1),
       (ids.STORM_ROD, 0.02, 1), (ids.IRON_SHIELD, 0.02, 1), (ids.IRON_ARMOR, 0.02, 1)])
field(ids.RUINS, "沉没遗迹", "Sunken Ruins", "ruins", 2,
      "半沉水中的古代遗迹，典籍与宝藏沉睡其中。", "Half-drowned ruins where books and treasure sleep.",
      [(ids.MANA_CRYSTAL, 0.1, -1), (ids.WISDOM_SCROLL, 0.07, -1), (ids.GOLD_NUGGET, 0.04, 3),
       (ids.SWIFT_CHEST, 0.03, 2), (ids.ANCIENT_CHEST, 0.03, 2), (ids.NAGA, 0.04, 2), (ids.WISP, 0.04, 1),
       (ids.CLERIC, 0.04, 1), (ids.WIND_ESSENCE, 0.03, 2), (ids.LIGHT_ESSENCE, 0.03, 2),
       (ids.MIND_ESSENCE, 0.03, 2), (ids.HOLY_AMULET, 0.02, 1), (ids.WIND_FAN, 0.02, 1),
       (ids.MIND_CRYSTAL, 0.02, 1), (ids.SKILL_CARDS[5], 0.02, 1), (ids.SKILL_CARDS[24], 0.02, 1),
       (ids.SKILL_CARDS[13], 0.02, 1), (ids.SKILL_CARDS[8], 0.02, 1), (ids.SKILL_CARDS[25], 0.015, 1)])
field(ids.GRAVEYARD, "幽魂墓地", "Haunted Graves", "graveyard", 3,
      "亡魂徘徊的墓地，进化的秘密埋藏于此。", "A graveyard of restless dead, hiding the secrets of evolution.",
      [(ids.BONE, 0.12, -1), (ids.MANA_CRYSTAL, 0.07, -1), (ids.SAGE_TOME, 0.04, -1), (ids.ROYAL_CHEST, 0.03, 2),
       (ids.SKELETON, 0.05, 3), (ids.GHOST, 0.04, 2), (ids.CURSED_ALTAR, 0.03, 1), (ids.MONK, 0.04, 1),
       (ids.DARK_ESSENCE, 0.03, 2), (ids.SWIFT_ELIXIR, 0.03, 2), (ids.SHADOW_DAGGER, 0.02, 1),
       (ids.BONE_RING, 0.02, 1), (ids.SKILL_CARDS[18], 0.02, 1), (ids.SKILL_CARDS[31], 0.02, 1),
       (ids.SKILL_CARDS[10], 0.02, 1), (ids.SKILL_CARDS[22], 0.015, 1)])

# ---- Event sources -----------------------------------------------------------------------
add(Card(ids.BERRY_BUSH, EVENT, "浆果丛", "Berry Bush", "bush", 0,
         "让角色采摘，可得四次浆果。", "A character can pick berries here four times.",
         (), [ids.BERRIES], [4]))
add(Card(ids.OLD_OAK, EVENT, "老橡树", "Old Oak", "oak", 0,
         "让角色砍伐，可得四次木材。", "A character can fell four loads of wood.",
         (), [ids.WOOD], [4]))
add(Card(ids.OUTCROP, EVENT, "碎石坡", "Rocky Outcrop", "rock", 0,
         "让角色开凿，可得三次铁矿石。", "A character can dig iron ore here three times.",
         (), [ids.IRON_ORE], [3]))
add(Card(ids.HERB_PATCH, EVENT, "草药地", "Herb Patch", "herbs", 0,
         "让角色采集，可得三次草药。", "A character can gather herbs here three times.",
         (), [ids.HERB], [3]))
add(Card(ids.WISHING_WELL, EVENT, "许愿井", "Wishing Well", "well", 1,
         "投入三枚铜币，愿望就会实现。", "Throw in three coins and a wish comes true.",
         [3], [ids.GOLDEN_KEY, ids.WOODEN_CHEST], [0, 0]))
add(Card(ids.BEGGAR, EVENT, "饥饿的乞丐", "Hungry Beggar", "beggar", 1,
         "给他三次食物，他会报答你。过几天就会离开。",
         "Feed him three times and he will repay you. He moves on in a few days.",
         [3], [ids.SKILL_CARDS[19], ids.COIN_POUCH], [0, 0], lifetime=480))
add(Card(ids.BANDIT_CAMP, EVENT, "强盗营地", "Bandit Camp", "camp", 1,
         "派角色讨伐强盗和他们的头目，胜利后可得宝箱。",
         "Send a character against the bandits and their chief; victory wins a chest.",
         [ids.WOODEN_CHEST]))
add(Card(ids.ABANDONED_CART, EVENT, "废弃马车", "Abandoned Cart", "cart", 0,
         "让角色翻找一次，说不定有好东西。", "A character may search it once for something useful.",
         (), [ids.COIN_POUCH, ids.EXP_ORB, ids.GEAR_POUCH, ids.IRON_KEY, ids.LEATHER],
         [0.3, 0.25, 0.15, 0.15, 0.15]))
add(Card(ids.CURSED_ALTAR, EVENT, "诅咒祭坛", "Cursed Altar", "altar", 3,
         "巫妖在此守护祭坛。击败它可得进化秘典。",
         "A lich guards the altar. Defeat it to win an Evolution Tome.",
         [ids.EVOLUTION_TOME]))

# ---- Workstations and consumables --------------------------------------------------------
add(Card(ids.FISHING_SPOT, ACTION, "钓鱼点", "Fishing Spot", "fishing", 0,
         "让角色在此垂钓，慢慢会有收获。", "Let a character fish here; patience pays."))
add(Card(ids.GOLDEN_KEY, CHEST, "金钥匙", "Golden Key", "key", 2,
         "主角每升一级获得一把。放到宝箱上打开它。",
         "Earned with every level of the hero. Lay it on a chest to open it."))
add(Card(ids.MARKET_STALL, ACTION, "集市摊位", "Market Stall", "stall", 0,
         "把装备或杂物放上来换成铜币。品质越高卖得越多。",
         "Lay gear or goods here to sell them for coins; finer quality fetches more."))
add(Card(ids.TRAINING_GROUND, ACTION, "训练场", "Training Yard", "dummy", 0,
         "角色在此苦练，会凝结出经验珠。", "Characters who drill here condense Exp Orbs."))
add(Card(ids.BROKEN_BRIDGE, ACTION, "断桥", "Broken Bridge", "bridge", 1,
         "用三份木材修好它，就能通往沼泽。", "Mend it with three loads of wood to reach the marsh.",
         (), [ids.MARSH], [0]))
goods(ids.COOKED_FISH, "烤鱼", "Grilled Fish", "cooked-fish", 0,
      "香喷喷的烤鱼，放到角色身上可恢复25点生命。", "Smells great. Lay it on a character to restore 25 HP.", [25])
goods(ids.EXP_ORB, "经验珠", "Exp Orb", "orb", 0,
      "放到角色身上获得5点经验。", "Lay it on a character for 5 experience.", [5])
goods(ids.WISDOM_SCROLL, "智慧卷轴", "Wisdom Scroll", "scroll", 1,
      "放到角色身上获得20点经验。", "Lay it on a character for 20 experience.", [20])
goods(ids.SAGE_TOME, "贤者之书", "Sage's Tome", "tome", 2,
      "放到角色身上获得60点经验。", "Lay it on a character for 60 experience.", [60])
goods(ids.GEAR_POUCH, "装备袋", "Gear Pouch", "pouch", 2,
      "放到角色身上，可多启用一件装备。", "Lay it on a character to wear one more piece of gear.")

# ---- Equipment ---------------------------------------------------------------------------
equipment(ids.WOODEN_CLUB, "木棒", "Wooden Club", "club", 0, A_FLAT_PROPERTY, [2, POWER],
          [F.WOODSMAN, F.FURY])
equipment(ids.STONE_AXE, "石斧", "Stone Axe", "axe", 0, A_FLAT_PROPERTY, [3, POWER],
          [F.WOODSMAN, F.STONEHEART])
equipment(ids.IRON_SWORD, "铁剑", "Iron Sword", "sword", 1, A_FLAT_PROPERTY, [5, POWER],
          [F.WOODSMAN, F.AVENGER, F.FURY])
equipment(ids.HUNTING_BOW, "猎弓", "Hunting Bow", "bow", 0, A_FLAT_CHANCE, [0.05, CRIT],
          [F.SHARPSHOOTER, F.GALEWALKER])
equipment(ids.LEATHER_ARMOR, "皮甲", "Leather Armour", "leather-vest", 0, A_FLAT_PROPERTY, [12, MAXHP],
          [F.VITAL, F.SWIFT])
equipment(ids.IRON_ARMOR, "铁甲", "Iron Armour", "breastplate", 1, A_FLAT_PROPERTY, [20, MAXHP],
          [F.VITAL, F.GUARDIAN, F.BULWARK])
equipment(ids.WOODEN_SHIELD, "木盾", "Wooden Shield", "round-shield", 0, A_FLAT_STAT, [-1, DMG_RECEIVED],
          [F.GUARDIAN, F.WOODSMAN])
equipment(ids.IRON_SHIELD, "铁盾", "Iron Shield", "shield", 1, A_FLAT_STAT, [-2, DMG_RECEIVED],
          [F.GUARDIAN, F.BULWARK])
equipment(ids.LEATHER_BOOTS, "皮靴", "Leather Boots", "boots", 0, A_FLAT_PROPERTY, [2, SPD],
          [F.SWIFT, F.PHANTOM])
equipment(ids.GALE_BOOTS, "疾风靴", "Gale Boots", "winged-boots", 1, A_PROPERTY_RATE, [0.06, SPD],
          [F.SWIFT, F.GALEWALKER])
equipment(ids.FIRE_STAFF, "火焰法杖", "Fire Staff", "fire-staff", 1, A_FLAT_PROPERTY, [5, FIRE],
          [F.PYROMANCER, F.ARCANE_FOCUS])
equipment(ids.FROST_WAND, "寒冰魔杖", "Frost Wand", "ice-wand", 1, A_FLAT_PROPERTY, [5, WATER],
          [F.TIDECALLER, F.ARCANE_FOCUS])
equipment(ids.EARTH_HAMMER, "大地之锤", "Earth Hammer", "hammer", 1, A_FLAT_PROPERTY, [5, EARTH],
          [F.STONEHEART, F.GUARDIAN])
equipment(ids.STORM_ROD, "雷霆权杖", "Storm Rod", "lightning-staff", 1, A_FLAT_PROPERTY, [5, THUNDER],
          [F.STORMBORN, F.ARCANE_FOCUS])
equipment(ids.WIND_FAN, "疾风扇", "Wind Fan", "fan", 1, A_FLAT_PROPERTY, [5, WIND],
          [F.GALEWALKER, F.SWIFT])
equipment(ids.HOLY_AMULET, "圣光护符", "Holy Amulet", "amulet", 1, A_FLAT_PROPERTY, [5, LIGHT],
          [F.LIGHTBRINGER, F.LIFEBLOOM])
equipment(ids.SHADOW_DAGGER, "暗影匕首", "Shadow Dagger", "dagger", 1, A_FLAT_PROPERTY, [5, DARK],
          [F.NIGHTSHADE, F.PHANTOM])
equipment(ids.VENOM_FANG, "毒牙匕首", "Venom Fang", "fang", 1, A_FLAT_PROPERTY, [5, POISON_P],
          [F.PLAGUEBEARER, F.NIGHTSHADE])
equipment(ids.MIND_CRYSTAL, "心灵水晶", "Mind Crystal", "crystal-ball", 1, A_FLAT_PROPERTY, [5, PSYCHIC],
          [F.MINDWEAVER, F.ARCANE_FOCUS])
equipment(ids.LUCKY_CLOVER, "幸运草", "Lucky Clover", "clover", 1, A_FLAT_CHANCE, [0.03, DODGE],
          [F.PHANTOM, F.WHIRLWIND])
equipment(ids.BONE_RING, "骸骨戒指", "Bone Ring", "ring", 2, A_COND_FLAT_PROPERTY, [LOW_HP, 8, POWER],
          [F.NIGHTSHADE, F.AVENGER, F.FURY], scaled=3)
equipment(ids.THORN_MAIL, "荆棘甲", "Thorn Mail", "spiked-armor", 2, A_TRIGGER_DAMAGE,
          [TAKING_DMG, G_ATTACKER, 3, MELEE, PHYSICAL], [F.AVENGER, F.BULWARK], scaled=4)
equipment(ids.HEALING_CHARM, "治愈吊坠", "Healing Charm", "pendant", 2, A_TRIGGER_HEAL,
          [END_OF_TURN, G_SELF, 3], [F.LIFEBLOOM, F.VITAL], scaled=4)
equipment(ids.BERSERKER_HELM, "狂战头盔", "Berserker Helm", "helmet", 2, A_STAT_RATE, [0.05, CAUSE_DMG],
          [F.FURY, F.WHIRLWIND])
equipment(ids.GUARDIAN_PLATE, "守护板甲", "Guardian Plate", "plate-armor", 2, A_FLAT_PROPERTY, [4, DEF],
          [F.BULWARK, F.GUARDIAN])
equipment(ids.HEIRLOOM_BLADE, "祖传宝剑", "Heirloom Blade", "broadsword", 3, A_FLAT_PROPERTY, [2, POWER],
          [F.WOODSMAN, F.AVENGER, F.FURY, F.SHARPSHOOTER], precious=True)
equipment(ids.DRIED_FISH, "小鱼干", "Dried Fish", "dried-fish", 0, A_FLAT_CHANCE, [0.02, DODGE],
          [F.PHANTOM, F.SWIFT])
equipment(ids.MAGE_ROBE, "法师长袍", "Mage Robe", "robe", 2, A_FLAT_CHANCE, [0.05, MAGIC_CRIT],
          [F.ARCANE_FOCUS, F.MINDWEAVER, F.PYROMANCER])
equipment(ids.BATTLE_GAUNTLETS, "战斗护手", "War Gauntlets", "gauntlet", 2, A_FLAT_CHANCE, [0.04, COMBO],
          [F.WHIRLWIND, F.FURY, F.AVENGER])

# ---- Skill cards -------------------------------------------------------------------------
for skill in SKILLS:
    add(Card(skill.card, SKILL, skill.zh, skill.en, skill.glyph, 1 if skill.id else 0,
             "技能书：放到主角身上学会「{}」。{}".format(skill.zh, skill.flavour_zh),
             "Skill book: lay it on the hero to learn {}. {}".format(skill.en, skill.flavour_en),
             [skill.id]))

# ---- Taming, chests, keys and potions ----------------------------------------------------
add(Card(ids.WOODEN_CHEST, CHEST, "木宝箱", "Wooden Chest", "chest", 1,
         "用钥匙打开。", "Open it with a key.", [ids.POWER_ELIXIR, 0]))
character(ids.WILD_CAT, ENEMY, "野猫", "Wild Cat", "cat", 1, 2,
          "警惕的野猫。喂它小鱼干或许能驯服它。", "A wary wild cat. Dried fish might win it over.",
          [ids.HIDE], [0])
add(Card(ids.IRON_CHEST, CHEST, "铁宝箱", "Iron Chest", "chest", 1,
         "用钥匙打开。", "Open it with a key.", [ids.VITALITY_ELIXIR, 2]))
goods(ids.COIN_POUCH, "钱袋", "Coin Pouch", "coin-pouch", 1,
      "装着五枚铜币，可直接付给行商。", "Five coins in a pouch; pay the merchant with it.", [5])
goods(ids.BIG_POTION, "大药水", "Large Potion", "potion-big", 1,
      "放到角色身上恢复80点生命。", "Lay it on a character to restore 80 HP.", [80])
goods(ids.SMALL_POTION, "小药水", "Small Potion", "potion", 0,
      "放到角色身上恢复30点生命。", "Lay it on a character to restore 30 HP.", [30])
add(Card(ids.IRON_KEY, CHEST, "铁钥匙", "Iron Key", "key", 0,
         "放到宝箱上打开它。", "Lay it on a chest to open it."))
add(Card(ids.SWIFT_CHEST, CHEST, "迅捷宝箱", "Swift Chest", "chest", 2,
         "用钥匙打开。", "Open it with a key.", [ids.SWIFT_ELIXIR, 3]))
add(Card(ids.ROYAL_CHEST, CHEST, "皇家宝箱", "Royal Chest", "chest", 3,
         "用钥匙打开，里面是金子。", "Open it with a key; there is gold inside.", [ids.GOLD_NUGGET, 13]))
add(Card(ids.ANCIENT_CHEST, CHEST, "远古宝箱", "Ancient Chest", "chest", 2,
         "用钥匙打开。", "Open it with a key.", [ids.GUARD_ELIXIR, 1]))

ELIXIRS = [
    ("力量药剂", "Power Elixir", "potion-red", 2), ("守护药剂", "Guard Elixir", "potion-grey", 2),
    ("生命药剂", "Life Elixir", "potion-green", 12), ("迅捷药剂", "Swift Elixir", "potion-yellow", 1),
    ("火焰精华", "Fire Essence", "flame", 3), ("寒水精华", "Water Essence", "droplet", 3),
    ("大地精华", "Earth Essence", "rock", 3), ("雷霆精华", "Storm Essence", "lightning", 3),
    ("疾风精华", "Wind Essence", "feather", 3), ("圣光精华", "Light Essence", "sun", 3),
    ("暗影精华", "Shadow Essence", "moon", 3), ("剧毒精华", "Venom Essence", "poison", 3),
    ("心灵精华", "Mind Essence", "brain", 3),
]
for prop, (zh, en, glyph, amount) in enumerate(ELIXIRS):
    goods(ids.ELIXIR_FIRST + prop, zh, en, glyph, 2,
          "放到角色身上，永久获得{0}（品质越高效果越强）。",
          "Lay it on a character for a lasting {0} (stronger at higher quality).", [amount, prop])

goods(ids.RATION, "干粮", "Ration", "bread", 0,
      "浆果晒成的干粮，放到角色身上恢复15点生命。", "Dried berries; lay it on a character to restore 15 HP.", [15])
goods(ids.EVOLUTION_TOME, "进化秘典", "Evolution Tome", "evolution", 3,
      "记载进化之法的秘典。放到角色身上可查看配方，垫在角色下方并配上对应材料即可进化。",
      "The secret of evolution. Lay it on a character to learn the recipes; put it under a character "
      "with the right material to evolve.", precious=True)

# ---- Enemies -----------------------------------------------------------------------------
ENEMIES = [
    (ids.FOREST_RAT, "森林巨鼠", "Giant Rat", "rat", 0, 1, [ids.COIN], "贪吃的大老鼠。", "A greedy, oversized rat."),
    (ids.GRAY_WOLF, "灰狼", "Gray Wolf", "wolf", 0, 1, [ids.HIDE], "成群出没的灰狼。", "Gray wolves hunt in packs."),
    (ids.WILD_BOAR, "野猪", "Wild Boar", "boar", 0, 2, [ids.HIDE, ids.RAW_FISH], "脾气暴躁的野猪。",
     "A bad-tempered boar."),
    (ids.ALPHA_WOLF, "头狼", "Alpha Wolf", "wolf-howl", 1, 4, [ids.WOODEN_CHEST], "狼群的首领。",
     "The leader of the pack."),
    (ids.BANDIT, "强盗", "Bandit", "bandit", 0, 2, [ids.COIN], "拦路抢劫的强盗。", "A highway robber."),
    (ids.BANDIT_CHIEF, "强盗头目", "Bandit Chief", "bandit-chief", 1, 2, [ids.COIN_POUCH, ids.IRON_KEY],
     "强盗们的头领。", "The boss of the bandits."),
    (ids.SWAMP_OOZE, "沼泽软泥", "Swamp Ooze", "slime", 0, 3, [ids.HERB], "黏糊糊的软泥怪。", "A sticky ooze."),
    (ids.POISON_TOAD, "毒蟾蜍", "Poison Toad", "toad", 0, 3, [ids.HERB], "浑身是毒的蟾蜍。",
     "A toad full of poison."),
    (ids.BOG_WITCH, "沼泽女巫", "Bog Witch", "witch", 2, 6, [ids.WISDOM_SCROLL, ids.WOODEN_CHEST],
     "操纵毒雾与寒冰的女巫。", "A witch of poison mist and ice."),
    (ids.CAVE_BAT, "洞穴蝙蝠", "Cave Bat", "bat", 0, 4, [], "在黑暗中飞舞的蝙蝠。", "A bat flitting in the dark."),
    (ids.GOBLIN_MINER, "哥布林矿工", "Goblin Miner", "goblin", 0, 4, [ids.IRON_ORE], "挥舞鹤嘴锄的哥布林。",
     "A goblin with a pickaxe."),
    (ids.ROCK_GOLEM, "岩石傀儡", "Rock Golem", "golem", 2, 7, [ids.IRON_CHEST, ids.IRON_ORE],
     "古老矿坑的守护者。", "The guardian of the old mine."),
    (ids.SKELETON, "骷髅兵", "Skeleton", "skeleton", 0, 6, [ids.BONE], "不知疲倦的骷髅士兵。",
     "A tireless skeleton soldier."),
    (ids.SKELETON_KNIGHT, "骷髅骑士", "Bone Knight", "skull-knight", 1, 8, [ids.BONE, ids.IRON_INGOT],
     "身披残甲的骷髅骑士。", "A skeleton in rusted armour."),
    (ids.GHOST, "幽灵", "Ghost", "ghost", 0, 7, [ids.MANA_CRYSTAL], "飘荡的怨灵。", "A drifting, bitter spirit."),
    (ids.LICH, "巫妖", "Lich", "lich", 3, 10, [ids.SAGE_TOME, ids.DARK_ESSENCE], "统御亡灵的巫妖。",
     "A lich who commands the dead."),
    (ids.DIRE_WOLF, "恐狼", "Dire Wolf", "wolf-head", 1, 8, [ids.HIDE], "体型巨大的恐狼。", "A huge dire wolf."),
    (ids.HARPY, "鹰身女妖", "Harpy", "harpy", 1, 7, [ids.WILDFLOWER], "尖啸的鹰身女妖。", "A shrieking harpy."),
    (ids.FIRE_IMP, "火焰小鬼", "Fire Imp", "imp", 1, 7, [ids.MANA_CRYSTAL], "玩火的小鬼。", "An imp that plays with fire."),
    (ids.NAGA, "娜迦", "Naga", "naga", 1, 7, [ids.MANA_CRYSTAL], "遗迹中的蛇人。", "A serpent folk of the ruins."),
    (ids.SEA_SERPENT, "深渊海蛇", "Deep Serpent", "sea-serpent", 2, 10, [ids.SWIFT_CHEST, ids.WATER_ESSENCE],
     "潜伏在遗迹深处的巨蛇。", "A great serpent in the depths of the ruins."),
    (ids.DARK_KNIGHT, "黑暗骑士", "Dark Knight", "dark-knight", 3, 12, [ids.ANCIENT_CHEST, ids.SAGE_TOME],
     "堕落的骑士，龙王的守卫。", "A fallen knight who guards the Dragon King."),
    (ids.DRAGON_KING, "龙王", "Dragon King", "dragon", 3, 14, [], "一切灾厄的源头。击败它，旅途便告完成。",
     "The root of every calamity. Defeat it and the journey is done."),
]
for cid, zh, en, glyph, rarity, lv, loot, dzh, den in ENEMIES:
    character(cid, ENEMY, zh, en, glyph, rarity, lv, dzh, den, loot, [0] * len(loot))

add(Card(ids.MERCHANT, BUSINESSMAN, "行商", "Merchant", "merchant", 2,
         "双击挑选商品，再把铜币放到他身上付款。",
         "Double-click to choose goods, then lay coins on him to pay.",
         [ids.WOODEN_CLUB, ids.STONE_AXE, ids.IRON_SWORD, ids.HUNTING_BOW, ids.LEATHER_ARMOR,
          ids.WOODEN_SHIELD, ids.LEATHER_BOOTS, ids.GALE_BOOTS, ids.LUCKY_CLOVER],
         [ids.GOLDEN_KEY, ids.SAGE_TOME, ids.GEAR_POUCH, ids.EVOLUTION_TOME, ids.WISDOM_SCROLL,
          ids.POWER_ELIXIR, ids.VITALITY_ELIXIR],
         [ids.SLIME, ids.ELF_ARCHER, ids.IMP, ids.CLAY_GOLEM, ids.WISP, ids.MONK, ids.CLERIC, ids.IRON_KEY,
          ids.SKILL_CARDS[2], ids.SKILL_CARDS[3], ids.SKILL_CARDS[15],
          ids.SKILL_CARDS[17], ids.SKILL_CARDS[28], ids.SKILL_CARDS[32], ids.SKILL_CARDS[12]]))

# ---- Companions --------------------------------------------------------------------------
COMPANIONS = [
    (ids.SLIME, "史莱姆", "Slime", "slime", 2, "软软的史莱姆，意外地耐打。", "A soft slime, surprisingly tough."),
    (ids.ELF_ARCHER, "精灵射手", "Elf Archer", "elf", 2, "百步穿杨的精灵。", "An elf who never misses."),
    (ids.IMP, "小恶魔", "Imp", "imp", 2, "调皮的小恶魔，擅长火焰魔法。", "A mischievous imp with a knack for fire."),
    (ids.CLAY_GOLEM, "黏土傀儡", "Clay Golem", "golem", 2, "替你挡下攻击的傀儡。", "A golem that takes the blows for you."),
    (ids.WISP, "鬼火精灵", "Wisp", "wisp", 2, "散发柔光的小精灵。", "A little spirit of soft light."),
    (ids.MONK, "武僧", "Monk", "monk", 3, "精通点穴与崩劲的武僧。", "A monk of pressure points and bursting force."),
    (ids.CLERIC, "牧师", "Cleric", "cleric", 3, "为同伴治疗伤痛的牧师。", "A cleric who tends the party's wounds."),
]
for cid, zh, en, glyph, lv, dzh, den in COMPANIONS:
    character(cid, PLAYER, zh, en, glyph, 1 if lv < 3 else 2, lv, dzh, den)

# ---- Odds and ends -----------------------------------------------------------------------
goods(ids.OLD_BOOT, "旧靴子", "Old Boot", "old-boot", 0,
      "钓上来的旧靴子。让角色翻翻看吧。", "An old boot from the water. Let a character poke inside.")
goods(ids.HEALING_SALVE, "治疗药膏", "Healing Salve", "salve", 1,
      "放到角色身上恢复50点生命。", "Lay it on a character to restore 50 HP.", [50])

# ---- Evolved forms -----------------------------------------------------------------------
EVOLVED = [
    (ids.BONE_ELF, "骸骨精灵", "Bone Elf", "skull-bow", "与亡灵立约的精灵。", "An elf bound to the dead."),
    (ids.SLIME_WARRIOR, "史莱姆战士", "Slime Warrior", "slime-sword", "披甲持剑的史莱姆。",
     "A slime with a sword and armour."),
    (ids.SHAPESHIFTER, "千面恶魔", "Shapeshifter", "mask", "能化身万物的恶魔。", "A demon of a thousand shapes."),
    (ids.PARASITIC_DEMON, "寄生恶魔", "Parasite Demon", "parasite", "以敌人为食而变强。",
     "Grows stronger by feeding on foes."),
    (ids.KNIGHT_ERRANT, "游侠骑士", "Knight Errant", "knight", "旅人踏上骑士之道。",
     "The wanderer walks the knight's road."),
    (ids.ARCANE_SAGE, "秘法贤者", "Arcane Sage", "wizard", "旅人领悟了秘法。",
     "The wanderer has grasped the arcane."),
    (ids.ANCIENT_GIANT, "远古巨像", "Ancient Giant", "giant", "苏醒的远古巨像。", "An ancient colossus, awake."),
    (ids.GOLDEN_SLIME, "黄金史莱姆", "Golden Slime", "slime-crown", "闪闪发光的史莱姆，带来好运。",
     "A shining slime that brings luck."),
    (ids.SPIKED_SLIME, "尖刺史莱姆", "Spiked Slime", "slime-spikes", "浑身是刺，碰不得。", "All spikes; do not touch."),
    (ids.STEEL_ELF, "钢铁精灵", "Steel Elf", "elf-armor", "身披钢甲的精灵战士。", "An elf warrior in steel."),
    (ids.PAIN_ELF, "苦痛精灵", "Pain Elf", "elf-dark", "越受伤越危险。", "The more it hurts, the deadlier."),
    (ids.FLOWER_SLIME, "花之史莱姆", "Flower Slime", "slime-flower", "头顶开花，治愈同伴。",
     "A flower on its head; it heals friends."),
    (ids.FOREST_FAIRY, "森林妖精", "Forest Fairy", "fairy", "森林祝福的妖精。", "A fairy blessed by the forest."),
    (ids.BERSERK_SPIRIT, "狂暴之灵", "Berserk Spirit", "fire-spirit", "燃烧的狂暴之灵。", "A spirit of burning rage."),
    (ids.CORROSION_DEMON, "腐蚀恶魔", "Acid Demon", "acid", "浑身流淌着酸液。", "Acid runs down its body."),
    (ids.SHADOW_CAT, "暗影魔猫", "Shadow Cat", "cat-shadow", "在夜色中潜行的魔猫。", "A demon cat that stalks by night."),
    (ids.TIGER_SLIME, "猛虎史莱姆", "Tiger Slime", "tiger", "长出虎纹的凶猛史莱姆。", "A fierce slime with tiger stripes."),
    (ids.SLIME_IMMORTAL, "不朽史莱姆", "Slime Immortal", "slime-halo", "三位史莱姆合而为一，永不消亡。",
     "Three slimes become one that never dies."),
]
for cid, zh, en, glyph, dzh, den in EVOLVED:
    character(cid, PLAYER, zh, en, glyph, 3, 5, dzh, den, precious=cid == ids.SLIME_IMMORTAL)

assert sorted(CARDS) == list(range(ids.CARD_COUNT)), sorted(set(range(ids.CARD_COUNT)) - set(CARDS))
