#pragma once
// Triangles being built for one draw, in the drawing object's local units (y up). Graphics fill
// a Mesh and hand it to RenderContext::DrawMesh, which maps it into the frame.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/Vertex.h"

namespace wf {

struct SpriteBorder;

class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<int> indices;

  void Clear();
  bool Empty() const { return indices.empty(); }

  // An axis-aligned rectangle. uv is the texture region (u right, v down), so the rectangle's
  // top edge shows uv's top row.
  void AddQuad(const Rect& position, const Rect& uv, Color color);
  // Any four corners, given counter-clockwise from bottom-left, with their texture coordinates.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  // The rectangle split into columns x rows cells, so per-vertex effects have points to act on.
  void AddGrid(const Rect& position, const Rect& uv, Color color, int columns, int rows);
  // A nine-slice: corners keep their size, edges stretch one way, the centre both ways.
  // border is in local units; when the rectangle is smaller than two borders, both shrink in
  // proportion. uvBorder is the same border as fractions of the texture (u, v of each side).
  void AddNineSlice(const Rect& position, const Rect& uv, const SpriteBorder& border,
                    const SpriteBorder& uvBorder, Color color, bool fillCenter = true);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

  // Keeps only the part of every triangle at or below height y (interpolating uv and colour).
  void ClipAbove(float y);
  // Multiplies each vertex's alpha by f(position).
  template <typename F>
  void ScaleAlpha(F&& f) {
    for (Vertex& v : vertices) v.color.a *= f(v.position);
  }
  void Transform(const Affine2D& matrix);
  void Translate(Vec2 offset);
  // The smallest rectangle holding every vertex; empty at the origin for an empty mesh.
  Rect Bounds() const;
};

}  // namespace wf
