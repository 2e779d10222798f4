#pragma once
// An animated wavy line between two world positions: a quadratic curve whose control point is
// pushed sideways, with a sine wave along it that travels at `speed`. The heal beam and the
// battle's link lines. Positions are world units (EffectSpace); the line is redrawn every frame
// into a position array made once before the first frame.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {
class LineRenderer;
}

class WavyLine : public wf::Component {
 public:
  wf::Vec3 startPoint{0.0f, 0.0f, 0.0f};
  wf::Vec3 endPoint{1.0f, 0.0f, 0.0f};
  // At least 2.
  int points = 50;
  float amplitude = 0.5f;
  // Radians of wave per world unit of line length.
  float frequency = 1.0f;
  // Radians per second.
  float speed = 1.0f;
  float curveHeight = 3.0f;
  float curvePos = 0.382f;
  // The object's own line renderer, taken before the first frame.
  wf::LineRenderer* lineRenderer = nullptr;
  // The last computed points, world units.
  std::vector<wf::Vec3> positions;
  // World units.
  float lineWidth = 0.1f;

  void Start() override;
  void Update() override;

  // The line follows from the next GenerateLine.
  void UpdateEndPoints(wf::Vec3 newStart, wf::Vec3 newEnd);
  // Recomputes the points at the platform's running time; a line shorter than 0.001 keeps its
  // previous points.
  void GenerateLine();

  static wf::Vec3 CalculateQuadraticBezierPoint(float t, wf::Vec3 p0, wf::Vec3 p1, wf::Vec3 p2);

 private:
  std::vector<wf::Vec3> scenePoints;
};
