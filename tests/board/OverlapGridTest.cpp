// The grid's answer against comparing every pair, on random boards: crowded and sparse, cards
// and tall stacks, roots held, rectangles exactly on top of each other, touching, empty, inside
// out, far away, at the edge of the float range and not finite.
#include "board/OverlapGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The rule itself: the last root in order, other than the root and not held, that overlaps it.
std::vector<int> EveryPair(const std::vector<wf::Rect>& rects, const std::vector<std::uint8_t>& held) {
  std::vector<int> last(rects.size(), -1);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (held[i] != 0) continue;
    for (std::size_t j = rects.size(); j-- > 0;) {
      if (j == i || held[j] != 0 || !rects[i].Overlaps(rects[j])) continue;
      last[i] = static_cast<int>(j);
      break;
    }
  }
  return last;
}

TEST(OverlapGridTest, FindsWhatComparingEveryPairFinds) {
  std::mt19937 random(20261231);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    int count;
    float halfWidth, halfHeight;
  } boards[] = {{"crowded", 600, 300, 150}, {"cardArea", 2000, 930, 440}, {"sparse", 300, 5000, 3000}, {"few", 3, 200, 100}};
  OverlapGrid grid;
  std::vector<int> found;
  for (const auto& board : boards) {
    for (int round = 0; round < 5; ++round) {
      std::vector<wf::Rect> rects;
      std::vector<std::uint8_t> held;
      for (int i = 0; i < board.count; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        wf::Rect r{uniform(-board.halfWidth, board.halfWidth), uniform(-board.halfHeight, board.halfHeight), 112, 156};
        if (kind < 20) r.height += 40.0f * std::uniform_int_distribution<int>(1, 6)(random);  // a stack
        if (kind >= 20 && kind < 25 && !rects.empty()) r = rects[random() % rects.size()];      // on top of another
        if (kind >= 25 && kind < 30 && !rects.empty()) {
          const wf::Rect& o = rects[random() % rects.size()];
          r = {o.XMax(), o.y, 50, 50};  // touching: no overlap
        }
        if (kind == 30) r.width = 0;
        if (kind == 31) r = {uniform(-1e6f, 1e6f), uniform(-1e6f, 1e6f), 112, 156};
        if (kind == 32) r.x = nan;
        if (kind == 33) r = {-inf, r.y, inf, 156};
        if (kind == 34) r = {r.x, r.y, 4000, 10};
        if (kind == 35) r = {-3e38f, r.y, 3.3e38f, 156};  // finite, but its span overflows a float
        if (kind == 36) r = {3e38f, 3e38f, 1, 1};
        if (kind == 37) r = {r.x, r.y, -112, -156};  // inside out
        rects.push_back(r);
        held.push_back(kind >= 90 ? 1 : 0);
      }
      grid.FindLast(rects, held, found);
      EXPECT_EQ(found, EveryPair(rects, held)) << board.name << " round " << round;
    }
  }
}

}  // namespace
