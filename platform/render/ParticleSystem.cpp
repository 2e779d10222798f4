/*
 * Emits, ages and draws particles as textured quads. Update passes a time step to Simulate, which
 * ages, removes and moves the living particles and then adds new ones through Emit and Spawn; Draw
 * builds a mesh from those that exist. The state goes from Playing to StoppedEmitting, by Stop or
 * at the end of a run without loop, and to Stopped once no particle is left, which raises the
 * stopped event.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"

namespace wf {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kGravity = 9.81f;

// A fixed start: effects look the same from run to run, and tests can rely on it.
constexpr std::uint32_t kParticleSeed = 0x5eed'fa11u;

std::mt19937& ParticleGenerator() {
  // One generator serves all systems, so the order in which they spawn affects the values each one
  // gets.
  static std::mt19937 generator(kParticleSeed);
  return generator;
}

// Uniform in [lo, hi], both ends included.
float DrawUniform(float lo, float hi) {
  if (lo > hi) std::swap(lo, hi);
  const float unit = std::generate_canonical<float, 24>(ParticleGenerator());
  // Rounding in the sum could land just above hi; the min keeps the result in range.
  return std::min(lo + (hi - lo) * unit, hi);
}

// A range with equal ends draws no random number, so widening it also shifts the values that come
// after.
float Pick(const FloatRange& range) { return range.min == range.max ? range.min : DrawUniform(range.min, range.max); }

const std::shared_ptr<Texture>& DefaultParticleTexture() {
  static const std::shared_ptr<Texture> texture = Texture::SoftCircle(32);
  return texture;
}

}  // namespace

void ParticleSystem::SeedParticleRandom(std::uint32_t seed) { ParticleGenerator().seed(seed); }

void ParticleSystem::Play() {
  particles.clear();
  time = 0.0f;
  emissionDebt = 0.0f;
  state = State::Playing;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles.clear();
  // Particles may still be alive here, so Stopped is left to Simulate. After a clearing stop too,
  // the event comes with the next Simulate call, not from here.
  if (state == State::Playing) state = State::StoppedEmitting;
}

void ParticleSystem::Clear() { particles.clear(); }

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  out.assign(particles.begin(), particles.end());
  return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
  const std::size_t kept = std::min(values.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
  particles.assign(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kept));
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // At the limit the request is dropped, not queued.
  if (static_cast<int>(particles.size()) >= maxParticles) return;
  const Transform* transform = GetTransform();
  const Vec3 origin = transform != nullptr ? transform->GetPosition() : Vec3{};
  const float rotation = transform != nullptr ? transform->GetRotation() : 0.0f;

  Vec2 offset, direction;
  if (shape == ParticleShape::Circle) {
    const float theta = DrawUniform(0.0f, 360.0f) * kDegToRad;
    // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
    // radius, and the inner disc of that size holds a quarter of the area.
    const float r = radius * std::sqrt(DrawUniform(0.0f, 1.0f));
    direction = {std::cos(theta), std::sin(theta)};
    offset = direction * r;
  } else {
    const float across = DrawUniform(-radius, radius);
    // At rotation 0 the heading is straight up; an angle of 25 spreads it from 65 to 115 degrees.
    // The start offset lies on a line across that heading.
    const float heading = (90.0f + rotation + DrawUniform(-angle, angle)) * kDegToRad;
    const float rr = rotation * kDegToRad;
    offset = Vec2(std::cos(rr), std::sin(rr)) * across;
    direction = {std::cos(heading), std::sin(heading)};
  }

  Particle p;
  p.position = origin + Vec3(offset, 0.0f);
  p.velocity = Vec3(direction * Pick(startSpeed), 0.0f);
  // The floor keeps BuildMesh from dividing by a lifetime of 0.
  p.startLifetime = std::max(Pick(startLifetime), 1e-4f);
  p.remainingLifetime = p.startLifetime;
  p.startSize = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  p.startColor = startColor;
  particles.push_back(p);
}

void ParticleSystem::FireBursts(float from, float to) {
  for (const ParticleBurst& burst : bursts) {
    for (int c = 0; c < std::max(burst.cycles, 1); ++c) {
      const float at = burst.time + c * burst.interval;
      // The start is included and the end is not, so a burst exactly on the border between two
      // steps fires once, in the later one.
      if (at >= from && at < to) Emit(burst.count);
    }
  }
}

void ParticleSystem::Simulate(float dt) {
  // Emit and SetParticles do not change the state, so particles added while Stopped neither age
  // nor move.
  if (state == State::Stopped) return;
  dt = std::max(dt * simulationSpeed, 0.0f);

  // Ageing and moving come before emission, so new particles begin with their full lifetime at
  // their spawn position.
  for (Particle& p : particles) p.remainingLifetime -= dt;
  std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
  const float fall = kGravity * gravityModifier * dt;
  for (Particle& p : particles) {
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }

  if (state == State::Playing && dt > 0.0f) {
    const float length = std::max(duration, 1e-3f);
    float from = time;
    float to = time + dt;
    // A long step may cross the end of several loops; each crossing re-arms the bursts.
    while (to >= length) {
      // With length 1, time 0.75, a step of 0.5 and a rate of 10, the part up to the loop's end
      // adds 2.5 and the rest, from 0 to 0.25, another 2.5: five particles are due.
      emissionDebt += rateOverTime * (length - from);
      FireBursts(from, length);
      if (!loop) {
        state = State::StoppedEmitting;
        to = length;
        break;
      }
      from = 0.0f;
      to -= length;
    }
    if (state == State::Playing) {
      emissionDebt += rateOverTime * (to - from);
      FireBursts(from, to);
    }
    // Whole particles are emitted and the fraction waits: a debt of 1.25 emits 1 and keeps 0.25.
    // This is outside the Playing check so that a run ending in this step still emits its last
    // share. Particles refused at maxParticles are paid off too and do not come later.
    const int due = static_cast<int>(std::floor(emissionDebt));
    emissionDebt -= static_cast<float>(due);
    Emit(due);
    time = to;
  }

  if (state == State::StoppedEmitting && particles.empty()) {
    state = State::Stopped;
    // Last: a handler may recycle the object, which disables and clears this system.
    stopped.Raise();
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  particles.clear();
  // Set directly, so disabling does not raise stopped.
  state = State::Stopped;
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void ParticleSystem::BuildMesh(Mesh& out) const {
  for (const Particle& p : particles) {
    // Age as a share of the lifetime: 0 at birth, 1 at the end. SetParticles can supply remaining
    // times above startLifetime, which the clamp treats as newborn.
    const float t = std::clamp(1.0f - p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
    const float half = 0.5f * p.startSize * (sizeOverLifetimeStart + (sizeOverLifetimeEnd - sizeOverLifetimeStart) * t);
    if (half <= 0.0f) continue;
    const Color c = p.startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, t);
    // The corners run from -1 to 1, so scaling by half the size gives the full size across.
    const Affine2D m = Affine2D::TRS(p.position.XY(), p.rotation, {half, half});
    const Vec2 corners[4] = {m.Apply({-1, -1}), m.Apply({1, -1}), m.Apply({1, 1}), m.Apply({-1, 1})};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    out.AddQuad(corners, uvs, c);
  }
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (particles.empty()) return;
  scratch.Clear();
  BuildMesh(scratch);
  const Texture* picture = texture ? texture.get() : DefaultParticleTexture().get();
  ctx.DrawMesh(scratch, picture, material.get(), scratch.Bounds());
}

}  // namespace wf
