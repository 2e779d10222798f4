"""Fixed-index tables of the language packs: interface texts, names of the battle enumerations and
the affix description templates, in Chinese (the default pack) and English.

Each table is a function returning (Chinese, English) pairs in index order, so the two packs can
never drift apart in length. `ui_tables(lang)` gives one language's tables; the content build
merges them with the content-indexed tables. Run this file to check the tables.
"""

import re
import string
import sys

import enums as E

LANGS = ("zh", "en")


def _by_value(names, count):
    """A table indexed by an enumeration's integer values: every value 0..count-1 named once."""
    if sorted(names) != list(range(count)):
        raise ValueError(f"enumeration table must name exactly the values 0..{count - 1}")
    return [names[v] for v in range(count)]


# ---------------------------------------------------------------------------------------------
# Screens and toasts


def remind():
    """Toasts shown by index (toast layer). Each "?" is replaced by the caller's argument; the
    readers pass an empty one. Entry 3 is the shop restock toast, a format with {0} = the debt,
    followed by the currency icon."""
    return [
        ("宝石不足", "Not enough gems"),  # 0: rerolling the passive offer
        ("该角色的装备已满", "This character's equipment is full"),  # 1: equipping a card
        ("启用的装备已达上限", "Enabled equipment limit reached"),  # 2: character sheet
        ("商品已刷新，当前欠款 {0}", "Goods restocked. Debt: {0}"),  # 3: shop goods picker
        ("战斗超时，双方平局", "Time is up: the battle is a draw"),  # 4: battle time limit
        ("请先设置昵称", "Please set a nickname first"),  # 5: game over, score upload
        ("请输入兑换码", "Please enter a reward code"),  # 6: reward-code screen
        ("获得了?", "Received ?"),
        ("?已解锁", "? unlocked"),
        ("?升级了", "? levelled up"),
        ("?学会了新技能", "? learned a new skill"),
        ("?完成了进化", "? has evolved"),
        ("?被驯服了", "? has been tamed"),
        ("?恢复了生命", "? recovered health"),
        ("?已经耗尽", "? is used up"),
        ("新的一天开始了", "A new day begins"),
        ("夜幕降临，敌人即将来袭", "Night falls. Enemies are coming"),
        ("商店已补货", "The shop has restocked"),
        ("任务完成", "Quest complete"),
        ("进度已保存", "Progress saved"),
        ("已复制到剪贴板", "Copied to the clipboard"),
        ("网络连接失败", "Network connection failed"),
        ("解锁新配方：?", "New recipe: ?"),
        ("昵称不能为空", "The nickname cannot be empty"),  # 23: nickname screen
        ("存档无法读取，已另行保存", "The saved run could not be read; a copy has been kept"),  # 24: board
    ]


def common():
    """Labels shared by several screens: card detail (1 contents prefix, 7 set heading), language
    picker title (4), quest line (5 label, 6 claim word), goods picker restock caption (8),
    leaderboard title (9), board day counter (10, {0} = day number), recipe guide (11, after a
    transforming character's name)."""
    return [
        ("确定", "OK"),
        ("可能获得：", "May contain: "),
        ("关闭", "Close"),
        ("返回", "Back"),
        ("选择语言", "Language"),
        ("任务", "Quest"),
        ("领取", "Claim"),
        ("所属套装", "Sets"),
        ("刷新商品", "Restock"),
        ("排行榜", "Leaderboard"),
        ("第{0}天", "Day {0}"),
        ("进化", "evolves"),
    ]


def warning():
    """Confirmation dialog: 0 title, 1 confirm button, 2 cancel button."""
    return [
        ("提示", "Notice"),
        ("确定", "OK"),
        ("取消", "Cancel"),
    ]


def game_setting():
    """Settings screen: 0 title, 1 music, 2 sound effects, 3 card scale, 4 nickname button,
    5 reward-code button."""
    return [
        ("设置", "Settings"),
        ("音乐", "Music"),
        ("音效", "Sound FX"),
        ("卡牌大小", "Card Size"),
        ("修改昵称", "Nickname"),
        ("兑换码", "Reward Code"),
    ]


def game_menu():
    """Main menu: 0 new game, 1 continue, 2 settings, 3 confirmation before a new game replaces
    the saved run, 4 the game's title."""
    return [
        ("新的冒险", "New Game"),
        ("继续冒险", "Continue"),
        ("设置", "Settings"),
        ("开始新的冒险将覆盖当前存档，确定要继续吗？",
         "A new game replaces your saved run. Start anyway?"),
        ("鹪鹩谷", "Wrenfold"),
    ]


