#!/usr/bin/env python3
"""Writes the configuration (assets/config/config.json), the language packs
(assets/lang/zh.json, assets/lang/en.json) and the picture hints beside this file, after checking
that the tables fit together. Run from anywhere: python3 tools/content-gen/build.py"""
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import art  # noqa: E402
import attributes as A  # noqa: E402
import buffs as B  # noqa: E402
import cards as C  # noqa: E402
import fetters as F  # noqa: E402
import ids  # noqa: E402
import lang_content  # noqa: E402
import levels  # noqa: E402
import passives as P  # noqa: E402
import quests  # noqa: E402
import recipes as R  # noqa: E402
import scenes  # noqa: E402
import skills as S  # noqa: E402
import tutorials  # noqa: E402
from enums import *  # noqa: E402,F403

try:
    import lang_ui  # noqa: E402
except ImportError:
    lang_ui = None

ASSETS = HERE.parent.parent / "assets"

# Pack keys in the order of the Language record.
PACK_TABLES = [
    "remind", "common", "warning", "gameSetting", "gameMenu", "gameMaker", "gameEnding", "gameOver", "cards",
    "difficultyDes", "difficulty", "gameRank", "affixInfo", "charDetail", "buffName", "buffDes", "skillLogic",
    "property", "skillDes", "dmgType", "targetType", "tutorialChat", "chance", "condition", "callback", "stat",
    "targetGuide", "cardGuide", "param", "fetter", "passiveSkill", "cardDescription", "quest", "cardType",
    "createCharacter", "nameChange", "rewardCode",
]
LANGUAGES = [("zh", 0, "简体中文"), ("en", 1, "English")]

AFFIX_LENGTH = {0: 2, 1: 2, 2: 3, 3: 3, 4: 2, 5: 3, 6: 2, 7: 2, 8: 3, 9: 3, 10: 4, 11: 4, 12: 4, 13: 4, 14: 5,
                15: 3, 16: 5, 17: 4, 18: 6, 19: 3, 20: 3, 21: 3, 22: 3, 23: 3, 24: 5}


def configuration():
    cards = [C.CARDS[i].record(A.ATTRIBUTE_OF) for i in range(ids.CARD_COUNT)]
    return {
        "cards": cards,
        "skills": [s.record() for s in S.SKILLS],
        "recipes": [r.record(i) for i, r in enumerate(R.RECIPES)],
        "buffs": [b.record() for b in B.BUFFS],
        "attributes": [a.record(i) for i, a in enumerate(A.ATTRIBUTES)],
        "fetters": [f.record() for f in F.FETTERS],
        "passiveSkills": [p.record() for p in P.PASSIVES],
        "quests": quests.records(),
        "tutorials": tutorials.records(),
        "gameScenes": scenes.SCENES,
        "gameLevels": levels.records(),
    }


class Problems(list):
    def need(self, condition, text):
        if not condition:
            self.append(text)


def check_affix(problems, where, affix):
    problems.need(affix["id"] in AFFIX_LENGTH and len(affix["values"]) == AFFIX_LENGTH[affix["id"]],
                  f"{where}: affix kind {affix['id']} with {len(affix['values'])} values")


