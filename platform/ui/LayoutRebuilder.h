#pragma once
// Runs the layout of a subtree: for each object, parents before children, its ContentSizeFitter
// sizes it and then its LayoutGroup places its children. Layout groups and fitters call it from
// Update on the top-most object of their layout (one with no layout group above it), so the
// whole tree settles within one frame; code that needs final positions at once calls Rebuild.
#include "platform/math/Vec.h"

namespace wf {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void Rebuild(GameObject& root);

  // The size the object would like: its current size, overridden per axis by its enabled layout
  // elements in rising priority (a negative component keeps the axis as it was).
  static Vec2 PreferredSizeOf(const GameObject& object);
  // Whether the object takes part in its parent's layout: active, a UI object, not ignored.
  static bool TakesPartInLayout(const GameObject& object);
  // True when no enabled layout group stands above the object.
  static bool IsLayoutRoot(const GameObject& object);
};

}  // namespace wf
