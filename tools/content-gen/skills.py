"""Active skills. Value layouts by logic (p0, p1, ... after levels are added):

  0 attack        targets, waves, property, rate, reach, element
  1 heal          targets, waves, property, rate
  2 scaled buff   targets, property, rate, buff
  3 summon        property (and target count), rate, card, lucky card
  4 attack + buff targets, waves, property, rate, reach, element, stacks, buff
  5 fixed buff    targets, stacks, buff
  6 param attack  targets, waves, param, rate, reach, element
  7 taunt         targets, property, rate
  8 change form   property (and target count), rate, form card

A buff or debuff skill names its buff in its last value. Skill 0 is the basic attack that every
combatant falls back on; skill 24 is drawn as a lightning bolt.
"""
from enums import *
import ids

LAYOUT_LENGTH = {0: 6, 1: 4, 2: 4, 3: 4, 4: 8, 5: 3, 6: 6, 7: 3, 8: 3}


class Skill:
    def __init__(self, sid, zh, en, logic, target, stype, cost, values, up, max_lv, vfx, priority,
                 flavour_zh, flavour_en):
        self.id = sid
        self.zh, self.en = zh, en
        self.logic, self.target, self.type = logic, target, stype
        self.cost, self.values, self.up = cost, values, up
        self.max_lv, self.vfx, self.priority = max_lv, vfx, priority
        self.flavour_zh, self.flavour_en = flavour_zh, flavour_en

    @property
    def glyph(self):
        return SKILL_GLYPHS[self.id]

    @property
    def card(self):
        return ids.SKILL_CARDS[self.id]

    def record(self):
        return {"id": self.id, "cardId": self.card, "targetType": self.target, "costTime": self.cost,
                "logic": self.logic, "values": self.values, "upValues": self.up, "maxLv": self.max_lv,
                "vfx": self.vfx, "priorityValue": self.priority, "type": self.type}


def attack(rate_up):
    """Per-level additions of an attack layout: only the rate grows."""
    return [0, 0, 0, rate_up, 0, 0]


