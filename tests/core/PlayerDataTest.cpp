/*
 * Checks the player profile, which is kept as Base64 of compact JSON in one file and read by
 * GameManager::ReadProfile. The changing methods of PlayerData save by themselves, so many tests
 * change a profile and then read the file back. Reading tolerates damage in steps: surrounding
 * white space is ignored, a field that does not fit falls back to its new-profile value, and a
 * file that cannot be read at all gives a new profile. In the last two cases the old bytes are
 * kept in a second file beside the profile. The gamer id, tested at the end, lives in wf::Prefs
 * instead.
 */
#include "core/PlayerData.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "CoreTest.h"
#include "core/GameManager.h"
#include "core/PPKey.h"
#include "platform/services/Base64.h"

namespace {

class PlayerDataTest : public CoreTest {
 protected:
  std::filesystem::path ProfilePath() const { return dataFolder / "SaveData" / "playerData.json"; }
  std::filesystem::path SetAsidePath() const { return dataFolder / "SaveData" / "playerData.json.bad"; }

  // Puts bytes on disk without going through PlayerData, so that a test can present a damaged
  // file. Binary mode keeps line ends such as "\r\n" as given. The stream is a temporary that
  // closes at the end of its statement, so the file is complete when the method returns.
  void WriteProfileBytes(const std::string& bytes) const {
    std::filesystem::create_directories(ProfilePath().parent_path());
    std::ofstream(ProfilePath(), std::ios::binary) << bytes;
  }

  // Uses EXPECT rather than ASSERT because a GoogleTest ASSERT cannot be used in a function that
  // returns a value. After a failed decode the test is marked as failed but goes on.
  std::string ProfileJson() const {
    std::string json;
    EXPECT_TRUE(wf::Base64::Decode(ReadTextFile(ProfilePath()), json));
    return json;
  }
};

TEST_F(PlayerDataTest, FileIsTheBase64OfTheCompactJsonInFieldOrder) {
  PlayerData profile;
  EXPECT_EQ(profile.ToJsonText(),
            R"({"gem":0.0,"achievements":[],"vip":false,"numberOfAds":0,"rerollTimes":0,"currPassiveIds":[-1,-1,-1,-1]})");

  profile.gem = 0.5f;
  profile.achievements = {3, 1};
  profile.vip = true;
  profile.numberOfAds = 2;
  profile.rerollTimes = 1;
  profile.currPassiveIds = {4, -1, 7, -1};
  ASSERT_TRUE(profile.SaveDate());
  // Base64 of {"gem":0.5,"achievements":[3,1],"vip":true,"numberOfAds":2,"rerollTimes":1,"currPassiveIds":[4,-1,7,-1]}
  EXPECT_EQ(ReadTextFile(ProfilePath()),
            "eyJnZW0iOjAuNSwiYWNoaWV2ZW1lbnRzIjpbMywxXSwidmlwIjp0cnVlLCJudW1iZXJPZkFkcyI6MiwicmVyb2xsVGltZXMiOjEsImN1cnJQ"
            "YXNzaXZlSWRzIjpbNCwtMSw3LC0xXX0=");
  // The folder must hold exactly one entry after the save, the profile itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ProfilePath().parent_path()),
                          std::filesystem::directory_iterator()),
            1) << "no temporary file is left beside the profile";

  const PlayerData read = GameManager::ReadProfile();
  EXPECT_EQ(read.ToJsonText(), profile.ToJsonText());
}

