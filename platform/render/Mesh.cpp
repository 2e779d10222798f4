/*
 * Builds and edits indexed triangle lists. The Add methods append, so several shapes can share one
 * mesh; each offsets its indices by the number of vertices already there. Positions run upward
 * while v runs downward, so the rectangle builders pair the lowest y with the largest v. ClipAbove
 * rebuilds both lists, while Transform and Translate touch positions only.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/render/Sprite.h"

namespace wf {
namespace {

Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Color::Lerp(a.color, b.color, t), Vec2::Lerp(a.uv, b.uv, t)};
}

}  // namespace

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

void Mesh::AddQuad(const Rect& position, const Rect& uv, Color color) {
  const Vec2 corners[4] = {{position.x, position.y},
                           {position.XMax(), position.y},
                           {position.XMax(), position.YMax()},
                           {position.x, position.YMax()}};
  const Vec2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
  AddQuad(corners, uvs, color);
}

void Mesh::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], color, uvs[i]});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Mesh::AddGrid(const Rect& position, const Rect& uv, Color color, int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  // Neighbouring cells share vertices: 16 x 9 cells need 17 x 10 = 170 of them, not four per cell.
  const int base = static_cast<int>(vertices.size());
  for (int j = 0; j <= rows; ++j) {
    const float fy = static_cast<float>(j) / rows;
    for (int i = 0; i <= columns; ++i) {
      const float fx = static_cast<float>(i) / columns;
      vertices.push_back({{position.x + position.width * fx, position.y + position.height * fy},
                          color,
                          {uv.x + uv.width * fx, uv.YMax() - uv.height * fy}});
    }
  }
  const int stride = columns + 1;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      // Bottom-left corner of the cell. The vertex above it is one stride further on: with 16
      // columns, a + 17.
      const int a = base + j * stride + i;
      for (int k : {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride}) indices.push_back(k);
    }
  }
}

void Mesh::AddNineSlice(const Rect& position, const Rect& uv, const SpriteBorder& border,
                        const SpriteBorder& uvBorder, Color color, bool fillCenter) {
  float l = std::max(border.left, 0.0f), r = std::max(border.right, 0.0f);
  float b = std::max(border.bottom, 0.0f), t = std::max(border.top, 0.0f);
  // Borders of 30 and 10 in a width of 20 give s = 0.5, so they become 15 and 5 and the middle
  // column has no width. The uv borders are not scaled, so the corners still show their whole
  // picture, only smaller. The second test keeps borders of 0 out of the division.
  if (l + r > position.width && l + r > 0) {
    const float s = position.width / (l + r);
    l *= s;
    r *= s;
  }
  if (b + t > position.height && b + t > 0) {
    const float s = position.height / (b + t);
    b *= s;
    t *= s;
  }
  const float xs[4] = {position.x, position.x + l, position.XMax() - r, position.XMax()};
  const float ys[4] = {position.y, position.y + b, position.YMax() - t, position.YMax()};
  const float us[4] = {uv.x, uv.x + uvBorder.left, uv.XMax() - uvBorder.right, uv.XMax()};
  // Positions go up while texture rows go down.
  const float vs[4] = {uv.YMax(), uv.YMax() - uvBorder.bottom, uv.y + uvBorder.top, uv.y};
  // A 4 x 4 lattice of vertices serves all nine cells, so a + 4 is the vertex directly above a.
  const int base = static_cast<int>(vertices.size());
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) vertices.push_back({{xs[i], ys[j]}, color, {us[i], vs[j]}});
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      // Only the indices of the centre are left out; its four corner vertices still belong to the
      // cells around it.
      if (!fillCenter && i == 1 && j == 1) continue;
      const int a = base + j * 4 + i;
      for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices.push_back(k);
    }
  }
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(a);
  vertices.push_back(b);
  vertices.push_back(c);
  for (int i = 0; i < 3; ++i) indices.push_back(base + i);
}

void Mesh::ClipAbove(float y) {
  // The old lists are moved aside because the result is written back into this mesh. Afterwards no
  // vertices are shared: AddTriangle gives each kept triangle three of its own.
  std::vector<Vertex> oldVertices = std::move(vertices);
  std::vector<int> oldIndices = std::move(indices);
  Clear();
  std::vector<Vertex> polygon;
  for (std::size_t i = 0; i + 2 < oldIndices.size(); i += 3) {
    const Vertex tri[3] = {oldVertices[oldIndices[i]], oldVertices[oldIndices[i + 1]], oldVertices[oldIndices[i + 2]]};
    polygon.clear();
    for (int k = 0; k < 3; ++k) {
      const Vertex& a = tri[k];
      const Vertex& b = tri[(k + 1) % 3];
      // A vertex exactly at y counts as inside, so a triangle that only touches the line from
      // below is kept whole.
      const bool aIn = a.position.y <= y, bIn = b.position.y <= y;
      if (aIn) polygon.push_back(a);
      if (aIn != bIn) {
        // Reached only when the ends lie on different sides, so their heights differ and the
        // divisor is not 0. An edge from height 0 to 10 cut at 4 gives t = 0.4.
        const float t = (y - a.position.y) / (b.position.y - a.position.y);
        polygon.push_back(LerpVertex(a, b, t));
      }
    }
    // The clipped polygon has 0, 3 or 4 points. It is convex, so a fan from its first point covers
    // it; with no points nothing is added.
    for (std::size_t k = 1; k + 1 < polygon.size(); ++k) AddTriangle(polygon[0], polygon[k], polygon[k + 1]);
  }
}

void Mesh::Transform(const Affine2D& matrix) {
  for (Vertex& v : vertices) v.position = matrix.Apply(v.position);
}

void Mesh::Translate(Vec2 offset) {
  for (Vertex& v : vertices) v.position += offset;
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starts from a real vertex, not from zero, so that the origin is not drawn into the bounds.
  Vec2 mn = vertices.front().position, mx = mn;
  for (const Vertex& v : vertices) {
    mn = {std::min(mn.x, v.position.x), std::min(mn.y, v.position.y)};
    mx = {std::max(mx.x, v.position.x), std::max(mx.y, v.position.y)};
  }
  return Rect::FromMinMax(mn, mx);
}

}  // namespace wf
