#pragma once
// Receives the end of a drag, right after the pointer-up of the release. A release that ends a
// drag sends no click.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace wf
