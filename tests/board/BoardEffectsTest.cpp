// The effects on the board: white smoke where a bar completes and where a card's life ends, and
// every effect type drawn over cards at the board's scale. The pictures go to WF_SCREENSHOT_DIR
// when it is set (to look at them), else to the test's data folder.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/IconPath.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectManager.h"
#include "presentation/ParticleCallBack.h"
#include "tests/board/CraftTest.h"

namespace craft_test {
namespace {

// The smoke's cue, by its clip name.
constexpr const char* kSmokeCue = "Notification sound 1";

class BoardEffectsTest : public CraftTest {
 protected:
  void SetUp() override {
    CraftTest::SetUp();
    effects = EffectManager::CreateInScene(*ui, false);
    effects->Init();
    for (int i = 0; i < 5 && effects->vfxPfbDic.size() < static_cast<std::size_t>(kVFXTypeCount); ++i) StepFrames(1);
    ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  }

  // Where the effects of this type now shown stand, in world units.
  std::vector<wf::Vec3> Shown(VFXType type) const {
    std::vector<wf::Vec3> places;
    for (wf::GameObject* child : effects->GetGameObject()->GetChildren()) {
      const ParticleCallBack* callBack = child->GetComponent<ParticleCallBack>();
      if (child->IsActiveSelf() && callBack != nullptr && callBack->vfxType == type) {
        places.push_back(effects->GetWorldPosition(*child));
      }
    }
    return places;
  }

  static void ExpectAt(const std::vector<wf::Vec3>& shown, wf::Vec3 place) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0].x, place.x, 1e-3f);
    EXPECT_NEAR(shown[0].y, place.y, 1e-3f);
  }

  std::filesystem::path Shot(const std::string& name) const {
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    return (folder != nullptr && *folder ? std::filesystem::path(folder) : DataFolder()) / name;
  }

  EffectManager* effects = nullptr;
};

// The share of sampled pixels of a square (design units) that differ between two frames.
float Changed(const wf::Texture& before, const wf::Texture& after, wf::Vec2 centre, float side) {
  int changed = 0;
  int total = 0;
  for (float y = -side / 2; y < side / 2; y += 5.0f) {
    for (float x = -side / 2; x < side / 2; x += 5.0f) {
      const wf::Vec2 p = wf::Renderer::DesignToFrame(centre + wf::Vec2{x, y});
      const wf::Color a = before.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
      const wf::Color b = after.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
      changed += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.08f ? 1 : 0;
      ++total;
    }
  }
  return static_cast<float>(changed) / static_cast<float>(total);
}

TEST_F(BoardEffectsTest, WhiteSmokeRisesWhereABarCompletesAndWhereALifeEnds) {
  // The crafting card is consumed by its own outcome: the smoke still rises where it stood.
  AddRecipe(Recipe(1, 0, {kMaterial, kAction}, {kMaterialC}));
  const std::vector<CardBase*> s = Stack({kMaterial, kAction}, kTop);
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

  StepFrames(120);
  ASSERT_TRUE(Shown(VFXType::WhiteSmoke).empty()) << "the smoke is over";
  CardBase* firefly = Place(kShortLived, {300.0f, -200.0f});
  const wf::Vec3 lived = firefly->EffectPosition();
  Tick(9.0f);
  EXPECT_TRUE(Shown(VFXType::WhiteSmoke).empty());
  Tick(1.0f);
  ExpectAt(Shown(VFXType::WhiteSmoke), lived);
  EXPECT_TRUE(Cards(kShortLived).empty());
}

// Every type over the cards of a board, in three pictures: effects in place on ten cards, ten
// more, then flights from the upper row to the lower.
class BoardEffectsShot : public BoardEffectsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardEffectsShot, EveryTypeReadsAtTheBoardsScale) {
  UseOffscreenRenderer();
  const int ids[] = {kHero, kCompanion, kField, kMaterial, kShop, kEnemy, kOtherEnemy, kChest, kStarter, kRobot};
  std::vector<CardBase*> cards;
  for (int i = 0; i < 10; ++i) {
    cards.push_back(Place(ids[i], {-720.0f + 360.0f * static_cast<float>(i % 5), i < 5 ? 220.0f : -230.0f}));
  }
  StepFrames(2);
  const std::shared_ptr<wf::Texture> still = wf::Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(still);

  using V = VFXType;
  const std::vector<std::vector<V>> inPlace = {
      {V::Hit, V::WhiteSmoke, V::Soul, V::Buff, V::DeBuff, V::Slash, V::Healing, V::LightPoint, V::CloseHit, V::Smash},
      {V::Ripped, V::Ring, V::Angry, V::BlackSmoke, V::Resurrection, V::PoisonSmoke, V::Eruption, V::Burn, V::AddBuff,
       V::Chance}};
  const std::string shot = "board-effects-" + std::to_string(GetParam() + 1) + ".png";
  if (GetParam() < static_cast<int>(inPlace.size())) {
    const std::vector<V>& types = inPlace[static_cast<std::size_t>(GetParam())];
    for (std::size_t i = 0; i < types.size(); ++i) {
      const wf::Vec3 at = cards[i]->EffectPosition();
      switch (types[i]) {
        case V::AddBuff: effects->CreateBuffVFX(at, 1, IconPath::buffIcon, false); break;
        case V::Chance: effects->CreateChanceVFX(at, 0, IconPath::chance); break;
        default: effects->CreateVFX(types[i], at); break;
      }
    }
    StepFrames(10);
    ASSERT_TRUE(SaveScreenshot(Shot(shot)));
    const std::shared_ptr<wf::Texture> frame = wf::Renderer::Instance().CaptureFrame();
    for (std::size_t i = 0; i < types.size(); ++i) {
      EXPECT_GT(Changed(*still, *frame, Design(cards[i]), 160.0f), 0.03f) << "type " << static_cast<int>(types[i]);
    }
    return;
  }

  const std::vector<V> flights = {V::Bullet,     V::FireBall,  V::Stone, V::HolyBullet,    V::DrakBall, V::PoisonBall,
                                  V::EnergyBall, V::WindBlade, V::Line,  V::BallLightning, V::Thunder};
  for (std::size_t i = 0; i < flights.size(); ++i) {
    CardBase* from = cards[i % 5];
    CardBase* to = cards[5 + (i + 1) % 5];
    if (flights[i] == V::Thunder) {
      effects->CreateThunder(to->EffectPosition());
    } else {
      effects->CreateVFX(flights[i], from->EffectPosition(), to->EffectPosition());
    }
  }
  StepFrames(9);
  ASSERT_TRUE(SaveScreenshot(Shot(shot)));
  const std::shared_ptr<wf::Texture> frame = wf::Renderer::Instance().CaptureFrame();
  // Every lower card is the end of a flight or a bolt.
  for (std::size_t i = 5; i < cards.size(); ++i) {
    const wf::Vec2 mid = (Design(cards[i]) + Design(cards[(i + 4) % 5])) * 0.5f;
    EXPECT_GT(Changed(*still, *frame, mid, 360.0f), 0.01f) << "towards card " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rounds, BoardEffectsShot, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace craft_test
