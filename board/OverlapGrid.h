#pragma once
// Which rectangle each rectangle of a set overlaps last (by index), found through a grid of
// cells about one rectangle in size instead of by comparing every pair: the board's push-apart
// over thousands of roots. The answer is the one comparing every pair gives, for any input.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vec.h"

class OverlapGrid {
 public:
  // last[i]: the largest j != i with rects[i] overlapping rects[j] (wf::Rect::Overlaps), both
  // not skipped; -1 when there is none, and for skipped rectangles.
  void FindLast(std::span<const wf::Rect> rects, std::span<const std::uint8_t> skipped, std::vector<int>& last);

 private:
  struct Cells {
    int x0, y0, x1, y1;
  };
  Cells CellsOf(const wf::Rect& rect) const;

  double originX = 0, originY = 0, cellWidth = 1, cellHeight = 1;
  int columns = 1, rows = 1;
  // Rectangle indices per cell, in rising order: cell c holds entries[start[c] .. start[c + 1]).
  std::vector<int> start;
  std::vector<int> entries;
  std::vector<int> cursor;
  // Rectangles whose coordinates are not finite, compared with every other one.
  std::vector<int> odd;
  std::vector<int> gridded;
  // The cells each gridded rectangle covers.
  std::vector<Cells> spans;
};
