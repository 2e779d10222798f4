#pragma once
// Receives the release of a pointer that was pressed on this object, wherever the pointer is
// released (or earlier, when another object takes the drag).
#include "platform/ui/PointerEventData.h"

namespace wf {

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace wf
