"""Language tables indexed by content: card names and descriptions, buff names and texts, skill
texts, set and passive names, quest formats, tutorial lines and the recipe guide.

Skill logic texts are filled with a skill's values in order: the i-th placeholder of a text takes
value i, so the placeholders stand in the order of the logic's value layout; a second digit 1
shows a percentage, and the first digit only keeps equal-looking placeholders distinct.
Tokens such as property_{200} become names once the number is in (property_0 is Power).
"""
import buffs as B
import cards as C
import fetters as F
import passives as P

SKILL_DES = [("耗时：", "Cost: "), ("目标：", "Target: ")]

_ATTACK_ZH = "\n对{000}个目标攻击{100}次，每次造成property_{200}×{310}的伤害（dmgType_{400}·dmgType_{500}）"
_ATTACK_EN = "\nHits {000} target(s) {100} time(s) for property_{200} × {310} (dmgType_{400}, dmgType_{500})"

SKILL_LOGIC = [
    (_ATTACK_ZH, _ATTACK_EN),
    ("\n为{000}个目标治疗{100}次，每次恢复property_{200}×{310}的生命",
     "\nHeals {000} target(s) {100} time(s) for property_{200} × {310}"),
    ("\n为{000}个目标施加property_{100}×{210}层buff_{300}",
     "\nGives {000} target(s) property_{100} × {210} stacks of buff_{300}"),
    ("\n召唤等级为property_{000}×{110}的character_{200}助战；幸运时改为character_{300}",
     "\nSummons at level property_{000} × {110}: character_{200}, or with luck character_{300}"),
    (_ATTACK_ZH + "，并施加{600}层buff_{700}", _ATTACK_EN + ", then gives {600} stack(s) of buff_{700}"),
    ("\n为{000}个目标施加{100}层buff_{200}", "\nGives {000} target(s) {100} stack(s) of buff_{200}"),
    ("\n对{000}个目标攻击{100}次，每次造成param_{200}×{310}的伤害（dmgType_{400}·dmgType_{500}）",
     "\nHits {000} target(s) {100} time(s) for param_{200} × {310} (dmgType_{400}, dmgType_{500})"),
    ("\n嘲讽{000}个目标，其仇恨增加property_{100}×{210}",
     "\nTaunts {000} target(s), adding property_{100} × {210} to their hatred"),
    ("\n变身为等级property_{000}×{110}的character_{200}",
     "\nTransforms at level property_{000} × {110} into character_{200}"),
]

# By quest kind; {0} and {1} are the kind's arguments.
QUEST = [
    ("将{0}放到{1}上", "Put {0} on {1}"),
    ("获得一张{0}卡", "Get a {0} card"),
    ("将{0}放到{1}卡上", "Put {0} on a {1} card"),
    ("将{0}卡放到{1}上", "Put a {0} card on {1}"),
    ("为角色启用一件装备", "Enable a piece of gear on a character"),
    ("让角色升到{0}级", "Raise a character to level {0}"),
    ("获得{0}", "Obtain {0}"),
    ("击败{0}", "Defeat {0}"),
    ("让任意角色完成进化", "Evolve any character"),
    ("在一场战斗中击倒{0}个角色", "Bring down {0} fighters in one battle"),
]

# By tutorial id.
TUTORIAL_CHAT = [
    ("你得到了进化秘典！点这里打开合成指南，看看谁能进化、需要什么材料。",
     "You have an Evolution Tome! Tap here to open the recipe guide and see who can evolve, and with what."),
    ("旅人获得了经验。经验满了就会升级，每升一级还会得到一把金钥匙。",
     "The wanderer gained experience. Enough of it brings a level, and every level brings a Golden Key."),
    ("装备放到角色身上后还没有生效。双击角色打开角色面板，在装备页启用它。",
     "Gear on a character does nothing yet. Double-click the character and enable it on the gear page."),
    ("打开这个开关就能启用装备。同时启用的装备数量有上限。",
     "Switch this on to wear the piece. Only so many pieces can be worn at once."),
    ("欢迎，旅人！把卡牌拖到其他卡上就能探索和制作。我是行商：双击我挑选商品，再把铜币放到我身上付款。",
     "Welcome, wanderer! Drag cards onto other cards to explore and craft. I am the merchant: double-click "
     "me to choose goods, then lay coins on me to pay."),
    ("有同伴加入了！每天夜里敌人来袭时，最强的四名角色会一同迎战。",
     "A companion has joined! When enemies come each night, your four strongest characters fight together."),
    ("游戏已暂停。再点一次继续；暂停时也可以整理卡牌。",
     "The game is paused. Tap again to go on; you can still arrange cards while paused."),
]

CARD_GUIDE = [("合成指南", "Recipe Guide"), ("全部", "All"), ("装备", "Gear"), ("进化", "Evolution"),
              ("角色", "a character")]


def content_tables(lang):
    """The content-indexed tables of one language ("zh" or "en"), by pack key."""
    zh = lang == "zh"

    def pick(pairs):
        return [pair[0] if zh else pair[1] for pair in pairs]

    cards = [C.CARDS[i] for i in sorted(C.CARDS)]
    return {
        "cards": [c.zh if zh else c.en for c in cards],
        "buffName": [b.zh if zh else b.en for b in B.BUFFS],
        "buffDes": [b.des_zh if zh else b.des_en for b in B.BUFFS],
        "skillLogic": pick(SKILL_LOGIC),
        "skillDes": pick(SKILL_DES),
        "tutorialChat": pick(TUTORIAL_CHAT),
        "cardGuide": pick(CARD_GUIDE),
        "fetter": [f.zh if zh else f.en for f in F.FETTERS],
        "passiveSkill": [p.zh if zh else p.en for p in P.PASSIVES],
        "cardDescription": [c.desc_zh if zh else c.desc_en for c in cards],
        "quest": pick(QUEST),
    }