TEST_F(PlayerDataTest, GemFractionIsWrittenAsTheShortestFloat) {
  PlayerData profile;
  // The count is stored as a share of kMaxGem, so 100 becomes a fraction near 0.00001. Written as
  // the shortest text that restores the float, it fits in 15 characters; the same value printed
  // with the digits of a double would be longer.
  profile.SetGem(100);
  const std::string json = profile.ToJsonText();
  std::smatch number;
  ASSERT_TRUE(std::regex_search(json, number, std::regex(R"("gem":([-0-9.e+]+))")));
  EXPECT_LE(number[1].str().size(), 15u) << number[1].str();
  // Exact equality is meant here: the decimal text has to give back the very same float, not a
  // close one.
  EXPECT_EQ(GameManager::ReadProfile().gem, profile.gem);
  EXPECT_EQ(GameManager::ReadProfile().GetGem(), 100);
}

TEST_F(PlayerDataTest, GemCountIsClampedAndLosesPrecisionAboveFiveMillion) {
  struct Case {
    std::vector<int> changes;
    int expected;
  };
  // The changes of a case are applied in turn to a new profile, and the count is held between 0
  // and 9999999 after them. Floats between one half and one lie 2^-24 apart, which is about 0.6 of
  // a gem at this scale, so above half the maximum a count can shift by one on its way into the
  // fraction and back.
  const Case cases[] = {
      {{100, -30}, 70},
      {{100, -500}, 0},
      {{9999999, 5}, 9999999},
      {{5000000}, 5000000},
      {{5000001}, 5000002},  // the stored float fraction cannot hold this count
      {{-1}, 0},
  };
  for (const Case& c : cases) {
    PlayerData profile;
    for (int change : c.changes) profile.SetGem(change);
    EXPECT_EQ(profile.GetGem(), c.expected);
    // No test code calls SaveDate here, so this also shows that SetGem writes the file.
    EXPECT_EQ(GameManager::ReadProfile().GetGem(), c.expected) << "read back from the file";
  }
}

TEST_F(PlayerDataTest, EveryChangeIsWrittenThrough) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(PlayerData&);
    const char* json;
  };
  const Case cases[] = {
      {"BuyVip", [](PlayerData& p) { p.BuyVip(); },
       R"({"gem":0.0,"achievements":[],"vip":true,"numberOfAds":0,"rerollTimes":0,"currPassiveIds":[-1,-1,-1,-1]})"},
      {"AddNumberOfAds", [](PlayerData& p) { p.AddNumberOfAds(); },
       R"({"gem":0.0,"achievements":[],"vip":false,"numberOfAds":1,"rerollTimes":0,"currPassiveIds":[-1,-1,-1,-1]})"},
      {"AddRerollTimes", [](PlayerData& p) { p.AddRerollTimes({5, 6, 7, 8}); },
       R"({"gem":0.0,"achievements":[],"vip":false,"numberOfAds":0,"rerollTimes":1,"currPassiveIds":[5,6,7,8]})"},
      {"ResetRerollTimes",
       [](PlayerData& p) {
         // The two fields are set directly, which saves nothing. The reset then has to put both
         // back to their new-profile values and write the file itself.
         p.rerollTimes = 4;
         p.currPassiveIds = {1, 2, 3, 4};
         p.ResetRerollTimes();
       },
       R"({"gem":0.0,"achievements":[],"vip":false,"numberOfAds":0,"rerollTimes":0,"currPassiveIds":[-1,-1,-1,-1]})"},
      {"UnlockAchievement", [](PlayerData& p) { p.UnlockAchievement(6); },
       R"({"gem":0.0,"achievements":[6],"vip":false,"numberOfAds":0,"rerollTimes":0,"currPassiveIds":[-1,-1,-1,-1]})"},
  };
  for (const Case& c : cases) {
    // Without the old file, the JSON read below can only come from this case's change. A method
    // that forgot to save would fail at the decode instead of passing on the previous case's
    // content.
    std::filesystem::remove(ProfilePath());
    PlayerData profile;
    c.change(profile);
    EXPECT_EQ(ProfileJson(), c.json) << c.name;
  }
}

