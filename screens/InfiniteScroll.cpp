/*
 * On each scroll movement, tests the corners of every row against the viewport and raises one
 * event per row with the result.
 */
#include "screens/InfiniteScroll.h"

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

bool InfiniteScroll::IsRectOverlapping(const std::array<wf::Vec2, 4>& corners, const wf::Rect& visible) {
  for (const wf::Vec2& p : corners) {
    if (visible.x <= p.x && p.x < visible.x + visible.width && visible.y <= p.y && p.y < visible.y + visible.height) {
      return true;
    }
  }
  return false;
}

void InfiniteScroll::ScrollMove(wf::Vec2) {
  if (cardContent == nullptr || scrollRect == nullptr) return;
  const std::array<wf::Vec2, 4> view = scrollRect->GetViewportWorldCorners();
  // Corners 0, 1 and 3 serve as bottom left, top left and bottom right: (100,50), (100,650) and
  // (900,50) give a rectangle 800 wide and 600 high.
  const wf::Rect visible{view[0].x, view[0].y, view[3].x - view[0].x, view[1].y - view[0].y};
  const std::vector<wf::GameObject*> rows = cardContent->GetChildren();
  for (wf::GameObject* row : rows) {
    UpdateImg.Raise(row, IsRectOverlapping(row->GetRectTransform()->GetWorldCorners(), visible));
  }
}
