// Loading the assets folder from disk: what is missing is named, and every key the content and
// the code load is looked up in the catalog and on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "core/IconPath.h"
#include "tools/content-check/EnumSizes.h"
#include "tests/tools/ContentFixture.h"
#include "tools/content-check/AssetRules.h"

namespace {

// Gives each test a folder of its own and runs the loader and the checker over it. WriteComplete
// writes the data files but only returns the catalog, so a test can spoil entries in memory, write
// the result as catalog.json, replace single files and then call Load.
class ContentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name keeps the folders of different tests apart. Whatever an interrupted run left
    // there is removed first, because MissingFilesAreNamed counts on an empty folder.
    folder = std::filesystem::path(::testing::TempDir()) / (std::string("content-check-") + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Replaces a file that already exists, which lets a test spoil one file after WriteComplete. The
  // temporary stream closes at the end of its statement, so the text is on disk before Load reads
  // it.
  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << text;
  }

  // A folder holding the fixture's configuration, one pack and a catalog with every asset the
  // fixture needs, each file present.
  wf::Json WriteComplete() {
    Write("config/config.json", ContentFixture::Config().dump());
    Write("lang/zh.json", ContentFixture::Pack(0).dump());
    wf::Json assets = wf::Json::array();
    assets.push_back({{"key", "config"}, {"type", "text"}, {"file", "config/config.json"}});
    assets.push_back({{"key", "lang/zh"}, {"type", "text"}, {"file", "lang/zh.json"}, {"labels", {"Language"}}});
    // Adds count catalog entries with the ids 0 to count - 1 and writes a file for each. The key
    // is reused as the path below sprites/, so the key CardIcon/Card_3.png belongs to
    // sprites/CardIcon/Card_3.png.
    auto sprite = [&](const std::string& prefix, int count) {
      for (int i = 0; i < count; ++i) {
        const std::string key = IconPath::Key(prefix, i);
        assets.push_back({{"key", key}, {"type", "sprite"}, {"file", "sprites/" + key}});
        Write("sprites/" + key, "png");
      }
    };
    // The counts have to keep up with ContentFixture::Config: 8 pictures for cards 0 to 7 and,
    // below, 21 for buffs 0 to 20. A card added there without a picture here would be reported as
    // not in the catalog.
    sprite(IconPath::cardIcon, 8);
    sprite(IconPath::cardBg, 6);
    sprite(IconPath::buffIcon, 21);
    sprite(IconPath::property, 13);
    sprite(IconPath::chance, 11);
    sprite(IconPath::fetterIcon, 1);
    sprite(IconPath::flagIcon, 1);
    sprite(IconPath::sceneObj, 1);
    assets.push_back({{"key", "VFX/Glow.png"}, {"type", "sprite"}, {"file", "sprites/VFX/Glow.png"}});
    Write("sprites/VFX/Glow.png", "png");
    // Key, file and data all carry the same number, so VFX/5 is the template of type 5 until a
    // test changes one of them.
    for (int type = 0; type < EnumSizes::vfxType; ++type) {
      const std::string file = "vfx/" + std::to_string(type) + ".json";
      assets.push_back({{"key", "VFX/" + std::to_string(type)},
                        {"type", "template"},
                        {"template", "VFX/Effect"},
                        {"file", file},
                        {"labels", {"VFX"}}});
      Write(file, EffectData(type).dump());
    }
    // Sound files are simply numbered; only the catalog entry ties a key to its file.
    int n = 0;
    for (const std::string& key : AssetRules::SoundKeys()) {
      const std::string file = "sounds/" + std::to_string(n++) + ".wav";
      assets.push_back({{"key", key}, {"type", "audio"}, {"file", file}});
      Write(file, "wav");
    }
    return {{"assets", assets}};
  }

  // An effect of the type with every part the code may drive.
  static wf::Json EffectData(int type) {
    // The parts depend on each other: particleRenderer has to name an entry of systems, and the
    // texture has to be the key of a sprite, here the VFX/Glow.png that WriteComplete adds.
    return {{"particleCallBack", {{"vfxType", type}}},
            {"systems", {{{"name", "Icon"}, {"texture", "VFX/Glow.png"}}}},
            {"particleRenderer", "Icon"},
            {"line", wf::Json::object()}};
  }

  // Loading and checking append to one list, so a test that compares Size() counts the violations
  // of both steps.
  ViolationList Load() {
    ViolationList out;
    const Content content = Content::Load(folder, out);
    Checker(content).Run(out);
    return out;
  }

  std::filesystem::path folder;
};

}  // namespace

// Nothing is written before Load, so the catalog, the configuration and the packs are all absent.
TEST_F(ContentFilesTest, MissingFilesAreNamed) {
  const ViolationList found = Load();
  EXPECT_TRUE(ContentFixture::Has(found, "catalog.json", "missing")) << ContentFixture::Dump(found);
  EXPECT_TRUE(
      ContentFixture::Has(found, "config/config.json", "missing: the configuration asset has not been written"));
  EXPECT_TRUE(ContentFixture::Has(found, "lang", "no language pack"));
}

