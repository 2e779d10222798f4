#pragma once
// Told when the pointer comes over the object or one of its children, having been over neither.
// Unlike presses, enter and exit go to every object from the graphic under the pointer up to
// the first one it shares with the graphic that was under the pointer before.
#include "platform/ui/PointerEventData.h"

namespace wf {

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace wf
