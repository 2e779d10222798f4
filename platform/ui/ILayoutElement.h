#pragma once
// Implemented by components that know how big they would like to be (texts, layout groups,
// explicit layout elements). Layout groups and ContentSizeFitter ask every enabled element of an
// object and combine the answers per axis: the higher priority wins (ties: the element attached
// first), a negative component means no opinion, and with no opinion at all the object keeps its
// current size.
#include "platform/math/Vec.h"

namespace wf {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;

  // Preferred width and height in the object's local units; negative for no opinion.
  virtual Vec2 GetPreferredSize() = 0;
  virtual int GetLayoutPriority() const { return 0; }
};

}  // namespace wf
