#pragma once
// Receives the mouse wheel over the object; eventData.scrollDelta holds the movement.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace wf
