/*
 * Tests the parts an effect is made of without the effect manager: template data read and built
 * into objects, the callback at the end of the particles, the moving wave of a line, and the pull
 * of particles to a point. Template tests pass JSON to Read and call Build on the result under a
 * plain layer object. The others put components on bare objects and step the engine by hand, with
 * fixed frame lengths where the expected positions are worked out exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "presentation/CircularMotion.h"
#include "presentation/EffectTemplate.h"
#include "presentation/ParticleCallBack.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/WavyLine.h"
#include "tests/support/HeadlessTest.h"

namespace wf::test {
namespace {

class EffectPartsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Registration has to precede the Build calls of the tests, and it follows the base class's
    // own setup.
    PresentationTemplates::Register();
  }

  // Wraps the JSON in an asset as if it had been loaded. The key matters to the tests: the case
  // with unreadable JSON looks for it in the message. On failure the result is empty and `error`
  // holds the reason.
  static std::optional<EffectTemplate> Read(const std::string& data, std::string& error) {
    TemplateAsset asset;
    asset.key = "VFX/Test";
    asset.templateKey = EffectTemplate::kBuilderKey;
    asset.data = data;
    return EffectTemplate::Read(asset, error);
  }
};

TEST_F(EffectPartsTest, TemplateDataIsCheckedFieldByField) {
  struct Case {
    const char* data;
    const char* error;  // nullptr: readable
  };
  // The expected texts are fragments searched for in the message. They carry the full path with
  // indices, such as systems[0].bursts[0].count, so that a wrong value can be found in a long
  // template. Number fields have separate errors for a wrong kind (2.5) and a wrong range (-1).
  const std::vector<Case> cases = {
      {R"({"particleCallBack": {"vfxType": 3}})", nullptr},
      {R"({})", nullptr},
      {"not json", "VFX/Test"},
      {R"([1, 2])", "not an object"},
      {R"({"particleCallBack": {}})", "particleCallBack.vfxType: missing"},
      {R"({"particleCallBack": {"vfxType": -1}})", "particleCallBack.vfxType: out of range"},
      {R"({"particleCallBack": {"vfxType": 2.5}})", "particleCallBack.vfxType: not an integer"},
      {R"({"systems": [{"lifetime": [0.2]}]})", "systems[0].lifetime: not [min, max]"},
      {R"({"systems": [{"size": -4}]})", "systems[0].size: out of range"},
      {R"({"systems": [{"color": "#12"}]})", "systems[0].color: not #RRGGBB"},
      {R"({"systems": [{"shape": "box"}]})", "systems[0].shape: not circle or cone"},
      {R"({"systems": [{"texture": "VFX/Nothing.png"}]})", "systems[0].texture: no sprite VFX/Nothing.png"},
      {R"({"systems": [{"bursts": [{"count": "many"}]}]})", "systems[0].bursts[0].count: not an integer"},
      {R"({"line": {"points": 1}})", "line.points: out of range"},
      {R"({"systems": [], "particleRenderer": "Icon"})", "particleRenderer: names no system"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop, so a message left from an earlier case cannot satisfy this one.
    std::string error;
    const std::optional<EffectTemplate> pfb = Read(c.data, error);
    if (c.error == nullptr) {
      EXPECT_TRUE(pfb.has_value()) << c.data << ": " << error;
    } else {
      EXPECT_FALSE(pfb.has_value()) << c.data;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.data << " gave " << error;
    }
  }
  std::string error;
  // An empty object is readable but has no callback, hence no type. The result is dereferenced
  // unchecked because the table above has shown this input to be readable.
  EXPECT_FALSE(Read("{}", error)->CallBackType().has_value());
  // Read rejects negative types but keeps 40, although the known types end at 30; whoever uses the
  // type has to deal with an unknown number.
  EXPECT_EQ(Read(R"({"particleCallBack": {"vfxType": 40}})", error)->CallBackType(), static_cast<VFXType>(40));
}

// Types 13 and 7 are treated as icon effects that need a material of their own; type 3 is not.
// Without any particle system an icon effect logs the message and leaves its material null, but it
// is still built.
TEST_F(EffectPartsTest, AnIconEffectWithoutParticlesSaysSoAndOthersOwnNoMaterial) {
  std::string error;
  GameObject* layer = GameObject::Create("Layer");
  GameObject* bare = Read(R"({"particleCallBack": {"vfxType": 13}})", error)->Build(layer);
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(Logged("未找到 ParticleSystemRenderer 组件！"));
  EXPECT_EQ(bare->GetComponent<ParticleCallBack>()->particleMaterial, nullptr);

  // The icon system is the second of two, so taking simply the first system would fail the check
  // below.
  const char* icon = R"({"particleCallBack": {"vfxType": 7}, "systems": [{"name": "Glow"}, {"name": "Icon"}],
                         "particleRenderer": "Icon"})";
  GameObject* a = Read(icon, error)->Build(layer);
  GameObject* b = Read(icon, error)->Build(layer);
  const ParticleCallBack* first = a->GetComponent<ParticleCallBack>();
  EXPECT_EQ(first->particleRenderer, a->FindChild("Icon")->GetComponent<ParticleSystem>());
  // Two objects from the same template must not share the icon material, and the Glow system must
  // not be given it either.
  EXPECT_NE(first->particleMaterial, b->GetComponent<ParticleCallBack>()->particleMaterial);
  EXPECT_NE(a->FindChild("Glow")->GetComponent<ParticleSystem>()->material, first->particleMaterial);

  GameObject* smoke = Read(R"({"particleCallBack": {"vfxType": 3}, "systems": [{}]})", error)->Build(layer);
  EXPECT_EQ(smoke->GetComponent<ParticleCallBack>()->particleMaterial, nullptr);
}

TEST_F(EffectPartsTest, TheCallbackRunsOnceEverySystemHasStopped) {
  std::string error;
  // The particles of Short die at about 0.1 seconds and those of Long at about 0.6. At 0.4 one
  // system has stopped and the callback must still wait; at 0.9 both have.
  const std::optional<EffectTemplate> pfb = Read(
      R"({"particleCallBack": {"vfxType": 2}, "systems": [
           {"name": "Short", "duration": 0.1, "lifetime": 0.1, "bursts": [{"time": 0, "count": 3}]},
           {"name": "Long", "duration": 0.1, "lifetime": 0.6, "bursts": [{"time": 0, "count": 3}]}]})",
      error);
  ASSERT_TRUE(pfb.has_value()) << error;
  GameObject* effect = pfb->Build(GameObject::Create("Layer"));
  int calls = 0;
  effect->GetComponent<ParticleCallBack>()->callFunc = [&calls] { ++calls; };
  AdvanceSeconds(0.4f);
  EXPECT_EQ(calls, 0);
  AdvanceSeconds(0.5f);
  EXPECT_EQ(calls, 1);
  // Another idle second shows that the finished state is reported once and not on later frames.
  AdvanceSeconds(1.0f);
  EXPECT_EQ(calls, 1);
  // A new play ends again.
  effect->SetActive(false);
  // Activating the object again starts a new play, which is how a pooled effect is used a second
  // time.
  effect->SetActive(true);
  AdvanceSeconds(1.0f);
  EXPECT_EQ(calls, 2);
}

class WavyLineTest : public HeadlessTest {
 protected:
  // The LineRenderer goes on first, so the WavyLine has one on its object from the start.
  WavyLine* MakeLine(Vec3 start, Vec3 end) {
    GameObject* object = GameObject::Create("Line");
    object->AddComponent<LineRenderer>();
    WavyLine* line = object->AddComponent<WavyLine>();
    line->UpdateEndPoints(start, end);
    return line;
  }
};

TEST_F(WavyLineTest, TheWaveRidesACurveAndTravelsWithTime) {
  WavyLine* line = MakeLine({0, 0, 0}, {10, 0, 0});
  // Set before the first frame, so the points are computed with this count. Five points give t =
  // 0, 0.25, 0.5, 0.75 and 1.
  line->points = 5;
  StepFrames(1);
  ASSERT_EQ(line->positions.size(), 5u);
  ASSERT_EQ(line->lineRenderer->GetPositionCount(), 5);
  // Read after the step, so it is the same time the wave has just used.
  const float time = static_cast<float>(Time::TimeSinceStart());
  // The control point for a chord of 10 and a height of 3, at 0.382 of the length.
  const Vec3 control{3.82f, 3.0f, 0.0f};
  for (int i = 0; i < 5; ++i) {
    const float t = i / 4.0f;
    const Vec3 base = WavyLine::CalculateQuadraticBezierPoint(t, {0, 0, 0}, control, {10, 0, 0});
    // The wave has an amplitude of 0.5 and shifts y alone. Time moves its phase, which makes it
    // travel along the curve.
    const float wave = 0.5f * std::sin(10.0f * t + time);
    EXPECT_NEAR(line->positions[i].x, base.x, 1e-4f) << i;
    EXPECT_NEAR(line->positions[i].y, base.y + wave, 1e-4f) << i;
  }
  // Without a canvas world units are the scene's own.
  EXPECT_EQ(line->lineRenderer->GetPosition(4), line->positions[4]);
  const std::vector<Vec3> before = line->positions;
  StepFrames(10);
  // Even the first point moves, because the wave is not damped towards the ends of the line.
  EXPECT_NE(line->positions[0].y, before[0].y);
}

TEST_F(WavyLineTest, AnAlmostPointLineKeepsItsLastPoints) {
  WavyLine* line = MakeLine({0, 0, 0}, {4, 3, 0});
  StepFrames(1);
  const std::vector<Vec3> drawn = line->positions;
  // The new ends are 0.0005 apart, too short for a usable direction, so the previous points have
  // to stay.
  line->UpdateEndPoints({2, 2, 0}, {2.0005f, 2, 0});
  StepFrames(5);
  EXPECT_EQ(line->positions, drawn);
  // Without this check two empty lists would compare equal above. It also fixes the default number
  // of points at 50.
  ASSERT_EQ(line->positions.size(), 50u);
}

using CircularMotionTest = HeadlessTest;

TEST_F(CircularMotionTest, ParticlesAreDrawnToTheTargetAndDieOnArrival) {
  GameObject* object = GameObject::Create("Pull");
  auto* ps = object->AddComponent<ParticleSystem>();
  // No emission and no start speed, so the seeded particles are the only ones and all their
  // movement comes from the pull.
  ps->rateOverTime = 0.0f;
  ps->startLifetime = 10.0f;
  ps->startSpeed = 0.0f;
  auto* pull = object->AddComponent<CircularMotion>();
  pull->targetWorldPos = {0, 0, 0};
  pull->moveSpeed = 6.0f;
  // A frame of zero length runs the new components once before the seeds are set, without time
  // passing.
  Engine::Instance().StepFrame(0.0f);
  std::vector<Particle> seeds(2);
  seeds[0].position = {0.05f, 0, 0};
  seeds[0].remainingLifetime = seeds[0].startLifetime = 10.0f;
  // This one is 5 units from the target. At speed 6 a frame of 0.5 seconds covers 3 of them, which
  // leaves 2/5 of the offset: (1.2, 1.6).
  seeds[1].position = {3, 4, 0};
  seeds[1].remainingLifetime = seeds[1].startLifetime = 10.0f;
  ps->SetParticles(seeds);

  // The near one arrives at once and dies at the system's next step; the far one moves 3 of its 5.
  Engine::Instance().StepFrame(0.5f);
  std::vector<Particle> live;
  ps->GetParticles(live);
  ASSERT_EQ(live.size(), 2u);
  // Arrival is marked by a negative lifetime. The particle is therefore still listed in this
  // frame, and the system removes it in the next.
  EXPECT_LT(live[0].remainingLifetime, 0.0f);
  EXPECT_EQ(live[0].position, Vec3(0, 0, 0));
  EXPECT_NEAR(live[1].position.x, 1.2f, 1e-4f);
  EXPECT_NEAR(live[1].position.y, 1.6f, 1e-4f);
  EXPECT_GT(live[1].remainingLifetime, 0.0f);

  Engine::Instance().StepFrame(0.5f);
  ps->GetParticles(live);
  ASSERT_EQ(live.size(), 1u);
  // With 2 units left and a reach of 3 the particle must stop on the target and not shoot past it.
  EXPECT_EQ(live[0].position, Vec3(0, 0, 0));
  Engine::Instance().StepFrame(0.5f);
  EXPECT_EQ(ps->GetParticleCount(), 0);
}

}  // namespace
}  // namespace wf::test
