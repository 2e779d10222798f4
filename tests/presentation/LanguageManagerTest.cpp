/*
 * Runs the language manager against packs written to a temporary data folder, from catalog and
 * loading through to the choice of the answering pack. A test stores any preference first, then
 * lists its packs with UsePacks, then builds the root with StartGame, whose frames let the loads
 * answer. Results are read from the manager's fields, the stored preference and the log, where the
 * completion line marks that the start may go on to the screens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PPKey.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/AssetLoader.h"
#include "platform/storage/Prefs.h"
#include "presentation/UIManager.h"
#include "tests/presentation/LanguageFixture.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

struct PackFile {
  std::string key;
  // Empty: the catalog names a file that is not there.
  std::string text;
  // When false the entry is listed without the "Language" label, by which the manager finds its
  // packs.
  bool labelled = true;
};

class LanguageManagerTest : public HeadlessTest {
 protected:
  void TearDown() override {
    // The loader is a single instance shared by all tests, so a catalog left in it would reach the
    // next one.
    AssetLoader::Instance().SetCatalog(AssetCatalog());
    HeadlessTest::TearDown();
  }

  static std::string PackText(int id, const std::string& name) { return Json(FixturePack(id, name)).dump(); }

  // Writes the packs into the data folder and lists them, in this order, in the catalog.
  void UsePacks(const std::vector<PackFile>& packs) {
    Json catalog = {{"assets", Json::array()}};
    for (const PackFile& pack : packs) {
      const std::string file = pack.key + ".json";
      // Keys hold a slash: "lang/en" becomes "lang/en.json", whose "lang" folder has to exist
      // before the file can be opened.
      std::filesystem::create_directories((DataFolder() / file).parent_path());
      // The stream is a temporary and closes at the end of the statement, so the text is on disk
      // before a load can ask for it. With an empty text the file is left out but the entry below
      // is still listed.
      if (!pack.text.empty()) std::ofstream(DataFolder() / file) << pack.text;
      Json entry = {{"key", pack.key}, {"type", "text"}, {"file", file}};
      if (pack.labelled) entry["labels"] = {"Language"};
      catalog["assets"].push_back(entry);
    }
    std::vector<std::string> errors;
    AssetLoader::Instance().SetCatalog(AssetCatalog::Parse(catalog.dump(), DataFolder(), errors));
    ASSERT_TRUE(errors.empty());
  }

  // The root as the app builds it; its first frame starts the loads, which answer within a few.
  LanguageManager* StartGame() {
    root = BuildRoot();
    StepFrames(4);
    return root->languageManager;
  }

  std::vector<std::string> LinesWith(std::string_view text) const {
    std::vector<std::string> lines;
    // The two iterators come from separate calls, which works because LogLines hands out a
    // reference to one list.
    std::copy_if(LogLines().begin(), LogLines().end(), std::back_inserter(lines),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
  }

  GameManager* root = nullptr;
};

TEST_F(LanguageManagerTest, WithNoStoredLanguageIdZeroAnswersWhereverItArrived) {
  // English is listed first, so the answer for id 0 cannot come from the position in the list.
  UsePacks({{"lang/en", PackText(1, "English")}, {"lang/zh", PackText(0, "简体中文")}});
  LanguageManager* languages = StartGame();

  EXPECT_EQ(languages->languageId, 0);
  ASSERT_EQ(languages->datas.size(), 2u);
  EXPECT_EQ(languages->datas[0].name, "English") << "in order of arrival";
  EXPECT_EQ(languages->GetLanguageText().name, "简体中文");
  EXPECT_EQ(LinesWith("语言包个数"), std::vector<std::string>{"语言包个数2"});
  EXPECT_TRUE(Logged("所有语言完成"));
}

TEST_F(LanguageManagerTest, AStoredIdWithoutAPackFallsBackToTheFirstArrivedAndStays) {
  // Has to be stored before StartGame, since the manager picks up its id during the start.
  Prefs::SetInt(PPKey::gameLang, 7);
  UsePacks({{"lang/en", PackText(1, "English")}, {"lang/zh", PackText(0, "简体中文")}});
  LanguageManager* languages = StartGame();

  EXPECT_EQ(languages->languageId, 7);
  EXPECT_EQ(languages->GetLanguageText().name, "English");
  EXPECT_EQ(Prefs::GetInt(PPKey::gameLang, -1), 7) << "kept until the player picks another";
}

TEST_F(LanguageManagerTest, ALaterPackWithTheSameIdAnswersAndTheEarlierStaysListed) {
  UsePacks({{"lang/old", PackText(0, "旧")}, {"lang/new", PackText(0, "新")}});
  LanguageManager* languages = StartGame();

  ASSERT_EQ(languages->datas.size(), 2u);
  EXPECT_EQ(languages->datas[0].name, "旧");
  // The list keeps both packs in order of arrival, while the dictionary has one slot per id, which
  // the later pack takes over.
  EXPECT_EQ(languages->langDic.size(), 1u);
  EXPECT_EQ(languages->GetLanguageText().name, "新");
}

TEST_F(LanguageManagerTest, ChoosingALanguageStoresItAndRedrawsEverySubscriber) {
  UsePacks({{"lang/zh", PackText(0, "简体中文")}, {"lang/en", PackText(1, "English")}});
  LanguageManager* languages = StartGame();

  std::vector<std::string> drawn;
  const Subscription first = languages->redrawText.Subscribe([&] { drawn.push_back("first"); });
  const Subscription closed = languages->redrawText.Subscribe([&] { drawn.push_back("closed"); });
  const Subscription second =
      languages->redrawText.Subscribe([&] { drawn.push_back(languages->GetLanguageText().name); });
  languages->redrawText.Unsubscribe(closed);

  languages->SetLanguageId(1);
  EXPECT_EQ(drawn, (std::vector<std::string>{"first", "English"})) << "the new pack answers while redrawing";
  EXPECT_EQ(Prefs::GetInt(PPKey::gameLang, -1), 1);
}

TEST_F(LanguageManagerTest, NothingAnswersBeforeTheFirstPack) {
  UsePacks({{"lang/zh", PackText(0, "简体中文")}});
  root = BuildRoot();
  // No frame has been stepped since the root was built, so no pack can have arrived.
  EXPECT_THROW(root->languageManager->GetLanguageText(), std::logic_error);
}

TEST_F(LanguageManagerTest, NoLabelledPackIsLoggedAndStopsTheStart) {
  UsePacks({{"lang/zh", PackText(0, "简体中文"), false}});
  LanguageManager* languages = StartGame();

  EXPECT_TRUE(languages->datas.empty());
  EXPECT_EQ(LinesWith("获取资源定位失败: ").size(), 1u);
  EXPECT_FALSE(Logged("语言包个数"));
  EXPECT_FALSE(Logged("所有语言完成"));
}

TEST_F(LanguageManagerTest, AMissingPackFileFailsTheLoadButTheOthersArrive) {
  // The empty text lists a pack without its file. One such failure holds back the completion line
  // even though the other pack is usable.
  UsePacks({{"lang/zh", PackText(0, "简体中文")}, {"lang/missing", ""}});
  LanguageManager* languages = StartGame();

  EXPECT_EQ(languages->datas.size(), 1u);
  EXPECT_EQ(LinesWith("语言加载失败: ").size(), 1u);
  EXPECT_FALSE(Logged("所有语言完成"));
}

TEST_F(LanguageManagerTest, AnUnreadablePackIsSkippedAndTheOthersStillStartTheGame) {
  // One pack is valid JSON with an id of the wrong type, the other is cut off. Unlike a missing
  // file, neither holds back the completion line, as long as one pack can be read.
  UsePacks({{"lang/broken", "{\"id\": \"zero\"}"}, {"lang/zh", PackText(0, "简体中文")}, {"lang/bad", "[1, 2"}});
  LanguageManager* languages = StartGame();

  ASSERT_EQ(languages->datas.size(), 1u);
  EXPECT_EQ(languages->GetLanguageText().name, "简体中文");
  // The search includes the start of the key, so it counts the failures that name a pack: one for
  // lang/broken and one for lang/bad.
  EXPECT_EQ(LinesWith("语言加载失败: lang/").size(), 2u);
  EXPECT_TRUE(Logged("所有语言完成"));
}

TEST_F(LanguageManagerTest, NoReadablePackAtAllNeverStartsTheScreens) {
  UsePacks({{"lang/bad", "not json"}});
  LanguageManager* languages = StartGame();

  EXPECT_TRUE(languages->datas.empty());
  EXPECT_FALSE(Logged("所有语言完成"));
}

TEST_F(LanguageManagerTest, TheLastPackStartsTheScreens) {
  UsePacks({{"lang/zh", PackText(0, "简体中文")}});
  root = BuildRoot();
  // The interface has to be in place before the frames run, because the last pack to arrive starts
  // its screens.
  root->uIManager = UIManager::CreateInScene();
  StepFrames(6);

  const std::vector<std::string>& lines = LogLines();
  const auto done = std::find(lines.begin(), lines.end(), "所有语言完成");
  ASSERT_NE(done, lines.end());
  // With no screen template in this catalog, the screens' own start stops at its first step.
  EXPECT_TRUE(std::any_of(done, lines.end(), [](const std::string& line) {
    return line.find("获取资源定位失败") != std::string::npos && line.find("PopUpView") != std::string::npos;
  }));
}

}  // namespace
}  // namespace wf::test
