// The effects on the board: white smoke where a bar completes and where a card's life ends, the
// eruption of levels, skills and transformations, the main character's soul at its death, and
// every effect type drawn over cards at the board's scale. The pictures go to WF_SCREENSHOT_DIR
// when it is set (to look at them), else to the test's data folder.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectManager.h"
#include "presentation/ParticleCallBack.h"
#include "tests/board/CraftTest.h"
#include "tests/support/presentation/EffectRounds.h"

namespace craft_test {
namespace {

// The smoke's cue, by its clip name.
constexpr const char* kSmokeCue = "Notification sound 1";

// Runs crafting, deaths and time on a board and compares where effects appear with positions read
// from the cards beforehand. SetUp creates the effect manager in the scene and waits for its
// effect templates; tests then read its active children through Shown and check them with
// ExpectAt, which accepts exactly one. Because all effects share that manager, a test that
// triggers the same type twice must let the first one finish.
class BoardEffectsTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    effects = EffectManager::CreateInScene(*ui, false);
    effects->Init();
    // Gives the templates up to five frames to arrive and stops as soon as one per effect type is
    // there; the assertion below fails the setup if some are still absent.
    for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
    ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  }

  // Where the effects of this type now shown stand, in world units.
  std::vector<wf::Vec3> Shown(VFXType type) const {
    std::vector<wf::Vec3> places;
    for (wf::GameObject* child : effects->GetGameObject()->GetChildren()) {
      const ParticleCallBack* callBack = child->GetComponent<ParticleCallBack>();
      // Inactive children don't count, so a finished effect that stays under the manager as an
      // inactive object is not reported as shown.
      if (child->IsActiveSelf() && callBack != nullptr && callBack->vfxType == type) {
        places.push_back(effects->GetWorldPosition(*child));
      }
    }
    return places;
  }

  static void ExpectAt(const std::vector<wf::Vec3>& shown, wf::Vec3 place) {
    // Exactly one effect must be shown; this also guards the indexing below, since a failed ASSERT
    // leaves the helper. Depth is not compared.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, place.x, 1e-3f);
    EXPECT_NEAR(shown[0].y, place.y, 1e-3f);
  }

  std::filesystem::path Shot(const std::string& name) const {
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    // An empty variable counts as unset, and the null test must come before the dereference.
    return (folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder()) / name;
  }

  EffectManager* effects = nullptr;
};

TEST_F(BoardEffectsTest, WhiteSmokeRisesWhereABarCompletesAndWhereALifeEnds) {
  // The crafting card is consumed by its own outcome: the smoke still rises where it stood.
  AddRecipe(Recipe(1, 0, {kMaterial, kAction}, {kMaterialC}));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
  // Read before crafting, because the card is gone by the time its position is compared.
  const wf::Vec3 crafter = s[1]->EffectPosition();
  s[1]->Craft();
  Tick(kCostTime - 0.5f);
  EXPECT_TRUE(Shown(VFXType::WhiteSmoke).empty());
  Tick(0.5f);
  ExpectAt(Shown(VFXType::WhiteSmoke), crafter);
  Land();
  const std::vector<std::string> clips = PlayedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), kSmokeCue), 1);
  EXPECT_EQ(Cards(kMaterialC).size(), 1u);

  // Lets the first smoke end; otherwise it would be counted with the firefly's and break the
  // exactly-one check.
  StepFrames(120);
  ASSERT_TRUE(Shown(VFXType::WhiteSmoke).empty()) << "the smoke is over";
  CardBase* firefly = Place(kShortLived, {300.0f, -200.0f});
  const wf::Vec3 lived = firefly->EffectPosition();
  // Stops one short of the card's life of 10, so the next Tick(1.0f) is what ends it.
  Tick(9.0f);
  EXPECT_TRUE(Shown(VFXType::WhiteSmoke).empty());
  Tick(1.0f);
  ExpectAt(Shown(VFXType::WhiteSmoke), lived);
  EXPECT_TRUE(Cards(kShortLived).empty());
}

TEST_F(BoardEffectsTest, TheMainCharactersSoulLeavesWhereItDied) {
  CardBase* companion = Place(kCompanion, {300.0f, -200.0f});
  CardBase* hero = Place(kHero, {-300.0f, -200.0f});
  hero->GetCharacterData()->isMain = true;
  const wf::Vec3 fell = hero->EffectPosition();
  // The companion dies first, while no soul can be on screen yet, so the empty result shows that
  // an ordinary character leaves none.
  companion->CharacterDeath();
  EXPECT_TRUE(Shown(VFXType::Soul).empty());
  hero->CharacterDeath();
  ExpectAt(Shown(VFXType::Soul), fell);
}

struct EruptionCase {
  const char* name;
  CraftingRecipe recipe;
  std::array<int, 3> stack;  // the crafting card last
  // Optional change to the stacked cards, run after stacking and before crafting; null means none.
  void (*prepare)(const std::vector<CardBase*>&);
  bool erupts;
};

