/*
 * Drives the asset loader with a small catalog on disk and checks what its callbacks deliver and
 * when. A load call never answers inside itself; the answer comes during a later
 * Engine::StepFrame, as a loaded or failed callback, or for a batch as one callback per good asset
 * followed by a completion with the totals. Many tests record events stamped with the frame
 * number, so order and timing are compared together. Loader, engine and template registry are
 * shared by the whole process, so the fixture puts them into a known state around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/storage/Paths.h"

namespace wf {
namespace {

class AssetLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Restarts the frame count at 0, which the expected "@1" and "@2" stamps rely on.
    Engine::Instance().Reset();
    TemplateRegistry::Instance().Clear();
    AudioSystem::Instance().SetBackend(std::make_unique<SilentAudioBackend>());
    // Many tests provoke failures on purpose, so log output to stderr is switched off here and
    // must be switched on again in TearDown.
    Log::SetStderrEnabled(false);
    // A failed ASSERT in SetUp keeps the test body from running without its catalog. Loading it
    // anew each time also undoes the catalog change made by the last test.
    ASSERT_TRUE(loader.LoadCatalog(WF_SOURCE_DIR "/tests/platform/assets/data/catalog.json"));
  }

  void TearDown() override {
    Engine::Instance().Reset();
    // Removes the builders a test registered, so that a later test expecting an unregistered
    // template is not affected.
    TemplateRegistry::Instance().Clear();
    Log::SetStderrEnabled(true);
  }

  void Step() { Engine::Instance().StepFrame(1.0f / 60.0f); }

  // Names an event with the frame it happened in.
  void Note(const std::string& what) { events.push_back(what + " @" + std::to_string(Time::FrameCount())); }

  AssetLoader& loader = AssetLoader::Instance();
  std::vector<std::string> events;
};

TEST_F(AssetLoaderTest, ByKeyAnswersOnTheNextFrameEvenWhenCached) {
  // The second round asks for the same assets again, when they may already be cached, and must see
  // the same one-frame delay.
  for (int round = 0; round < 2; ++round) {
    events.clear();
    loader.LoadText("hello", [this](const std::string& text) { Note("text " + text); });
    loader.LoadSprite("CardIcon/Card_12.png", [this](const std::shared_ptr<Sprite>& sprite) {
      Note("sprite " + std::to_string(static_cast<int>(sprite->Size().x)) + "x" +
           std::to_string(static_cast<int>(sprite->Size().y)) + " pivot " + std::to_string(sprite->GetPivot().y));
    });
    loader.LoadAudioClip("Sound/Click.wav", [this](const std::shared_ptr<AudioClip>& clip) {
      Note("clip " + clip->GetName() + " " + std::to_string(clip->GetLength()));
    });
    EXPECT_TRUE(events.empty()) << "never inside the call";
    // Taken before the step and relative to the current frame, because the rounds run on different
    // ones: the first expects 1, the second 2.
    const std::string frame = std::to_string(Time::FrameCount() + 1);
    Step();
    // Events come in the order of the requests, whatever the asset type. The six decimals are
    // those of std::to_string.
    EXPECT_EQ(events, (std::vector<std::string>{"text 你好, Wrenfold @" + frame, "sprite 4x2 pivot 0.000000 @" + frame,
                                                "clip Click 0.050000 @" + frame}))
        << "round " << round;
  }
}

TEST_F(AssetLoaderTest, SpritesLoadByTheirFilePathToo) {
  std::shared_ptr<Sprite> byKey;
  std::shared_ptr<Sprite> byFile;
  loader.LoadSprite("CardIcon/Card_12.png", [&](const std::shared_ptr<Sprite>& s) { byKey = s; });
  loader.LoadSprite("sprites/CardIcon/Card_12.png", [&](const std::shared_ptr<Sprite>& s) { byFile = s; });
  Step();
  ASSERT_NE(byKey, nullptr);
  // Compares pointers, not contents: both names must lead to one shared sprite.
  EXPECT_EQ(byKey, byFile);
}

TEST_F(AssetLoaderTest, FailuresCallTheFailurePathWithAMessage) {
  struct Case {
    const char* what;
    // Takes the failed callback first and the loaded one second, so that each case can start a
    // different kind of load behind one signature.
    std::function<void(AssetLoader::FailedCallback, std::function<void()>)> load;
    std::string message;
  };
  // Wraps a callback without arguments in one that accepts whatever the loader passes, be it text,
  // sprite, clip or template. The copy captured by value keeps it valid until a later frame runs
  // it.
  auto ignore = [](std::function<void()> loaded) { return [loaded](const auto&) { loaded(); }; };
  const Case cases[] = {
      {"unknown key", [&](auto failed, auto loaded) { loader.LoadText("Nope/None.txt", ignore(loaded), failed); },
       "no asset has the key \"Nope/None.txt\""},
      {"missing file", [&](auto failed, auto loaded) { loader.LoadText("Missing/File.txt", ignore(loaded), failed); },
       "cannot read the file \"" WF_SOURCE_DIR "/tests/platform/assets/data/text/absent.txt\" of asset \"Missing/File.txt\""},
      {"wrong type", [&](auto failed, auto loaded) { loader.LoadSprite("hello", ignore(loaded), failed); },
       "asset \"hello\" is a text asset, not sprite"},
      {"not a sound", [&](auto failed, auto loaded) { loader.LoadAudioClip("Sound/Broken.wav", ignore(loaded), failed); },
       "cannot load the sound \"" WF_SOURCE_DIR "/tests/platform/assets/data/sounds/Broken.wav\" of asset \"Sound/Broken.wav\""},
      {"unregistered template",
       [&](auto failed, auto loaded) { loader.LoadTemplate("VFX/Unregistered", ignore(loaded), failed); },
       "no builder is registered for the template \"VFX/Unregistered\" of asset \"VFX/Unregistered\""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> failures;
    int loaded = 0;
    c.load([&](const std::string& error) { failures.push_back(error); }, [&] { ++loaded; });
    // Even an unknown key, which could be rejected at once, must not fail inside the call.
    EXPECT_TRUE(failures.empty()) << c.what;
    Step();
    // The second step would expose a callback that fires again; the list below must hold the
    // message exactly once.
    Step();
    EXPECT_EQ(loaded, 0) << c.what;
    EXPECT_EQ(failures, std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(AssetLoaderTest, ByLabelGivesLocationsThenEachAssetThenCompletion) {
  loader.LoadLocations(
      "Language", AssetType::Text,
      [this](const std::vector<AssetEntry>& locations) {
        Note("locations " + std::to_string(locations.size()));
        // Issued from inside a callback of frame 1, so the texts and the completion arrive in
        // frame 2. All of them share that frame, with the completion last.
        loader.LoadTexts(
            locations, [this](const AssetEntry& location, const std::string& text) { Note(location.key + " " + text); },
            [this](const AssetLoader::BatchResult& result) {
              Note(std::string(result.succeeded ? "done" : "failed") + " " + std::to_string(result.loaded));
            });
      },
      [this](const std::string& error) { Note("error " + error); });
  EXPECT_TRUE(events.empty());
  // Two steps suffice for the chain; the third shows that nothing arrives afterwards.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(events, (std::vector<std::string>{"locations 2 @1", R"(lang/zh {"id": 0, "name": "简体中文"} @2)",
                                              R"(lang/en {"id": 1, "name": "English"} @2)", "done 2 @2"}));
}

TEST_F(AssetLoaderTest, ALabelNoAssetCarriesFails) {
  // This label is carried by templates, but none of its assets is a text, so the type filter
  // leaves nothing and the failed callback runs.
  loader.LoadLocations("PopUpView", AssetType::Text, [this](const auto&) { Note("locations"); },
                       [this](const std::string& error) { Note(error); });
  // A batch has no separate failed callback: an empty label is reported through the completion's
  // error, and the per-asset callback never runs.
  loader.LoadTextsByLabel("Nothing", [this](const auto&, const auto&) { Note("each"); },
                          [this](const AssetLoader::BatchResult& result) { Note(result.error); });
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"no text asset carries the label \"PopUpView\" @1",
                                              "no text asset carries the label \"Nothing\" @1"}));
}

TEST_F(AssetLoaderTest, ABatchGoesOnPastFailedAndRejectedAssets) {
  const AssetCatalog& catalog = loader.GetCatalog();
  // Four entries with four fates: a text whose callback throws, a file that is absent, an asset of
  // the wrong type, and a good text placed last to show that the batch reaches it.
  std::vector<AssetEntry> locations{*catalog.Find("hello"), *catalog.Find("Missing/File.txt"),
                                    *catalog.Find("CardIcon/Card_12.png"), *catalog.Find("lang/zh")};
  AssetLoader::BatchResult outcome;
  loader.LoadTexts(
      locations,
      [this](const AssetEntry& location, const std::string&) {
        Note(location.key);
        // The event is noted before the throw, so "hello" appears in the list although it counts
        // as failed.
        if (location.key == "hello") throw std::runtime_error("bad pack");
      },
      [&](const AssetLoader::BatchResult& result) { outcome = result; });
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"hello @1", "lang/zh @1"}));
  EXPECT_FALSE(outcome.succeeded);
  // Only "lang/zh" counts as loaded, the other three as failed, making 4 in total. The single
  // error string gathers all three reasons.
  EXPECT_EQ(outcome.loaded, 1);
  EXPECT_EQ(outcome.failed, 3);
  EXPECT_NE(outcome.error.find("asset \"hello\" was rejected: bad pack"), std::string::npos) << outcome.error;
  EXPECT_NE(outcome.error.find("cannot read the file"), std::string::npos) << outcome.error;
  EXPECT_NE(outcome.error.find("\"CardIcon/Card_12.png\" is a sprite asset, not text"), std::string::npos) << outcome.error;
}

TEST_F(AssetLoaderTest, TemplatesResolveToRegisteredBuilders) {
  TemplateRegistry& registry = TemplateRegistry::Instance();
  registry.Register("GameMenu", [](GameObject* parent) { return GameObject::Create("GameMenu", parent); });
  // The builder's key differs from the asset key "Warning", so the catalog entry's template key is
  // what selects the builder.
  registry.Register("Test/WarningBuilder", [](GameObject* parent) { return GameObject::Create("Warning", parent); });
  registry.Register("VFX/Bullet", [](GameObject* parent) { return GameObject::Create("Bullet", parent); });
  GameObject* layer = GameObject::Create("popupWindowParent");

  std::vector<std::string> built;
  std::vector<std::string> effects;
  AssetLoader::BatchResult views;
  AssetLoader::BatchResult vfx;
  loader.LoadTemplatesByLabel(
      "PopUpView",
      [&](const AssetEntry& location, const TemplateAsset& asset) {
        GameObject* object = asset.Build(layer);
        // A failed ASSERT returns from this callback only; the test itself continues.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetParent(), layer);
        built.push_back(location.key + "=" + object->GetName());
      },
      [&](const AssetLoader::BatchResult& result) { views = result; });
  loader.LoadTemplatesByLabel(
      "VFX", [&](const AssetEntry&, const TemplateAsset& asset) { effects.push_back(asset.key + " " + asset.data); },
      [&](const AssetLoader::BatchResult& result) { vfx = result; });
  Step();
  EXPECT_EQ(built, (std::vector<std::string>{"GameMenu=GameMenu", "Warning=Warning"}));
  EXPECT_TRUE(views.succeeded);
  // The template's data arrives as JSON text, left for the receiver to parse.
  EXPECT_EQ(effects, std::vector<std::string>{R"(VFX/Bullet {"rate": 30})"});
  // The label also covers a template without a builder, so the batch fails as a whole although the
  // bullet was delivered.
  EXPECT_FALSE(vfx.succeeded);
  EXPECT_EQ(vfx.error, "no builder is registered for the template \"VFX/Unregistered\" of asset \"VFX/Unregistered\"");
}

TEST_F(AssetLoaderTest, DefaultCatalogComesFromTheAssetsFolder) {
  const std::filesystem::path previous = Paths::AssetsFolder();
  // Emptying the catalog first proves that the clip found at the end comes from the default load
  // and not from SetUp.
  loader.SetCatalog({});
  Paths::SetAssetsFolder(WF_SOURCE_DIR "/tests/platform/assets/data");
  // EXPECT and not ASSERT, so that a failure still reaches the next line, which restores the
  // process-wide assets folder for later tests.
  EXPECT_TRUE(loader.LoadDefaultCatalog());
  Paths::SetAssetsFolder(previous);
  EXPECT_NE(loader.GetCatalog().Find("Sound/Click.wav"), nullptr);
}

}  // namespace
}  // namespace wf
