/*
 * Builds a table of travelled distance once, in the constructor, and answers Evaluate by a binary
 * search in it, so equal steps of progress cover nearly equal lengths of curve. The table holds
 * segments * resolution + 1 running sums, and the index of an entry alone gives its segment and
 * piece. With fewer than two points it stays empty, so Length() is 0 and Evaluate returns the only
 * point or the origin.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <utility>

namespace wf {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(resolution, 1)) {
  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) return;
  lengths_.reserve(static_cast<std::size_t>(segments * resolution_ + 1));
  lengths_.push_back(0.0f);
  Vec3 previous = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      // A segment's last sample is the stored waypoint, so rounding in the cubic cannot shift the
      // joint between segments.
      const Vec3 point = k == resolution_ ? points_[s + 1] : SegmentPoint(s, static_cast<float>(k) / resolution_);
      lengths_.push_back(lengths_.back() + Vec3::Distance(previous, point));
      previous = point;
    }
  }
}

Vec3 CatmullRomPath::PointOrMirror(int index) const {
  const int last = static_cast<int>(points_.size()) - 1;
  // Reflects the neighbour through the end point: with x = 0 and 3 as the first points, index -1
  // gives 0 * 2 - 3 = -3. A single point reflects onto itself.
  if (index < 0) return points_[0] * 2.0f - points_[std::min(1, last)];
  if (index > last) return points_[last] * 2.0f - points_[std::max(last - 1, 0)];
  return points_[index];
}

Vec3 CatmullRomPath::SegmentPoint(int segment, float t) const {
  const Vec3 p0 = PointOrMirror(segment - 1);
  const Vec3 p1 = PointOrMirror(segment);
  const Vec3 p2 = PointOrMirror(segment + 1);
  const Vec3 p3 = PointOrMirror(segment + 2);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

Vec3 CatmullRomPath::Evaluate(float progress) const {
  if (points_.empty()) return {};
  if (progress >= 1.0f || Length() <= 0.0f) return points_.back();
  if (progress <= 0.0f) return points_.front();
  const float distance = progress * Length();
  // The last sample at or before distance; zero-length pieces (repeated points) are skipped.
  const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const auto sample = static_cast<int>(after - lengths_.begin()) - 1;
  const int lastSample = static_cast<int>(lengths_.size()) - 1;
  if (sample >= lastSample) return points_.back();
  const float pieceLength = lengths_[sample + 1] - lengths_[sample];
  const float within = pieceLength > 0.0f ? (distance - lengths_[sample]) / pieceLength : 0.0f;
  // With resolution 10, sample 23 and within 0.5 give segment 2 and t = (3 + 0.5) / 10 = 0.35.
  const int segment = sample / resolution_;
  const float t = (static_cast<float>(sample % resolution_) + within) / resolution_;
  return SegmentPoint(segment, t);
}

}  // namespace wf
