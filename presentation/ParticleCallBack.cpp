/*
 * Awake collects the particle systems below the object and listens for their stops, and each stop
 * checks the whole group before callFunc runs.
 */
#include "presentation/ParticleCallBack.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/services/Log.h"

void ParticleCallBack::Awake() {
  systems = GetGameObject()->GetComponentsInChildren<wf::ParticleSystem>(true);
  const wf::ObjectRef<ParticleCallBack> self = this;
  for (wf::ParticleSystem* system : systems) {
    // The handler holds a weak reference, so a stop raised after this component is gone does
    // nothing.
    subscriptions.emplace_back(system->stopped.Subscribe([self] {
      if (ParticleCallBack* callBack = self.Get()) callBack->OnSystemStopped();
    }));
  }
  // The remaining effect types get no material of their own here, which leaves
  // UpdateParticleTexture without anything to change.
  if (vfxType != VFXType::Chance && vfxType != VFXType::AddBuff) return;
  if (particleRenderer == nullptr && !systems.empty()) particleRenderer = systems.front();
  if (particleRenderer == nullptr) {
    wf::Log::Warning("未找到 ParticleSystemRenderer 组件！");
    return;
  }
  particleMaterial = particleRenderer->material ? particleRenderer->material->Clone() : wf::Material::Create();
  particleRenderer->material = particleMaterial;
}

void ParticleCallBack::OnSystemStopped() {
  // With three systems stopping one after another, the first two stops find one still playing and
  // do nothing; the third makes the call.
  const bool allStopped =
      std::all_of(systems.begin(), systems.end(), [](const wf::ParticleSystem* system) { return system->IsStopped(); });
  if (allStopped && callFunc) {
    // A copy: the call may recycle this object, and a later spawn may replace callFunc.
    const std::function<void()> call = callFunc;
    call();
  }
}

void ParticleCallBack::UpdateParticleTexture(const std::shared_ptr<wf::Sprite>& sprite) {
  if (sprite == nullptr || particleMaterial == nullptr) return;
  particleMaterial->SetTexture(wf::Material::kBaseMap, sprite->GetTexture());
}
