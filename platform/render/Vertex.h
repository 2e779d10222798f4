#pragma once
#include "platform/math/Vec.h"

namespace wf {

// One corner of a drawn triangle. The position is in whatever space the caller works in (object
// local for a Mesh, design units when handed to the Renderer); uv is in [0, 1] with v = 0 at the
// top row of the texture, as SDL expects.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

}  // namespace wf
