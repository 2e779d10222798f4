/*
 * Samples a bent, waving curve between two points into a fixed array each frame and gives the line
 * renderer the same points converted to scene space. Start sizes the arrays, Update redraws
 * through GenerateLine, and UpdateEndPoints only stores the new ends.
 */
#include "presentation/WavyLine.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/EffectSpace.h"

void WavyLine::Start() {
  lineRenderer = GetGameObject()->GetComponent<wf::LineRenderer>();
  // With fewer than two points GenerateLine would return without drawing. The count is fixed here:
  // changing points later does not resize the arrays.
  points = std::max(points, 2);
  positions.assign(static_cast<std::size_t>(points), wf::Vec3{});
  scenePoints.assign(static_cast<std::size_t>(points), wf::Vec3{});
  if (lineRenderer != nullptr) {
    lineRenderer->SetPositionCount(points);
    lineRenderer->useWorldSpace = true;
    const float width = lineWidth * EffectSpace::SceneScale(*GetGameObject());
    lineRenderer->startWidth = width;
    lineRenderer->endWidth = width;
  }
  GenerateLine();
}

void WavyLine::Update() { GenerateLine(); }

void WavyLine::UpdateEndPoints(wf::Vec3 newStart, wf::Vec3 newEnd) {
  startPoint = newStart;
  endPoint = newEnd;
}

wf::Vec3 WavyLine::CalculateQuadraticBezierPoint(float t, wf::Vec3 p0, wf::Vec3 p1, wf::Vec3 p2) {
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

void WavyLine::GenerateLine() {
  // Before the first frame the arrays are not made yet.
  if (positions.size() < 2) return;
  const wf::Vec3 span = endPoint - startPoint;
  const float length = span.Length();
  if (length < 0.001f) return;
  const wf::Vec3 dir = span / length;
  // The direction turned a quarter left in the XY plane. A line running purely along z has none,
  // so perp becomes zero and both the bend and the wave vanish.
  wf::Vec3 perp{-dir.y, dir.x, 0.0f};
  const float perpLength = perp.Length();
  perp = perpLength > 1e-5f ? perp / perpLength : wf::Vec3{};
  // With the default values, a line from (0,0) to (10,0) gets its control point at (3.82, 3).
  const wf::Vec3 control = (startPoint + endPoint) * curvePos + perp * curveHeight;
  const float time = static_cast<float>(wf::Time::TimeSinceStart());
  const std::size_t count = positions.size();
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const wf::Vec3 base = CalculateQuadraticBezierPoint(t, startPoint, control, endPoint);
    const float wave = amplitude * std::sin(length * t * frequency + time * speed);
    positions[i] = base + perp * wave;
    scenePoints[i] = EffectSpace::ToScene(*GetGameObject(), positions[i]);
  }
  if (lineRenderer != nullptr) lineRenderer->SetPositions(scenePoints);
}
