"""Passive skills. The passive offer of a new run draws good passives of a drawn quality, so
every quality 0 to 3 keeps at least five good ones; bad ones belong to enemies only."""
from enums import *


class Passive:
    def __init__(self, pid, zh, en, quality, good, affixes):
        self.id, self.zh, self.en, self.quality, self.good = pid, zh, en, quality, good
        self.affixes = [{"id": kind, "values": values} for kind, values in affixes]

    def record(self):
        return {"id": self.id, "quality": self.quality, "isGood": self.good, "affixes": self.affixes}


def flat(value, prop):
    return A_FLAT_PROPERTY, [value, prop]


def rate(value, prop):
    return A_PROPERTY_RATE, [value, prop]


def chance(value, kind):
    return A_FLAT_CHANCE, [value, kind]


def stat_rate(value, stat):
    return A_STAT_RATE, [value, stat]


PASSIVES = [
    # quality 0
    Passive(0, "结实", "Sturdy", 0, True, [flat(12, MAXHP)]),
    Passive(1, "强壮", "Strong", 0, True, [flat(3, POWER)]),
    Passive(2, "敏捷", "Nimble", 0, True, [flat(2, SPD)]),
    Passive(3, "厚皮", "Thick Skin", 0, True, [(A_FLAT_STAT, [-1, DMG_RECEIVED])]),
    Passive(4, "锐眼", "Keen Eye", 0, True, [chance(0.06, CRIT)]),
    Passive(5, "轻身", "Light Step", 0, True, [chance(0.04, DODGE)]),
    # quality 1
    Passive(6, "反击本能", "Riposte", 1, True, [chance(0.15, RETALIATE)]),
    Passive(7, "连击", "Flurry", 1, True, [chance(0.12, COMBO)]),
    Passive(8, "百战", "Battle-worn", 1, True, [stat_rate(-0.08, DMG_RECEIVED)]),
    Passive(9, "活力", "Vitality", 1, True, [rate(0.12, MAXHP)]),
    Passive(10, "先发制人", "First Strike", 1, True, [(A_COND_FLAT_PROPERTY, [FIRST_ACT, 12, POWER])]),
    Passive(11, "妙手", "Gentle Hands", 1, True, [stat_rate(0.2, HEALING_AMT)]),
    # quality 2
    Passive(12, "嗜血", "Bloodthirst", 2, True, [(A_TRIGGER_HEAL, [KILLING_TGT, G_SELF, 25])]),
    Passive(13, "背水一战", "Last Stand", 2, True, [(A_COND_PROPERTY_RATE, [LOW_HP, 0.4, POWER])]),
    Passive(14, "钢铁意志", "Iron Will", 2, True, [(A_TRIGGER_BUFF, [BT_START, G_SELF, 25, SHIELD])]),
    Passive(15, "勇气", "Courage", 2, True, [stat_rate(0.12, CAUSE_DMG)]),
    Passive(16, "幸运儿", "Lucky", 2, True, [chance(0.2, LUCKY_SUMMON), chance(0.06, CRIT)]),
    Passive(17, "荆棘", "Thorns", 2, True,
            [(A_TRIGGER_DAMAGE, [TAKING_DMG_MELEE, G_ATTACKER, 6, MELEE, PHYSICAL])]),
    Passive(18, "快速恢复", "Quick Mend", 2, True, [(A_TRIGGER_HEAL, [END_OF_TURN, G_SELF, 5])]),
    # quality 3
    Passive(19, "不死鸟", "Phoenix", 3, True, [(A_FLAT_STAT, [1, REVIVE_COUNT])]),
    Passive(20, "狂战士", "Berserker", 3, True, [(A_SCALED_PROPERTY_RATE, [COST_HP_RATE, 0.8, POWER])]),
    Passive(21, "战术家", "Tactician", 3, True, [chance(0.12, ACT_AGAIN)]),
    Passive(22, "统帅", "Commander", 3, True, [(A_TRIGGER_BUFF, [BT_START, G_ALL_TEAMMATES, 1, ANGRY])]),
    Passive(23, "雷神", "Thunder Lord", 3, True,
            [(A_TRIGGER_DAMAGE, [EVERY_THREE_ATTACK, G_RANDOM_ENEMY, 30, RANGE, D_THUNDER])]),
    Passive(24, "祝福", "Blessing", 3, True,
            [(A_TRIGGER_SCALED_HEAL, [END_OF_TURN, G_ALL_TEAMMATES, P_MAXHP, 0.03])]),
    # bad
    Passive(25, "虚弱", "Frail", 0, False, [rate(-0.1, MAXHP)]),
    Passive(26, "笨拙", "Clumsy", 0, False, [chance(-0.05, DODGE)]),
    Passive(27, "迟钝", "Sluggard", 1, False, [rate(-0.15, SPD)]),
    Passive(28, "易碎", "Brittle", 1, False, [stat_rate(0.12, DMG_RECEIVED)]),
    Passive(29, "惧火", "Fears Fire", 1, False, [stat_rate(0.3, FIRE_TAKEN)]),
    Passive(30, "惧光", "Fears Light", 1, False, [stat_rate(0.3, LIGHT_TAKEN)]),
    # characters' own
    Passive(31, "软泥之躯", "Jelly Body", 1, True, [stat_rate(-0.2, PHYS_TAKEN)]),
    Passive(32, "精灵之灵巧", "Elven Grace", 1, True, [chance(0.06, DODGE), chance(0.08, CRIT)]),
    Passive(33, "吞噬", "Devour", 2, True, [(A_TRIGGER_PERMANENT_PROPERTY, [KILLING_TGT, G_SELF, 1, POWER])]),
    Passive(34, "构造体", "Construct", 1, True, [(A_FLAT_STAT, [-2, DMG_RECEIVED]), stat_rate(0.2, THUNDER_TAKEN)]),
    Passive(35, "猫之反射", "Cat Reflexes", 2, True, [chance(0.12, DODGE)]),
    Passive(36, "灵焰", "Spirit Flame", 2, True, [(A_TRIGGER_BUFF, [DEALING_DMG, G_TARGET, 1, BURN])]),
    Passive(37, "毒体", "Toxic Body", 1, True, [(A_TRIGGER_BUFF, [TAKING_DMG_MELEE, G_ATTACKER, 2, POISON])]),
    Passive(38, "骑士誓言", "Knight's Oath", 3, True,
            [(A_TRIGGER_BUFF, [BT_START, G_OTHER_TEAMMATES, 15, SHIELD]), flat(4, DEF)]),
    Passive(39, "奥术精通", "Arcane Mastery", 3, True, [stat_rate(0.15, CAUSE_DMG), chance(0.1, MAGIC_CRIT)]),
    Passive(40, "亡灵", "Undead", 1, False, [stat_rate(0.5, LIGHT_TAKEN), stat_rate(-0.3, DARK_TAKEN)]),
    Passive(41, "龙鳞", "Dragon Scales", 3, True, [stat_rate(-0.2, DMG_FROM_ATK)]),
    Passive(42, "首领气场", "Boss Aura", 3, True, [stat_rate(0.1, ALL_ATTR)]),
    Passive(43, "群狼", "Pack Hunter", 1, True, [(A_COND_PROPERTY_RATE, [TEAM_GT_ENEMIES, 0.2, POWER])]),
    Passive(44, "毒术大师", "Venom Master", 1, True, [flat(6, POISON_P), (A_SCALED_FLAT_STAT, [P_POISON, 0.2, CAUSE_DMG])]),
    Passive(45, "夜行者", "Night Stalker", 1, True, [(A_COND_PROPERTY_RATE, [IS_NIGHT, 0.25, POWER])]),
    Passive(46, "日光祝福", "Sunlit", 0, True, [(A_COND_FLAT_STAT, [IS_DAY, 3, CAUSE_DMG])]),
    Passive(47, "以静制动", "Patience", 2, True, [(A_COND_CHANCE, [SLOWEST_SPD, 0.25, RETALIATE])]),
    Passive(48, "疾风步", "Wind Step", 2, True,
            [(A_TRIGGER_TEMP_PROPERTY, [END_OF_ACTION, G_SELF, 1, SPD])]),
    Passive(49, "狩猎本能", "Hunter", 1, True, [(A_TRIGGER_TEMP_CHANCE, [KILLING_TGT, G_SELF, 0.1, CRIT])]),
    Passive(50, "乘胜追击", "Momentum", 2, True,
            [(A_TRIGGER_COND_TEMP_PROPERTY, [DEALING_DMG, G_SELF, TARGET_LOW_HP, 2, POWER])]),
    Passive(51, "护盾专家", "Shieldwright", 2, True,
            [(A_TRIGGER_SCALED_BUFF, [BT_START, G_SELF, P_DEF, 2.0, SHIELD]), (A_FLAT_STAT, [1, SHIELD_DUR])]),
    Passive(52, "残虐", "Cruelty", 2, True,
            [(A_TRIGGER_SCALED_DAMAGE, [KILLING_TGT, G_RANDOM_ENEMY, EXCESSIVE_DMG, 1.0, RANGE, D_DARK])]),
    Passive(53, "群体意识", "Hive Mind", 1, True, [(A_SCALED_FLAT_PROPERTY, [TEAMMATE_NUMS, 2, POWER])]),
    Passive(54, "以伤换伤", "Blood Price", 1, True, [(A_SCALED_CHANCE, [COST_HP_RATE, 0.3, CRIT])]),
    Passive(55, "守护本能", "Protector", 1, True, [(A_COND_STAT_RATE, [ENEMIES_GT_TEAM, -0.15, DMG_RECEIVED])]),
    Passive(56, "积怒", "Wrath", 2, True, [(A_SCALED_STAT_RATE, [TOTAL_DMG_TAKEN, 0.002, CAUSE_DMG])]),
    Passive(57, "召唤师", "Summoner", 2, True, [(A_FLAT_STAT, [1, SUM_LIMIT]), (A_FLAT_STAT, [2, SUM_DUR])]),
    Passive(58, "暴击强化", "Deadly", 1, True, [chance(0.3, CRIT_DMG)]),
    Passive(59, "稳定输出", "Steady Hand", 0, True, [chance(0.15, FLUCT_LOW), chance(0.15, DMG_FLUCT)]),
]

assert [p.id for p in PASSIVES] == list(range(len(PASSIVES)))
for q in range(4):
    assert sum(1 for p in PASSIVES if p.good and p.quality == q) >= 5, q
