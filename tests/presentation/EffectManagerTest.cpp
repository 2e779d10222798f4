/*
 * Calls the effect manager's creators and checks the results in three places: the objects active
 * on the effect layer, their world positions, and the clips the audio backend has recorded. Timed
 * tests read Now() just before the call and hand that start to RunUntil, so checkpoints are
 * measured from one origin and frame rounding does not add up. Templates come from vfxPfbDic and
 * used objects return to vfxPoolDic, both already filled when a test begins. Pointers returned by
 * Shown belong to pooled objects, so a finished effect is inactive rather than gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/IconPath.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectSpace.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/UIManager.h"
#include "presentation/WavyLine.h"
#include "tests/presentation/EffectFixture.h"

namespace wf::test {
namespace {

// The two points differ in both x and y, so swapped ends or swapped axes show up in the position
// checks.
constexpr Vec3 kCaster{-4.0f, -1.0f, 0.0f};
constexpr Vec3 kTarget{4.0f, 1.5f, 0.0f};

// Compares axis by axis, so a failure tells which one is off. The default tolerance of 0.001 world
// units is 0.1 scene units.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EffectManagerTest : public EffectFixture {
 protected:
  // This must stay on the unscaled clock, because RunUntil measures its `since` argument on that
  // one.
  double Now() const { return Time::RealtimeSinceStart(); }
  // Uses at() so that a type without a pool fails the test, where operator[] would quietly add an
  // empty pool.
  int Parked(VFXType type) { return effects->vfxPoolDic.at(type).Size(); }
};

// The key in the map and the type stored in the template's own data are separate values. A
// mismatch would make a lookup for one type build another.
TEST_F(EffectManagerTest, EveryShippedTemplateRegistersUnderItsOwnType) {
  for (int value = 0; value < kVFXTypeCount; ++value) {
    const auto found = effects->vfxPfbDic.find(static_cast<VFXType>(value));
    // An assertion that stops the test, because the next line dereferences the iterator.
    ASSERT_NE(found, effects->vfxPfbDic.end()) << value;
    EXPECT_EQ(found->second.CallBackType(), static_cast<VFXType>(value));
    EXPECT_EQ(effects->vfxPoolDic.count(static_cast<VFXType>(value)), 1u);
  }
  EXPECT_EQ(EffectManager::Instance, effects);
}

TEST_F(EffectManagerTest, ABulletSoundsAtOnceHitsAndCuesAfterItsFlightAndIsRecycledAfter045) {
  const double start = Now();
  effects->CreateVFX(VFXType::Bullet, kCaster, kTarget);
  ASSERT_EQ(Shown(VFXType::Bullet).size(), 1u);
  StepFrames(1);
  EXPECT_EQ(Played("Bullet"), 1);
  EXPECT_EQ(Played("Snow 1"), 0);

  // Just before the landing neither the hit effect nor its sound may exist yet; both have to
  // appear together at the next checkpoint.
  RunUntil(start, 0.28);
  EXPECT_TRUE(Shown(VFXType::Hit).empty());
  EXPECT_EQ(Played("Snow 1"), 0);
  RunUntil(start, 0.34);
  const std::vector<GameObject*> hits = Shown(VFXType::Hit);
  ASSERT_EQ(hits.size(), 1u);
  ExpectNear(effects->GetWorldPosition(*hits[0]), kTarget);
  EXPECT_EQ(Played("Snow 1"), 1);
  // The projectile has landed on the target and waits there.
  ExpectNear(effects->GetWorldPosition(*Shown(VFXType::Bullet).at(0)), kTarget);

  RunUntil(start, 0.43);
  EXPECT_EQ(Shown(VFXType::Bullet).size(), 1u);
  RunUntil(start, 0.47);
  EXPECT_TRUE(Shown(VFXType::Bullet).empty());
  // One parked object shows that the bullet went back to its pool and was not merely hidden.
  EXPECT_EQ(Parked(VFXType::Bullet), 1);
}

// Unlike the bullet, the blade leaves the layer on arrival, and the slashes go on without it.
TEST_F(EffectManagerTest, AWindBladeSlashesThreeTimesAfterItsFlight) {
  const double start = Now();
  effects->CreateVFX(VFXType::WindBlade, kCaster, kTarget);
  StepFrames(1);
  EXPECT_EQ(Played("Bullet"), 1);
  RunUntil(start, 0.28);
  EXPECT_EQ(Played("Spear Stab (Flesh) 3"), 0);
  EXPECT_EQ(Shown(VFXType::WindBlade).size(), 1u);
  // Pairs of time and total plays so far. The slashes follow at 0.1 second intervals after the
  // flight, and the last entry at 0.8 proves that no fourth one comes.
  const std::vector<std::pair<double, int>> slashes = {{0.34, 1}, {0.44, 2}, {0.54, 3}, {0.8, 3}};
  for (const auto& [at, count] : slashes) {
    RunUntil(start, at);
    EXPECT_EQ(Played("Spear Stab (Flesh) 3"), count) << at;
    // Comparing doubles for equality works here because `at` is a copy of the same literal. At the
    // first slash the blade must be gone already, with one close hit and a slash on the target.
    if (at == 0.34) {
      EXPECT_TRUE(Shown(VFXType::WindBlade).empty());
      EXPECT_EQ(Shown(VFXType::CloseHit).size(), 1u);
      ExpectNear(effects->GetWorldPosition(*Shown(VFXType::Slash).at(0)), kTarget);
    }
  }
  // The launch sound still counts one, so the three slashes did not repeat it.
  EXPECT_EQ(Played("Bullet"), 1);
}

// With equal ends there is nothing to draw, yet the skill must still be heard. The second half
// draws a real line as the counterpart, so the first half cannot pass just because lines never
// appear.
TEST_F(EffectManagerTest, ALineOfZeroLengthOnlyPlaysItsCue) {
  effects->CreateVFX(VFXType::Line, kCaster, kCaster);
  StepFrames(2);
  EXPECT_EQ(Played("Heal"), 1);
  EXPECT_TRUE(Shown().empty());

  const double start = Now();
  effects->CreateVFX(VFXType::Line, kCaster, kTarget);
  StepFrames(2);
  const std::vector<GameObject*> lines = Shown(VFXType::Line);
  ASSERT_EQ(lines.size(), 1u);
  const WavyLine* line = lines[0]->GetComponent<WavyLine>();
  ASSERT_NE(line, nullptr);
  // Exact comparison, since the end points have to reach the line unchanged.
  EXPECT_EQ(line->startPoint, kCaster);
  EXPECT_EQ(line->endPoint, kTarget);
  RunUntil(start, 0.32);
  EXPECT_TRUE(Shown(VFXType::Line).empty());
}

// Erases the templates but leaves the pools, so the failing lookup is the one in vfxPfbDic. The
// creators tried here must all report it the same way and create nothing.
TEST_F(EffectManagerTest, AMissingTemplateShowsTheToastAndNothingElse) {
  for (const VFXType type : {VFXType::Eruption, VFXType::AddBuff, VFXType::Chance, VFXType::Thunder}) {
    effects->vfxPfbDic.erase(type);
  }
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  // The number 31 is one past the last valid type, as the types run from 0 to 30. It has neither a
  // template nor a pool, so the lookup has to fail before any pool is touched. CreateThunder is
  // the one call here whose return value is checked, and it must be null.
  const std::vector<Case> cases = {
      {"CreateVFX", [&] { effects->CreateVFX(VFXType::Eruption, kCaster); }},
      {"CreateVFX of an unknown number", [&] { effects->CreateVFX(static_cast<VFXType>(31), kCaster); }},
      {"CreateBuffVFX", [&] { effects->CreateBuffVFX(kCaster, 1, IconPath::buffIcon, false); }},
      {"CreateChanceVFX", [&] { effects->CreateChanceVFX(kCaster, 0, IconPath::chance); }},
      {"CreateThunder", [&] { EXPECT_EQ(effects->CreateThunder(kTarget), nullptr); }},
  };
  for (const Case& c : cases) {
    // Counted before the call, so that each case has to add exactly one toast of its own and
    // cannot pass on an earlier one.
    const std::size_t toasts = ToastTexts().size();
    c.call();
    StepFrames(2);
    ASSERT_EQ(ToastTexts().size(), toasts + 1) << c.name;
    EXPECT_EQ(ToastTexts().back(), "找不到VFX") << c.name;
  }
  EXPECT_TRUE(Shown().empty());
  // A failed creation must not sound a cue either.
  EXPECT_TRUE(PlayedClips().empty());
}

// Tests the cue table by itself, without creating effects. The first list sounds right away, the
// second after the flight time, and the remaining numbers stay silent.
TEST_F(EffectManagerTest, EachTypeSoundsItsCueAtOnceAfterItsFlightOrNever) {
  const std::vector<std::pair<int, const char*>> atOnce = {
      {1, "electric_zap_001-6374"}, {3, "Notification sound 1"}, {4, "Lost sound 9"},  {8, "Spear Stab (Flesh) 3"},
      {10, "Heal"},                 {15, "Earth Punch 1"},       {16, "Dagger Stab (Flesh) 1"}, {24, "Angry"},
      {26, "Notification sound 20"}, {30, "Flame Whoosh 10"}};
  const std::vector<std::pair<int, const char*>> delayed = {{0, "Snow 1"},      {14, "Fire Punch 2"}, {18, "Earth Punch 1"},
                                                            {20, "Grass 1"},    {21, "Grass 1"},      {22, "Body Flesh 1"},
                                                            {23, "Grass 1"}};
  for (const auto& [value, clip] : atOnce) {
    // The records are cleared for each type, so the whole list of played clips can be compared and
    // an extra clip fails the check.
    Audio().ClearRecords();
    effects->PlaySkillSFX(static_cast<VFXType>(value));
    StepFrames(2);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{clip}) << value;
    // Waiting past the flight time shows that a type with an immediate cue does not sound again on
    // landing.
    AdvanceSeconds(0.4f);
    EXPECT_EQ(PlayedClips().size(), 1u) << value;
  }
  for (const auto& [value, clip] : delayed) {
    Audio().ClearRecords();
    const double start = Now();
    effects->PlaySkillSFX(static_cast<VFXType>(value));
    RunUntil(start, 0.28);
    EXPECT_TRUE(PlayedClips().empty()) << value;
    RunUntil(start, 0.36);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{clip}) << value;
  }
  Audio().ClearRecords();
  int silent = 0;
  // Runs from -1 to 31 inclusive, one step beyond the valid range at both ends, so casts of
  // unknown numbers are covered too. That makes 33 values; 10 immediate and 7 delayed ones are
  // skipped, which leaves the 16 expected below.
  for (int value = -1; value <= kVFXTypeCount; ++value) {
    const bool sounds = std::any_of(atOnce.begin(), atOnce.end(), [&](const auto& c) { return c.first == value; }) ||
                        std::any_of(delayed.begin(), delayed.end(), [&](const auto& c) { return c.first == value; });
    if (sounds) continue;
    effects->PlaySkillSFX(static_cast<VFXType>(value));
    ++silent;
  }
  // Half a second outlasts the delay of the second list, so a late cue would be caught as well.
  AdvanceSeconds(0.5f);
  EXPECT_TRUE(PlayedClips().empty());
  EXPECT_EQ(silent, 14 + 2);  // fourteen types never sound, nor -1 and 31
}

// Both icons are alive at the same moment and come from one template. If they shared a material,
// setting the second picture would change the first icon too.
TEST_F(EffectManagerTest, TwoBuffIconsAtOnceShowTheirOwnPictures) {
  effects->CreateBuffVFX(kCaster, 1, IconPath::buffIcon, false);
  effects->CreateBuffVFX(kTarget, 2, IconPath::buffIcon, true);
  StepFrames(2);
  const std::vector<GameObject*> icons = Shown(VFXType::AddBuff);
  ASSERT_EQ(icons.size(), 2u);
  const ParticleCallBack* first = icons[0]->GetComponent<ParticleCallBack>();
  const ParticleCallBack* second = icons[1]->GetComponent<ParticleCallBack>();
  // Checked with ASSERT because the picture lambda below dereferences both materials.
  ASSERT_NE(first->particleMaterial, nullptr);
  ASSERT_NE(second->particleMaterial, nullptr);
  EXPECT_NE(first->particleMaterial, second->particleMaterial);
  // The renderer must draw with the very material that receives the picture, or the icon would not
  // show it.
  EXPECT_EQ(first->particleRenderer->material, first->particleMaterial);
  const auto picture = [](const ParticleCallBack* callBack) {
    return callBack->particleMaterial->GetTexture(Material::kBaseMap);
  };
  ASSERT_NE(picture(first), nullptr);
  ASSERT_NE(picture(second), nullptr);
  EXPECT_NE(picture(first), picture(second));
  // The two calls differ in their last argument, and together they bring one Buff and one DeBuff
  // with a sound each.
  EXPECT_EQ(Shown(VFXType::Buff).size(), 1u);
  EXPECT_EQ(Shown(VFXType::DeBuff).size(), 1u);
  EXPECT_EQ(Played("Drink potion 4"), 1);
  EXPECT_EQ(Played("Debuff Downgrade 27"), 1);

  // The icons end with their particles, and a reused one keeps its own material.
  AdvanceSeconds(2.0f);
  EXPECT_TRUE(Shown(VFXType::AddBuff).empty());
  EXPECT_EQ(Parked(VFXType::AddBuff), 2);
  effects->CreateChanceVFX(kCaster, 0, IconPath::chance);
  StepFrames(2);
  const std::vector<GameObject*> chance = Shown(VFXType::Chance);
  ASSERT_EQ(chance.size(), 1u);
  EXPECT_NE(chance[0]->GetComponent<ParticleCallBack>()->particleMaterial, nullptr);
  // The chance icon comes without such a companion, and the earlier ones have ended by now.
  EXPECT_TRUE(Shown(VFXType::Buff).empty() && Shown(VFXType::DeBuff).empty());
}

// This effect is ended by a timer. Live particles at 0.95 show that the end soon after one second
// does not come from the particle callback.
TEST_F(EffectManagerTest, AResurrectionIsRecycledAfterOneSecondWhileItsParticlesStillPlay) {
  const double start = Now();
  effects->CreateVFX(VFXType::Resurrection, kTarget);
  RunUntil(start, 0.95);
  ASSERT_EQ(Shown(VFXType::Resurrection).size(), 1u);
  const ParticleSystem* pillar = Shown(VFXType::Resurrection)[0]->FindChild("Pillar")->GetComponent<ParticleSystem>();
  EXPECT_GT(pillar->GetParticleCount(), 0);
  RunUntil(start, 1.03);
  EXPECT_TRUE(Shown(VFXType::Resurrection).empty());
}

// Every effect the manager places in place ends by itself, through its particles, and goes back
// to its own pool; a second use takes the parked object.
TEST_F(EffectManagerTest, EveryInPlaceEffectEndsWithItsParticlesAndIsReused) {
  for (int value = 0; value < kVFXTypeCount; ++value) {
    const VFXType type = static_cast<VFXType>(value);
    // The skipped types travel, span two points or run for a set time, so their particles do not
    // decide when they end. A new type of that kind has to be added here, or the loop will wait
    // for a particle end that does not apply.
    switch (type) {
      case VFXType::Bullet: case VFXType::Thunder: case VFXType::FireBall: case VFXType::Stone:
      case VFXType::HolyBullet: case VFXType::DrakBall: case VFXType::PoisonBall: case VFXType::EnergyBall:
      case VFXType::WindBlade: case VFXType::Line: case VFXType::Resurrection: case VFXType::BallLightning:
        continue;
      default:
        break;
    }
    GameObject* effect = effects->CreateCommonVFX(effects->vfxPoolDic.at(type), effects->vfxPfbDic.at(type), kTarget);
    ASSERT_NE(effect, nullptr) << value;
    ExpectNear(effects->GetWorldPosition(*effect), kTarget);
    // Three seconds is meant to outlast the particles of the types tested here; a template with
    // longer ones needs a longer wait.
    AdvanceSeconds(3.0f);
    EXPECT_FALSE(effect->IsActiveSelf()) << value;
    // Exactly one, because this is the first use of the type and its pool started empty.
    EXPECT_EQ(Parked(type), 1) << value;
    // The same pointer must come back, which proves reuse. It is placed at the caster this time,
    // so that the second use differs from the first.
    EXPECT_EQ(effects->CreateCommonVFX(effects->vfxPoolDic.at(type), effects->vfxPfbDic.at(type), kCaster), effect);
    // Lets the reused effect end as well, since the check after the loop expects an empty layer.
    AdvanceSeconds(3.0f);
  }
  EXPECT_TRUE(Shown().empty());
}

// Init replaces templates and pools while two effects are still running, one ended by a timer and
// one by its particles. Both ends arrive after their old pools have been replaced and must still
// deactivate the objects.
TEST_F(EffectManagerTest, EffectsShownWhenTheTemplatesAreLoadedAgainEndQuietly) {
  GameObject* bullet = nullptr;
  GameObject* smoke = nullptr;
  effects->CreateVFX(VFXType::Bullet, kCaster, kTarget);
  effects->CreateVFX(VFXType::WhiteSmoke, kCaster);
  bullet = Shown(VFXType::Bullet).at(0);
  smoke = Shown(VFXType::WhiteSmoke).at(0);
  effects->Init();
  AdvanceSeconds(3.0f);
  EXPECT_FALSE(bullet->IsActiveSelf());
  EXPECT_FALSE(smoke->IsActiveSelf());
  ASSERT_EQ(effects->vfxPfbDic.size(), static_cast<std::size_t>(kVFXTypeCount));
  // The old bullet must not slip into the new pool, so the next bullet is built from the freshly
  // loaded template.
  EXPECT_EQ(Parked(VFXType::Bullet), 0);
  effects->CreateVFX(VFXType::Bullet, kCaster, kTarget);
  EXPECT_EQ(Shown(VFXType::Bullet).size(), 1u);
}

TEST_F(EffectManagerTest, ThunderFallsFromTenUnitsAboveAndBallLightningRollsForOneSecond) {
  double start = Now();
  GameObject* bolt = effects->CreateThunder(kTarget);
  ASSERT_NE(bolt, nullptr);
  // The target is at (4, 1.5), so the bolt starts at (4, 11.5).
  ExpectNear(effects->GetWorldPosition(*bolt), kTarget + Vec3{0.0f, 10.0f, 0.0f});
  RunUntil(start, 0.12);
  ExpectNear(effects->GetWorldPosition(*bolt), kTarget);
  EXPECT_EQ(Shown(VFXType::Hit).size(), 1u);
  EXPECT_EQ(Played("electric-impact-37128"), 1);
  // This clip is the cue PlaySkillSFX gives one of the types; calling CreateThunder directly must
  // sound the impact clip alone.
  EXPECT_EQ(Played("electric_zap_001-6374"), 0);
  RunUntil(start, 0.42);
  EXPECT_FALSE(bolt->IsActiveSelf());

  // The clock is read again, because the checkpoints below count from the launch of the ball and
  // not of the bolt.
  start = Now();
  GameObject* ball = effects->CreateBallLightning(effects->vfxPoolDic.at(VFXType::BallLightning),
                                                  effects->vfxPfbDic.at(VFXType::BallLightning), kCaster, kTarget);
  RunUntil(start, 0.5);
  // Half of the one second roll, so the ball should be near the midpoint (0, 0.25). The tolerance
  // is wider because whole frames need not end exactly at 0.5.
  ExpectNear(effects->GetWorldPosition(*ball), (kCaster + kTarget) * 0.5f, 0.1f);
  EXPECT_EQ(Played("electric"), 1);
  RunUntil(start, 1.04);
  EXPECT_EQ(Played("hit-flesh-03-266308"), 1);
  RunUntil(start, 1.14);
  EXPECT_EQ(Played("hit-flesh-03-266308"), 2);
  // The ball stays on the target while it strikes at 0.1 second intervals, and goes after the last
  // checkpoint's time.
  EXPECT_TRUE(ball->IsActiveSelf());
  RunUntil(start, 1.32);
  EXPECT_FALSE(ball->IsActiveSelf());
}

// For a flight from (0, 0) to (10, 0) with height 3 the control point lies 0.382 of the way along
// and 3 up.
TEST_F(EffectManagerTest, TheFlightCurvePassesItsControlPointAndTurnsAlongItsPath) {
  const Vec3 control = EffectManager::CurveControlPoint({0, 0, 0}, {10, 0, 0}, 3.0f);
  ExpectNear(control, {3.82f, 3.0f, 0.0f}, 1e-5f);
  ExpectNear(EffectManager::CalculateQuadraticBezierPoint(0.0f, {0, 0, 0}, control, {10, 0, 0}), {0, 0, 0}, 1e-6f);
  ExpectNear(EffectManager::CalculateQuadraticBezierPoint(1.0f, {0, 0, 0}, control, {10, 0, 0}), {10, 0, 0}, 1e-6f);
  // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x is 1.91 + 2.5 = 4.41 and y is 1.5, half
  // the height of the control point.
  ExpectNear(EffectManager::CalculateQuadraticBezierPoint(0.5f, {0, 0, 0}, control, {10, 0, 0}),
             {0.25f * 0 + 0.5f * 3.82f + 0.25f * 10, 1.5f, 0.0f}, 1e-5f);

  // Two flights in the air together each turn along their own path.
  GameObject* right = GameObject::Create("Right", effects->GetGameObject());
  GameObject* left = GameObject::Create("Left", effects->GetGameObject());
  effects->SetWorldPosition(*right, {-5, 0, 0});
  effects->SetWorldPosition(*left, {5, -2, 0});
  // The flights run in opposite directions at the same time. If they shared a last position, each
  // would turn along the line between the two objects.
  effects->MoveCurve({-5, 0, 0}, {5, 0, 0}, right->GetTransform(), 3.0f);
  effects->MoveCurve({5, -2, 0}, {-5, -2, 0}, left->GetTransform(), 3.0f);
  StepFrames(3);
  // After three frames the right one is still climbing, so its angle lies between 0 and 90
  // degrees, while the left one faces negative x and is beyond 90 either way.
  EXPECT_GT(right->GetTransform()->GetRotation(), 0.0f);
  EXPECT_LT(right->GetTransform()->GetRotation(), 90.0f);
  EXPECT_GT(std::fabs(left->GetTransform()->GetRotation()), 90.0f);
  AdvanceSeconds(0.3f);
  ExpectNear(effects->GetWorldPosition(*right), {5, 0, 0});
  EXPECT_LT(right->GetTransform()->GetRotation(), 0.0f);  // coming down onto the target

  // Standing still keeps the heading.
  const float heading = right->GetTransform()->GetRotation();
  // No movement lies between these calls, and a step of zero length has no direction to turn to.
  effects->UpdateRotation(right->GetTransform());
  effects->UpdateRotation(right->GetTransform());
  EXPECT_FLOAT_EQ(right->GetTransform()->GetRotation(), heading);
}

TEST_F(EffectManagerTest, AFlightThatDiffersOnlyInDepthNeitherMovesNorTurns) {
  GameObject* shot = GameObject::Create("Shot", effects->GetGameObject());
  effects->SetWorldPosition(*shot, {1, 1, 0});
  // A rotation other than zero, so that a reset to 0 would be noticed.
  shot->GetTransform()->SetRotation(30.0f);
  // Start and end agree in x and y and differ by 5 in z, so there is no path on the screen. The
  // shot must keep its own z of 0 too.
  effects->MoveCurve({1, 1, 0}, {1, 1, 5}, shot->GetTransform(), 3.0f);
  AdvanceSeconds(0.4f);
  ExpectNear(effects->GetWorldPosition(*shot), {1, 1, 0});
  EXPECT_FLOAT_EQ(shot->GetTransform()->GetRotation(), 30.0f);
}

TEST_F(EffectManagerTest, EffectPositionsAreWorldUnitsOfTheScreen) {
  // The layer lies just above the board's, under the floating labels.
  EXPECT_EQ(effects->GetGameObject()->GetSiblingIndex(), ui->battleParent->GetSiblingIndex() + 1);
  EXPECT_LT(effects->GetGameObject()->GetSiblingIndex(), ui->gameInfoParent->GetSiblingIndex());
  GameObject* effect = effects->CreateCommonVFX(effects->vfxPoolDic.at(VFXType::Hit),
                                                effects->vfxPfbDic.at(VFXType::Hit), {2.0f, -1.5f, 0.0f});
  const Vec3 scene = effect->GetTransform()->GetPosition();
  // One world unit is 100 scene units, so 2.0 becomes 200 and -1.5 becomes -150.
  EXPECT_NEAR(scene.x, 200.0f, 1e-3f);
  EXPECT_NEAR(scene.y, -150.0f, 1e-3f);
  GameObject* card = GameObject::CreateUI("Card", ui->battleParent);
  // The way back, for an object outside the effect layer: -300 and 420 scene units give -3 and 4.2
  // world units.
  card->GetTransform()->SetLocalPosition({-300.0f, 420.0f, 0.0f});
  ExpectNear(EffectSpace::WorldPosition(*card), {-3.0f, 4.2f, 0.0f});
}

}  // namespace
}  // namespace wf::test