def check(config, packs):
    p = Problems()
    n_cards, n_skills, n_buffs = len(config["cards"]), len(config["skills"]), len(config["buffs"])
    for key, records in config.items():
        if records and "id" in records[0]:
            p.need([r["id"] for r in records] == list(range(len(records))), f"{key}: ids out of place")

    def card_ok(cid):
        return 0 <= cid < n_cards

    for card in config["cards"]:
        at = f"cards[{card['id']}]"
        t, v = card["type"], card["values"]
        if t in (PLAYER, ENEMY):
            p.need(len(v) == 2 and 0 <= v[0] < len(config["attributes"]), f"{at}: attribute")
            p.need(all(card_ok(int(x)) for x in card["values2"]), f"{at}: loot")
        elif t == MATERIAL:
            kind = int(v[1])
            p.need(len(v) == 2 + AFFIX_LENGTH.get(kind, -10), f"{at}: equipment layout")
            p.need(2 <= v[0] < len(v), f"{at}: scaled position")
            p.need(card["values2"] and all(0 <= f < len(config["fetters"]) for f in card["values2"]), f"{at}: sets")
        elif t == FIELD:
            p.need(len(v) == len(card["values2"]) == len(card["values3"]), f"{at}: prize arrays")
            p.need(all(card_ok(int(x)) for x in v), f"{at}: prizes")
        elif t == SKILL:
            p.need(len(v) == 1 and 0 <= v[0] < n_skills, f"{at}: skill id")
        elif t == CHEST and v:
            kind = int(v[-1])
            p.need(v[0] == (ids.ELIXIR_FIRST + kind if kind < 13 else ids.GOLD_NUGGET), f"{at}: chest content")
    for cid in range(ids.ELIXIR_FIRST, ids.ELIXIR_LAST + 1):
        card = config["cards"][cid]
        p.need(card["values"][1] == cid - ids.ELIXIR_FIRST and "{0}" in packs["zh"]["cardDescription"][cid],
               f"cards[{cid}]: attribute item")
    shop = config["cards"][ids.MERCHANT]
    p.need(len(shop["values"]) >= 4 and len(shop["values2"]) >= 1 and len(shop["values3"]) >= 2, "shop pools")

    for s in config["skills"]:
        at = f"skills[{s['id']}]"
        p.need(len(s["values"]) == S.LAYOUT_LENGTH[s["logic"]], f"{at}: layout of logic {s['logic']}")
        p.need(len(s["upValues"]) >= len(s["values"]), f"{at}: upValues")
        p.need(config["cards"][s["cardId"]]["type"] == SKILL, f"{at}: card")
        if s["type"] in (ST_BUFF, ST_DEBUFF) or s["vfx"] == V_ADD_BUFF:
            p.need(0 <= s["values"][-1] < n_buffs, f"{at}: buff in the last value")
    p.need(config["skills"][S.LIGHTNING_SKILL]["values"][5] == D_THUNDER, "skill 24 is the lightning skill")

    for a in config["attributes"]:
        at = f"attributes[{a['id']}]"
        p.need(len(a["skillLvs"]) >= len(a["skillIds"]), f"{at}: skillLvs")
        p.need(all(0 <= x < n_skills for x in a["skillIds"]), f"{at}: skills")
        p.need(all(0 <= x < len(config["passiveSkills"]) for x in a["passiveSkills"]), f"{at}: passives")
        p.need(any(g["values"][1] == SPD for g in a["growthValues"]), f"{at}: speed")
    for f in config["fetters"]:
        check_affix(p, f"fetters[{f['id']}]", f["affix"])
        p.need(len(f["upValues"]) >= len(f["affix"]["values"]), f"fetters[{f['id']}]: upValues")
    for ps in config["passiveSkills"]:
        for affix in ps["affixes"]:
            check_affix(p, f"passiveSkills[{ps['id']}]", affix)
    for b in config["buffs"]:
        synth = b["autoSynthesize"]
        p.need(not synth or (len(synth) == 3 and 0 <= synth[0] < n_buffs), f"buffs[{b['id']}]: synthesis")

    for r in config["recipes"]:
        at = f"recipes[{r['id']}]"
        p.need(r["requiredItems"], f"{at}: nothing required")
        if r["requireType"] in (0, 1, 4):
            p.need(all(card_ok(x) for x in r["requiredItems"]), f"{at}: required cards")
        p.need(all(card_ok(x) for x in r["resultItems"]), f"{at}: results")
        p.need(not r["resultChance"] or len(r["resultChance"]) == len(r["resultItems"]), f"{at}: odds")
    p.need(sorted({r["logic"] for r in config["recipes"]}) == list(range(21)), "every outcome 0 to 20")

    for i, row in enumerate(config["gameLevels"]):
        for key in ("enemies", "bosses"):
            p.need(all(config["cards"][x]["type"] == ENEMY for x in row[key]), f"gameLevels[{i}].{key}")
        p.need(all(card_ok(x) for x in row["enemyLoot"] + row["bossLoot"]), f"gameLevels[{i}]: loot")
    p.need(sorted({q["type"] for q in config["quests"]}) == list(range(10)), "quest kinds 0 to 9")
    p.need([t["id"] for t in config["tutorials"]] == list(range(7)), "tutorials 0 to 6")

    for lang, pack in packs.items():
        p.need(len(pack["cards"]) == n_cards and len(pack["cardDescription"]) == n_cards, f"{lang}: card texts")
        p.need(len(pack["buffName"]) == n_buffs == len(pack["buffDes"]), f"{lang}: buff texts")
        p.need(len(pack["fetter"]) == len(config["fetters"]), f"{lang}: fetter names")
        p.need(len(pack["passiveSkill"]) == len(config["passiveSkills"]), f"{lang}: passive names")
        p.need(len(pack["skillLogic"]) == len(S.LAYOUT_LENGTH), f"{lang}: skill logic texts")
        p.need(len(pack["tutorialChat"]) == len(config["tutorials"]), f"{lang}: tutorial lines")
        p.need(len(pack["quest"]) == 10, f"{lang}: quest texts")
        limit = 6 if lang == "zh" else 14
        for i, name in enumerate(pack["cards"]):
            p.need(len(name) <= limit, f"{lang}: card name {i} '{name}' is longer than {limit}")
    return p


def packs():
    result = {}
    for lang, lang_id, name in LANGUAGES:
        tables = dict(lang_ui.ui_tables(lang)) if lang_ui else {}
        tables.update(lang_content.content_tables(lang))
        pack = {"id": lang_id, "name": name}
        for key in PACK_TABLES:
            pack[key] = tables.get(key, [])
        result[lang] = pack
    return result


def dump_config(config):
    """One record a line, so a change shows as a small diff."""
    lines = ["{"]
    keys = list(config)
    for k, key in enumerate(keys):
        lines.append(f' "{key}": [')
        records = config[key]
        for i, record in enumerate(records):
            text = json.dumps(record, ensure_ascii=False, separators=(",", ":"))
            lines.append("  " + text + ("," if i + 1 < len(records) else ""))
        lines.append(" ]" + ("," if k + 1 < len(keys) else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    config = configuration()
    language_packs = packs()
    problems = check(config, language_packs)
    for problem in problems:
        print(f"content-gen: {problem}", file=sys.stderr)
    if problems:
        return 1
    (ASSETS / "config").mkdir(parents=True, exist_ok=True)
    (ASSETS / "lang").mkdir(parents=True, exist_ok=True)
    (ASSETS / "config" / "config.json").write_text(dump_config(config), encoding="utf-8")
    for lang, pack in language_packs.items():
        text = json.dumps(pack, ensure_ascii=False, indent=1) + "\n"
        (ASSETS / "lang" / f"{lang}.json").write_text(text, encoding="utf-8")
    art.write(HERE)
    if lang_ui is None:
        print("content-gen: lang_ui.py is missing; the fixed-index tables are left empty", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