SKILLS = [
    Skill(0, "普通攻击", "Strike", 0, T_ENEMYS, ST_ATTACK, 100,
          [1, 1, POWER, 1.0, MELEE, PHYSICAL], [0] * 6, 1, V_HIT, 5,
          "最朴素的一击。", "A plain, honest blow."),
    Skill(1, "斩击", "Slash", 0, T_ENEMYS, ST_ATTACK, 100,
          [1, 1, POWER, 1.2, MELEE, PHYSICAL], attack(0.1), 5, V_SLASH, 10,
          "利落的一刀。", "A clean cut."),
    Skill(2, "横扫", "Cleave", 0, T_ENEMYS, ST_ATTACK, 130,
          [3, 1, POWER, 0.8, MELEE, PHYSICAL], attack(0.08), 5, V_SMASH, 12,
          "一记大开大合的横扫，波及多名敌人。", "A wide swing that catches several foes."),
    Skill(3, "双重斩", "Twin Strike", 0, T_ENEMYS, ST_ATTACK, 110,
          [1, 2, POWER, 0.7, MELEE, PHYSICAL], attack(0.07), 5, V_RIPPED, 11,
          "快如闪电的两连击。", "Two cuts faster than the eye."),
    Skill(4, "瞄准射击", "Aimed Shot", 0, T_ENEMYS, ST_ATTACK, 110,
          [1, 1, POWER, 1.4, RANGE, PHYSICAL], attack(0.1), 5, V_BULLET, 10,
          "屏息，瞄准，放箭。", "Hold your breath, aim, release."),
    Skill(5, "火球术", "Fireball", 0, T_ENEMYS, ST_ATTACK, 120,
          [1, 1, FIRE, 1.6, RANGE, D_FIRE], attack(0.15), 5, V_FIRE_BALL, 12,
          "掷出一团灼热的火球。", "Hurls a ball of roaring flame."),
    Skill(6, "冰锥术", "Ice Shard", 4, T_ENEMYS, ST_DEBUFF, 110,
          [1, 1, WATER, 1.2, RANGE, D_WATER, 1, COLD_AIR], [0, 0, 0, 0.1, 0, 0, 0, 0], 5, V_ENERGY_BALL, 11,
          "冰锥刺骨，寒气让敌人迟缓。", "A shard of ice whose chill slows the foe."),
    Skill(7, "投石", "Rock Throw", 0, T_ENEMYS, ST_ATTACK, 110,
          [1, 1, EARTH, 1.5, RANGE, D_EARTH], attack(0.12), 5, V_STONE, 10,
          "抓起一块石头砸过去。", "Grab a rock and let it fly."),
    Skill(8, "风刃", "Wind Blade", 0, T_ENEMYS, ST_ATTACK, 110,
          [2, 1, WIND, 1.0, RANGE, D_WIND], attack(0.1), 5, V_WIND_BLADE, 11,
          "锋利的气流划过两名敌人。", "Razor winds sweep two enemies."),
    Skill(9, "圣光弹", "Holy Bolt", 0, T_ENEMYS, ST_ATTACK, 110,
          [1, 1, LIGHT, 1.5, RANGE, D_LIGHT], attack(0.12), 5, V_HOLY_BULLET, 10,
          "凝聚圣光射向邪恶。", "A bolt of gathered light."),
    Skill(10, "暗影箭", "Shadow Bolt", 0, T_ENEMYS, ST_ATTACK, 115,
          [1, 1, DARK, 1.6, RANGE, D_DARK], attack(0.15), 5, V_DRAK_BALL, 11,
          "来自深渊的冰冷暗箭。", "A cold arrow out of the dark."),
    Skill(11, "毒液喷吐", "Venom Spit", 4, T_ENEMYS, ST_DEBUFF, 110,
          [1, 1, POISON_P, 0.8, RANGE, D_POISON, 3, POISON], [0, 0, 0, 0.08, 0, 0, 1, 0], 5, V_POISON_BALL, 11,
          "喷出腐蚀性的毒液。", "Spits a gob of venom."),
    Skill(12, "复仇一击", "Retribution", 6, T_ENEMYS, ST_ATTACK, 140,
          [1, 1, TOTAL_DMG_TAKEN, 0.4, MELEE, PHYSICAL], [0, 0, 0, 0.05, 0, 0], 5, V_SMASH, 9,
          "把承受的痛楚加倍奉还。", "Returns the pain it has taken."),
    Skill(13, "治疗术", "Heal", 1, T_FRIENDS, ST_HEAL, 110,
          [1, 1, LIGHT, 2.0], [0, 0, 0, 0.2], 5, V_LINE, 8,
          "温暖的光芒愈合伤口。", "Warm light closes a wound."),
    Skill(14, "群体治疗", "Mass Heal", 1, T_FRIENDS, ST_HEAL, 150,
          [4, 1, LIGHT, 1.0], [0, 0, 0, 0.1], 5, V_HEALING, 6,
          "为全队送上治愈之光。", "Healing light for the whole party."),
    Skill(15, "战吼", "War Cry", 5, T_FRIENDS, ST_BUFF, 120,
          [4, 1, ANGRY], [0, 0, 0], 3, V_ANGRY, 6,
          "一声怒吼，令同伴热血沸腾。", "A roar that fires up every ally."),
    # The chooser adds 5 to a defence skill while an enemy aims at its owner: at 4 it stays below
    # a Slash, so only a fighter whose best blow is a plain Strike spends turns on this shield.
    Skill(16, "铁壁", "Iron Wall", 2, T_SELF, ST_DEFENSE, 90,
          [1, DEF, 0.2, SHIELD], [0, 0, 0.05, 0], 5, V_ADD_BUFF, 4,
          "以坚实的防御化作护盾。", "Turns sturdy defence into a shield."),
    Skill(17, "嘲讽", "Taunt", 7, T_ENEMYS, ST_TAUNT, 80,
          [3, DEF, 5.0], [0, 0, 1.0], 5, V_DEBUFF, 8,
          "挑衅敌人，把攻击引向自己。", "Draws the enemies' anger upon itself."),
    Skill(18, "召唤骷髅", "Raise Skeleton", 3, T_SELF, ST_SUMMON, 140,
          [POWER, 0.25, ids.SKELETON, ids.SKELETON_KNIGHT], [0, 0.05, 0, 0], 5, V_RESURRECTION, 5,
          "从地下唤起一具骷髅为己而战。", "Raises a skeleton to fight at its side."),
    Skill(19, "野性变身", "Wild Shape", 8, T_SELF, ST_CHANGE_FORM, 120,
          [POWER, 0.3, ids.DIRE_WOLF], [0, 0.05, 0], 5, V_BLACK_SMOKE, 7,
          "化身为一头凶猛的恐狼。", "Becomes a fearsome dire wolf."),
    Skill(20, "再生术", "Regrowth", 5, T_FRIENDS, ST_BUFF, 100,
          [2, 5, REGENERATION], [0, 2, 0], 5, V_ADD_BUFF, 5,
          "让同伴在回合结束时恢复生命。", "Allies mend at the end of their turns."),
    Skill(21, "毒雾", "Poison Mist", 5, T_ENEMYS, ST_DEBUFF, 120,
          [4, 2, POISON], [0, 1, 0], 5, V_POISON_SMOKE, 6,
          "释放令人窒息的毒雾。", "Releases a choking mist."),
    Skill(22, "冰封", "Frost Lock", 5, T_ENEMYS, ST_DEBUFF, 150,
          [1, 1, FREEZE], [0, 0, 0], 1, V_DEBUFF, 6,
          "将敌人冻结，使其失去下一次行动。", "Freezes a foe so it loses its next action."),
    Skill(23, "烈焰斩", "Flame Slash", 4, T_ENEMYS, ST_ATTACK, 120,
          [1, 1, FIRE, 1.2, MELEE, D_FIRE, 1, BURN], [0, 0, 0, 0.1, 0, 0, 0, 0], 5, V_BURN, 11,
          "燃烧的刀锋留下灼伤。", "A burning blade that leaves a burn."),
    Skill(24, "闪电术", "Lightning", 0, T_ENEMYS, ST_ATTACK, 120,
          [2, 1, THUNDER, 1.4, RANGE, D_THUNDER], attack(0.12), 5, V_THUNDER, 12,
          "召来雷霆劈向两名敌人。", "Calls down lightning on two foes."),
    Skill(25, "球状闪电", "Ball Lightning", 0, T_ENEMYS, ST_ATTACK, 150,
          [1, 1, THUNDER, 2.4, RANGE, D_THUNDER], attack(0.2), 5, V_BALL_LIGHTNING, 13,
          "缓缓飘去的雷球，威力惊人。", "A slow orb of lightning that hits hard."),
    Skill(26, "撕咬", "Savage Bite", 4, T_ENEMYS, ST_ATTACK, 100,
          [1, 1, POWER, 1.0, MELEE, PHYSICAL, 2, BLEED], [0, 0, 0, 0.08, 0, 0, 1, 0], 5, V_RIPPED, 10,
          "撕开血肉，令敌人流血。", "Tears flesh and leaves it bleeding."),
    Skill(27, "硬化", "Harden", 5, T_SELF, ST_DEFENSE, 90,
          [1, 2, HARDEN], [0, 1, 0], 5, V_ADD_BUFF, 7,
          "身体逐渐变硬，每回合获得护盾。", "Its body hardens, gaining shield each turn."),
    Skill(28, "结界", "Barrier", 5, T_FRIENDS, ST_BUFF, 120,
          [2, 1, BARRIER], [0, 0, 0], 3, V_ADD_BUFF, 5,
          "为同伴张开抵挡一次攻击的结界。", "Shields allies from one blow each."),
    Skill(29, "点穴", "Pressure Point", 4, T_ENEMYS, ST_DEBUFF, 100,
          [1, 1, POWER, 0.8, MELEE, PHYSICAL, 1, PRESSURE_POINT_STRIKING], [0, 0, 0, 0.08, 0, 0, 0, 0], 5,
          V_CLOSE_HIT, 9, "点中要穴，为崩劲埋下伏笔。", "Strikes a vital point, ready to burst."),
    Skill(30, "崩劲", "Detonate", 5, T_ENEMYS, ST_DEBUFF, 110,
          [1, 1, BODY_DETONATION], [0, 0, 0], 3, V_RING, 7,
          "引爆穴道中的劲力。", "Sets off the force in the struck points."),
    Skill(31, "连锁诅咒", "Chain Curse", 5, T_ENEMYS, ST_DEBUFF, 120,
          [3, 1, DAMAGE_LINK], [0, 0, 0], 3, V_DEBUFF, 6,
          "诅咒相连，一人受伤，众人同痛。", "Linked foes share each other's wounds."),
    Skill(32, "守护之契", "Guardian Pact", 5, T_FRIENDS, ST_BUFF, 120,
          [4, 1, DAMAGE_SHARING], [0, 0, 0], 3, V_BUFF, 5,
          "立下誓约，全队分担伤害。", "A pact by which the party shares the blows."),
    Skill(33, "冥想", "Meditate", 5, T_SELF, ST_BUFF, 80,
          [1, 3, CALM], [0, 1, 0], 5, V_BUFF, 7,
          "心如止水，接下来的攻击更加有力。", "A still mind makes the next blows strong."),
    Skill(34, "复仇之怒", "Vengeance", 2, T_SELF, ST_BUFF, 80,
          [1, POWER, 1.0, VENGEFULNESS], [0, 0, 0.2, 0], 5, V_ANGRY, 7,
          "积蓄怒火，下一击附加额外伤害。", "Gathers rage for a heavier next blow."),
    Skill(35, "酸液泼洒", "Acid Splash", 5, T_ENEMYS, ST_DEBUFF, 100,
          [2, 3, CORRODE], [0, 1, 0], 5, V_POISON_SMOKE, 6,
          "酸液腐蚀护甲，使敌人承受更多伤害。", "Acid eats armour; the foe takes more harm."),
    Skill(36, "迟缓术", "Slow", 5, T_ENEMYS, ST_DEBUFF, 100,
          [2, 1, SLUGGISHNESS], [0, 0, 0], 3, V_DEBUFF, 6,
          "让敌人的动作变得迟缓。", "Makes the enemies sluggish."),
    Skill(37, "肾上腺素", "Adrenaline", 2, T_SELF, ST_BUFF, 70,
          [1, SPD, 1.0, EPINEPHRINE], [0, 0, 0.2, 0], 5, V_BUFF, 6,
          "心跳加速，下一次行动来得更快。", "A racing heart brings its next turn sooner."),
]

# Picture hints of the skill cards, by skill id.
SKILL_GLYPHS = ["fist", "sword-slash", "axe-swing", "crossed-swords", "arrow", "fireball", "ice-shard", "rock",
                "wind-slash", "holy-light", "shadow-bolt", "venom", "hammer-impact", "healing", "heart-plus",
                "war-cry", "iron-wall", "taunt", "skeleton-hand", "wolf-head", "sprout", "poison-cloud",
                "snowflake", "flame-sword", "lightning", "ball-lightning", "fangs", "stone-skin", "magic-shield",
                "finger-point", "shockwave", "chain", "pact", "meditation", "rage", "acid", "snail", "heartbeat"]

LIGHTNING_SKILL = 24
assert [s.id for s in SKILLS] == list(range(len(SKILLS)))
assert len(SKILLS) == len(ids.SKILL_CARDS) == len(SKILL_GLYPHS)