TEST_F(ContentFilesTest, CompleteFolderHasOnlyTheFixturesSizeFault) {
  Write("catalog.json", WriteComplete().dump());
  const ViolationList found = Load();
  // The fixture has only cards 0 to 7, while the code names ids up to 182, so one violation is
  // left even for a complete folder. Tests that compare the total have to add it.
  ASSERT_EQ(found.Size(), 1u) << ContentFixture::Dump(found);
  EXPECT_TRUE(ContentFixture::Has(found, "cards", "the game's code names ids up to 182"));
}

TEST_F(ContentFilesTest, AssetFaultsNameTheKey) {
  wf::Json catalog = WriteComplete();
  wf::Json& assets = catalog["assets"];
  // Drop a card picture, label no pack, type a sound as text, and point an icon at no file.
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const std::string key = assets[i]["key"];
    if (key == "CardIcon/Card_3.png") {
      // Erasing moves the later entries down and shortens the array, so the loop stops at once.
      assets.erase(i);
      break;
    }
  }
  for (wf::Json& entry : assets) {
    if (entry["key"] == "lang/zh") entry.erase("labels");
    if (entry["key"] == "Sound/Glug.mp3") entry["type"] = "text";
    if (entry["key"] == "Fetter/Fetter_0.png") entry["file"] = "sprites/none.png";
  }
  // Added after the loop so that this second entry keeps the type audio. Added earlier, it would
  // be turned into text along with the first.
  assets.push_back({{"key", "Sound/Glug.mp3"}, {"type", "audio"}, {"file", "sounds/x.wav"}});
  Write("catalog.json", catalog.dump());
  // The catalog has no entry for this pack, yet a violation is expected for it: packs are found by
  // looking in the lang folder.
  Write("lang/en.json", "{ not json");

  const ViolationList found = Load();
  EXPECT_TRUE(ContentFixture::Has(found, "CardIcon/Card_3.png", "not in catalog.json (the picture of card 3)"))
      << ContentFixture::Dump(found);
  EXPECT_TRUE(ContentFixture::Has(found, "lang/zh.json", "with the label \"Language\""));
  EXPECT_TRUE(
      ContentFixture::Has(found, "Sound/Glug.mp3", "is of type text; a sound the game plays must be of type audio"));
  EXPECT_TRUE(ContentFixture::Has(found, "catalog.json", "repeats the key \"Sound/Glug.mp3\""));
  EXPECT_TRUE(ContentFixture::Has(found, "Fetter/Fetter_0.png", "its file sprites/none.png is missing"));
  EXPECT_TRUE(ContentFixture::Has(found, "lang/en.json", "not valid JSON"));
}

TEST_F(ContentFilesTest, EffectFaultsNameTheTemplate) {
  wf::Json catalog = WriteComplete();
  wf::Json& assets = catalog["assets"];
  for (std::size_t i = 0; i < assets.size(); ++i) {
    if (assets[i]["key"] == "VFX/5") {
      assets.erase(i);
      break;
    }
  }
  for (wf::Json& entry : assets) {
    if (entry["key"] == "VFX/8") entry["template"] = "VFX/Slash";
    if (entry["key"] == "VFX/9") entry.erase("file");
  }
  Write("catalog.json", catalog.dump());
  // Type 7 names a renderer that is not among its systems. Type 10 gets two faults in one file, a
  // missing line and an unknown texture, and so takes two rows of the expected list.
  wf::Json noIcon = EffectData(7);
  noIcon["particleRenderer"] = "Arrows";
  Write("vfx/7.json", noIcon.dump());
  wf::Json noLine = EffectData(10);
  noLine.erase("line");
  noLine["sprites"] = {{{"texture", "VFX/Beam.png"}}};
  Write("vfx/10.json", noLine.dump());
  // The catalog keys stay as they were and only the data changes: VFX/3 now claims type 2, VFX/4
  // claims no type and VFX/6 claims 31. Each is reported itself and also leaves its own type
  // without a template.
  Write("vfx/3.json", EffectData(2).dump());
  Write("vfx/4.json", wf::Json{{"systems", wf::Json::array()}}.dump());
  Write("vfx/6.json", EffectData(31).dump());

  const ViolationList found = Load();
  // Pairs of place and words. A faulty template is placed by its catalog key, a bad field by key
  // and path, and a type without any template under catalog.json.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"catalog.json", "no effect template of VFXType 5: the game would show \"找不到VFX\" instead"},
      {"VFX/8", "built by \"VFX/Effect\", not \"VFX/Slash\""},
      {"VFX/9", "needs a data file"},
      {"VFX/7", "particleRenderer must name one of its systems"},
      {"VFX/10", "needs its \"line\""},
      {"VFX/10: sprites[0].texture", "VFX/Beam.png is no sprite of the catalog"},
      {"VFX/3", "a second template of VFXType 2 (after VFX/2)"},
      {"VFX/4", "names no particleCallBack.vfxType"},
      {"VFX/6", "VFXType 31 is none the game shows"},
  };
  // EXPECT_TRUE does not end the test, so one run shows every missing violation. The total after
  // the loop, 9 + 1 + 4 = 14, catches the ones nobody expected.
  for (const auto& [where, words] : expected) {
    EXPECT_TRUE(ContentFixture::Has(found, where, words)) << where << ": " << words << "\n" << ContentFixture::Dump(found);
  }
  // Besides the fixture's size fault, types 3, 4, 6 and 9 have no template: theirs name another
  // type or none.
  EXPECT_EQ(found.Size(), expected.size() + 1 + 4) << ContentFixture::Dump(found);
}
