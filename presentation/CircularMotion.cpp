/*
 * Pulls live particles straight toward one point by copying them out of the particle system each
 * frame, moving them and writing them back.
 */
#include "presentation/CircularMotion.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Log.h"
#include "presentation/EffectSpace.h"

void CircularMotion::Start() {
  ps = GetGameObject()->GetComponentInChildren<wf::ParticleSystem>(true);
  if (ps != nullptr) particles.reserve(static_cast<std::size_t>(std::max(ps->maxParticles, 0)));
}

void CircularMotion::Update() {
  if (ps == nullptr) return;
  ps->GetParticles(particles);
  // Particles live in scene units; the target and the speeds are world units.
  const wf::GameObject& context = *GetGameObject();
  const float scale = EffectSpace::SceneScale(context);
  const wf::Vec3 target = EffectSpace::ToScene(context, targetWorldPos);
  const float step = moveSpeed * scale * wf::Time::DeltaTime();
  const float arrival = arrivalDistance * scale;
  for (wf::Particle& particle : particles) {
    const wf::Vec3 toTarget = target - particle.position;
    const float distance = toTarget.Length();
    // Within one step the particle lands on the target instead of overshooting; with step 2 and
    // distance 8 it covers a quarter of the way.
    particle.position = distance <= step || distance <= 0.0f ? target : particle.position + toTarget * (step / distance);
    if (wf::Vec3::Distance(particle.position, target) < arrival) {
      // The negative lifetime takes effect only once SetParticles writes the copy back.
      particle.remainingLifetime = -1.0f;
      wf::Log::Debug("Particle Arrived!");
    }
  }
  ps->SetParticles(particles);
}