def game_maker():
    """Credits headings (no screen reads them yet)."""
    return [
        ("制作人员", "Credits"),
        ("策划", "Design"),
        ("程序", "Programming"),
        ("美术", "Art"),
        ("音乐与音效", "Music & Sound"),
        ("特别鸣谢", "Special Thanks"),
    ]


def game_ending():
    """Closing lines of a won run (no screen reads them yet)."""
    return [
        ("终章", "Epilogue"),
        ("最后一夜过去，晨光洒满了山谷。", "The last night has passed and dawn fills the valley."),
        ("你和伙伴们守住了营地的篝火。", "You and your companions kept the campfire burning."),
        ("更强的敌人仍在远方集结……", "Stronger foes are still gathering far away..."),
    ]


def game_over():
    """Game-over screen: 0 defeat text, 1 back button, 2 reward heading, 3 victory text, 4 day
    heading, 5 score upload button, 6 endless-challenge button."""
    return [
        ("冒险到此为止", "Your journey ends here"),
        ("返回主菜单", "Main Menu"),
        ("本局奖励", "Rewards"),
        ("你守护了山谷！", "You saved the valley!"),
        ("到达天数", "Day Reached"),
        ("上传成绩", "Upload Score"),
        ("无尽挑战", "Endless Mode"),
    ]


def difficulty_des():
    """Difficulty descriptions, by difficulty (no screen reads them yet)."""
    return [
        ("敌人较弱，适合熟悉玩法。", "Weaker enemies, for learning the ropes."),
        ("标准的冒险体验。", "The standard adventure."),
        ("敌人更强，资源更少。", "Stronger enemies and fewer resources."),
    ]


def difficulty():
    """Difficulty names (no screen reads them yet)."""
    return [
        ("简单", "Easy"),
        ("普通", "Normal"),
        ("困难", "Hard"),
    ]


def game_rank():
    """Leaderboard column headings (no screen reads them yet)."""
    return [
        ("名次", "Rank"),
        ("昵称", "Name"),
        ("天数", "Days"),
    ]


def char_detail():
    """Character sheet: tab titles 0 attributes, 1 skills, 2 stats, 3 equipment, 7 passives;
    4 and 5 headings of the equipment tab; confirmations of the equipment row (6, removing a
    piece) and of the skill row (8, forgetting a skill)."""
    return [
        ("属性", "Attributes"),
        ("技能", "Skills"),
        ("数值", "Stats"),
        ("装备", "Equipment"),
        ("套装效果", "Set Bonuses"),
        ("已启用", "Enabled"),
        ("确定要丢弃这件装备吗？丢弃后无法找回。", "Discard this equipment? It cannot be recovered."),
        ("被动", "Passives"),
        ("确定要遗忘这个技能吗？遗忘后无法恢复。", "Forget this skill? It cannot be undone."),
    ]


def create_character():
    """Passive offer before a new run: 0 hint, 1 reroll button, 2 start button, 3 toast when a
    second passive is chosen, 4 confirmation when starting without one."""
    return [
        ("选择一个被动技能带入新的冒险", "Choose one passive skill for the new run"),
        ("刷新", "Reroll"),
        ("开始冒险", "Start"),
        ("只能选择一个被动技能", "You can choose only one passive skill"),
        ("尚未选择被动技能，确定直接开始吗？", "No passive skill chosen. Start anyway?"),
    ]


def name_change():
    """Nickname screen: 0 title, 1 player id line ({0} the id, {1} the copy link), 2 save
    button, 3 copy link label."""
    return [
        ("修改昵称", "Nickname"),
        ("玩家ID：{0}  {1}", "Player ID: {0}  {1}"),
        ("保存", "Save"),
        ("复制", "Copy"),
    ]


def reward_code():
    """Reward-code screen: 0 title, 1 player id line ({0} the id, {1} the copy link), 2 redeem
    button, 3 copy link label."""
    return [
        ("兑换码", "Reward Code"),
        ("玩家ID：{0}  {1}", "Player ID: {0}  {1}"),
        ("兑换", "Redeem"),
        ("复制", "Copy"),
    ]


# ---------------------------------------------------------------------------------------------
# Names of the battle enumerations. Tables whose texts are expanded from tokens inside templates
# (condition, stat, param) may hold tokens themselves; the others are inserted literally.


def property_names():
    """Combat properties by PropertyType: character sheet rows and property_N tokens."""
    return _by_value({
        E.POWER: ("攻击力", "Power"),
        E.DEF: ("防御力", "Defense"),
        E.MAXHP: ("生命上限", "Max HP"),
        E.SPD: ("速度", "Speed"),
        E.FIRE: ("火属性", "Fire"),
        E.WATER: ("水属性", "Water"),
        E.EARTH: ("土属性", "Earth"),
        E.THUNDER: ("雷属性", "Thunder"),
        E.WIND: ("风属性", "Wind"),
        E.LIGHT: ("光属性", "Light"),
        E.DARK: ("暗属性", "Dark"),
        E.POISON_P: ("毒属性", "Poison"),
        E.PSYCHIC: ("精神属性", "Psychic"),
    }, 13)


