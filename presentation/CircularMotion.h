#pragma once
// Draws every live particle of the object's particle system toward a world point at moveSpeed;
// a particle that arrives (closer than arrivalDistance) dies. Positions are world units.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Component.h"

class CircularMotion : public wf::Component {
 public:
  float moveSpeed = 5.0f;
  float arrivalDistance = 0.1f;
  wf::ParticleSystem* ps = nullptr;
  std::vector<wf::Particle> particles;
  wf::Vec3 targetWorldPos;

  void Start() override;
  void Update() override;
};
