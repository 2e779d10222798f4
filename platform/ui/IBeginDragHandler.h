#pragma once
// Receives the start of a drag: the pointer moved past the drag threshold while pressed.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace wf
