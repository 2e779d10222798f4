#pragma once
// Base of the components that place their children (the active UI children that do not ignore
// layout) inside their own rectangle, minus padding. Children are positioned by their rectangle:
// the group sets each child's local position (and size, when it controls it) so that the child's
// rectangle lands in its slot whatever its pivot; child scale and rotation are not considered.
// Layout runs every frame (see LayoutRebuilder).
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/Padding.h"

namespace wf {

// Where children (or the block of cells) sit when they take less room than the group offers.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  // Places the children now, this level only (LayoutRebuilder::Rebuild does the whole subtree).
  virtual void ArrangeChildren() = 0;

  void Update() override;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // The padded area in local units.
  Rect ContentArea() const;
  // x: 0 left, 0.5 centre, 1 right; y: 0 top, 0.5 middle, 1 bottom.
  Vec2 AlignmentFraction() const;
  // Sets the child's size and moves it so that its rectangle's top-left corner is at topLeft.
  static void Place(RectTransform& child, Vec2 topLeft, Vec2 size);
};

}  // namespace wf
