#pragma once
// Receives each movement of a dragged pointer and, while the drag is held still, one event per
// frame with a zero delta, so that followers that close a fraction of the distance per event
// settle under the pointer.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace wf
