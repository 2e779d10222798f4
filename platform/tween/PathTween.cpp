/*
 * Puts off building the spline until Begin, because its first point is the value the getter
 * returns at that moment; Apply then only evaluates it.
 */
#include "platform/tween/PathTween.h"

#include <utility>

namespace wf {

PathTween::PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points,
                     int resolution)
    : getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(points)), resolution_(resolution) {}

void PathTween::Begin() {
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  // Without a getter the first waypoint is entered twice, so the path still begins on it; with no
  // waypoints either, the path is one default point.
  points.push_back(getter_ ? getter_() : (waypoints_.empty() ? Vec3{} : waypoints_.front()));
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  path_ = CatmullRomPath(std::move(points), resolution_);
}

void PathTween::Apply(float easedProgress) {
  if (setter_) setter_(path_.Evaluate(easedProgress));
}

}  // namespace wf
