"""One row per day. The boss wave closes every day; beating the last row's boss wave wins the
run. An ordinary wave (an exploration that meets enemies) has 1 to `amount` enemies, fewer ones
being stronger (a lone enemy of three is 2.5 times the level), so ordinary levels stay well below
the bosses': the explorer is the one character on the field, and its death may end the run. Day 1
sends two foes drawn from the alpha wolf, a boar and a rat at level 1: a lone wolf is either a sure
win (level 3) or a likely loss (level 4), and of two drawn foes only a pair of wolves usually beats
the hero. Where one boss level more takes the party from a sure win to a likely loss (the witch,
the golem, the dark knights), the row draws from the boss and a weaker foe, so the day's odds lie
between the two. Each day past
the last row adds ten levels (endless mode)."""
import ids as I

# enemies, bosses, amount, bossAmount, enemyLv, bossLv, enemyLoot, bossLoot
LEVELS = [
    ([I.FOREST_RAT], [I.ALPHA_WOLF, I.WILD_BOAR, I.FOREST_RAT], 2, 2, 1, 1, [I.EXP_ORB],
     [I.EXP_ORB, I.COIN, I.COIN]),
    ([I.GRAY_WOLF, I.WILD_BOAR, I.BANDIT], [I.BANDIT_CHIEF], 2, 1, 1, 7, [I.EXP_ORB],
     [I.EXP_ORB, I.EXP_ORB, I.WOODEN_CHEST, I.COIN_POUCH]),
    ([I.BANDIT, I.SWAMP_OOZE, I.POISON_TOAD], [I.BOG_WITCH, I.POISON_TOAD], 3, 1, 2, 9, [I.EXP_ORB],
     [I.WISDOM_SCROLL, I.BIG_POTION, I.COIN_POUCH]),
    ([I.SWAMP_OOZE, I.CAVE_BAT, I.GOBLIN_MINER], [I.ROCK_GOLEM, I.GOBLIN_MINER], 3, 2, 3, 5, [I.EXP_ORB, I.COIN],
     [I.WISDOM_SCROLL, I.IRON_CHEST]),
    ([I.CAVE_BAT, I.GOBLIN_MINER, I.HARPY], [I.ALPHA_WOLF, I.BANDIT_CHIEF], 3, 2, 3, 9, [I.EXP_ORB, I.COIN],
     [I.WISDOM_SCROLL, I.GOLDEN_KEY, I.COIN_POUCH]),
    ([I.SKELETON, I.GHOST, I.HARPY], [I.SKELETON_KNIGHT], 3, 2, 5, 14, [I.EXP_ORB, I.COIN],
     [I.SAGE_TOME, I.ANCIENT_CHEST, I.BIG_POTION]),
    ([I.FIRE_IMP, I.DIRE_WOLF, I.NAGA], [I.SEA_SERPENT, I.NAGA], 3, 2, 4, 11, [I.WISDOM_SCROLL],
     [I.WISDOM_SCROLL, I.WISDOM_SCROLL, I.SWIFT_CHEST, I.GOLDEN_KEY]),
    ([I.SKELETON, I.SKELETON_KNIGHT, I.GHOST, I.FIRE_IMP], [I.LICH, I.SKELETON_KNIGHT], 3, 2, 6, 15, [I.WISDOM_SCROLL],
     [I.SAGE_TOME, I.ROYAL_CHEST, I.GOLDEN_KEY]),
    ([I.DIRE_WOLF, I.NAGA, I.FIRE_IMP, I.SKELETON_KNIGHT], [I.DARK_KNIGHT, I.SKELETON_KNIGHT], 3, 2, 6, 13, [I.WISDOM_SCROLL],
     [I.SAGE_TOME, I.BIG_POTION, I.BIG_POTION]),
    ([I.DIRE_WOLF, I.SKELETON_KNIGHT, I.NAGA, I.HARPY], [I.DRAGON_KING], 3, 1, 7, 11, [I.WISDOM_SCROLL], []),
]


def records():
    keys = ("enemies", "bosses", "amount", "bossAmount", "enemyLv", "bossLv", "enemyLoot", "bossLoot")
    return [dict(zip(keys, row)) for row in LEVELS]
