/*
 * Checks the preference store, a single process-wide set of typed values bound to the file given
 * to Load. Load replaces the whole store, and each change is written to that file at once, with
 * Save as a way to retry after a failed write. A file that cannot be parsed as an object is set
 * aside, while a single unsuitable value loses only its own key. Since the store outlives a test,
 * each one begins by loading a path in its own temporary folder, and loading again shows what
 * really reached the disk.
 */
#include "platform/storage/Prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/services/Log.h"
#include "platform/storage/Json.h"
#include "tests/platform/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk when this
// returns.
void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Collects warnings and errors so that tests can look for a file or key name in them. The sink
// captures the fixture and must be cleared before it goes away.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wf::Log::SetStderrEnabled(false);
    wf::Log::SetSink([this](wf::LogLevel level, std::string_view line) {
      if (level >= wf::LogLevel::Warning) logged.emplace_back(line);
    });
    file = temp.Path() / "prefs.json";
  }
  void TearDown() override {
    wf::Log::SetSink({});
    wf::Log::SetStderrEnabled(true);
  }

  bool Logged(std::string_view part) const {
    for (const auto& line : logged) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  wf::test::TempFolder temp;
  fs::path file;
  std::vector<std::string> logged;
};

TEST_F(PrefsTest, ValuesSurviveReloadWithTheirTypesAndKeyOrder) {
  ASSERT_TRUE(wf::Prefs::Load(file));
  wf::Prefs::SetString("userName", "小明 wren");
  wf::Prefs::SetInt("gameLang", 2);
  wf::Prefs::SetFloat("cardScale", 0.35f);
  wf::Prefs::SetFloat("gameMusic", -12.0f);
  wf::Prefs::SetInt("min", std::numeric_limits<int>::min());
  wf::Prefs::SetInt("max", std::numeric_limits<int>::max());
  wf::Prefs::SetString("gameData", R"({"cards":[{"id":1}],"quote":"\"x\""})");
  // Setting a key again changes its value but not its place, so gameLang is still second in the
  // file.
  wf::Prefs::SetInt("gameLang", 3);

  // Loading another path empties the store, so the values checked below can only come from the
  // file.
  ASSERT_TRUE(wf::Prefs::Load(temp.Path() / "other.json"));
  EXPECT_FALSE(wf::Prefs::HasKey("gameLang"));

  ASSERT_TRUE(wf::Prefs::Load(file));
  EXPECT_EQ(wf::Prefs::GetString("userName"), "小明 wren");
  EXPECT_EQ(wf::Prefs::GetInt("gameLang"), 3);
  EXPECT_EQ(wf::Prefs::GetFloat("cardScale"), 0.35f);
  EXPECT_EQ(wf::Prefs::GetFloat("gameMusic"), -12.0f);
  EXPECT_EQ(wf::Prefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(wf::Prefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(wf::Prefs::GetString("gameData"), R"({"cards":[{"id":1}],"quote":"\"x\""})");

  // The key order can be checked only because this JSON type keeps the order of the text.
  const wf::Json onDisk = wf::Json::parse(Slurp(file));
  std::vector<std::string> keys;
  for (const auto& [key, value] : onDisk.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"userName", "gameLang", "cardScale", "gameMusic", "min", "max", "gameData"}));
}