def dmg_type():
    """Damage types by DmgType (a reach, then an element): dmgType_N tokens."""
    return _by_value({
        E.MELEE: ("近战", "Melee"),
        E.RANGE: ("远程", "Ranged"),
        E.PHYSICAL: ("物理", "Physical"),
        E.D_FIRE: ("火属性", "Fire"),
        E.D_WATER: ("水属性", "Water"),
        E.D_EARTH: ("土属性", "Earth"),
        E.D_THUNDER: ("雷属性", "Thunder"),
        E.D_WIND: ("风属性", "Wind"),
        E.D_LIGHT: ("光属性", "Light"),
        E.D_DARK: ("暗属性", "Dark"),
        E.D_POISON: ("毒属性", "Poison"),
        E.D_PSYCHIC: ("精神属性", "Psychic"),
    }, 12)


def target_type():
    """Skill targets by TargetType: the skill tooltip, after its target label."""
    return _by_value({
        E.T_SELF: ("自身", "Self"),
        E.T_FRIENDS: ("友方", "Allies"),
        E.T_ENEMYS: ("敌方", "Enemies"),
        E.T_ALL: ("全体", "Everyone"),
    }, 4)


def chance():
    """Chances by ChanceType: character sheet rows and chance_N tokens."""
    return _by_value({
        E.CRIT: ("暴击率", "Crit Rate"),
        E.RETALIATE: ("反击率", "Counter Rate"),
        E.DODGE: ("闪避率", "Dodge Rate"),
        E.COMBO: ("连击率", "Combo Rate"),
        E.MAGIC_CRIT: ("法术暴击率", "Spell Crit Rate"),
        E.HEAL_CRIT: ("治疗暴击率", "Heal Crit Rate"),
        E.CRIT_DMG: ("暴击伤害", "Crit Damage"),
        E.FLUCT_LOW: ("伤害浮动下限", "Min Damage Roll"),
        E.LUCKY_SUMMON: ("幸运召唤率", "Lucky Summon"),
        E.DMG_FLUCT: ("伤害浮动", "Damage Variance"),
        E.ACT_AGAIN: ("再动率", "Extra Turn Rate"),
    }, 11)


def condition():
    """Conditions by ConditionType, for condition_N tokens of the affix templates. Chinese reads
    as a "...时" clause, English as a clause that follows "if"."""
    return _by_value({
        E.FULL_HP: ("生命值全满时", "at full HP"),
        E.LOW_HP: ("生命值不高于25%时", "at 25% HP or less"),
        E.TARGET_FULL_HP: ("目标生命值全满时", "the target is at full HP"),
        E.TARGET_LOW_HP: ("目标生命值低于50%时", "the target is below 50% HP"),
        E.FIRST_ACT: ("处于第一回合时", "it is its first turn"),
        E.TEAM_GT_ENEMIES: ("己方人数多于敌方时", "its side outnumbers the enemy"),
        E.SINGLE_WOLF: ("独自开战时", "it began the battle alone"),
        E.FULLY_MANNED: ("以4人以上开战时", "its side began with 4 or more"),
        E.HAVE_SHIELD: ("拥有buff_1时", "it has buff_1"),
        E.HIGHEST_SPD: ("速度为己方最快时", "it is the fastest on its side"),
        E.FIRST_ACT_IN_WHOLE: ("全场尚无人行动时", "no one has acted yet"),
        E.NEVER_ATTACKED: ("尚未发动攻击时", "it has not attacked yet"),
        E.ENEMIES_GT_TEAM: ("敌方人数多于己方时", "the enemy outnumbers its side"),
        E.SLOWEST_SPD: ("速度为己方最慢时", "it is the slowest on its side"),
        E.MUL_OF_THREE: ("回合数为3的倍数时", "its turn number is a multiple of 3"),
        E.TURNS_LT_20: ("回合数小于20时", "it is before its 20th turn"),
        E.TURNS_LT_10: ("回合数小于10时", "it is before its 10th turn"),
        E.TURNS_LT_15: ("回合数小于15时", "it is before its 15th turn"),
        E.MUL_OF_TWO: ("回合数为偶数时", "its turn number is even"),
        E.IS_DAY: ("白天时", "it is daytime"),
        E.IS_NIGHT: ("夜晚时", "it is night"),
    }, 21)