TEST_F(PlayerDataTest, AnAchievementAlreadyHeldIsNeitherAddedNorSaved) {
  PlayerData profile;
  profile.UnlockAchievement(2);
  // Removing the file makes a second save visible, since a save would create it again.
  std::filesystem::remove(ProfilePath());
  profile.UnlockAchievement(2);
  EXPECT_EQ(profile.achievements, std::vector<int>{2});
  EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(PlayerDataTest, FirstStartMakesANewProfileAndWritesNothing) {
  const PlayerData profile = GameManager::ReadProfile();
  EXPECT_EQ(profile.ToJsonText(), PlayerData().ToJsonText());
  EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

TEST_F(PlayerDataTest, MissingKeysKeepNewProfileValues) {
  // The stored list has one id for four places. The first place takes it and the others stay at
  // -1, so a short list is not treated as damage. The key "unknown" is ignored.
  WriteProfileBytes(wf::Base64::Encode(R"({"vip":true,"currPassiveIds":[9],"unknown":1})"));
  const PlayerData profile = GameManager::ReadProfile();
  EXPECT_TRUE(profile.vip);
  EXPECT_EQ(profile.currPassiveIds, (std::array<int, 4>{9, -1, -1, -1}));
  EXPECT_EQ(profile.GetGem(), 0);
}

TEST_F(PlayerDataTest, UnreadableProfileIsSetAsideAndANewOneUsed) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cases fail at different stages: decoding the Base64, checking the UTF-8, parsing the JSON,
  // and finding an object at the top. All must end in the same way, with a new profile and the old
  // bytes set aside.
  const Case cases[] = {
      {"not Base64", "this is not base64!"},
      {"file not UTF-8", "\xff\xfe\x41\x41"},
      {"content not UTF-8", wf::Base64::Encode("\xff\xfe")},
      {"null document", wf::Base64::Encode("null")},
      {"not an object", wf::Base64::Encode("[1,2]")},
      {"truncated JSON", wf::Base64::Encode(R"({"gem":0.5,"achiev)")},
      {"empty file", ""},
      {"only white space", " \n"},
  };
  for (const Case& c : cases) {
    // Removes the whole folder, so that the file set aside by the previous case cannot satisfy the
    // checks of this one. The log is cleared for the same reason.
    std::filesystem::remove_all(ProfilePath().parent_path());
    logged.clear();
    WriteProfileBytes(c.bytes);

    PlayerData profile = GameManager::ReadProfile();
    EXPECT_EQ(profile.ToJsonText(), PlayerData().ToJsonText()) << c.name;
    // The damaged file is moved away and no new one is written yet. The profile's path stays empty
    // until the first save, which happens at SetGem below.
    EXPECT_FALSE(std::filesystem::exists(ProfilePath())) << c.name;
    EXPECT_EQ(ReadTextFile(SetAsidePath()), c.bytes) << c.name;
    EXPECT_TRUE(Logged("unreadable")) << c.name;

    profile.SetGem(3);
    EXPECT_EQ(GameManager::ReadProfile().GetGem(), 3) << c.name;
    EXPECT_EQ(ReadTextFile(SetAsidePath()), c.bytes) << c.name << ": the old file survives the next save";
  }
}

TEST_F(PlayerDataTest, AFieldThatDoesNotFitKeepsItsNewProfileValueAndTheRestIsRead) {
  // Each value is valid JSON that its field cannot take. 4294967296 is 2^32 and would turn into 0
  // if it were cut to 32 bits, 1e300 is beyond a float, the number 3 is not accepted as a bool,
  // and a count may not be negative. One bad id gives up the whole currPassiveIds list, unlike the
  // achievements, which lose single entries.
  const struct {
    const char* field;
    const char* bad;
  } cases[] = {
      {"gem", R"("many")"},
      {"gem", "1e300"},
      {"achievements", R"("0")"},
      {"vip", "3"},
      {"numberOfAds", "1e20"},
      {"rerollTimes", "-1"},
      {"currPassiveIds", "[4294967296]"},
  };
  // Every field gets a value that differs from a new profile's. Only then can the test tell a
  // field that was read from one that fell back.
  PlayerData good;
  good.SetGem(1234);
  good.achievements = {2, 7};
  good.vip = true;
  good.numberOfAds = 5;
  good.rerollTimes = 6;
  good.currPassiveIds = {11, 12, 13, 14};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.bad);
    std::filesystem::remove_all(ProfilePath().parent_path());
    logged.clear();
    wf::Json json = wf::Json::parse(good.ToJsonText());
    json[c.field] = wf::Json::parse(c.bad);
    const std::string bytes = wf::Base64::Encode(json.dump());
    WriteProfileBytes(bytes);

    const PlayerData profile = GameManager::ReadProfile();
    // The expected profile is the good one with just the damaged field taken from a new profile.
    wf::Json expected = wf::Json::parse(good.ToJsonText());
    expected[c.field] = wf::Json::parse(PlayerData().ToJsonText())[c.field];
    EXPECT_EQ(wf::Json::parse(profile.ToJsonText()), expected);
    EXPECT_TRUE(Logged(std::string("PlayerData.") + c.field));
    EXPECT_EQ(ReadTextFile(SetAsidePath()), bytes) << "the file as it stood is kept";
    // A repaired profile is saved again during the read, unlike a wholly unreadable one, which
    // leaves no profile file behind. Reading a second time must therefore give the same result.
    EXPECT_EQ(GameManager::ReadProfile().ToJsonText(), profile.ToJsonText()) << "what was read is on disk";
  }
}