// Values are never converted between types: the int 5 is not readable as a float, nor the string
// "7" as an int. The caller's default is returned, as for an absent key.
TEST_F(PrefsTest, ReadingAsAnotherTypeGivesTheDefault) {
  ASSERT_TRUE(wf::Prefs::Load(file));
  wf::Prefs::SetInt("i", 5);
  wf::Prefs::SetFloat("f", 2.0f);
  wf::Prefs::SetString("s", "7");

  EXPECT_EQ(wf::Prefs::GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(wf::Prefs::GetString("i", "d"), "d");
  EXPECT_EQ(wf::Prefs::GetInt("f", -1), -1);
  EXPECT_EQ(wf::Prefs::GetString("f", "d"), "d");
  EXPECT_EQ(wf::Prefs::GetInt("s", -1), -1);
  EXPECT_EQ(wf::Prefs::GetFloat("s", -1.0f), -1.0f);
  EXPECT_EQ(wf::Prefs::GetInt("absent", 9), 9);
  EXPECT_EQ(wf::Prefs::GetFloat("absent", 0.5f), 0.5f);
  EXPECT_EQ(wf::Prefs::GetString("absent", "0"), "0");

  // A whole float stays a float across a reload, and a retyped key takes its new type.
  wf::Prefs::SetInt("f", 4);
  ASSERT_TRUE(wf::Prefs::Load(file));
  EXPECT_EQ(wf::Prefs::GetInt("f", -1), 4);
  EXPECT_EQ(wf::Prefs::GetFloat("f", -1.0f), -1.0f);
  // The file must show 3.0 differently from the integer 3, since the number's form is what gives a
  // loaded value its type.
  wf::Prefs::SetFloat("whole", 3.0f);
  ASSERT_TRUE(wf::Prefs::Load(file));
  EXPECT_EQ(wf::Prefs::GetFloat("whole"), 3.0f);
  EXPECT_EQ(wf::Prefs::GetInt("whole", -1), -1);
}

TEST_F(PrefsTest, EveryChangeReachesTheFileWithoutSave) {
  // A missing file is a normal first start, so Load succeeds with an empty store.
  ASSERT_TRUE(wf::Prefs::Load(file));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(wf::Prefs::GetInt("gameLang", 0), 0);
  EXPECT_FALSE(fs::exists(file)) << "reading must not create the file";

  wf::Prefs::SetInt("gameLang", 1);
  wf::Prefs::SetString("adTime", "0");
  EXPECT_EQ(wf::Json::parse(Slurp(file)), wf::Json::parse(R"({"gameLang":1,"adTime":"0"})"));

  wf::Prefs::DeleteKey("gameLang");
  EXPECT_EQ(wf::Json::parse(Slurp(file)), wf::Json::parse(R"({"adTime":"0"})"));

  wf::Prefs::DeleteAll();
  // Deleting everything leaves a file with an empty object; the file itself stays.
  EXPECT_EQ(wf::Json::parse(Slurp(file)), wf::Json::object());
  EXPECT_FALSE(wf::Prefs::HasKey("adTime"));
  EXPECT_TRUE(wf::Prefs::Save());
}

TEST_F(PrefsTest, UnreadableFileIsSetAsideLoggedAndStoreStartsEmpty) {
  // Valid JSON that is not an object is refused like broken text, and so are an empty file and a
  // string with bytes that are not UTF-8. In the broken object the first pair is complete, but it
  // is not kept either.
  const char* cases[] = {
      "not json",
      "",
      "[1, 2]",
      "\"text\"",
      R"({"gameLang": 1, "broken": )",
      "{\"userName\": \"\xff\"}",
  };
  for (const char* content : cases) {
    SCOPED_TRACE(content);
    // Without this the set-aside copy of the previous case would hold the plain .bad name and the
    // next would get a numbered one. The path is copied first because += changes its operand.
    fs::remove(fs::path(file) += ".bad");
    Put(file, content);
    logged.clear();

    EXPECT_FALSE(wf::Prefs::Load(file));
    EXPECT_FALSE(wf::Prefs::HasKey("gameLang"));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Slurp(fs::path(file) += ".bad"), content);
    EXPECT_TRUE(Logged("prefs.json"));

    // The game goes on: new values are written to a fresh file, the bad one stays.
    wf::Prefs::SetInt("gameLang", 4);
    EXPECT_TRUE(wf::Prefs::Load(file));
    EXPECT_EQ(wf::Prefs::GetInt("gameLang"), 4);
    EXPECT_EQ(Slurp(fs::path(file) += ".bad"), content);
    fs::remove(file);
  }
}

