/*
 * Renders effects offscreen and judges them by the pixels that changed, not by comparison with
 * stored pictures. The tests set up a scene, start effects, step a fixed number of frames so the
 * effects are caught in the middle, save a picture for people to look at and, in most cases,
 * capture the frame again for the checks. The grid test compares with a known plain backdrop,
 * while the rounds compare with a frame taken before the effects began. Changing frame counts or
 * effect durations can therefore make a check miss its effect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/IconPath.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectSpace.h"
#include "presentation/GameLabel.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "presentation/UITheme.h"
#include "tests/presentation/EffectFixture.h"
#include "tests/support/presentation/EffectRounds.h"

namespace wf::test {
namespace {

// Indexed by the number of the type, so the order must follow VFXType and the list must cover all
// kVFXTypeCount entries. The names serve as captions and in failure messages.
constexpr const char* kNames[] = {"Bullet",     "Thunder",    "Hit",        "WhiteSmoke", "Soul",     "Buff",
                                  "DeBuff",     "AddBuff",    "Slash",      "Healing",    "Line",     "LightPoint",
                                  "CloseHit",   "Chance",     "FireBall",   "Smash",      "Ripped",   "Ring",
                                  "Stone",      "WindBlade",  "HolyBullet", "DrakBall",   "PoisonBall",
                                  "EnergyBall", "Angry",      "BlackSmoke", "Resurrection", "BallLightning",
                                  "PoisonSmoke", "Eruption",  "Burn"};
// Drawn measures against this colour, so a test using it has to lay out its backdrop in the same
// one.
constexpr Color kBackdrop = Color::FromRgb(0x1f2634);
// Eight cells of 240 fill the width of 1920, and four rows of 270 fill the height of 1080. That
// gives 32 cells for 31 types.
constexpr int kColumns = 8;
constexpr float kCellWidth = 240.0f;
constexpr float kCellHeight = 270.0f;

class EffectScreenshotTest : public EffectFixture {
 protected:
  void SetUp() override {
    EffectFixture::SetUp();
    UseOffscreenRenderer();
  }

  // Call this before adding other objects to battleParent, since later children are drawn over
  // earlier ones and the backdrop covers the whole screen.
  GameObject* Backdrop(Color color) {
    GameObject* backdrop = GameObject::CreateUI("Backdrop", ui->battleParent);
    backdrop->GetRectTransform()->SetSize({1920, 1080});
    backdrop->AddComponent<Image>()->color = color;
    return backdrop;
  }

  // Returns design units with the origin in the middle of the screen and y upwards. Type 9 is in
  // column 1, row 1: x = -960 + 240 * 1.5 = -600 and y = 540 - 270 * 1.5 + 20 = 155. The extra 20
  // lifts the effect to leave space for the caption.
  static Vec2 CellCentre(int value) {
    const int column = value % kColumns;
    const int row = value / kColumns;
    return {-960.0f + kCellWidth * (column + 0.5f), 540.0f - kCellHeight * (row + 0.5f) + 20.0f};
  }
  // A hundred design units make one world unit, the scale the effect manager expects.
  static Vec3 World(Vec2 design) { return {design.x / 100.0f, design.y / 100.0f, 0.0f}; }

  // In WF_SCREENSHOT_DIR when it is set (to look at them), else in the test's own folder.
  static std::filesystem::path Shot(const std::string& name) {
    // A variable that is set but empty counts as not set; the null test has to come first.
    const char* folder = std::getenv("WF_SCREENSHOT_DIR");
    const std::filesystem::path where =
        folder != nullptr && *folder ? std::filesystem::path(folder) : std::filesystem::temp_directory_path();
    return where / ("wf_effects_" + name + ".png");
  }

  // The share of sampled pixels in the rectangle (design units) that differ from the backdrop.
  static float Drawn(const Texture& frame, Vec2 centre, Vec2 size) {
    int changed = 0;
    int total = 0;
    // Sampling every sixth pixel is enough for a share and keeps the loop short. A rectangle of
    // 220 by 200 gives 37 * 34 = 1258 samples.
    for (float y = -size.y / 2; y < size.y / 2; y += 6.0f) {
      for (float x = -size.x / 2; x < size.x / 2; x += 6.0f) {
        // Turns design units into pixels, which count from the top left corner with y downwards:
        // the centre (0, 0) is pixel (960, 540). The rectangle must lie within the screen.
        const Color c = frame.GetPixel(static_cast<int>(960 + centre.x + x), static_cast<int>(540 - centre.y - y));
        // Adds up the differences of the three channels. The limit of 0.08 lets slight colour
        // deviations pass as backdrop.
        const float gap = std::fabs(c.r - kBackdrop.r) + std::fabs(c.g - kBackdrop.g) + std::fabs(c.b - kBackdrop.b);
        changed += gap > 0.08f ? 1 : 0;
        ++total;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(total);
  }
};

// Every type at a glance, a few frames after it started: each cell must show something.
TEST_F(EffectScreenshotTest, EveryTypeDrawsInItsCell) {
  Backdrop(kBackdrop);
  for (int value = 0; value < kVFXTypeCount; ++value) {
    const Vec2 centre = CellCentre(value);
    UITheme::Label(ui->battleParent, "Caption", kNames[value], {centre.x, centre.y - 120.0f}, {230.0f, 30.0f}, 22.0f,
                   UITheme::Muted);
    const VFXType type = static_cast<VFXType>(value);
    GameObjPool& pool = effects->vfxPoolDic.at(type);
    const EffectTemplate& pfb = effects->vfxPfbDic.at(type);
    // The flights cover 95 units to each side of the centre, so they stay inside their own cell of
    // 240 and do not count for a neighbour.
    const Vec3 left = World({centre.x - 95.0f, centre.y});
    const Vec3 right = World({centre.x + 95.0f, centre.y});
    // Types that fly, span two points, need an icon or end by a timer go through their own
    // creators; a type not listed falls through to the common one. Calling the creators directly
    // also keeps skill cues out of the picture test.
    switch (type) {
      case VFXType::Bullet: case VFXType::FireBall: case VFXType::Stone: case VFXType::HolyBullet:
      case VFXType::DrakBall: case VFXType::PoisonBall: case VFXType::EnergyBall:
        effects->CreateBullet(pool, pfb, left, right, 0.4f, 0.45f);
        break;
      case VFXType::WindBlade: effects->CreateWindSlash(pool, pfb, left, right, 0.4f, 0); break;
      // Starts just left of the centre, because the ball rolls for a full second and will have
      // moved only a little when the picture is taken.
      case VFXType::BallLightning: effects->CreateBallLightning(pool, pfb, World({centre.x - 30.0f, centre.y}), right); break;
      case VFXType::Thunder: effects->CreateThunder(World(centre)); break;
      case VFXType::Line: effects->CreateLine(pool, pfb, left, right); break;
      case VFXType::AddBuff: effects->CreateBuffVFX(World(centre), 1, IconPath::buffIcon, false); break;
      case VFXType::Chance: effects->CreateChanceVFX(World(centre), 0, IconPath::chance); break;
      case VFXType::Resurrection: effects->CreateLoopCommonVFX(pool, pfb, World(centre), 1.0f); break;
      default: effects->CreateCommonVFX(pool, pfb, World(centre)); break;
    }
  }
  // A compromise for all types at once: late enough for particles to have spread, early enough for
  // short effects to be still there.
  StepFrames(9);
  ASSERT_TRUE(SaveScreenshot(Shot("types")));
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(frame);
  // The measured rectangle reaches from 80 below the cell's centre to 120 above it, while the
  // caption is placed 120 below. More than 2 percent of the 1258 samples must differ, so at least
  // 26.
  for (int value = 0; value < kVFXTypeCount; ++value) {
    // Leave the caption out; the buff and debuff of the AddBuff cell are elsewhere.
    EXPECT_GT(Drawn(*frame, CellCentre(value) + Vec2{0.0f, 20.0f}, {220.0f, 200.0f}), 0.02f) << kNames[value];
  }
}

// A fight as the battle panel will hold one: two rows of fighters, skills crossing between them,
// numbers over the targets.
TEST_F(EffectScreenshotTest, ABattleSceneShowsSkillsHitsAndNumbers) {
  // Has to name the pictures used below, both the fighters' cards and the icons inside the damage
  // numbers, before anything loads them.
  UseShippedAssets({"CardIcon/Card_16.png", "CardIcon/Card_20.png", "CardIcon/Card_40.png", "CardIcon/Card_60.png",
                    "CardIcon/Card_70.png", "CardIcon/Card_80.png", "UI/RichText/5.png", "UI/RichText/6.png",
                    "UI/RichText/7.png"});
  SpriteAssets::InstallRichTextIcons();
  Backdrop(Color::FromRgb(0x2a3142));
  GameObject* panel = GameObject::CreateUI("Panel", ui->battleParent);
  panel->GetRectTransform()->SetSize({1500, 760});
  panel->AddComponent<Image>()->color = Color::FromRgb(0x1a2030);
  // Entries 0 to 2 stand on the left from top to bottom and 3 to 5 on the right. The calls below
  // refer to fighters by these indices.
  const std::vector<std::pair<const char*, Vec2>> fighters = {
      {"CardIcon/Card_16.png", {-520, 220}}, {"CardIcon/Card_20.png", {-520, -20}}, {"CardIcon/Card_40.png", {-520, -260}},
      {"CardIcon/Card_60.png", {520, 220}},  {"CardIcon/Card_70.png", {520, -20}},  {"CardIcon/Card_80.png", {520, -260}}};
  std::vector<Vec3> at;
  for (const auto& [key, place] : fighters) {
    GameObject* fighter = GameObject::CreateUI("Fighter", panel);
    fighter->GetRectTransform()->SetSize({170, 200});
    fighter->GetTransform()->SetLocalPosition({place, 0.0f});
    Image* picture = fighter->AddComponent<Image>();
    picture->sprite = SpriteAssets::LoadNow(key);
    // Taken after the fighter has been placed, and in world units, because effects and labels are
    // positioned in those and not in the panel's coordinates.
    at.push_back(EffectSpace::WorldPosition(*fighter));
  }
  // Started together without stepping between them, so the first picture shows all these skills at
  // the same age.
  effects->CreateVFX(VFXType::FireBall, at[0], at[3]);
  effects->CreateVFX(VFXType::WindBlade, at[1], at[4]);
  effects->CreateVFX(VFXType::BallLightning, at[5], at[1]);
  effects->CreateVFX(VFXType::Line, at[2], at[0]);
  effects->CreateVFX(VFXType::LightPoint, at[2]);
  effects->CreateVFX(VFXType::Healing, at[0]);
  effects->CreateThunder(at[5]);
  StepFrames(10);
  ASSERT_TRUE(SaveScreenshot(Shot("battle_flight")));

  // Lets the skills go on before the numbers appear, so the second picture shows their results.
  StepFrames(12);
  ui->CreateLabel(GameLabel::ConvertDamageLabel(57, std::vector<int>{1, 3}, true), at[3], GameLabelType::Dmg);
  ui->CreateLabel(GameLabel::ConvertDamageLabel(12, std::vector<int>{0, 7}, false), at[4], GameLabelType::Dmg);
  ui->CreateLabel(GameLabel::ConvertHealLabel(30, true), at[0], GameLabelType::Other);
  ui->CreateLabel(GameLabel::ConvertDamageLabel(8, std::vector<int>{1, 6}, false), at[5], GameLabelType::Dmg);
  // Raised by 0.6 world units, which is 60 on the screen, to keep it apart from the chance icon at
  // the same fighter.
  ui->CreateLabel("miss", at[2] + Vec3{0.0f, 0.6f, 0.0f}, GameLabelType::Dmg);
  effects->CreateChanceVFX(at[2], 0, IconPath::chance);
  effects->CreateBuffVFX(at[1], 2, IconPath::buffIcon, true);
  StepFrames(16);
  ASSERT_TRUE(SaveScreenshot(Shot("battle_hits")));
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(frame);
  // The heal number floats green over the healed fighter.
  bool green = false;
  // Fighter 0 stands at design (-520, 220), which is pixel (440, 320). The search covers 80 pixels
  // to either side and runs from just below that point upwards, where the number floats. One
  // matching pixel ends both loops.
  for (int y = 100; y < 330 && !green; y += 2) {
    for (int x = 360; x < 520 && !green; x += 2) {
      const Color c = frame->GetPixel(x, y);
      green = c.g > 0.6f && c.r < 0.55f && c.b < 0.55f;
    }
  }
  EXPECT_TRUE(green);
}

// Every type in a battle's layout, in the three rounds of EffectRounds: five fighters a side,
// flights from the left side to the right.
class BattleEffectsShot : public EffectScreenshotTest, public ::testing::WithParamInterface<int> {};

// The parameter is the index of the round, counted from 0; the name of the saved picture counts
// from 1.
TEST_P(BattleEffectsShot, EveryTypeReadsBetweenFighters) {
  UseShippedAssets({"CardIcon/Card_16.png", "CardIcon/Card_20.png", "CardIcon/Card_40.png", "CardIcon/Card_60.png",
                    "CardIcon/Card_70.png", "CardIcon/Card_80.png"});
  Backdrop(Color::FromRgb(0x2a3142));
  const char* pictures[] = {"CardIcon/Card_16.png", "CardIcon/Card_20.png", "CardIcon/Card_40.png",
                            "CardIcon/Card_60.png", "CardIcon/Card_70.png", "CardIcon/Card_80.png"};
  std::vector<Vec3> places;
  std::vector<Vec2> design;
  for (int i = 0; i < EffectRounds::kPlaces; ++i) {
    // Places 0 to 4 are on the left and 5 to 9 on the right. Within a side y goes 380, 190, 0,
    // -190, -380.
    const Vec2 place{i < 5 ? -560.0f : 560.0f, 380.0f - 190.0f * static_cast<float>(i % 5)};
    GameObject* fighter = GameObject::CreateUI("Fighter", ui->battleParent);
    fighter->GetRectTransform()->SetSize({140, 160});
    fighter->GetTransform()->SetLocalPosition({place, 0.0f});
    // Six pictures serve more places than that, so they repeat: place 6 shows the first one again.
    fighter->AddComponent<Image>()->sprite = SpriteAssets::LoadNow(pictures[i % 6]);
    // Both lists share one index. World positions go to the effects, design positions are used
    // later to find the effects in the picture.
    places.push_back(EffectSpace::WorldPosition(*fighter));
    design.push_back(place);
  }
  // One frame draws the fighters before the reference is taken. Their pictures make the scene
  // uneven, so a single backdrop colour could not serve for comparison here.
  StepFrames(1);
  const std::shared_ptr<Texture> still = Renderer::Instance().CaptureFrame();
  ASSERT_TRUE(still);

  // Gives back pairs of place indices. Equal ones stand for an effect played in place, different
  // ones for a flight between two fighters.
  const auto shown = EffectRounds::Show(*effects, GetParam(), places);
  StepFrames(EffectRounds::kFrames);
  ASSERT_TRUE(SaveScreenshot(Shot("battle_round_" + std::to_string(GetParam() + 1))));
  const std::shared_ptr<Texture> frame = Renderer::Instance().CaptureFrame();
  for (const auto& [from, to] : shown) {
    const Vec2 centre =
        EffectRounds::InPicture(design[static_cast<std::size_t>(from)], design[static_cast<std::size_t>(to)]);
    const bool inPlace = from == to;
    // A flight is searched for in a larger area, 360 instead of 160, because it may be anywhere
    // near the middle of its path; the limit is lower to match, 0.01 instead of 0.03.
    EXPECT_GT(EffectRounds::Changed(*still, *frame, centre, inPlace ? 160.0f : 360.0f), inPlace ? 0.03f : 0.01f)
        << "from " << from << " to " << to;
  }
}

// Range leaves out its end, so the rounds run from 0 to kRounds - 1. Each is a test of its own
// with a fresh scene, and effects of one round cannot show up in the next.
INSTANTIATE_TEST_SUITE_P(Rounds, BattleEffectsShot, ::testing::Range(0, EffectRounds::kRounds));

}  // namespace
}  // namespace wf::test
