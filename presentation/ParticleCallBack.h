#pragma once
// The component on every effect template: the type it is registered under, and the end of an
// effect whose life is its particles. callFunc runs once every particle system of the object
// has stopped (each raises its stop once per play), so a recycled object is never called for
// its previous use. Buff and chance icons also own a copy of their icon system's material, made
// once when the object is created, so that each object shows its own picture.
#include <functional>
#include <memory>
#include <vector>

#include "platform/event/ScopedSubscription.h"
#include "platform/scene/Component.h"
#include "presentation/VFXType.h"

namespace wf {
class Material;
class ParticleSystem;
class Sprite;
}  // namespace wf

class ParticleCallBack : public wf::Component {
 public:
  VFXType vfxType = VFXType::Bullet;
  // May be empty.
  std::function<void()> callFunc;
  // Chance and AddBuff only: the icon's system (the template names it, else the first one).
  wf::ParticleSystem* particleRenderer = nullptr;
  std::shared_ptr<wf::Material> particleMaterial;

  void Awake() override;

  // Shows the sprite's texture on the icon's particles; nothing without a sprite or without an
  // own material.
  void UpdateParticleTexture(const std::shared_ptr<wf::Sprite>& sprite);

 private:
  void OnSystemStopped();

  std::vector<wf::ParticleSystem*> systems;
  std::vector<wf::ScopedSubscription> subscriptions;
};
