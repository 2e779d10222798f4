#pragma once
// Children one below the other, top to bottom.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace wf {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace wf
