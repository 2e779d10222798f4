#pragma once
// A particle effect simulated in world space: particles leave the emitter's current position and
// keep moving on their own when the emitter moves. Emission by rate and bursts over a duration
// that may loop; each particle gets a lifetime, speed, size, rotation and colour drawn between two
// constants, and its size and colour change linearly over its life. Those draws come from the
// particles' own generator, never from wf::Random, so how many particles a frame makes (which
// depends on the frame time and on what is shown) never shifts the game's random sequence. Game code may
// read and rewrite the live particles (GetParticles / SetParticles).
//
// The system is advanced in Update by the frame time (or by Simulate). It stops emitting after
// its duration (when not looping) or on Stop(); once it has stopped emitting and its last
// particle has died, the `stopped` event is raised from the next step (never from inside Stop),
// once per play. With playOnAwake the system
// restarts each time its object becomes active, which suits pooled effects.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/event/Event.h"
#include "platform/math/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderer.h"

namespace wf {

class Texture;

// A value drawn uniformly between min and max (both included) for each new particle.
struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr FloatRange() = default;
  constexpr FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct Particle {
  Vec3 position;
  Vec3 velocity;
  // Seconds left; a particle whose remaining lifetime is 0 or less dies at the next step.
  float remainingLifetime = 0.0f;
  float startLifetime = 1.0f;
  float startSize = 1.0f;
  // Degrees, counter-clockwise.
  float rotation = 0.0f;
  float angularVelocity = 0.0f;
  Color startColor = Color::White();
};

struct ParticleBurst {
  // Seconds after the start of each loop.
  float time = 0.0f;
  int count = 10;
  // How many times the burst fires per loop, interval seconds apart.
  int cycles = 1;
  float interval = 0.01f;
};

enum class ParticleShape {
  Circle,  // from a random point of a disc, moving outward
  Cone,    // from a segment across the emitter's up axis, within angle of up
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public WorldRenderer {
 public:
  // Main settings.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  FloatRange startLifetime{5.0f};
  // World units per second.
  FloatRange startSpeed{5.0f};
  // World units (the side of a particle's square).
  FloatRange startSize{1.0f};
  FloatRange startRotation{0.0f};
  FloatRange angularVelocity{0.0f};
  Color startColor = Color::White();
  // Multiplies 9.81 world units per second squared, downward.
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;

  // Emission.
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;

  // Shape, in the emitter's local orientation.
  ParticleShape shape = ParticleShape::Cone;
  float radius = 1.0f;
  // Cone half angle in degrees.
  float angle = 25.0f;

  // Over the life of a particle: multipliers at birth and at death, linear in between.
  float sizeOverLifetimeStart = 1.0f;
  float sizeOverLifetimeEnd = 1.0f;
  Color colorOverLifetimeStart = Color::White();
  Color colorOverLifetimeEnd = Color::White();

  // The particle picture; the material's "_BaseMap" replaces it, and a soft disc is used when
  // neither is set.
  std::shared_ptr<Texture> texture;

  // Raised once per play, from Simulate, when the system has stopped emitting and every particle
  // has died. Handlers may deactivate or recycle the object.
  Event<> stopped;

  // Starts from the beginning: time 0, live particles cleared, bursts re-armed.
  void Play();
  void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every live particle (the system keeps emitting if it was).
  void Clear();
  bool IsPlaying() const { return state == State::Playing; }
  bool IsEmitting() const { return state == State::Playing; }
  // Not emitting and no particle alive.
  bool IsStopped() const { return state == State::Stopped; }
  // Emitting, or some particle still alive.
  bool IsAlive() const { return state == State::Playing || !particles.empty(); }
  // Seconds into the current loop.
  float GetTime() const { return time; }

  int GetParticleCount() const { return static_cast<int>(particles.size()); }
  // Copies the live particles into out (resized to fit); returns their number.
  int GetParticles(std::vector<Particle>& out) const;
  // Replaces the live particles (at most maxParticles are kept). Particles whose remaining
  // lifetime is 0 or less die at the next step.
  void SetParticles(std::span<const Particle> values);

  // Restarts the particles' generator (shared by every system, main thread only) at seed.
  static void SeedParticleRandom(std::uint32_t seed);

  // Advances the simulation by dt seconds (Update calls it with the frame time).
  void Simulate(float dt);
  // Adds count particles now, as emission would.
  void Emit(int count);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(RenderContext& ctx) override;
  // The quads of the live particles in world units.
  void BuildMesh(Mesh& out) const;

 private:
  enum class State { Playing, StoppedEmitting, Stopped };

  void Spawn();
  void FireBursts(float from, float to);

  State state = State::Stopped;
  float time = 0.0f;
  float emissionDebt = 0.0f;
  std::vector<Particle> particles;
  Mesh scratch;
};

}  // namespace wf