def callback():
    """Trigger moments by CallbackType, for callback_N tokens: the clause that opens every
    trigger affix description."""
    return _by_value({
        E.BT_START: ("战斗开始时", "At battle start"),
        E.BT_END: ("战斗结束时", "At battle end"),
        E.EVERY_THREE_TURN: ("每3个回合结束时", "At the end of every 3rd turn"),
        E.END_OF_TURN: ("回合结束时", "At the end of its turn"),
        E.DEATH: ("死亡时", "On death"),
        E.KILLING_TGT: ("击杀目标时", "On a kill"),
        E.HEALING_END: ("治疗结束后", "After healing"),
        E.RECEIVE_HEALTH: ("受到治疗时", "When healed"),
        E.DEALING_DMG: ("造成伤害时", "When dealing a hit"),
        E.EVERY_THREE_DMG: ("每造成3次伤害时", "Every 3rd hit dealt"),
        E.DMG_SAME_ENEMY_THREE: ("对同一敌人造成3次伤害时", "On hitting the same enemy 3 times"),
        E.DMG_SAME_ENEMY_FIVE_ROW: ("连续5次攻击同一目标时", "After 5 attacks in a row on one target"),
        E.ATTACK_END: ("攻击结束后", "After attacking"),
        E.EVERY_THREE_ATTACK: ("每3次攻击后", "After every 3rd attack"),
        E.TAKING_DMG: ("受到伤害时", "When taking damage"),
        E.TAKING_DMG_THREE: ("每受到3次伤害时", "Every 3rd time it takes damage"),
        E.TAKING_DMG_THREE_SAME: ("连续3次被同一敌人攻击时", "When hit 3 times in a row by one enemy"),
        E.TAKING_ATKED: ("被攻击时", "When attacked"),
        E.SUMMONED_END: ("召唤结束后", "After summoning"),
        E.ADD_BUFF_END: ("施加状态后", "After casting an effect"),
        E.RECEIVE_BUFF: ("获得状态时", "When receiving an effect"),
        E.END_OF_ACTION: ("行动结束时", "At the end of each action"),
        E.AFTER_100_DMG: ("累计伤害每达100时", "Per 100 total damage dealt"),
        E.TAKING_DMG_MELEE: ("受到近战伤害时", "When taking melee damage"),
        E.TEAMMATES_DEATH: ("队友阵亡时", "When an ally falls"),
        E.AFTER_MELEE_DMG: ("造成近战伤害时", "When dealing melee damage"),
        E.TAKING_DMG_REMOTE: ("受到远程伤害时", "When taking ranged damage"),
    }, 27)


def stat():
    """Derived stats by StatGuide, for stat_N tokens (noun phrases after a signed value)."""
    return _by_value({
        E.CAUSE_DMG: ("造成伤害", "damage dealt"),
        E.HEALING_AMT: ("治疗量", "healing done"),
        E.THREAT: ("仇恨值", "threat"),
        E.GET_SHIELD: ("buff_1获取量", "buff_1 gained"),
        E.DMG_RECEIVED: ("受到伤害", "damage taken"),
        E.HEAL_RECEIVED: ("受到治疗", "healing received"),
        E.SUM_LIMIT: ("召唤物数量上限", "summon limit"),
        E.SUM_DUR: ("召唤物持续回合", "summon turns"),
        E.ALL_ATTR: ("全属性", "all attributes"),
        E.REVIVE_COUNT: ("复活次数", "revive(s)"),
        E.PHYS_TAKEN: ("受到dmgType_2伤害", "dmgType_2 damage taken"),
        E.FIRE_TAKEN: ("受到dmgType_3伤害", "dmgType_3 damage taken"),
        E.WATER_TAKEN: ("受到dmgType_4伤害", "dmgType_4 damage taken"),
        E.EARTH_TAKEN: ("受到dmgType_5伤害", "dmgType_5 damage taken"),
        E.THUNDER_TAKEN: ("受到dmgType_6伤害", "dmgType_6 damage taken"),
        E.WIND_TAKEN: ("受到dmgType_7伤害", "dmgType_7 damage taken"),
        E.LIGHT_TAKEN: ("受到dmgType_8伤害", "dmgType_8 damage taken"),
        E.DARK_TAKEN: ("受到dmgType_9伤害", "dmgType_9 damage taken"),
        E.POISON_TAKEN: ("受到dmgType_10伤害", "dmgType_10 damage taken"),
        E.PSYCHIC_TAKEN: ("受到dmgType_11伤害", "dmgType_11 damage taken"),
        E.DMG_FROM_ATK: ("受到攻击伤害", "damage taken from attacks"),
        E.FORM_DUR: ("变身持续回合", "transformation turns"),
        E.SHIELD_DUR: ("buff_1持续回合", "buff_1 turns"),
        E.RETALIATE_DMG: ("反击伤害", "counter damage"),
    }, 24)