TEST_F(PrefsTest, AWronglyTypedValueCostsOnlyItsOwnKey) {
  // The wrong values are a list, null, a boolean, 4294967296, which is 2^32 and too big for an
  // int, and 1e39, which is too big for a float. They are mixed with good ones to show that
  // reading goes on after each.
  const std::string content =
      R"({"gameMusic": [1, 2], "gameData": "{\"time\":3.5,\"day\":2}", "gameLang": null, "vip": true,)"
      R"( "big": 4294967296, "cardScale": 1e39, "gameSoundFX": -7.5, "adTime": "0", "n": 3})";
  Put(file, content);
  logged.clear();

  EXPECT_TRUE(wf::Prefs::Load(file));
  EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
  EXPECT_EQ(wf::Prefs::GetString("gameData"), R"({"time":3.5,"day":2})");
  EXPECT_EQ(wf::Prefs::GetFloat("gameSoundFX"), -7.5f);
  EXPECT_EQ(wf::Prefs::GetString("adTime"), "0");
  EXPECT_EQ(wf::Prefs::GetInt("n"), 3);
  for (const char* dropped : {"gameMusic", "gameLang", "vip", "big", "cardScale"}) {
    EXPECT_FALSE(wf::Prefs::HasKey(dropped)) << dropped;
    EXPECT_TRUE(Logged(std::string("\"") + dropped + "\"")) << dropped;
  }
  // A dropped key behaves as absent, so the caller's default applies.
  EXPECT_EQ(wf::Prefs::GetFloat("cardScale", 0.35f), 0.35f);

  // Nothing is written until a change; the change writes what was kept.
  EXPECT_EQ(Slurp(file), content);
  // One change writes the whole store, so the dropped values disappear from the file at this
  // point, not at loading.
  wf::Prefs::SetInt("gameLang", 1);
  EXPECT_TRUE(wf::Prefs::Load(file));
  EXPECT_EQ(wf::Prefs::GetString("gameData"), R"({"time":3.5,"day":2})");
  EXPECT_EQ(wf::Prefs::GetInt("gameLang"), 1);
  EXPECT_FALSE(wf::Prefs::HasKey("gameMusic"));
}

TEST_F(PrefsTest, FailedWriteKeepsTheChangeAndSaveRetries) {
  // A plain file stands where the parent folder should be, so the folder cannot be created. Load
  // still succeeds, as there is no preference file to read.
  const fs::path blocked = temp.Path() / "blocker";
  Put(blocked, "a file where the data folder should be");
  ASSERT_TRUE(wf::Prefs::Load(blocked / "prefs.json"));

  wf::Prefs::SetString("userName", "wren");
  // The value stays in memory although the write failed, which is what lets a later Save put it on
  // disk.
  EXPECT_EQ(wf::Prefs::GetString("userName"), "wren");
  EXPECT_TRUE(Logged("prefs.json"));
  EXPECT_FALSE(wf::Prefs::Save());

  fs::remove(blocked);
  // With the obstacle gone, Save creates the folder and writes the waiting change without a new
  // Set call.
  EXPECT_TRUE(wf::Prefs::Save());
  EXPECT_EQ(wf::Json::parse(Slurp(blocked / "prefs.json")), wf::Json::parse(R"({"userName":"wren"})"));
}

TEST_F(PrefsTest, ValuesJsonCannotHoldAreRefusedOrRepairedSoTheFileStaysReadable) {
  ASSERT_TRUE(wf::Prefs::Load(file));
  wf::Prefs::SetFloat("gameMusic", 0.5f);
  // NaN is refused, so the earlier 0.5 stays; the infinity below is refused too and creates no
  // key.
  wf::Prefs::SetFloat("gameMusic", std::numeric_limits<float>::quiet_NaN());
  wf::Prefs::SetFloat("inf", std::numeric_limits<float>::infinity());
  // The bad byte is replaced by U+FFFD, not refused, so the rest of the text is kept. The literal
  // is split because c is a hex digit and would join the escape.
  wf::Prefs::SetString("userName", "ab\xff" "c");

  ASSERT_TRUE(wf::Prefs::Load(file));
  EXPECT_EQ(wf::Prefs::GetFloat("gameMusic"), 0.5f);
  EXPECT_FALSE(wf::Prefs::HasKey("inf"));
  EXPECT_EQ(wf::Prefs::GetString("userName"), "ab\xEF\xBF\xBD" "c");
  EXPECT_FALSE(fs::exists(fs::path(file) += ".bad"));
}

}  // namespace
