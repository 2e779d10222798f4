#pragma once
// Space kept free inside a layout group's rectangle, in its local units.
namespace wf {

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  constexpr float Horizontal() const { return left + right; }
  constexpr float Vertical() const { return top + bottom; }
};

}  // namespace wf
