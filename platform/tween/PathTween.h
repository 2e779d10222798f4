#pragma once
// A tween along a Catmull-Rom path that starts at the value read when the tween starts.
#include <functional>
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tweener.h"

namespace wf {

class PathTween final : public Tweener {
 public:
  PathTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> points, int resolution);

  const CatmullRomPath& Path() const { return path_; }

 protected:
  void Begin() override;
  void Apply(float easedProgress) override;

 private:
  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  std::vector<Vec3> waypoints_;
  int resolution_;
  CatmullRomPath path_;
};

}  // namespace wf
