#pragma once
// Puts the children in cells of one size, row by row from the top-left, each child sized to the
// cell. The number of columns is fixed, follows from a fixed number of rows, or (flexible) is as
// many as fit in the group's width. The block of cells is aligned within the padded area.
#include "platform/ui/LayoutGroup.h"

namespace wf {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100.0f, 100.0f};
  Vec2 spacing;
  GridConstraint constraint = GridConstraint::Flexible;
  // Columns (FixedColumnCount) or rows (FixedRowCount); at least 1.
  int constraintCount = 2;

  void ArrangeChildren() override;
  // The block of cells plus padding; a flexible grid has no opinion on its width.
  Vec2 GetPreferredSize() override;

 private:
  int Columns(int childCount, float areaWidth) const;
  Vec2 BlockSize(int childCount, int columns) const;
};

}  // namespace wf
