#pragma once
// Tells the owner of a scrolling list, on every movement, which rows overlap the visible area,
// so that rows out of sight can hide their pictures.
#include <array>

#include "platform/event/Event.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {
class GameObject;
class ScrollRect;
}  // namespace wf

class InfiniteScroll : public wf::Component {
 public:
  wf::GameObject* cardContent = nullptr;
  wf::ScrollRect* scrollRect = nullptr;
  // (row, overlaps the viewport), for every row in order.
  wf::Event<wf::GameObject*, bool> UpdateImg;

  // Bound to the scroll view's value change.
  void ScrollMove(wf::Vec2 position);
  // Whether one of the row's corners lies in the rectangle, left and bottom edges included.
  // A row covering the rectangle with no corner inside does not count.
  static bool IsRectOverlapping(const std::array<wf::Vec2, 4>& corners, const wf::Rect& visible);
};
