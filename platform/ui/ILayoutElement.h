#pragma once
// Implemented by components that know how big they would like to be (texts, layout groups,
// explicit layout elements). Layout groups and ContentSizeFitter ask the highest-priority
// enabled element of an object; an object without one keeps its current size.
#include "platform/math/Vec.h"

namespace wf {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  // Preferred width and height in the object's local units.
  virtual Vec2 GetPreferredSize() = 0;
  // Among several elements on one object the highest priority answers (ties: the first).
  virtual int GetLayoutPriority() const { return 0; }
};

}  // namespace wf