def target_guide():
    """Trigger targets by TargetGuide, for target_N tokens of the trigger affix templates."""
    return _by_value({
        E.G_SELF: ("自身", "self"),
        E.G_TARGET: ("目标", "the target"),
        E.G_ALL_ENEMYS: ("所有敌人", "all enemies"),
        E.G_ALL_TEAMMATES: ("全体友方", "all allies"),
        E.G_RANDOM_ENEMY: ("随机一名敌人", "a random enemy"),
        E.G_RANDOM_TEAMMATE: ("随机一名友方", "a random ally"),
        E.G_ATTACKER: ("攻击者", "the attacker"),
        E.G_EVENT_TARGET: ("相关单位", "the unit involved"),
        E.G_OTHER_TEAMMATES: ("其他队友", "other allies"),
        E.G_LINKED_TEAMMATES: ("其他伤害链接的队友", "other linked allies"),
        E.G_SHARING_TEAMMATES: ("其他分担伤害的队友", "other sharing allies"),
    }, 11)


def param():
    """Battle parameters by ParamGuide, for param_N tokens of the scaled affix templates."""
    return _by_value({
        E.EXCESSIVE_HEAL: ("上次溢出治疗", "last overheal"),
        E.EXCESSIVE_DMG: ("上次溢出伤害", "last overkill"),
        E.TEAMMATE_NUMS: ("己方人数", "team size"),
        E.LOW_HP_TEAMMATES: ("生命低于30%的友方数", "allies below 30% HP"),
        E.COST_HP_RATE: ("已损失生命比例", "missing HP ratio"),
        E.TOTAL_DMG_DEALT: ("累计造成伤害", "total damage dealt"),
        E.TOTAL_DMG_TAKEN: ("累计受到伤害", "total damage taken"),
        E.EXCESSIVE_TGT_NUMS: ("空缺目标数", "missing targets"),
        E.SHIELD_NUMS: ("buff_1层数", "buff_1 stacks"),
        E.DMG_DEALT_LAST: ("上次造成伤害", "last damage dealt"),
        E.DMG_TAKEN_LAST: ("上次受到伤害", "last damage taken"),
        E.P_MAXHP: ("property_2", "property_2"),
        E.P_LIGHT: ("property_9", "property_9"),
        E.P_FIRE: ("property_4", "property_4"),
        E.P_POISON: ("property_11", "property_11"),
        E.SOURCE_OF_POISON: ("施毒者的property_11", "the poisoner's property_11"),
        E.DMG_TAKEN_LAST2: ("上次受到的原始伤害", "last raw damage taken"),
        E.P_WATER: ("property_5", "property_5"),
        E.P_EARTH: ("property_6", "property_6"),
        E.P_THUNDER: ("property_7", "property_7"),
        E.P_WIND: ("property_8", "property_8"),
        E.P_DARK: ("property_10", "property_10"),
        E.P_PSYCHIC: ("property_12", "property_12"),
        E.P_DEF: ("property_1", "property_1"),
        E.REVIVED_COUNT: ("已复活次数", "revives used"),
        E.SOURCE_PRESSURE_POINT: ("buff_19施加者的property_0", "the buff_19 caster's property_0"),
    }, 26)


def card_type():
    """Card kinds by CardType, for the quest line. English names start with a consonant, since
    the quest texts put "a" before them."""
    return _by_value({
        E.PLAYER: ("角色", "Character"),
        E.FIELD: ("区域", "Field"),
        E.MATERIAL: ("物品", "Material"),
        E.ACTION: ("工坊", "Workshop"),
        E.EVENT: ("资源", "Source"),
        E.ENEMY: ("敌人", "Foe"),
        E.CONSUMABLE: ("消耗品", "Consumable"),
        E.SKILL: ("技能", "Skill"),
        E.CHEST: ("宝箱", "Chest"),
        E.BUSINESSMAN: ("商人", "Merchant"),
    }, 10)


# ---------------------------------------------------------------------------------------------
# Affix descriptions. Placeholders take the affix values in the order they appear in the text,
# so every template names the values in the order of its kind's layout. A placeholder's second
# digit marks a percentage and its third a forced plus; the first digit only keeps two
# placeholders of one template apart.


