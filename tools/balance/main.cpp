// Fights every day's closing wave of a ten-day run against the party the main road gives at that
// day's end, many times with different seeds, on the game's own battle engine, and prints one
// table for the main road and one for a party that skipped equipment and skill books; then the
// road's other fights (the waves its explorations meet and the places it raids) and the run's
// length at speed 1.
//
//   balance [--seeds N] [--check] [--assets DIR]
//
// --check makes the exit status non-zero when a day's win rate on the main road leaves its band
// by more than the tolerance, or when the party without gear still wins day 5 or later in most
// fights; that is the guard for later content changes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "board/BoardBattles.h"
#include "board/MainGame.h"
#include "core/Card.h"
#include "core/CardType.h"
#include "core/CharacterData.h"
#include "core/ConfigManager.h"
#include "core/CraftingRecipe.h"
#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "core/RecipeLogic.h"
#include "core/SeedRandom.h"
#include "platform/services/Random.h"
#include "tools/battle-sim/HeadlessBattle.h"

namespace {

constexpr int kDays = 10;

// Card ids of the configuration (tools/content-gen/ids.py).
enum Id : int {
  kWanderer = 16, kWoodenClub = 40, kIronSword = 42, kHuntingBow = 43, kLeatherArmor = 44, kIronArmor = 45,
  kWoodenShield = 46, kIronShield = 47, kLeatherBoots = 48, kFireStaff = 50, kGuardianPlate = 64,
  kHeirloomBlade = 65, kWildCat = 92, kPowerElixir = 101, kGuardElixir = 102, kVitalityElixir = 103,
  kSlime = 140, kElfArcher = 141, kSlimeWarrior = 166, kKnightErrant = 169,
  kWoods = 15, kMarsh = 17, kMine = 18, kRuins = 19, kGraveyard = 20, kBanditCamp = 27, kCursedAltar = 29,
};
// Skill ids (tools/content-gen/skills.py) of the merchant's skill books the road buys.
enum SkillId : int { kCleave = 2, kTwinStrike = 3, kWarCry = 15 };

struct Gear {
  int item;
  int quality;
};

// One character of the party at a day's end. The comments on the road say which recipe gives
// each step: equipment is laid on the character (logic 5), skill books on the hero (logic 7),
// attribute items on the character (logic 14), evolutions are the tome and a material (logic 8).
struct Member {
  int card;        // the card the character started as
  int form;        // the card after an evolution, or the same card
  int lv;
  std::vector<Gear> gear;
  std::vector<int> skills;
  std::vector<int> elixirs;
  bool isMain = false;
};

// Explorations of a field during the day (logic 13, one bar each): an unseeded draw above 0.5
// meets an ordinary wave of the day's row, fought by the Player cards on the field, which is the
// explorer alone (a second character on top would not match the exploration recipe).
struct Exploration {
  int member;  // index in the party the day before left (the run's start on day 1)
  int field;
  int times;
};

// A place fought for its reward (logic 17): the recipe's result cards at their own levels
// against the one character that lies on the place.
struct Raid {
  int member;  // index in the party the day before left
  int place;
};

struct Day {
  std::vector<Member> party;
  std::vector<Exploration> explorations = {};
  std::vector<Raid> raids = {};
};

constexpr float kWaveChance = 0.5f;

// The run's start: the wanderer at level 1, the heirloom blade equipped before the first bar.
std::vector<Member> StartParty() { return {{kWanderer, kWanderer, 1, {{kHeirloomBlade, 3}}, {}, {}, true}}; }

// The main road of tools/content-gen/README.md, day by day. Every orb, scroll and tome goes to
// the hero (logic 6), so his level at a day's end is the experience of the sure sources before
// that day's closing wave: the quests' rewards, the waves' loot (three waves a day, see the
// explorations below: an orb each on days 1 to 6, a scroll from day 7) and the bosses' loot of
// the days before. Totals, day by day: 10 (the gear quest's orb and one wave on day 1, the rest
// of it spent at the berry bush and the old oak), 45 (+ day 1's boss orb, the taming quest's
// scroll, two waves), 70, 105, 160 (+ the chest quest's scroll), 255 (+ the evolution quest's
// tome), 375, 475, 595, 775 (+ the quest for three foes' tome): levels 2, 5, 6, 7, 9, 10, 12,
// 13, 15, 16. Companions drill on the training ground instead and lag behind.
std::vector<Day> MainRoad() {
  std::vector<Day> road;
  // Day 1: the heirloom blade (starting card, quality 3) equipped; exp orbs of the woods.
  road.push_back({{{kWanderer, kWanderer, 2, {{kHeirloomBlade, 3}}, {}, {}, true}}});
  // Day 2: a wooden club (wood x2); the wild cat tamed with dried fish from the fishing spot (logic 11).
  road.push_back({{{kWanderer, kWanderer, 5, {{kHeirloomBlade, 3}, {kWoodenClub, 0}}, {}, {}, true},
                   {kWildCat, kWildCat, 2, {}, {}, {}}}});
  // Day 3: leather armour (leather x2, tanned from hides); boots for the cat (leather + hide);
  // a slime bought from the merchant (logic 16) with a wooden shield (wood x3).
  road.push_back({{{kWanderer, kWanderer, 6, {{kHeirloomBlade, 3}, {kWoodenClub, 0}, {kLeatherArmor, 0}}, {}, {},
                    true},
                   {kWildCat, kWildCat, 3, {{kLeatherBoots, 0}}, {}, {}},
                   {kSlime, kSlime, 2, {{kWoodenShield, 0}}, {}, {}}}});
  // Day 4: an iron sword (iron ingot + wood); Cleave from the merchant's skill books; a hunting
  // bow (wood + hide) for the cat; a second leather armour for the slime.
  road.push_back({{{kWanderer, kWanderer, 7, {{kHeirloomBlade, 3}, {kIronSword, 0}, {kLeatherArmor, 0}}, {kCleave},
                    {}, true},
                   {kWildCat, kWildCat, 4, {{kLeatherBoots, 0}, {kHuntingBow, 0}}, {}, {}},
                   {kSlime, kSlime, 3, {{kWoodenShield, 0}, {kLeatherArmor, 0}}, {}, {}}}});
  // Day 5: the level-5 Evolution Tome with an iron ingot makes the Knight Errant; iron armour
  // (ingot x2 + leather); War Cry; the power elixir of the day-2 wooden chest, opened with the
  // level gift key; an elf archer bought with a hunting bow.
  road.push_back({{{kWanderer, kKnightErrant, 9, {{kHeirloomBlade, 3}, {kIronSword, 0}, {kIronArmor, 0}},
                    {kCleave, kWarCry}, {kPowerElixir}, true},
                   {kWildCat, kWildCat, 5, {{kLeatherBoots, 0}, {kHuntingBow, 0}}, {}, {}},
                   {kSlime, kSlime, 4, {{kWoodenShield, 0}, {kLeatherArmor, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 3, {{kHuntingBow, 0}}, {}, {}}}});
  // Day 6: the merchant's Evolution Tome and an ingot make the Slime Warrior; the vitality
  // elixir of the day-4 iron chest; Twin Strike; an iron shield (ingot + wood x2) for the slime.
  road.push_back({{{kWanderer, kKnightErrant, 10, {{kHeirloomBlade, 3}, {kIronSword, 0}, {kIronArmor, 0}},
                    {kCleave, kWarCry, kTwinStrike}, {kPowerElixir, kVitalityElixir}, true},
                   {kWildCat, kWildCat, 6, {{kLeatherBoots, 0}, {kHuntingBow, 0}}, {}, {}},
                   {kSlime, kSlimeWarrior, 5, {{kIronShield, 0}, {kLeatherArmor, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 4, {{kHuntingBow, 0}, {kLeatherBoots, 0}}, {}, {}}}});
  // Day 7: a mana-crystal focus (crystal + wood, one of nine at random; the fire staff here)
  // for the elf; a guard elixir from the graveyard chest.
  road.push_back({{{kWanderer, kKnightErrant, 12, {{kHeirloomBlade, 3}, {kIronSword, 0}, {kIronArmor, 0}},
                    {kCleave, kWarCry, kTwinStrike}, {kPowerElixir, kVitalityElixir}, true},
                   {kWildCat, kWildCat, 7, {{kLeatherBoots, 0}, {kHuntingBow, 0}}, {}, {kGuardElixir}},
                   {kSlime, kSlimeWarrior, 6, {{kIronShield, 0}, {kLeatherArmor, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 5, {{kHuntingBow, 0}, {kFireStaff, 0}}, {}, {}}}});
  // Day 8: the rare piece (crystal x2 + ingot, one of six; guardian plate) for the slime; a
  // second iron sword merges the hero's into quality 1.
  road.push_back({{{kWanderer, kKnightErrant, 13, {{kHeirloomBlade, 3}, {kIronSword, 1}, {kIronArmor, 0}},
                    {kCleave, kWarCry, kTwinStrike}, {kPowerElixir, kVitalityElixir}, true},
                   {kWildCat, kWildCat, 8, {{kLeatherBoots, 0}, {kHuntingBow, 0}}, {}, {kGuardElixir}},
                   {kSlime, kSlimeWarrior, 7, {{kIronShield, 0}, {kGuardianPlate, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 6, {{kHuntingBow, 0}, {kFireStaff, 0}}, {}, {}}}});
  // Day 9: the cat's bow merges with a second one (quality 1); a second iron armour merges too.
  road.push_back({{{kWanderer, kKnightErrant, 15, {{kHeirloomBlade, 3}, {kIronSword, 1}, {kIronArmor, 1}},
                    {kCleave, kWarCry, kTwinStrike}, {kPowerElixir, kVitalityElixir}, true},
                   {kWildCat, kWildCat, 9, {{kLeatherBoots, 0}, {kHuntingBow, 1}}, {}, {kGuardElixir}},
                   {kSlime, kSlimeWarrior, 8, {{kIronShield, 0}, {kGuardianPlate, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 7, {{kHuntingBow, 0}, {kFireStaff, 0}}, {}, {}}}});
  // Day 10: the royal chest's elixir; a level more each for the companions from the training ground.
  road.push_back({{{kWanderer, kKnightErrant, 16, {{kHeirloomBlade, 3}, {kIronSword, 1}, {kIronArmor, 1}},
                    {kCleave, kWarCry, kTwinStrike}, {kPowerElixir, kVitalityElixir, kPowerElixir},
                    true},
                   {kWildCat, kWildCat, 10, {{kLeatherBoots, 0}, {kHuntingBow, 1}}, {}, {kGuardElixir}},
                   {kSlime, kSlimeWarrior, 9, {{kIronShield, 0}, {kGuardianPlate, 0}}, {}, {}},
                   {kElfArcher, kElfArcher, 8, {{kHuntingBow, 0}, {kFireStaff, 0}}, {}, {}}}});

  // The hero explores half of each day (six bars of 10 s) for the wood, hide and ore the road's
  // gear takes, and works the sources, forges and learns in the other half. Companions work the
  // piles and sources instead: alone on a field they lose most of the waves they meet. Fields
  // open as the quests give them.
  const int fields[kDays] = {kWoods, kWoods, kMarsh, kMine, kMine, kRuins, kGraveyard, kGraveyard, kGraveyard,
                             kGraveyard};
  for (std::size_t d = 0; d < road.size(); ++d) road[d].explorations = {{0, fields[d], 6}};
  // The camp the cat's taming quest gives, and the altar of the graveyard quest.
  road[2].raids = {{0, kBanditCamp}};
  road[7].raids = {{0, kCursedAltar}};
  return road;
}

// The same characters, levels and evolutions, but no equipment and no skill books.
std::vector<Day> WithoutGear(std::vector<Day> road) {
  for (Day& day : road) {
    for (Member& member : day.party) {
      member.gear.clear();
      member.skills.clear();
    }
  }
  return road;
}

std::shared_ptr<CharacterData> MakeCharacter(const Member& member, SeedRandom& seed) {
  auto data = std::make_shared<CharacterData>(member.card);
  // A tamed animal is a Player card of quality 2, as the taming recipe leaves it.
  if (data->type != static_cast<int>(CardType::Player)) {
    data->type = static_cast<int>(CardType::Player);
    data->quality = 2;
  }
  if (member.form != member.card) {
    // As the evolution recipe does: the new form's card and passives, the old skills kept.
    const Card& form = GameManager::Config().cards.at(static_cast<std::size_t>(member.form));
    const Attribute& attribute =
        GameManager::Config().attributes.at(static_cast<std::size_t>(static_cast<int>(form.values.at(0))));
    data->id = member.form;
    data->passiveSkills.insert(data->passiveSkills.end(), attribute.passiveSkills.begin(),
                               attribute.passiveSkills.end());
  }
  data->lv = member.lv;
  data->isMain = member.isMain;
  for (const Gear& gear : member.gear) data->AddEquipment(EquipmentData(gear.item, gear.quality, true, seed), seed);
  for (int skill : member.skills) data->LearnSkills(SkillData(skill, 1));
  for (int elixir : member.elixirs) {
    const Card& item = GameManager::Config().cards.at(static_cast<std::size_t>(elixir));
    data->buffs.emplace_back(0, Card::ConvertRealAttribute(item.values, 0));
  }
  return data;
}

struct Fight {
  bool won = false;
  bool draw = false;
  float seconds = 0.0f;
  float hpLeft = 0.0f;  // share of the party's total health left, 0 when lost
};

struct Result {
  int fights = 0;
  int wins = 0;
  int draws = 0;
  double seconds = 0.0;
  double hpLeft = 0.0;
  std::string party;
  std::string enemies;

  double WinRate() const { return fights > 0 ? 100.0 * wins / fights : 0.0; }
};

std::string CardName(const Language& english, int id) {
  const auto index = static_cast<std::size_t>(id);
  return index < english.cards.size() ? english.cards[index] : "#" + std::to_string(id);
}

const GameLevel& RowOf(int day) {
  const std::vector<GameLevel>& levels = GameManager::Config().gameLevels;
  return levels[static_cast<std::size_t>(std::min(day, static_cast<int>(levels.size())) - 1)];
}

// A wave of the day's row as the board makes it: the day's closing wave is bossAmount members
// drawn from the row's bosses at the boss level; an exploration's is 1 to amount members drawn
// from its enemies, fewer ones at a higher level.
std::vector<std::shared_ptr<CharacterData>> MakeWave(int day, bool boss) {
  const int rows = static_cast<int>(GameManager::Config().gameLevels.size());
  const int index = std::min(day - 1, rows - 1);
  const GameLevel& row = RowOf(day);
  const int count = boss ? row.bossAmount : wf::Random::Range(1, row.amount + 1);
  const float factor = boss ? 1.0f : BoardBattles::WaveFactor(row.amount, count);
  const std::vector<int>& ids = boss ? row.bosses : row.enemies;
  const int level = BoardBattles::WaveLevel(factor, boss ? row.bossLv : row.enemyLv, index, rows);
  std::vector<std::shared_ptr<CharacterData>> wave;
  for (int i = 0; i < count && !ids.empty(); ++i) {
    const int id = ids[static_cast<std::size_t>(wf::Random::Range(0, static_cast<int>(ids.size())))];
    auto enemy = std::make_shared<CharacterData>(id);
    enemy->lv = level;
    wave.push_back(enemy);
  }
  return wave;
}

// The guards a place sends (its fight recipe's result cards, at their cards' own levels).
std::vector<int> GuardsOf(int place) {
  for (const CraftingRecipe& recipe : GameManager::Config().recipes) {
    if (recipe.logic == static_cast<int>(RecipeLogic::FightForReward) &&
        std::find(recipe.requiredItems.begin(), recipe.requiredItems.end(), place) != recipe.requiredItems.end()) {
      return recipe.resultItems;
    }
  }
  return {};
}

std::string WaveText(const Language& english, int day) {
  const std::vector<GameLevel>& levels = GameManager::Config().gameLevels;
  const int rows = static_cast<int>(levels.size());
  const int index = std::min(day - 1, rows - 1);
  const GameLevel& row = RowOf(day);
  std::string text = std::to_string(row.bossAmount) + "x ";
  for (std::size_t i = 0; i < row.bosses.size(); ++i) {
    if (i > 0) text += "/";
    text += CardName(english, row.bosses[i]);
  }
  return text + " Lv" + std::to_string(BoardBattles::WaveLevel(1.0f, row.bossLv, index, rows));
}

std::string PartyText(const Language& english, const std::vector<Member>& party) {
  std::string text;
  for (const Member& member : party) {
    if (!text.empty()) text += ", ";
    text += CardName(english, member.form) + " " + std::to_string(member.lv);
    if (!member.gear.empty()) text += " g" + std::to_string(member.gear.size());
    if (!member.skills.empty()) text += " s" + std::to_string(member.skills.size());
  }
  return text;
}

using Enemies = std::function<std::vector<std::shared_ptr<CharacterData>>()>;

Fight RunFight(HeadlessBattle& sim, const std::vector<Member>& fighters, const Enemies& enemies, int type,
               std::uint32_t seed) {
  wf::Random::Seed(seed);
  SeedRandom runSeed(seed);
  std::vector<std::shared_ptr<CharacterData>> party;
  for (const Member& member : fighters) party.push_back(MakeCharacter(member, runSeed));
  std::vector<BattleEntrant> entrants;
  for (const auto& data : party) entrants.push_back({data, {}});
  for (const auto& enemy : enemies()) entrants.push_back({enemy, {}});

  const HeadlessBattle::Result result = sim.Fight(entrants, type);
  Fight fight;
  fight.seconds = result.battleTime;
  fight.won = result.victory &&
              std::none_of(result.dead.begin(), result.dead.end(), [](const auto& data) { return data->isMain; });
  fight.draw = !result.victory && result.battleTime >= BattleManager::kDrawTime;
  if (fight.won) {
    int left = 0;
    int full = 0;
    for (const auto& data : party) {
      left += ActorController::GetHP(*data, data->hpRate);
      full += ActorController::GetHP(*data, 1.0f);
    }
    fight.hpLeft = full > 0 ? static_cast<float>(left) / static_cast<float>(full) : 0.0f;
  }
  return fight;
}

void Add(Result& result, const Fight& fight) {
  ++result.fights;
  result.wins += fight.won ? 1 : 0;
  result.draws += fight.draw ? 1 : 0;
  result.seconds += fight.seconds;
  result.hpLeft += fight.hpLeft;
}

std::vector<Result> RunRoad(HeadlessBattle& sim, const std::vector<Day>& road, int seeds) {
  std::vector<Result> results;
  for (int d = 1; d <= kDays && d <= static_cast<int>(road.size()); ++d) {
    const Day& day = road[static_cast<std::size_t>(d - 1)];
    Result result;
    result.party = PartyText(sim.English(), day.party);
    result.enemies = WaveText(sim.English(), d);
    for (int s = 0; s < seeds; ++s) {
      Add(result, RunFight(sim, day.party, [d] { return MakeWave(d, true); }, 1,
                           static_cast<std::uint32_t>(d * 100003 + s)));
    }
    results.push_back(result);
  }
  return results;
}

// One explorer's or one raid's fights of a day, and how many of them the day is expected to hold.
struct SideFight {
  int day = 0;
  std::string place;
  double expected = 0.0;
  bool exploration = false;
  Result result;
};

std::vector<SideFight> RunSideFights(HeadlessBattle& sim, const std::vector<Day>& road, int seeds) {
  std::vector<SideFight> fights;
  std::vector<Member> before = StartParty();
  for (int d = 1; d <= kDays && d <= static_cast<int>(road.size()); ++d) {
    const Day& day = road[static_cast<std::size_t>(d - 1)];
    for (const Exploration& exploration : day.explorations) {
      const std::vector<Member> explorer{before.at(static_cast<std::size_t>(exploration.member))};
      SideFight side{d, CardName(sim.English(), exploration.field), kWaveChance * exploration.times, true, {}};
      side.result.party = PartyText(sim.English(), explorer);
      const GameLevel& row = RowOf(d);
      side.result.enemies = "1-" + std::to_string(row.amount) + " of the day's enemies";
      for (int s = 0; s < seeds; ++s) {
        const auto seed = static_cast<std::uint32_t>(d * 200003 + exploration.member * 7919 + s);
        Add(side.result, RunFight(sim, explorer, [d] { return MakeWave(d, false); }, 0, seed));
      }
      fights.push_back(side);
    }
    for (const Raid& raid : day.raids) {
      const std::vector<Member> raider{before.at(static_cast<std::size_t>(raid.member))};
      const std::vector<int> guards = GuardsOf(raid.place);
      SideFight side{d, CardName(sim.English(), raid.place), 1.0, false, {}};
      side.result.party = PartyText(sim.English(), raider);
      for (std::size_t i = 0; i < guards.size(); ++i) {
        side.result.enemies += (i > 0 ? ", " : "") + CardName(sim.English(), guards[i]) + " Lv" +
                               std::to_string(CharacterData(guards[i]).lv);
      }
      const Enemies enemies = [guards] {
        std::vector<std::shared_ptr<CharacterData>> team;
        for (int id : guards) team.push_back(std::make_shared<CharacterData>(id));
        return team;
      };
      for (int s = 0; s < seeds; ++s) {
        Add(side.result, RunFight(sim, raider, enemies, 0, static_cast<std::uint32_t>(d * 300007 + s)));
      }
      fights.push_back(side);
    }
    before = day.party;
  }
  return fights;
}

void PrintTable(const char* title, const std::vector<Result>& results) {
  std::printf("\n%s\n", title);
  std::printf("%-3s | %-88s | %-34s | %6s | %6s | %7s | %5s\n", "day", "party (level, gN pieces, sN skills learnt)",
              "enemies", "win %", "mean s", "HP left", "draws");
  for (std::size_t i = 0; i < results.size(); ++i) {
    const Result& r = results[i];
    const double n = std::max(1, r.fights);
    std::printf("%-3zu | %-88s | %-34s | %6.1f | %6.1f | %6.1f%% | %5d\n", i + 1, r.party.c_str(), r.enemies.c_str(),
                r.WinRate(), r.seconds / n, 100.0 * r.hpLeft / n, r.draws);
  }
}

void PrintSideTable(const std::vector<SideFight>& fights) {
  std::printf("\nExploration waves (one fighter, the party the day before left) and raided places\n");
  std::printf("%-3s | %-15s | %-40s | %-38s | %6s | %6s | %6s | %7s | %5s\n", "day", "place", "fighter", "enemies",
              "a day", "win %", "mean s", "HP left", "draws");
  for (const SideFight& side : fights) {
    const Result& r = side.result;
    const double n = std::max(1, r.fights);
    std::printf("%-3d | %-15s | %-40s | %-38s | %6.1f | %6.1f | %6.1f | %6.1f%% | %5d\n", side.day, side.place.c_str(),
                r.party.c_str(), r.enemies.c_str(), side.expected, r.WinRate(), r.seconds / n, 100.0 * r.hpLeft / n,
                r.draws);
  }
}

struct Band {
  double low;
  double high;
};

Band BandOf(int day) { return day == kDays ? Band{40.0, 90.0} : Band{70.0, 99.0}; }

}  // namespace

int main(int argc, char** argv) {
  int seeds = 1000;
  bool check = false;
  double tolerance = 15.0;
  std::filesystem::path assets = std::filesystem::path(WF_SOURCE_DIR) / "assets";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seeds" && i + 1 < argc) {
      seeds = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--tolerance" && i + 1 < argc) {
      tolerance = std::atof(argv[++i]);
    } else if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else {
      std::fprintf(stderr, "usage: balance [--seeds N] [--check] [--tolerance POINTS] [--assets DIR]\n");
      return 2;
    }
  }
  HeadlessBattle sim;
  if (!sim.SetUp(assets)) {
    std::fprintf(stderr, "the configuration or the English pack under %s could not be read\n", assets.string().c_str());
    return 2;
  }
  const std::vector<Day> road = MainRoad();
  const std::vector<Result> main = RunRoad(sim, road, seeds);
  const std::vector<Result> bare = RunRoad(sim, WithoutGear(road), seeds);
  const std::vector<SideFight> side = RunSideFights(sim, road, seeds);
  std::printf("%d fights per day and per fighter\n", seeds);
  PrintTable("Main road, day-end waves", main);
  PrintTable("Without equipment and skill books, day-end waves", bare);
  PrintSideTable(side);

  int failures = 0;
  int draws = 0;
  int fights = 0;
  for (std::size_t i = 0; i < main.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    const Band band = BandOf(day);
    const double rate = main[i].WinRate();
    draws += main[i].draws + bare[i].draws;
    fights += main[i].fights + bare[i].fights;
    if (rate < band.low - tolerance || rate > band.high + tolerance) {
      std::printf("day %d: win rate %.1f %% is outside %.0f-%.0f %% by more than %.0f points\n", day, rate, band.low,
                  band.high, tolerance);
      ++failures;
    }
  }
  // The party that skipped gear must have lost by day 5: its win rate there stays a minority.
  if (main.size() >= 5 && bare[4].WinRate() > 50.0 + tolerance) {
    std::printf("day 5: the party without gear still wins %.1f %% of fights\n", bare[4].WinRate());
    ++failures;
  }
  for (const SideFight& f : side) {
    draws += f.result.draws;
    fights += f.result.fights;
  }
  std::printf("\ndraws: %d of %d fights (%.2f %%)\n", draws, fights, fights > 0 ? 100.0 * draws / fights : 0.0);

  // Losing a day's closing wave ends the run; so may an exploration's or a raid's, as the
  // explorer is the hero. Each fight is taken as met at full health.
  double dayEnds = 1.0;
  for (const Result& r : main) dayEnds *= r.WinRate() / 100.0;
  double withSide = dayEnds;
  for (const SideFight& f : side) withSide *= std::pow(f.result.WinRate() / 100.0, f.expected);
  std::printf("runs won on the main road: %.1f %% over the day-end waves, %.1f %% with the side fights\n",
              100.0 * dayEnds, 100.0 * withSide);

  // The board clock, and with it every bar, stands still while a battle runs, and the road's
  // crafts run side by side within its days, so at speed 1 the run lasts its days plus every
  // battle it meets. Pop-ups pause the clock too, for as long as the player reads them.
  double dayEnd = 0.0;
  for (const Result& r : main) dayEnd += r.seconds / std::max(1, r.fights);
  double exploring = 0.0;
  double raiding = 0.0;
  double waves = 0.0;
  for (const SideFight& f : side) {
    const double mean = f.result.seconds / std::max(1, f.result.fights);
    (f.exploration ? exploring : raiding) += f.expected * mean;
    waves += f.exploration ? f.expected : 0.0;
  }
  const double clockSeconds = static_cast<double>(kDays) * MainGame::kDayLength;
  const double total = clockSeconds + dayEnd + exploring + raiding;
  std::printf("run length at speed 1: %.0f s of days + %.0f s of day-end waves + %.0f s of %.0f exploration waves"
              " + %.0f s of raids = %.0f s = %.1f min\n",
              clockSeconds, dayEnd, exploring, waves, raiding, total, total / 60.0);
  return check && failures > 0 ? 1 : 0;
}
