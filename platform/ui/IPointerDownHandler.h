#pragma once
// Receives the press of a pointer on the object or on a child of it: events bubble from the
// graphic hit up to the nearest ancestor with a handler.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace wf
