#pragma once
// The press-and-hold tooltip's box: a text label that the box grows around, up to maxWidth
// wide, so that its size is known the moment its text is set (the placement reads it at once).
#include <string_view>

#include "platform/scene/Component.h"

namespace wf {
class Text;
}

class AffixDes : public wf::Component {
 public:
  wf::Text* label = nullptr;
  float maxWidth = 620.0f;
  float minWidth = 220.0f;
  // Space between the box's edge and its text, each side.
  float padding = 26.0f;

  void SetText(std::string_view text);
};