void MakeMain(const std::vector<CardBase*>& s) { s[1]->GetCharacterData()->isMain = true; }
void MaxLevel(const std::vector<CardBase*>& s) { s[1]->GetCharacterData()->lv = 20; }

TEST_F(BoardEffectsTest, LevelsSkillsAndTransformationsErupt) {
  // The two "6" cases share recipe and stack and differ only in MaxLevel, so the hero's level
  // alone decides whether an eruption is expected.
  const std::vector<EruptionCase> cases = {
      {"6 a level gained", Recipe(6, 1, {kHero}), {kMaterialB, kHero, kExpBook}, nullptr, true},
      {"6 no level gained", Recipe(6, 1, {kHero}), {kMaterialB, kHero, kExpBook}, MaxLevel, false},
      {"7 the main character learns", Recipe(7, 1, {kHero}), {kMaterialB, kHero, kSkill}, MakeMain, true},
      {"7 another character learns nothing", Recipe(7, 1, {kHero}), {kMaterialB, kHero, kSkill}, nullptr, true},
      {"8 transforms", Recipe(8, 4, {kMaterial}, {kNewForm}), {kMaterialB, kMaterial, kCompanion}, nullptr, true},
      {"12 heals without one", Recipe(12, 1, {kHero}), {kMaterialB, kHero, kPotion}, nullptr, false},
  };
  for (const EruptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves the current case's recipe as the only one that can match.
    Config().recipes.clear();
    AddRecipe(c.recipe);
    const std::vector<CardBase*> s = Stack({c.stack[0], c.stack[1], c.stack[2]}, kTop);
    if (c.prepare != nullptr) c.prepare(s);
    const wf::Vec3 crafter = s[2]->EffectPosition();
    s[2]->Craft();
    Tick(kCostTime);
    if (c.erupts) {
      ExpectAt(Shown(VFXType::Eruption), crafter);
    } else {
      EXPECT_TRUE(Shown(VFXType::Eruption).empty());
    }
    Land();
    for (CardBase* card : board->FindCardByFunc([](const CardData&) { return true; })) card->Recover();
    // Waits at most 20 × 30 = 600 frames for the eruption to end, so that it can't leak into the
    // next case's count.
    for (int i = 0; i < 20 && !Shown(VFXType::Eruption).empty(); ++i) StepFrames(30);
  }
}

// Every type over the cards of a board, in the three rounds of EffectRounds.
class BoardEffectsShot : public BoardEffectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardEffectsShot, EveryTypeReadsAtTheBoardsScale) {
  UseOffscreenRenderer();
  // Indexed by place below, so it needs at least kPlaces entries.
  const int ids[] = {kHero, kCompanion, kField, kMaterial, kShop, kEnemy, kOtherEnemy, kChest, kStarter, kRobot};
  std::vector<wf::Vec3> places;
  std::vector<wf::Vec2> design;
  for (int i = 0; i < wf::test::EffectRounds::kPlaces; ++i) {
    // Five columns in two rows: i = 7 gives column 2, so x = -720 + 720 = 0 and y = -230.
    const CardBase* card = Place(ids[i], {-720.0f + 360.0f * static_cast<float>(i % 5), i < 5 ? 220.0f : -230.0f});
    places.push_back(card->EffectPosition());
    design.push_back(Design(card));
  }
  StepFrames(2);
  // The baseline picture, taken with the cards drawn but before any effect starts, so later
  // differences come from the effects.
  const std::shared_ptr<wf::Texture> still = wf::Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(still);

  const auto shown = wf::test::EffectRounds::Show(*effects, GetParam(), places);
  StepFrames(wf::test::EffectRounds::kFrames);
  ASSERT_TRUE(SaveScreenshot(Shot("board-effects-" + std::to_string(GetParam() + 1) + ".png")));
  const std::shared_ptr<wf::Texture> frame = wf::Renderer::Instance().CaptureFrame();
  for (const auto& [from, to] : shown) {
    const wf::Vec2 centre =
        wf::test::EffectRounds::InPicture(design[static_cast<std::size_t>(from)], design[static_cast<std::size_t>(to)]);
    // An effect that stays put must change more than 0.03 of its area; one that travels is
    // measured with a larger extent, 360 instead of 160, and a lower threshold.
    const bool inPlace = from == to;
    EXPECT_GT(wf::test::EffectRounds::Changed(*still, *frame, centre, inPlace ? 160.0f : 360.0f),
              inPlace ? 0.03f : 0.01f)
        << "from " << from << " to " << to;
  }
}

// Range excludes its end, so the rounds run from 0 to kRounds - 1 and the pictures are numbered
// from 1.
INSTANTIATE_TEST_SUITE_P(Rounds, BoardEffectsShot, ::testing::Range(0, wf::test::EffectRounds::kRounds));

}  // namespace
}  // namespace craft_test
