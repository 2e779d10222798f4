/*
 * Lays children out in equal cells. Columns settles the column count, BlockSize turns it into the
 * size of the whole block, and both measuring and arranging go through these two, so they agree
 * when the area is the same. Columns returns at least 1, which the divisions elsewhere rely on.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace wf {

int GridLayoutGroup::Columns(int childCount, float areaWidth) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up so that the children fit in the given rows: 7 children in 3 rows need (7 + 2) /
      // 3 = 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
      break;
  }
  const float step = cellSize.x + spacing.x;
  // Cells that take up no width would divide by zero or less below, so all children go in one row.
  if (step <= 0.0f) return std::max(1, childCount);
  // A hair of slack so that a width of exactly n cells holds n despite rounding.
  return std::max(1, static_cast<int>(std::floor((areaWidth + spacing.x + 0.001f) / step)));
}

Vec2 GridLayoutGroup::BlockSize(int childCount, int columns) const {
  if (childCount == 0) return {};
  // A row that is not full narrows the block, so alignment works on the cells in use: 2 children
  // in 4 columns of 100 with spacing 10 give 210.
  const int usedColumns = std::min(columns, childCount);
  const int rows = (childCount + columns - 1) / columns;
  return {static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
}

Vec2 GridLayoutGroup::GetPreferredSize() {
  const int count = static_cast<int>(LayoutChildren().size());
  const Vec2 block = BlockSize(count, Columns(count, ContentArea().width));
  // For a flexible grid the height still depends on the current width, through the column count.
  const float width = constraint == GridConstraint::Flexible ? -1.0f : block.x + padding.Horizontal();
  return {width, block.y + padding.Vertical()};
}

void GridLayoutGroup::ArrangeChildren() {
  const std::vector<RectTransform*> children = LayoutChildren();
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect area = ContentArea();
  const int columns = Columns(count, area.width);
  const Vec2 block = BlockSize(count, columns);
  const Vec2 align = AlignmentFraction();
  const float left = area.XMin() + (area.width - block.x) * align.x;
  // Local y grows upwards, so rows are counted down from the top edge. A fraction of 0 keeps the
  // block at the top, 1 at the bottom.
  const float top = area.YMax() - (area.height - block.y) * align.y;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    Place(*children[i], {left + static_cast<float>(column) * (cellSize.x + spacing.x),
                         top - static_cast<float>(row) * (cellSize.y + spacing.y)},
          cellSize);
  }
}

}  // namespace wf
