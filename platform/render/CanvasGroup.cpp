#include "platform/render/CanvasGroup.h"

#include "platform/scene/GameObject.h"

namespace wf {
namespace {

// Visits the enabled groups from obj upward, stopping after one that ignores its parents or when
// visit returns false.
template <typename F>
void ForEachGroup(const GameObject& obj, F&& visit) {
  for (const GameObject* o = &obj; o != nullptr; o = o->GetParent()) {
    for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
      if (!group->IsEnabled()) continue;
      if (!visit(*group) || group->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& obj) {
  float alpha = 1.0f;
  ForEachGroup(obj, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& obj) {
  bool allowed = true;
  ForEachGroup(obj, [&](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::IsInteractable(const GameObject& obj) {
  bool allowed = true;
  ForEachGroup(obj, [&](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

}  // namespace wf