def affix_info():
    """Affix description templates by affix kind: equipment rows, tooltips, passive rows and set
    bonus icons."""
    return _by_value({
        E.A_FLAT_PROPERTY: ("{001} property_{100}", "{001} property_{100}"),
        E.A_PROPERTY_RATE: ("{011} property_{100}", "{011} property_{100}"),
        E.A_COND_FLAT_PROPERTY: ("condition_{000}，{101} property_{200}",
                                 "If condition_{000}: {101} property_{200}"),
        E.A_COND_PROPERTY_RATE: ("condition_{000}，{111} property_{200}",
                                 "If condition_{000}: {111} property_{200}"),
        E.A_FLAT_CHANCE: ("{011} chance_{100}", "{011} chance_{100}"),
        E.A_COND_CHANCE: ("condition_{000}，{111} chance_{200}",
                          "If condition_{000}: {111} chance_{200}"),
        E.A_FLAT_STAT: ("{001} stat_{100}", "{001} stat_{100}"),
        E.A_STAT_RATE: ("{011} stat_{100}", "{011} stat_{100}"),
        E.A_COND_FLAT_STAT: ("condition_{000}，{101} stat_{200}",
                             "If condition_{000}: {101} stat_{200}"),
        E.A_COND_STAT_RATE: ("condition_{000}，{111} stat_{200}",
                             "If condition_{000}: {111} stat_{200}"),
        E.A_TRIGGER_BUFF: ("callback_{000}，target_{100}获得{200}层buff_{300}",
                           "callback_{000}, give target_{100} {200} buff_{300}"),
        E.A_TRIGGER_TEMP_PROPERTY: ("callback_{000}，target_{100}获得{201} property_{300}（本场战斗）",
                                    "callback_{000}, give target_{100} {201} property_{300} for this battle"),
        E.A_TRIGGER_TEMP_CHANCE: ("callback_{000}，target_{100}获得{211} chance_{300}（本场战斗）",
                                  "callback_{000}, give target_{100} {211} chance_{300} for this battle"),
        E.A_TRIGGER_PERMANENT_PROPERTY: ("callback_{000}，target_{100}永久获得{201} property_{300}",
                                         "callback_{000}, give target_{100} {201} property_{300} permanently"),
        E.A_TRIGGER_SCALED_BUFF: ("callback_{000}，target_{100}获得（param_{200}×{300}）层buff_{400}",
                                  "callback_{000}, give target_{100} (param_{200} × {300}) buff_{400}"),
        E.A_TRIGGER_HEAL: ("callback_{000}，target_{100}恢复{200}点生命",
                           "callback_{000}, heal target_{100} for {200} HP"),
        E.A_TRIGGER_DAMAGE: ("callback_{000}，对target_{100}造成{200}点dmgType_{300}dmgType_{400}伤害",
                             "callback_{000}, hit target_{100} for {200} dmgType_{300} dmgType_{400} damage"),
        E.A_TRIGGER_SCALED_HEAL: ("callback_{000}，target_{100}恢复（param_{200}×{310}）点生命",
                                  "callback_{000}, heal target_{100} for (param_{200} × {310}) HP"),
        E.A_TRIGGER_SCALED_DAMAGE: (
            "callback_{000}，对target_{100}造成（param_{200}×{310}）点dmgType_{400}dmgType_{500}伤害",
            "callback_{000}, hit target_{100} for (param_{200} × {310}) dmgType_{400} dmgType_{500} damage"),
        E.A_SCALED_FLAT_PROPERTY: ("获得（param_{000}×{100}）点property_{200}",
                                   "+(param_{000} × {100}) property_{200}"),
        E.A_SCALED_CHANCE: ("获得（param_{000}×{110}）chance_{200}",
                            "+(param_{000} × {110}) chance_{200}"),
        E.A_SCALED_FLAT_STAT: ("获得（param_{000}×{100}）点stat_{200}",
                               "+(param_{000} × {100}) stat_{200}"),
        E.A_SCALED_PROPERTY_RATE: ("获得（param_{000}×{110}）property_{200}加成",
                                   "+(param_{000} × {110}) property_{200}"),
        E.A_SCALED_STAT_RATE: ("获得（param_{000}×{110}）stat_{200}加成",
                               "+(param_{000} × {110}) stat_{200}"),
        E.A_TRIGGER_COND_TEMP_PROPERTY: (
            "callback_{000}，target_{100}在condition_{200}获得{301} property_{400}（本场战斗）",
            "callback_{000}, give target_{100}, if condition_{200}, {301} property_{400} for this battle"),
    }, 25)


# Pack key -> table, in the order of the pack's fields.
TABLES = {
    "remind": remind,
    "common": common,
    "warning": warning,
    "gameSetting": game_setting,
    "gameMenu": game_menu,
    "gameMaker": game_maker,
    "gameEnding": game_ending,
    "gameOver": game_over,
    "difficultyDes": difficulty_des,
    "difficulty": difficulty,
    "gameRank": game_rank,
    "affixInfo": affix_info,
    "charDetail": char_detail,
    "property": property_names,
    "dmgType": dmg_type,
    "targetType": target_type,
    "chance": chance,
    "condition": condition,
    "callback": callback,
    "stat": stat,
    "targetGuide": target_guide,
    "param": param,
    "cardType": card_type,
    "createCharacter": create_character,
    "nameChange": name_change,
    "rewardCode": reward_code,
}


