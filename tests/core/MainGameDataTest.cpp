/*
 * Checks a run's state from creation through saving to loading. A new run must hold a fixed set of
 * starting cards, a saved run must come back from its JSON text without loss, and text that does
 * not describe a run must be refused as a whole. The main check writes a run, parses the text,
 * writes it again and compares the two texts. The random generator itself is not stored: the run
 * carries its seed and its number of draws, and a generator rebuilt from the two must go on where
 * the old one stopped.
 */
#include "core/MainGameData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/SeedRandom.h"
#include "platform/services/Clock.h"

namespace {

// The fixed time set through wf::Clock belongs to the process, not to the test, so it is cleared
// after each test. Otherwise the following tests would start with a stopped clock.
class MainGameDataTest : public CoreTest {
 protected:
  void TearDown() override {
    wf::Clock::ClearFixedTime();
    CoreTest::TearDown();
  }
};

// Returns the keys in the order in which the object iterates them. The order checks below depend
// on wf::Json keeping the document's order; a JSON type that sorts its keys would give
// "achievements"-style alphabetical lists and fail them.
std::vector<std::string> Keys(const wf::Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The fields that characters, cards and businesses share. They are expected in this order and
// ahead of a type's own fields.
const std::vector<std::string> kCardKeys{"id", "guid", "type", "pos", "fatherGuid", "values", "lifetime", "quality"};

// Builds the expected key list of a card type with fields of its own: CardKeysThen({"currIdx"})
// gives the eight shared keys with "currIdx" as the ninth.
std::vector<std::string> CardKeysThen(std::vector<std::string> more) {
  std::vector<std::string> keys = kCardKeys;
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

TEST_F(MainGameDataTest, NewRunHoldsTheStartingCards) {
  // The clock is stopped before the run is made because the seed is compared with a later reading
  // of LocalTicks. With a running clock the two readings could differ.
  wf::Clock::SetFixedTime(1718000000000, 3600);
  const MainGameData run(16, {1, 0, 1});

  EXPECT_EQ(run.rndSeed, wf::Clock::LocalTicks());
  EXPECT_EQ(run.time, 0);
  EXPECT_EQ(run.day, 0);
  EXPECT_EQ(run.rndTimes, 0);
  EXPECT_EQ(run.currQuestIdx, 0);
  EXPECT_FALSE(run.endLessClgMode);
  EXPECT_TRUE(run.unLockRCPIds.empty());

  ASSERT_EQ(run.charDatas.size(), 1u);
  const CharacterData& hero = run.charDatas[0];
  EXPECT_EQ(hero.id, 16);
  EXPECT_TRUE(hero.isMain);
  EXPECT_EQ(hero.quality, 2);
  EXPECT_EQ(hero.passiveSkills, (std::vector<int>{1, 0, 1})) << "the chosen passives replace the attribute's";
  EXPECT_EQ(hero.pos, (std::array<float, 2>{0, 0}));

  ASSERT_EQ(run.cardDatas.size(), 2u);
  EXPECT_EQ(run.cardDatas[0].id, 15);
  EXPECT_EQ(run.cardDatas[0].pos, (std::array<float, 2>{200, 0}));
  EXPECT_EQ(run.cardDatas[0].values.size(), 3u) << "a Field card has one counter per configured value";
  EXPECT_EQ(run.cardDatas[1].id, 65);
  EXPECT_EQ(run.cardDatas[1].pos, (std::array<float, 2>{-400, 0}));
  EXPECT_EQ(run.cardDatas[1].quality, 3);
  EXPECT_EQ(run.cardDatas[1].values.size(), 8u);

  ASSERT_EQ(run.businessDatas.size(), 1u);
  EXPECT_EQ(run.businessDatas[0].id, 139);
  EXPECT_EQ(run.businessDatas[0].pos, (std::array<float, 2>{400, 0}));
  EXPECT_EQ(run.businessDatas[0].goods.size(), 8u) << "stocked at once, without the run's generator";
}

TEST_F(MainGameDataTest, UnlockingARecipeTwiceKeepsOneEntry) {
  MainGameData run(16, {});
  // The result tells whether the recipe was added. The list keeps the order of unlocking, so 1
  // stays ahead of 0, and the refused second unlock of 1 does not move it.
  EXPECT_TRUE(run.UnlockRecipe(1));
  EXPECT_TRUE(run.UnlockRecipe(0));
  EXPECT_FALSE(run.UnlockRecipe(1));
  EXPECT_EQ(run.unLockRCPIds, (std::vector<int>{1, 0}));
}

TEST_F(MainGameDataTest, SavedRunRoundTripsWithBaseFieldsFirst) {
  MainGameData run(16, {0});
  SeedRandom random(run.rndSeed);
  CharacterData& hero = run.charDatas[0];
  hero.AddEquipment(EquipmentData(1, 1, true, random), random);
  hero.LearnSkills(SkillData(5, 1));
  // 12.25, 2.5, 17.125 and 61.5 are exact in binary, while 0.1, 0.3 and 1.7 are not. The second
  // group shows that the text carries enough digits to give back the same float.
  hero.skillDatas[0].exp = 12.25f;
  hero.buffs.emplace_back(11, std::vector<float>{0.1f, -3});
  hero.hpRate = 0.3f;
  hero.exp = 1.7f;
  hero.reviveCount = 1;
  hero.evolution = 2;
  hero.fatherGuid = -1;
  // The guid is copied first because emplace_back on charDatas may move the characters to new
  // storage, which would leave the reference hero dangling. For the same reason hero is not used
  // after the next line.
  const std::int64_t heroGuid = hero.guid;
  run.charDatas.emplace_back(3).fatherGuid = heroGuid;
  run.cardDatas[0].values[1] = 2.5f;
  run.cardDatas[0].lifetime = 17.125f;
  run.businessDatas[0].MoneyRefresh(0, &random);
  run.businessDatas[0].payMoney = 3;
  run.businessDatas[0].currIdx = 2;
  run.UnlockRecipe(1);
  run.time = 61.5f;
  run.day = 4;
  // Must follow the last draw from random. The equipment and MoneyRefresh receive the same
  // generator, and a count taken earlier would leave their draws out of the saved run.
  run.rndTimes = random.count;
  run.currQuestIdx = 3;
  run.endLessClgMode = true;

  const std::string text = wf::ToJson(run);
  const auto loaded = MainGameData::Parse(text);
  ASSERT_TRUE(loaded.has_value());
  // One text comparison covers every field that is written. A field missing from both texts would
  // go unnoticed here, which is why the key lists are checked below.
  EXPECT_EQ(wf::ToJson(*loaded), text);
  EXPECT_EQ(loaded->rndSeed, run.rndSeed) << "64-bit seeds survive exactly";
  EXPECT_EQ(loaded->charDatas[1].fatherGuid, heroGuid);
  EXPECT_FLOAT_EQ(loaded->charDatas[0].buffs.back().values[0], 0.1f);

  const wf::Json json = wf::Json::parse(text);
  EXPECT_EQ(Keys(json), (std::vector<std::string>{"time", "day", "charDatas", "cardDatas", "businessDatas",
                                                  "unLockRCPIds", "rndSeed", "rndTimes", "currQuestIdx",
                                                  "endLessClgMode"}));
  EXPECT_EQ(Keys(json["cardDatas"][0]), kCardKeys);
  EXPECT_EQ(Keys(json["charDatas"][0]),
            CardKeysThen({"isMain", "hpRate", "buffs", "skillDatas", "equipmentDatas", "lv", "exp", "maxEqQtty",
                          "maxQttyOfEQEnable", "passiveSkills", "reviveCount", "evolution"}));
  EXPECT_EQ(Keys(json["businessDatas"][0]), CardKeysThen({"currIdx", "refreshCount", "goods", "payMoney", "debt"}));
  EXPECT_EQ(Keys(json["businessDatas"][0]["goods"][0]), (std::vector<std::string>{"cid", "amount", "quality", "price"}));
  EXPECT_EQ(Keys(json["charDatas"][0]["equipmentDatas"][0]),
            (std::vector<std::string>{"itemId", "affixValue", "quality", "fetterIds", "enable"}));
  EXPECT_EQ(Keys(json["charDatas"][0]["equipmentDatas"][0]["affixValue"]), (std::vector<std::string>{"id", "values"}));
  EXPECT_EQ(Keys(json["charDatas"][0]["skillDatas"][0]), (std::vector<std::string>{"id", "lv", "exp", "enable"}));
}

TEST_F(MainGameDataTest, ResumedGeneratorContinuesTheSavedSequence) {
  MainGameData run(16, {});
  SeedRandom played(run.rndSeed, run.rndTimes);
  // With a new run's count of 0, these 57 draws bring the saved count to 57. The rebuilt
  // generator's first value must therefore equal the 58th of the original.
  for (int i = 0; i < 57; ++i) played.Range(0, 3);
  run.rndTimes = played.count;

  const auto loaded = MainGameData::Parse(wf::ToJson(run));
  ASSERT_TRUE(loaded.has_value());
  SeedRandom resumed(loaded->rndSeed, loaded->rndTimes);
  EXPECT_EQ(resumed.Rand(), played.Rand());
}

TEST_F(MainGameDataTest, MissingKeysKeepDefaults) {
  // Keys are missing at two levels, in the run and in the character inside it. Both levels fall
  // back to their defaults instead of refusing the text.
  const auto loaded = MainGameData::Parse(R"({"day":3,"charDatas":[{"id":16,"lv":4}]})");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->day, 3);
  ASSERT_EQ(loaded->charDatas.size(), 1u);
  EXPECT_EQ(loaded->charDatas[0].lv, 4);
  EXPECT_FLOAT_EQ(loaded->charDatas[0].hpRate, 1);
  EXPECT_EQ(loaded->charDatas[0].maxQttyOfEQEnable, 5);
  EXPECT_TRUE(loaded->charDatas[0].skillDatas.empty());
}

TEST_F(MainGameDataTest, TextThatIsNotARunIsRejected) {
  // A single bad value refuses the whole run, however deep it sits. The cases cover a wrong top
  // level, wrong value types, a position with one coordinate instead of two, and numbers that
  // their field cannot hold: 1e39 is above the largest float (about 3.4e38), 1e20 is too large for
  // an int and 1e30 for 64 bits.
  for (const char* text : {"", "null", "[]", R"({"day":"three"})", R"({"cardDatas":[{"pos":[1]}]})",
                           R"({"charDatas":[{"equipmentDatas":[{"affixValue":7}]}]})", R"({"time":1e39})",
                           R"({"day":1e20})", R"({"rndSeed":1e30})", R"({"cardDatas":[{"pos":[0,1e39]}]})"}) {
    EXPECT_FALSE(MainGameData::Parse(text).has_value()) << text;
  }
}

TEST_F(MainGameDataTest, ExtremeValuesSurviveWriteReadWriteUnchanged) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  MainGameData run;
  run.time = kInf;
  run.day = std::numeric_limits<int>::max();
  run.rndSeed = std::numeric_limits<std::int64_t>::min();
  CharacterData hero;
  hero.guid = std::numeric_limits<std::int64_t>::max();
  hero.hpRate = std::numeric_limits<float>::quiet_NaN();
  // 1e-45f becomes the smallest positive float, so it shows whether tiny values survive. The buff
  // below adds a negative zero and a value just under the float maximum.
  hero.pos = {-kInf, 1e-45f};
  hero.buffs = {AffixValue(3, {kInf, -0.0f, 3.4e38f})};
  hero.exp = -kInf;
  run.charDatas = {hero};
  BusinessData shop;
  shop.values = {kInf};
  shop.goods = {CardGoods(96, std::numeric_limits<int>::max(), 0, std::numeric_limits<int>::min())};
  run.businessDatas = {shop};

  const std::string text = wf::ToJson(run);
  // JSON has no notation for infinity or NaN, and a null in a number's place would not read back
  // as a number. The writer is expected to put in the largest float for infinity and 0 for NaN, as
  // the last two checks show. The replacement happens in the first write, so the second text can
  // equal the first.
  EXPECT_EQ(text.find("null"), std::string::npos) << text;
  const std::optional<MainGameData> back = MainGameData::Parse(text);
  ASSERT_TRUE(back.has_value()) << text;
  EXPECT_EQ(wf::ToJson(*back), text);
  EXPECT_EQ(back->time, std::numeric_limits<float>::max());
  EXPECT_EQ(back->charDatas[0].hpRate, 0.0f);
}

}  // namespace
