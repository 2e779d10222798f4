#pragma once
// Told when the pointer leaves the object and all of its children (see IPointerEnterHandler).
#include "platform/ui/PointerEventData.h"

namespace wf {

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace wf
