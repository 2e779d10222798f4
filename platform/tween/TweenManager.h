#pragma once
// Owns every playing tween and sequence and advances them once per frame, after the routines
// and before deferred destruction (see Engine::StepFrame).
#include <memory>
#include <unordered_set>
#include <vector>

namespace wf {

class TweenCore;

class TweenManager {
 public:
  static TweenManager& Instance();

  // Advances tweens set to ignore the time scale by unscaledDeltaTime, the others by deltaTime.
  // Tweens created during this call (by callbacks) make their first step on the next call;
  // tweens killed during it are not touched again. A nested call does nothing.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Ends every tween or sequence whose target is target, and every sequence holding a tween on
  // target at any depth: a sequence ends as a whole, so none of its later steps can reach the
  // object. With complete, each first jumps to its end and fires OnComplete (and the callbacks it
  // passes). A null target matches nothing. Returns how many were ended.
  int Kill(const void* target, bool complete = false);
  // Kill for many targets in one pass over the playing tweens (the scene's end-of-frame sweep).
  int KillTargets(const std::unordered_set<const void*>& targets, bool complete = false);
  int KillAll(bool complete = false);

  // Playing outermost tweens and sequences.
  int ActiveCount() const;
  bool IsTweening(const void* target) const;

  // Internal: called by the tween factories.
  void Add(std::shared_ptr<TweenCore> core);
  // Internal: kills an outermost tween, or completes it (see Finish).
  void End(const std::shared_ptr<TweenCore>& root, bool complete);

 private:
  TweenManager() = default;
  // Jumps an outermost tween to its end; while it is being advanced, once that step returns.
  void Finish(const std::shared_ptr<TweenCore>& root);
  // Drops ended tweens; held off while Update walks the list.
  void Compact();
  template <typename Match>
  int EndMatching(Match match, bool complete);
  void Step(const std::shared_ptr<TweenCore>& root, double seconds);

  std::vector<std::shared_ptr<TweenCore>> active_;
  bool updating_ = false;
};

}  // namespace wf
