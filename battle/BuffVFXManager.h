#pragma once
// Plays the effects of a combatant's gained buffs and affixes one after another, so that a
// burst of gains stays readable: the first 0.2 s after the first request, each holding the
// queue for its duration. The routine runs on the combatant's object, so it stops when the
// combatant goes back to the pool; whatever is still queued plays when the next request
// starts a new routine.
#include <deque>

#include "battle/BuffEffect.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

class BuffVFXManager : public wf::Component {
 public:
  static constexpr float kFirstDelay = 0.2f;

  std::deque<BuffEffect> effectQueue;
  // A playing routine runs.
  bool isPlaying = false;

  void AddBuffEffect(const BuffEffect& effect);

 private:
  wf::Routine PlayEffectRoutine();
};
