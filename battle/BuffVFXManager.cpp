/*
 * Requests go into a queue that a single routine drains, waiting out one effect before showing the
 * next. isPlaying ties the two together: a request starts a routine only while none runs.
 */
#include "battle/BuffVFXManager.h"

#include "platform/scene/GameObject.h"
#include "presentation/EffectManager.h"
#include "presentation/EffectSpace.h"

void BuffVFXManager::AddBuffEffect(const BuffEffect& effect) {
  effectQueue.push_back(effect);
  if (!isPlaying && GetGameObject()->IsActiveInHierarchy()) StartRoutine(PlayEffectRoutine());
}

wf::Routine BuffVFXManager::PlayEffectRoutine() {
  // Cleared however the routine ends: its frame goes when it finishes or is stopped.
  struct Playing {
    bool& flag;
    explicit Playing(bool& f) : flag(f) { flag = true; }
    ~Playing() { flag = false; }
  } playing(isPlaying);
  co_await wf::WaitSeconds(kFirstDelay);
  while (!effectQueue.empty()) {
    // Copied because pop_front destroys the element, while its duration is still read afterwards.
    const BuffEffect effect = effectQueue.front();
    effectQueue.pop_front();
    // Without an effect manager nothing is shown, yet the entry still takes its time.
    if (EffectManager::Instance != nullptr) {
      EffectManager::Instance->CreateBuffVFX(EffectSpace::WorldPosition(*GetGameObject()), effect.buffID, effect.iconPath,
                                             effect.isDebuff);
    }
    co_await wf::WaitSeconds(effect.duration);
  }
}
