#pragma once
// A polyline of positionCount points with a width and colour that vary from the first point to the
// last (by length along the line). Segments are quads; joints are filled with miter or round join
// triangles so that bends show no notches. Points are world positions (useWorldSpace) or local to
// the object's transform.
#include <span>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderer.h"

namespace wf {

enum class LineJoin {
  Miter,  // sharp corners; very sharp ones (beyond miterLimit) fall back to round
  Round,
};

class LineRenderer : public WorldRenderer {
 public:
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;
  // Closes the line from the last point back to the first.
  bool loop = false;
  LineJoin join = LineJoin::Miter;
  // Longest miter, in half widths, before a corner is rounded instead.
  float miterLimit = 4.0f;

  int GetPositionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin; a negative count is taken as 0.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (set) or give the origin (get).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;
  // Replaces the points and the count.
  void SetPositions(std::span<const Vec3> points);
  const std::vector<Vec3>& GetPositions() const { return positions; }

  // The triangles in world units (local points already placed by the transform).
  void BuildMesh(Mesh& out) const;
  void Draw(RenderContext& ctx) override;

 private:
  std::vector<Vec3> positions;
  Mesh scratch;
};

}  // namespace wf
