#pragma once
// A drop shadow for the Graphic on the same object (card pictures, panels, text): the graphic is
// drawn once more, offset and in the shadow colour, before itself.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {

class Shadow : public Component {
 public:
  // Offset of the shadow in the graphic's local units (design units on a canvas).
  Vec2 effectDistance{1.0f, -1.0f};
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  // Multiply the shadow's alpha by the graphic's own alpha (a faded picture casts a faded shadow).
  bool useGraphicAlpha = true;
};

}  // namespace wf