def ui_tables(lang: str) -> dict[str, list[str]]:
    """The fixed-index tables of one language ("zh" or "en"), by pack key."""
    if lang not in LANGS:
        raise ValueError(f"unknown language {lang!r}; expected one of {LANGS}")
    column = LANGS.index(lang)
    return {key: [pair[column] for pair in table()] for key, table in TABLES.items()}


# ---------------------------------------------------------------------------------------------
# Self-check

# Indexes that the game reads by number, beyond the enumeration tables (which must be full).
READ_INDEXES = {
    "remind": [0, 1, 2, 3, 4, 5, 6, 23, 24],
    "common": [1, 4, 5, 6, 7, 8, 9, 10, 11],
    "warning": [0, 1, 2],
    "gameSetting": list(range(6)),
    "gameMenu": list(range(5)),
    "gameOver": list(range(7)),
    "charDetail": [0, 1, 2, 3, 6, 7, 8],
    "createCharacter": list(range(5)),
    "nameChange": list(range(4)),
    "rewardCode": list(range(4)),
}

# Entries used as formats, with the argument fields each must hold.
FORMATS = {("remind", 3): {"0"}, ("common", 10): {"0"}, ("nameChange", 1): {"0", "1"},
           ("rewardCode", 1): {"0", "1"}}

# Table lengths of token keys; "buff" names the 21 configuration buffs.
TOKEN_TABLES = {"target": 11, "buff": 21, "param": 26, "dmgType": 12, "callback": 27, "chance": 11,
                "condition": 21, "stat": 24, "property": 13}
FULL_LENGTHS = {"property": 13, "dmgType": 12, "targetType": 4, "chance": 11, "condition": 21,
                "callback": 27, "stat": 24, "targetGuide": 11, "param": 26, "cardType": 10, "affixInfo": 25}
# Tables expanded through token replacement themselves; every other table is inserted literally.
EXPANDED = {"affixInfo", "condition", "stat", "param"}

# Value layout of every affix kind: a token key for an enumeration slot, "%" for a fraction
# shown as a percentage, "n" for a plain number.
AFFIX_LAYOUTS = [
    ["n", "property"], ["%", "property"], ["condition", "n", "property"], ["condition", "%", "property"],
    ["%", "chance"], ["condition", "%", "chance"], ["n", "stat"], ["%", "stat"],
    ["condition", "n", "stat"], ["condition", "%", "stat"],
    ["callback", "target", "n", "buff"], ["callback", "target", "n", "property"],
    ["callback", "target", "%", "chance"], ["callback", "target", "n", "property"],
    ["callback", "target", "param", "n", "buff"], ["callback", "target", "n"],
    ["callback", "target", "n", "dmgType", "dmgType"], ["callback", "target", "param", "%"],
    ["callback", "target", "param", "%", "dmgType", "dmgType"],
    ["param", "n", "property"], ["param", "%", "chance"], ["param", "n", "stat"],
    ["param", "%", "property"], ["param", "%", "stat"],
    ["callback", "target", "condition", "n", "property"],
]

PLACEHOLDER = re.compile(r"\{(\d+)\}")
TOKEN = re.compile(r"[a-zA-Z]+_\d+")


def _check_affix_template(lang, kind, text, problems):
    layout = AFFIX_LAYOUTS[kind]
    found = list(PLACEHOLDER.finditer(text))
    if len(found) != len(layout):
        problems.append(f"{lang} affixInfo {kind}: {len(found)} placeholders for a layout of {len(layout)}")
        return
    if len({m.group(0) for m in found}) != len(found):
        problems.append(f"{lang} affixInfo {kind}: two placeholders share one text")
    for slot, (m, want) in enumerate(zip(found, layout)):
        where = f"{lang} affixInfo {kind} slot {slot}"
        digits = m.group(1)
        if len(digits) < 3:
            problems.append(f"{where}: placeholder {m.group(0)} needs three digits")
            continue
        before = text[:m.start()]
        key = re.search(r"([a-zA-Z]+)_$", before)
        if want in TOKEN_TABLES:
            if not key or key.group(1) != want or digits[1:3] != "00":
                problems.append(f"{where}: expected a plain {want}_ token")
            elif text[m.end():m.end() + 1] in tuple("0123456789_{"):
                problems.append(f"{where}: token runs into what follows")
        elif key or digits[1] != ("1" if want == "%" else "0"):
            problems.append(f"{where}: expected a " + ("percentage" if want == "%" else "number"))


