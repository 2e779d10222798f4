"""The 21 buffs, in BuffGuide order. Durations count the holder's own turns (negative: until
used up); the duration tick comes before a frozen holder's lost action, so Freeze lasts 2.
Buffs that turn into affixes are attribute buffs: changing them rebuilds the holder's affixes."""
from enums import *


class Buff:
    def __init__(self, bid, zh, en, des_zh, des_en, debuff, attribute, duration, per_round=False, synth=()):
        self.id, self.zh, self.en, self.des_zh, self.des_en = bid, zh, en, des_zh, des_en
        self.debuff, self.attribute, self.duration = debuff, attribute, duration
        self.per_round, self.synth = per_round, list(synth)

    def record(self):
        return {"id": self.id, "isDebuff": self.debuff, "isAttribute": self.attribute, "duration": self.duration,
                "perRoundReduction": self.per_round, "autoSynthesize": self.synth}


BUFFS = [
    Buff(ANGRY, "愤怒", "Rage", "造成的伤害提高50%。", "Deals 50% more damage.", False, True, 2),
    Buff(SHIELD, "护盾", "Shield", "每层抵挡1点伤害。", "Each stack absorbs 1 damage.", False, False, 3),
    Buff(COLD_AIR, "寒气", "Chill", "速度降低30%。", "Speed reduced by 30%.", True, True, 2),
    Buff(POISON, "中毒", "Poison", "回合结束时受到施毒者30%毒素的伤害。每5层化为1层剧毒。",
         "Takes 30% of the poisoner's Poison as damage at the end of each turn. "
         "Every 5 stacks become 1 Toxin.", True, True, 3, synth=[HIGH_POISON, 0, 5]),
    Buff(DAMAGE_LINK, "伤害链接", "Pain Link", "受到伤害时，其他被链接的同伴分担一半。",
         "When hit, every other linked ally takes half of it.", True, True, 3),
    Buff(DAMAGE_SHARING, "伤害分担", "Shared Guard", "受到的攻击伤害由所有分担的同伴平摊。",
         "Attack damage is split among all sharing allies.", False, True, 3),
    Buff(BLEED, "流血", "Bleed", "回合结束时受到等同层数的伤害，每回合减少1层。",
         "Takes damage equal to its stacks at the end of each turn; loses a stack each turn.",
         True, True, 3, per_round=True),
    Buff(BARRIER, "结界", "Ward", "每层完全抵挡一次攻击。", "Each stack blocks one whole hit.", False, False, -1),
    Buff(FREEZE, "冰冻", "Frozen", "无法行动。", "Cannot act.", True, False, 2),
    Buff(REGENERATION, "再生", "Regeneration", "回合结束时恢复等同层数的生命。",
         "Heals its stacks at the end of each turn.", False, True, 3),
    Buff(HARDEN, "硬化", "Harden", "回合结束时获得等同层数的护盾。",
         "Gains its stacks as Shield at the end of each turn.", False, True, 3),
    Buff(EPINEPHRINE, "亢奋", "Adrenaline", "速度提高等同层数，下次行动开始时消失。",
         "Speed up by its stacks until its next action begins.", False, True, 2),
    Buff(VENGEFULNESS, "复仇", "Vengeance", "下一次攻击额外造成等同层数的伤害。",
         "Its next hit deals extra damage equal to its stacks.", False, True, 3),
    Buff(CORRODE, "腐蚀", "Corrode", "受到的每次伤害增加等同层数。",
         "Takes extra damage equal to its stacks from every hit.", True, True, 3),
    Buff(CALM, "沉着", "Focus", "造成的伤害提高50%，每次攻击减少1层。",
         "Deals 50% more damage; each hit uses up a stack.", False, True, 3),
    Buff(HIGH_POISON, "剧毒", "Toxin", "回合结束时受到施毒者130%毒素的伤害。每2层化为1层绝命毒。",
         "Takes 130% of the poisoner's Poison at the end of each turn. Every 2 stacks become 1 Doom Venom.",
         True, True, 3, synth=[ULTIMATE_POISON, 1, 2]),
    Buff(ULTIMATE_POISON, "绝命毒", "Doom Venom", "回合结束时受到施毒者600%毒素的伤害。",
         "Takes 600% of the poisoner's Poison at the end of each turn.", True, True, 3),
    Buff(SLUGGISHNESS, "迟缓", "Sluggish", "速度降低50%。", "Speed reduced by 50%.", True, True, 2),
    Buff(BURN, "灼烧", "Burn", "回合结束时受到自身最大生命1%的火焰伤害。",
         "Takes 1% of its Max HP as fire damage at the end of each turn.", True, True, 3),
    Buff(PRESSURE_POINT_STRIKING, "点穴", "Pressure Point", "被点中穴道，可被崩劲引爆。",
         "A struck vital point that Detonate can burst.", True, False, 3),
    Buff(BODY_DETONATION, "崩劲", "Detonation", "回合结束时受到点穴者300%力量的伤害。",
         "Takes 300% of the striker's Power at the end of each turn.", True, True, 2),
]

assert [b.id for b in BUFFS] == list(range(21))
