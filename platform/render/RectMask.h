#pragma once
// Clips the children of its object to the object's rectangle (scroll viewports). The clip is the
// axis-aligned bounds of the rectangle in design units; nested masks intersect. The object's own
// graphic is not clipped by it.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class GameObject;

class RectMask : public Component {
 public:
  // Extra room around the rectangle (positive grows the clip), in local units.
  float padding = 0.0f;

  // The clip rectangle in design units; empty when the object has no RectTransform.
  Rect GetDesignRect() const;
  // True unless an enabled RectMask above obj (not on obj itself) clips designPoint away, so
  // raycasts never hit what a mask hides.
  static bool IsVisibleAt(const GameObject& obj, Vec2 designPoint);
};

}  // namespace wf
