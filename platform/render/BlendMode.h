#pragma once

namespace wf {

// How a drawn pixel combines with what is already in the frame.
enum class BlendMode {
  Alpha,     // ordinary transparency
  Additive,  // glows and sparks: adds colour times alpha
  Multiply,  // darkens by the drawn colour
};

}  // namespace wf
