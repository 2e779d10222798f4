#pragma once
// Puts the children in one row or one column, in sibling order, spacing apart. Along each axis
// the group either leaves a child's size alone or controls it: a controlled child gets its
// preferred size, or with force-expand, on the row's axis an equal share of the spare room and
// across it the full width of the group. A child that is not controlled but force-expanded keeps
// its size and is aligned within its widened slot.
#include "platform/ui/LayoutGroup.h"

namespace wf {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void ArrangeChildren() override;
  // Padding plus the children's sizes (preferred ones where controlled) and the spacing.
  Vec2 GetPreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}

 private:
  // The child's size along (main) and across (cross) the row, before any expansion.
  float MainSize(const RectTransform& child) const;
  float CrossSize(const RectTransform& child) const;

  bool vertical;
};

}  // namespace wf
