#pragma once
// Overrides what layout groups and size fitters think of one object: an explicit preferred
// width and/or height (negative: no opinion on that axis), or leaving the object out of its
// parent's layout altogether (an overlay badge inside a row).
#include "platform/scene/Component.h"
#include "platform/ui/ILayoutElement.h"

namespace wf {

class LayoutElement : public Component, public ILayoutElement {
 public:
  Vec2 preferredSize{-1.0f, -1.0f};
  bool ignoreLayout = false;

  Vec2 GetPreferredSize() override { return preferredSize; }
  int GetLayoutPriority() const override { return 1; }
};

}  // namespace wf
