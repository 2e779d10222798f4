#pragma once
// A uniform Catmull-Rom spline through a list of points, walked by distance along the curve.
// The curve passes through every point; past the ends it is continued by mirroring the
// neighbouring point. Length is measured with `resolution` straight pieces per segment, and a
// distance is turned back into a curve parameter within the piece it falls in.
#include <vector>

#include "platform/math/Vec.h"

namespace wf {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  // resolution below 1 counts as 1.
  CatmullRomPath(std::vector<Vec3> points, int resolution);

  // progress is the share of the length travelled, clamped to [0, 1]; 0 gives the first point
  // and 1 the last one exactly. An empty path gives the origin.
  Vec3 Evaluate(float progress) const;
  // The curve at parameter t in [0, 1] of the segment from points[segment] to points[segment + 1].
  Vec3 SegmentPoint(int segment, float t) const;
  float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  const std::vector<Vec3>& Points() const { return points_; }

 private:
  Vec3 PointOrMirror(int index) const;

  std::vector<Vec3> points_;
  int resolution_ = 1;
  // Distance from the start at each sample: segment s, piece k is index s * resolution + k.
  std::vector<float> lengths_;
};

}  // namespace wf