TEST_F(PlayerDataTest, AnUnreadableAchievementCostsOnlyItself) {
  // Entries that are not numbers are dropped, and the rest keep their order. Neither null nor true
  // counts as a number, so they do not turn into 0 or 1. A number with a fraction loses it, so 3.9
  // becomes 3, while 1e20 does not fit an int and is dropped.
  const struct {
    const char* stored;
    std::vector<int> kept;
  } cases[] = {
      {R"([0,"two",5])", {0, 5}},
      {R"([null,0])", {0}},
      {R"([[0],{"id":0},true])", {}},
      {R"([1e20,0.0,3.9])", {0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    std::filesystem::remove_all(ProfilePath().parent_path());
    logged.clear();
    const std::string bytes = wf::Base64::Encode(std::string(R"({"vip":true,"achievements":)") + c.stored + "}");
    WriteProfileBytes(bytes);
    const PlayerData profile = GameManager::ReadProfile();
    EXPECT_EQ(profile.achievements, c.kept);
    EXPECT_TRUE(profile.vip);
    // The open bracket makes this look for a message about an entry of the list, not about the
    // field as a whole.
    EXPECT_TRUE(Logged("PlayerData.achievements["));
    EXPECT_EQ(ReadTextFile(SetAsidePath()), bytes) << "the file as it stood is kept";
  }
}

TEST_F(PlayerDataTest, WhiteSpaceAroundTheTextIsReadAndNeverWritten) {
  const std::string text = wf::Base64::Encode(R"({"gem":0.5,"vip":true})");
  for (const std::string& bytes : {text + "\n", text + "\r\n", "  " + text + " \t\n", "\n" + text}) {
    std::filesystem::remove_all(ProfilePath().parent_path());
    WriteProfileBytes(bytes);
    PlayerData profile = GameManager::ReadProfile();
    EXPECT_TRUE(profile.vip);
    // Half of 9999999 is 4999999.5, which GetGem rounds up to 5000000.
    EXPECT_EQ(profile.GetGem(), 5000000);
    EXPECT_FALSE(std::filesystem::exists(SetAsidePath()));
    profile.SetGem(1);
    EXPECT_EQ(ReadTextFile(ProfilePath()), PlayerData::SimpleEncrypt(profile.ToJsonText()));
  }
}

TEST_F(PlayerDataTest, AGemShareOutsideItsRangeIsHeldAtTheCountLimits) {
  // 2.5 is a number that a float can hold, so the field is not reset to 0 as a misfit would be.
  // The count is held at the maximum, the rest of the profile is read, and a message is logged. A
  // negative share gives 0.
  WriteProfileBytes(wf::Base64::Encode(R"({"gem":2.5,"achievements":[3]})"));
  PlayerData profile = GameManager::ReadProfile();
  EXPECT_EQ(profile.GetGem(), PlayerData::kMaxGem);
  EXPECT_EQ(profile.achievements, std::vector<int>{3});
  EXPECT_TRUE(Logged("gem"));
  WriteProfileBytes(wf::Base64::Encode(R"({"gem":-0.25})"));
  EXPECT_EQ(GameManager::ReadProfile().GetGem(), 0);
}

TEST_F(PlayerDataTest, ExtremeValuesSurviveWriteReadWriteUnchanged) {
  PlayerData profile;
  // The share that stands for a single gem, the smallest step of the count. The ids below reach
  // the lowest int, so negative values must pass there although the counters refuse them.
  profile.gem = 1.0f / PlayerData::kMaxGem;
  profile.achievements = {0, std::numeric_limits<int>::max()};
  profile.numberOfAds = std::numeric_limits<int>::max();
  profile.rerollTimes = std::numeric_limits<int>::max();
  profile.currPassiveIds = {std::numeric_limits<int>::min(), -1, 0, 59};
  const std::string text = profile.ToJsonText();
  const std::optional<PlayerData> back = PlayerData::FromJsonText(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ToJsonText(), text);
  // Counters at their limit stay there instead of overflowing.
  PlayerData full = *back;
  // Adding one to the largest int would be signed overflow, which C++ leaves undefined, so the
  // counters have to be checked before they are raised.
  full.AddNumberOfAds();
  full.AddRerollTimes({1, 2, 3, 4});
  EXPECT_EQ(full.numberOfAds, std::numeric_limits<int>::max());
  EXPECT_EQ(full.rerollTimes, std::numeric_limits<int>::max());
}

TEST_F(PlayerDataTest, FailedWriteIsReportedAndKeepsTheChange) {
  std::filesystem::create_directories(dataFolder);
  // A regular file under the folder's name makes it impossible to create the folder. This fails
  // even for a user whom file permissions do not stop.
  std::ofstream(dataFolder / "SaveData") << "a file where the folder should be";
  PlayerData profile;
  EXPECT_FALSE(profile.SaveDate());
  // SetGem saves as well, and that save fails too. The change must stay in memory, and the failure
  // must not throw.
  profile.SetGem(40);
  EXPECT_EQ(profile.GetGem(), 40);
}

TEST_F(PlayerDataTest, EncodingHalvesAreInverse) {
  // The name is not ASCII, so the round trip covers UTF-8 characters of several bytes.
  // SimpleDecrypt throws on text outside the Base64 alphabet, whereas ReadProfile turns such a
  // file into a new profile.
  const std::string json = R"({"name":"旅行者"})";
  EXPECT_EQ(GameManager::SimpleDecrypt(PlayerData::SimpleEncrypt(json)), json);
  EXPECT_THROW(GameManager::SimpleDecrypt("@@@@"), std::invalid_argument);
}

TEST_F(PlayerDataTest, GamerIdIsMadeOnceAndKept) {
  const std::string id = GameManager::GetGamerID();
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
  EXPECT_EQ(GameManager::GetGamerID(), id);
  EXPECT_EQ(wf::Prefs::GetString(PPKey::gamerID), id);

  // An id that is already stored is returned as it stands, even if it does not have the form of 32
  // hex digits that a generated one has.
  wf::Prefs::SetString(PPKey::gamerID, "platform-account-7");
  EXPECT_EQ(GameManager::GetGamerID(), "platform-account-7");
}

}  // namespace
