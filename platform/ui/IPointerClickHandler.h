#pragma once
// Receives a click: press and release on the same object without a drag in between.
// eventData.clickCount tells double clicks apart.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace wf
