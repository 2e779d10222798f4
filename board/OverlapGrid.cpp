/*
 * Sorts rectangles into a uniform grid and compares only those that share a cell. FindLast sets
 * aside rectangles with non-finite coordinates, sizes the cells from the rest, lists each cell's
 * rectangles in one flat array and then searches those lists from the highest index down. The
 * rectangles set aside are compared directly with all others that are not skipped. The working
 * vectors are members so that their memory is reused between calls, which means one grid object
 * serves one call at a time.
 */
#include "board/OverlapGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// The far edges are tested too: x and width can both be finite while their sum overflows, as with
// 3e38 + 3e38 in float.
bool Finite(const wf::Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
         std::isfinite(r.XMax()) && std::isfinite(r.YMax());
}

}  // namespace

OverlapGrid::Cells OverlapGrid::CellsOf(const wf::Rect& r) const {
  // Cells are found by a function that never decreases along an axis, so two rectangles
  // sharing a point share the cell of that point.
  // Worked in double and clamped before the cast: boards of huge but finite coordinates neither
  // overflow nor cast out of range.
  auto cell = [](float v, double origin, double size, int count) {
    return static_cast<int>(std::clamp(std::floor((static_cast<double>(v) - origin) / size), 0.0,
                                       static_cast<double>(count - 1)));
  };
  // The smaller and larger edge are picked explicitly because a negative width or height puts XMax
  // or YMax before x or y. With origin 0 and cells 100 wide, x = 150 and width 100 cover columns 1
  // to 2.
  return {cell(std::min(r.x, r.XMax()), originX, cellWidth, columns), cell(std::min(r.y, r.YMax()), originY, cellHeight, rows),
          cell(std::max(r.x, r.XMax()), originX, cellWidth, columns), cell(std::max(r.y, r.YMax()), originY, cellHeight, rows)};
}

void OverlapGrid::FindLast(std::span<const wf::Rect> rects, std::span<const std::uint8_t> skipped, std::vector<int>& last) {
  const auto count = static_cast<int>(rects.size());
  last.assign(rects.size(), -1);
  odd.clear();
  gridded.clear();
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  double widths = 0, heights = 0;
  for (int i = 0; i < count; ++i) {
    if (skipped[static_cast<std::size_t>(i)] != 0) continue;
    const wf::Rect& r = rects[static_cast<std::size_t>(i)];
    if (!Finite(r)) {
      odd.push_back(i);
      continue;
    }
    const float x0 = std::min(r.x, r.XMax()), x1 = std::max(r.x, r.XMax());
    const float y0 = std::min(r.y, r.YMax()), y1 = std::max(r.y, r.YMax());
    minX = gridded.empty() ? x0 : std::min(minX, x0);
    maxX = gridded.empty() ? x1 : std::max(maxX, x1);
    minY = gridded.empty() ? y0 : std::min(minY, y0);
    maxY = gridded.empty() ? y1 : std::max(maxY, y1);
    widths += x1 - x0;
    heights += y1 - y0;
    gridded.push_back(i);
  }
  // A single rectangle has no partner, and every answer is already -1.
  if (gridded.size() + odd.size() < 2) return;

  // Cells about as large as an average rectangle, so that most lie in four cells or fewer;
  // never many more cells than rectangles, however far apart they lie.
  const auto placed = static_cast<double>(std::max<std::size_t>(gridded.size(), 1));
  originX = minX;
  originY = minY;
  // The lower bound keeps the divisions below valid when all rectangles have zero width or height.
  cellWidth = std::max(widths / placed, 1e-3);
  cellHeight = std::max(heights / placed, 1e-3);
  // Ten rectangles may use 56 cells. If they are 100 in size and spread over 10000 by 10000, the
  // first try needs 101 * 101 cells; doubling to 1600 leaves 7 * 7 = 49, which fits. The loop ends
  // because both counts shrink towards 1 and the limit is at least 16.
  const double most = 4.0 * static_cast<double>(gridded.size()) + 16.0;
  for (;;) {
    const double across = std::floor((static_cast<double>(maxX) - minX) / cellWidth) + 1.0;
    const double down = std::floor((static_cast<double>(maxY) - minY) / cellHeight) + 1.0;
    if (across * down <= most) {
      columns = static_cast<int>(across);
      rows = static_cast<int>(down);
      break;
    }
    cellWidth *= 2.0;
    cellHeight *= 2.0;
  }

  const std::size_t cellCount = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
  // Each cell's count goes one slot ahead, so the running sum turns counts into start offsets:
  // counts 2, 0, 3 become 0, 2, 2, 5.
  start.assign(cellCount + 1, 0);
  spans.clear();
  for (const int i : gridded) spans.push_back(CellsOf(rects[static_cast<std::size_t>(i)]));
  for (const Cells& c : spans) {
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) ++start[static_cast<std::size_t>(y * columns + x) + 1];
  }
  for (std::size_t c = 0; c < cellCount; ++c) start[c + 1] += start[c];
  entries.resize(static_cast<std::size_t>(start[cellCount]));
  // The next free slot of each cell, kept apart because the search still needs start unchanged.
  cursor.assign(start.begin(), start.end() - 1);
  // Filling in the order of gridded, which rises, keeps every cell's list rising; the search from
  // the back relies on it.
  for (std::size_t g = 0; g < gridded.size(); ++g) {
    const Cells& c = spans[g];
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) entries[static_cast<std::size_t>(cursor[static_cast<std::size_t>(y * columns + x)]++)] = gridded[g];
  }

  for (std::size_t g = 0; g < gridded.size(); ++g) {
    const int i = gridded[g];
    const wf::Rect& r = rects[static_cast<std::size_t>(i)];
    int best = -1;
    const Cells& c = spans[g];
    for (int y = c.y0; y <= c.y1; ++y) {
      for (int x = c.x0; x <= c.x1; ++x) {
        const auto cell = static_cast<std::size_t>(y * columns + x);
        // Highest index first: the first overlap found is the cell's answer.
        for (int k = start[cell + 1]; k-- > start[cell];) {
          const int j = entries[static_cast<std::size_t>(k)];
          // The rest of this cell has still lower indices and cannot improve on what an earlier
          // cell gave.
          if (j <= best) break;
          if (j != i && r.Overlaps(rects[static_cast<std::size_t>(j)])) {
            best = j;
            break;
          }
        }
      }
    }
    for (const int j : odd) {
      if (j > best && r.Overlaps(rects[static_cast<std::size_t>(j)])) best = j;
    }
    last[static_cast<std::size_t>(i)] = best;
  }
  for (const int i : odd) {
    const wf::Rect& r = rects[static_cast<std::size_t>(i)];
    // Counting down over the whole set, so the first overlap is the largest index.
    for (int j = count; j-- > 0;) {
      if (j == i || skipped[static_cast<std::size_t>(j)] != 0 || !r.Overlaps(rects[static_cast<std::size_t>(j)])) continue;
      last[static_cast<std::size_t>(i)] = j;
      break;
    }
  }
}