def self_check():
    """Problems found in the tables, as texts; empty when they are sound."""
    problems = []
    packs = {lang: ui_tables(lang) for lang in LANGS}
    zh, en = packs["zh"], packs["en"]
    for key in TABLES:
        if len(zh[key]) != len(en[key]):
            problems.append(f"{key}: {len(zh[key])} Chinese entries, {len(en[key])} English")
        if not zh[key]:
            problems.append(f"{key}: empty")
    for lang, tables in packs.items():
        for key, indexes in READ_INDEXES.items():
            missing = [i for i in indexes if i >= len(tables[key])]
            if missing:
                problems.append(f"{lang} {key}: read indexes {missing} missing")
        for key, length in FULL_LENGTHS.items():
            if len(tables[key]) != length:
                problems.append(f"{lang} {key}: {len(tables[key])} entries, expected {length}")
        for key, texts in tables.items():
            for i, text in enumerate(texts):
                if not text.strip():
                    problems.append(f"{lang} {key} {i}: blank")
                tokens = TOKEN.findall(text)
                if tokens and key not in EXPANDED:
                    problems.append(f"{lang} {key} {i}: tokens {tokens} in a table inserted literally")
                for token in tokens:
                    name, number = token.rsplit("_", 1)
                    if name not in TOKEN_TABLES or int(number) >= TOKEN_TABLES[name]:
                        problems.append(f"{lang} {key} {i}: token {token} names nothing")
                if key != "affixInfo" and PLACEHOLDER.search(text) and (key, i) not in FORMATS:
                    problems.append(f"{lang} {key} {i}: stray placeholder")
        for (key, i), fields in FORMATS.items():
            if i >= len(tables[key]):
                continue
            try:
                used = {f for _, f, _, _ in string.Formatter().parse(tables[key][i]) if f is not None}
            except ValueError as error:
                problems.append(f"{lang} {key} {i}: bad format ({error})")
                continue
            if used != fields:
                problems.append(f"{lang} {key} {i}: format fields {sorted(used)}, expected {sorted(fields)}")
        for i in READ_INDEXES["remind"]:
            if i != 3 and i < len(tables["remind"]) and "?" in tables["remind"][i]:
                problems.append(f"{lang} remind {i}: '?' would be replaced by the empty argument")
        for kind, text in enumerate(tables["affixInfo"]):
            _check_affix_template(lang, kind, text, problems)
    return problems


def _number_text(value):
    return f"{value:.7g}"


def _fill(template, values, tables):
    """The description a template gives for the values, with buff names left as markers."""
    found = [m.group(0) for m in PLACEHOLDER.finditer(template)]
    text = template
    for i, placeholder in enumerate(found):
        digits = placeholder[1:-1]
        value = values[i]
        shown = f"{_number_text(round(value * 1000) / 10)}%" if digits[1] == "1" else _number_text(value)
        if digits[2] == "1" and value >= 0:
            shown = "+" + shown
        text = text.replace(placeholder, shown)
    return _replace_id(text, tables)


def _replace_id(text, tables):
    keys = {"target": "targetGuide", "param": "param", "dmgType": "dmgType", "callback": "callback",
            "chance": "chance", "condition": "condition", "stat": "stat", "property": "property"}
    for token in dict.fromkeys(TOKEN.findall(text)):
        key, number = token.rsplit("_", 1)
        if key == "buff":
            expansion = f"〔buff {number}〕"
        else:
            expansion = tables[keys[key]][int(number)]
            if key in ("param", "condition", "stat"):
                expansion = _replace_id(expansion, tables)
        text = re.sub(re.escape(token) + r"(?![\d_])", lambda _: expansion, text)
    return text


def _show_samples():
    samples = {"n": 5.0, "%": 0.25, "property": 0, "chance": 0, "stat": 3, "condition": 8, "callback": 3,
               "target": 3, "buff": 1, "param": 11, "dmgType": 3}
    for lang in LANGS:
        tables = ui_tables(lang)
        for kind, layout in enumerate(AFFIX_LAYOUTS):
            values = [float(samples[slot]) for slot in layout]
            if layout[-2:] == ["dmgType", "dmgType"]:
                values[-2] = 0.0
            print(f"{lang} {kind:2}: {_fill(tables['affixInfo'][kind], values, tables)}")


if __name__ == "__main__":
    found = self_check()
    for problem in found:
        print(problem, file=sys.stderr)
    if "--show" in sys.argv[1:]:
        _show_samples()
    if found:
        sys.exit(1)
    print(f"{len(TABLES)} tables, both languages complete: "
          + ", ".join(f"{key} {len(table())}" for key, table in TABLES.items()))
