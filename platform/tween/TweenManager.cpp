#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenCore.h"

namespace wf {
namespace {

bool IsDone(const std::shared_ptr<TweenCore>& core) {
  return core->parent != nullptr || core->killed || core->IsComplete();
}

// Marks a root as being advanced, even when a callback throws.
class BusyScope {
 public:
  explicit BusyScope(TweenCore& core) : core_(core) { core_.busy = true; }
  ~BusyScope() { core_.busy = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  TweenCore& core_;
};

}  // namespace

TweenManager& TweenManager::Instance() {
  static TweenManager instance;
  return instance;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  // Update walks active_ by index up to the count it started with, so a tween added by a
  // callback is safe to append and makes its first step on the next Update.
  active_.push_back(std::move(core));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) return;
  updating_ = true;
  struct Done {
    TweenManager& manager;
    ~Done() {
      manager.updating_ = false;
      manager.Compact();
    }
  } done{*this};
  // Only the tweens present at the start; callbacks may append, never remove (see Compact).
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy, not a reference: appending from a callback may move the list's storage.
    const std::shared_ptr<TweenCore> root = active_[i];
    Step(root, root->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
}

void TweenManager::Step(const std::shared_ptr<TweenCore>& root, double seconds) {
  if (IsDone(root)) return;
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  {
    BusyScope busy(*root);
    root->GotoTime(root->position + seconds, false);
  }
  if (root->completeRequested) Finish(root);
}

void TweenManager::Finish(const std::shared_ptr<TweenCore>& root) {
  if (root->killed || root->IsComplete()) {
    root->completeRequested = false;
    return;
  }
  if (root->busy) {
    root->completeRequested = true;
    return;
  }
  root->completeRequested = false;
  if (root->IsInfinite()) {
    // The loop under way becomes the last one.
    const long long current = root->reached ? root->LoopAt(root->position - root->delay) : 0;
    root->loops = static_cast<int>(std::min<long long>(current + 1, 1 << 30));
  }
  {
    BusyScope busy(*root);
    root->GotoTime(root->FullDuration(), false);
  }
  root->completeRequested = false;
}

void TweenManager::End(const std::shared_ptr<TweenCore>& root, bool complete) {
  if (complete) {
    Finish(root);
  } else {
    root->killed = true;
  }
  Compact();
}

template <typename Match>
int TweenManager::EndMatching(Match match, bool complete) {
  // Collected first: completion callbacks may create, kill or complete other tweens.
  std::vector<std::shared_ptr<TweenCore>> matches;
  for (const auto& root : active_) {
    if (!IsDone(root) && match(*root)) matches.push_back(root);
  }
  int ended = 0;
  for (const auto& root : matches) {
    if (IsDone(root)) continue;
    End(root, complete);
    ++ended;
  }
  return ended;
}

int TweenManager::Kill(const void* target, bool complete) {
  if (target == nullptr) return 0;
  return EndMatching([target](const TweenCore& root) { return root.Animates(target); }, complete);
}

int TweenManager::KillTargets(const std::unordered_set<const void*>& targets, bool complete) {
  if (targets.empty()) return 0;
  return EndMatching([&targets](const TweenCore& root) { return root.AnimatesAnyOf(targets); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return EndMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const auto& root) { return !IsDone(root); }));
}

bool TweenManager::IsTweening(const void* target) const {
  if (target == nullptr) return false;
  return std::any_of(active_.begin(), active_.end(),
                     [target](const auto& root) { return !IsDone(root) && root->Animates(target); });
}

void TweenManager::Compact() {
  if (!updating_) std::erase_if(active_, IsDone);
}

}  // namespace wf
