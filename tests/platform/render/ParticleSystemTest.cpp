/*
 * Drives particle systems through engine steps, Simulate and Emit, and checks emission, lifetime,
 * motion, random numbers and drawing. A system starts playing when its component is added, but its
 * settings can still be changed before the first step, because emission happens in steps. The
 * stopped event is raised from a step, once emission has ended and the last particle has died, so
 * a test has to step on before it counts events. Particles live in world space and are read and
 * written as copies through GetParticles and SetParticles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "RenderTestSupport.h"

namespace wf::test {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // A one-shot puff: 10 particles at once, alive 0.45 s, not moving, over a 1 s duration.
  ParticleSystem* MakePuff() {
    auto* ps = GameObject::Create("Puff")->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.0f;
    ps->rateOverTime = 0.0f;
    ps->bursts = {ParticleBurst{0.0f, 10, 1, 0.01f}};
    ps->startLifetime = 0.45f;
    ps->startSpeed = 0.0f;
    // The handler captures the fixture, so the system must not outlive it; the engine reset in
    // TearDown comes before the fixture is destroyed.
    ps->stopped.Subscribe([this] { ++stoppedCount; });
    return ps;
  }
  static void Step(int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) Engine::Instance().StepFrame(dt);
  }
  int stoppedCount = 0;
};

TEST_F(ParticleSystemTest, OneShotBurstDiesAndReportsStoppedOnce) {
  ParticleSystem* ps = MakePuff();
  EXPECT_TRUE(ps->IsPlaying());  // playOnAwake
  Step(1);
  EXPECT_EQ(ps->GetParticleCount(), 10);
  Step(5);  // 0.6 s: particles gone, still inside the duration
  EXPECT_EQ(ps->GetParticleCount(), 0);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_EQ(stoppedCount, 0);
  // This reaches 1.1 s, past the 1 s duration. A system counts as alive while it can still emit or
  // has particles, so the event had to wait for the duration although the last particle died at
  // about 0.45 s.
  Step(5);
  EXPECT_FALSE(ps->IsAlive());
  EXPECT_TRUE(ps->IsStopped());
  EXPECT_EQ(stoppedCount, 1);
  Step(10);
  EXPECT_EQ(stoppedCount, 1);

  // Play on a finished system starts a new run from time zero, which earns one more event.
  ps->Play();
  Step(11);
  EXPECT_EQ(stoppedCount, 2);
}

TEST_F(ParticleSystemTest, RateEmitsOverTheDurationAndLongStepsCatchUp) {
  auto* ps = GameObject::Create("Rate")->AddComponent<ParticleSystem>();
  ps->loop = false;
  ps->duration = 1.0f;
  ps->rateOverTime = 10.0f;
  ps->startLifetime = 5.0f;
  Step(10);
  EXPECT_EQ(ps->GetParticleCount(), 10);
  // Emission ended with the 1 s duration, and the 5 s lifetime keeps the ten particles, so the
  // count stands still.
  Step(5);
  EXPECT_EQ(ps->GetParticleCount(), 10);

  ps->loop = true;
  ps->bursts = {ParticleBurst{0.0f, 3, 2, 0.1f}};
  ps->Play();
  // Starts fall at 0, 1 and 2 s, and the second cycle of each burst follows 0.1 s later, at 2.1 s
  // at the latest, so all 3 x 6 = 18 burst particles fit in. The ten from the first run would
  // still be within their lifetime, so the total is right only if the new run starts empty.
  ps->Simulate(2.5f);  // two whole loops and a half: rate 25, bursts 3 x 2 in each of 3 starts
  EXPECT_EQ(ps->GetParticleCount(), 25 + 18);
}

TEST_F(ParticleSystemTest, LoopingRunsUntilStoppedThenReportsWhenTheLastParticleDies) {
  auto* ps = GameObject::Create("Loop")->AddComponent<ParticleSystem>();
  ps->duration = 0.5f;
  ps->rateOverTime = 20.0f;
  ps->startLifetime = 0.35f;
  ps->stopped.Subscribe([this] { ++stoppedCount; });
  Step(30);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_GT(ps->GetParticleCount(), 0);
  EXPECT_EQ(stoppedCount, 0);
  // A plain Stop ends emission but lets live particles run out. The youngest has a lifetime of
  // 0.35 s, so some remain 0.3 s later and none after 0.5 s.
  ps->Stop();
  EXPECT_FALSE(ps->IsEmitting());
  EXPECT_EQ(stoppedCount, 0);
  Step(3);
  EXPECT_GT(ps->GetParticleCount(), 0);
  Step(2);
  EXPECT_EQ(ps->GetParticleCount(), 0);
  EXPECT_EQ(stoppedCount, 1);

  ps->Play();
  Step(2);
  ps->Stop(ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->GetParticleCount(), 0);
  EXPECT_EQ(stoppedCount, 1);  // never from inside Stop
  Step(1);
  EXPECT_EQ(stoppedCount, 2);
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadMovedAndKilled) {
  ParticleSystem* ps = MakePuff();
  ps->startLifetime = 5.0f;
  Step(1);
  std::vector<Particle> live;
  ASSERT_EQ(ps->GetParticles(live), 10);
  // Pull every particle toward a target; those that arrive die, the way a homing effect does.
  const Vec3 target(3, 4, 0);
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (i % 2 == 0) {
      live[i].position = target;
      live[i].remainingLifetime = -1.0f;
    } else {
      live[i].position = Vec3(-2, 0, 0);
    }
  }
  ps->SetParticles(live);
  // A negative remaining lifetime does not remove a particle at once; the next step does, taking
  // the five with even indices and leaving five.
  EXPECT_EQ(ps->GetParticleCount(), 10);
  Step(1);
  ASSERT_EQ(ps->GetParticles(live), 5);
  for (const Particle& p : live) EXPECT_EQ(p.position, Vec3(-2, 0, 0));

  // The limit also holds for particles handed in from outside: of the five passed, three are kept.
  ps->maxParticles = 3;
  ps->SetParticles(live);
  EXPECT_EQ(ps->GetParticleCount(), 3);
}

TEST_F(ParticleSystemTest, SeededRunsRepeatAndShapesBoundTheStart) {
  auto run = [&](std::uint32_t seed, ParticleShape shape) {
    // The particle generator is shared by all systems, so each run has to seed it again to repeat.
    // Emit makes its particles at once, without a step, and they are copied out before the object
    // is destroyed.
    ParticleSystem::SeedParticleRandom(seed);
    auto* ps = GameObject::Create("Shape")->AddComponent<ParticleSystem>();
    ps->shape = shape;
    ps->radius = 2.0f;
    ps->angle = 10.0f;
    ps->startSpeed = FloatRange(1.0f, 3.0f);
    ps->rateOverTime = 0.0f;
    ps->GetTransform()->SetPosition({5, 0, 0});
    ps->Emit(50);
    std::vector<Particle> out;
    ps->GetParticles(out);
    GameObject::Destroy(ps->GetGameObject());
    return out;
  };
  const auto a = run(7, ParticleShape::Circle);
  const auto b = run(7, ParticleShape::Circle);
  ASSERT_EQ(a.size(), 50u);
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    const Vec2 offset = a[i].position.XY() - Vec2(5, 0);
    EXPECT_LE(offset.Length(), 2.0f + 1e-4f);
    const float speed = a[i].velocity.XY().Length();
    EXPECT_GE(speed, 1.0f - 1e-4f);
    EXPECT_LE(speed, 3.0f + 1e-4f);
    // A dot product of zero or more means that the velocity does not point back toward the centre
    // of the circle.
    EXPECT_GE(Vec2::Dot(offset, a[i].velocity.XY()), -1e-4f);  // outward
  }
  for (const Particle& p : run(8, ParticleShape::Cone)) {
    EXPECT_NEAR(p.position.y, 0.0f, 1e-4f);
    const Vec2 dir = p.velocity.XY().Normalized();
    // The y of a unit vector is the cosine of its angle to straight up, so within 10 degrees means
    // at least about 0.985.
    EXPECT_GE(dir.y, std::cos(10.0f * 3.14159265f / 180.0f) - 1e-4f);  // within 10 degrees of up
  }
}

TEST_F(ParticleSystemTest, ParticlesNeverDrawFromThePlatformGenerator) {
  // However many particles a frame makes, the game's own sequence goes on unchanged.
  auto platformDraws = [] {
    std::vector<float> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(Random::Value());
    return draws;
  };
  Random::Seed(99);
  const std::vector<float> expected = platformDraws();

  Random::Seed(99);
  auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  // A shape and a range for every start value make each particle draw random numbers, which would
  // shift the platform sequence if the two generators were one.
  ps->shape = ParticleShape::Circle;
  ps->startSpeed = FloatRange(1.0f, 3.0f);
  ps->startSize = FloatRange(0.5f, 1.0f);
  ps->startLifetime = FloatRange(0.5f, 2.0f);
  ps->startRotation = FloatRange(0.0f, 360.0f);
  ps->rateOverTime = 500.0f;
  ps->Emit(100);
  Step(3);
  // Three steps at 500 per second add to the 100 emitted directly, and the shortest lifetime of
  // 0.5 s outlasts them; a higher count proves that the rate emitted too.
  ASSERT_GT(ps->GetParticleCount(), 100);
  EXPECT_EQ(platformDraws(), expected);
}

TEST_F(ParticleSystemTest, MotionFollowsSpeedAndGravityInWorldSpace) {
  auto* ps = GameObject::Create("Fountain")->AddComponent<ParticleSystem>();
  ps->rateOverTime = 0.0f;
  // With no radius and no angle the particle starts exactly at the emitter and flies straight up,
  // so 0.5 s at speed 2 gives y = 1.
  ps->radius = 0.0f;
  ps->angle = 0.0f;
  ps->startSpeed = 2.0f;
  ps->Emit(1);
  ps->GetTransform()->SetPosition({10, 0, 0});  // the emitter moves; the particle does not follow
  ps->Simulate(0.5f);
  std::vector<Particle> live;
  ps->GetParticles(live);
  ASSERT_EQ(live.size(), 1u);
  EXPECT_NEAR(live[0].position.x, 0.0f, 1e-4f);
  EXPECT_NEAR(live[0].position.y, 1.0f, 1e-4f);

  ps->gravityModifier = 1.0f;
  ps->Simulate(0.5f);
  ps->GetParticles(live);
  EXPECT_NEAR(live[0].velocity.y, 2.0f - 9.81f * 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, StoppedHandlerMayRecycleTheEffectAndActivationReplays) {
  ParticleSystem* ps = MakePuff();
  GameObject* obj = ps->GetGameObject();
  // The handler switches off the very object whose event is being raised, so the system must cope
  // with being deactivated in the middle of its own notification.
  ps->stopped.Subscribe([obj] { obj->SetActive(false); });
  Step(12);
  EXPECT_EQ(stoppedCount, 1);
  EXPECT_FALSE(obj->IsActiveInHierarchy());
  obj->SetActive(true);
  EXPECT_TRUE(ps->IsPlaying());
  Step(1);
  EXPECT_EQ(ps->GetParticleCount(), 10);
  Step(12);
  EXPECT_EQ(stoppedCount, 2);
}

TEST_F(ParticleSystemTest, ParticlesDrawAtTheirWorldPositionWithTheMaterialTexture) {
  ParticleSystem* ps = MakePuff();
  ps->material = Material::Create("fx");
  ps->GetMaterialInstance()->SetTexture(Material::kBaseMap, Texture::Solid(4, 4, Color(0, 1, 1, 1)));
  Particle p;
  // World (1, 1) is design (100, 100), and a size of 0.5 is 50 design units. The square runs from
  // 75 to 125, so 120 is inside and 130 outside.
  p.position = {1, 1, 0};
  p.startSize = 0.5f;
  p.startLifetime = p.remainingLifetime = 1.0f;
  ps->SetParticles(std::vector<Particle>{p});
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({100, 100}), Color(0, 1, 1, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({120, 120}), Color(0, 1, 1, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({130, 100}), Color::Black()));

  ps->colorOverLifetimeEnd = Color(1, 1, 1, 0);
  ps->sizeOverLifetimeEnd = 0.0f;
  // The age comes from remainingLifetime against startLifetime, here 0.5 of 1. The square shrinks
  // to 25 units, 87.5 to 112.5, which leaves 120 outside, and half alpha over black halves the
  // colour.
  p.remainingLifetime = 0.5f;  // half-way: half size, half alpha
  ps->SetParticles(std::vector<Particle>{p});
  Render();
  EXPECT_TRUE(ColorNear(PixelAt({100, 100}), Color(0, 0.5f, 0.5f, 1)));
  EXPECT_TRUE(ColorNear(PixelAt({120, 100}), Color::Black()));
}

}  // namespace
}  // namespace wf::test
