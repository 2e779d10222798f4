#pragma once
// Told at a press that it will receive the drag if the pointer moves far enough, so that it can
// stop its own motion (a scroll view's inertia).
#include "platform/ui/PointerEventData.h"

namespace wf {

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

}  // namespace wf
