#pragma once
// Fades and locks a whole subtree: alpha multiplies the alpha of every graphic below, and the
// flags tell the event system whether the subtree takes pointer input. Groups nest by product
// unless ignoreParentGroups is set.
#include "platform/scene/Component.h"

namespace wf {

class GameObject;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Product of the alphas of the enabled groups on obj and above, stopping after a group that
  // ignores its parents.
  static float EffectiveAlpha(const GameObject& obj);
  // False when an enabled group on obj or above (up to one that ignores its parents) has
  // blocksRaycasts off: graphics there are invisible to raycasts.
  static bool AllowsRaycasts(const GameObject& obj);
  // False when an enabled group on obj or above (same rule) has interactable off.
  static bool IsInteractable(const GameObject& obj);
};

}  // namespace wf
