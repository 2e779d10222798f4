/*
 * Turns a list of points into a coloured strip of triangles whose width and colour follow the
 * length travelled. BuildMesh cleans the points, measures the distance along them, emits one quad
 * per segment and then fills the bends. Quads and joints take width, colour and u from the same
 * along table, so they agree where they meet. Draw rebuilds the scratch mesh each time.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/RenderContext.h"
#include "platform/scene/Transform.h"

namespace wf {
namespace {

constexpr float kPi = 3.14159265358979f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Perp(Vec2 d) { return {-d.y, d.x}; }

}  // namespace

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < GetPositionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= GetPositionCount()) return {};
  return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }

void LineRenderer::BuildMesh(Mesh& out) const {
  // Points in world units, with consecutive duplicates dropped: they have no direction.
  std::vector<Vec2> pts;
  pts.reserve(positions.size() + 1);
  const Affine2D toWorld = useWorldSpace ? Affine2D::Identity() : GetTransform()->LocalToWorld();
  for (const Vec3& p : positions) {
    const Vec2 w = toWorld.Apply(p.XY());
    if (pts.empty() || (w - pts.back()).SqrLength() > 1e-12f) pts.push_back(w);
  }
  const bool closed = loop && pts.size() > 2;
  // Points such as A, B, C, A already close themselves. The repeated end is dropped first, because
  // the push of the first point would otherwise make a segment without direction.
  if (closed && (pts.front() - pts.back()).SqrLength() <= 1e-12f) pts.pop_back();
  if (closed) pts.push_back(pts.front());
  if (pts.size() < 2) return;

  std::vector<float> along(pts.size(), 0.0f);
  // Distances of 1 and then 3 give along = 0, 1, 4. The middle point is then at 1/4 of the line,
  // so widths from 1 to 3 give 1.5 there, a half width of 0.75.
  for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(pts[i - 1], pts[i]);
  const float total = std::max(along.back(), 1e-6f);
  auto halfWidth = [&](std::size_t i) {
    return 0.5f * widthMultiplier * (startWidth + (endWidth - startWidth) * (along[i] / total));
  };
  auto colorAt = [&](std::size_t i) { return Color::Lerp(startColor, endColor, along[i] / total); };

  const std::size_t segments = pts.size() - 1;
  for (std::size_t s = 0; s < segments; ++s) {
    // Each segment has its own normal and its own four vertices, which is why neighbouring quads
    // come apart at a bend.
    const Vec2 n = Perp((pts[s + 1] - pts[s]).Normalized());
    const float u0 = along[s] / total, u1 = along[s + 1] / total;
    const float h0 = halfWidth(s), h1 = halfWidth(s + 1);
    const Vec2 corners[4] = {pts[s] - n * h0, pts[s + 1] - n * h1, pts[s + 1] + n * h1, pts[s] + n * h0};
    const Vec2 uvs[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    const int base = static_cast<int>(out.vertices.size());
    const Color c0 = colorAt(s), c1 = colorAt(s + 1);
    const Color colors[4] = {c0, c1, c1, c0};
    for (int k = 0; k < 4; ++k) out.vertices.push_back({corners[k], colors[k], uvs[k]});
    for (int k : {0, 1, 2, 0, 2, 3}) out.indices.push_back(base + k);
  }

  // Joints: where two segments meet, the outer side of the bend has a wedge-shaped gap.
  auto fillJoint = [&](std::size_t prev, std::size_t at, std::size_t next) {
    const Vec2 dIn = (pts[at] - pts[prev]).Normalized();
    const Vec2 dOut = (pts[next] - pts[at]).Normalized();
    const float turn = Cross(dIn, dOut);
    // A straight continuation leaves no gap. A full reversal also has a turn near 0, but its dot
    // product is negative, so it is still filled.
    if (std::fabs(turn) < 1e-5f && Vec2::Dot(dIn, dOut) > 0) return;
    // Perp points to the left of the direction. A left bend (turn > 0) opens on the right, so the
    // normals are flipped.
    const float side = turn > 0 ? -1.0f : 1.0f;
    const float h = halfWidth(at);
    const Vec2 nIn = Perp(dIn) * side, nOut = Perp(dOut) * side;
    const Vec2 p = pts[at];
    const Color c = colorAt(at);
    const float u = along[at] / total;
    const float vEdge = side > 0 ? 0.0f : 1.0f;
    const Vertex centre{p, c, {u, 0.5f}};
    const Vec2 bisector = (nIn + nOut).Normalized();
    const float cosHalf = Vec2::Dot(bisector, nOut);
    // The tip lies h / cosHalf from the point. A right-angle bend has cosHalf of about 0.71 and a
    // tip at about 1.41 h; a miterLimit of 4 accepts cosHalf above 0.25.
    if (join == LineJoin::Miter && cosHalf > 1.0f / std::max(miterLimit, 1.0f)) {
      const Vec2 tip = p + bisector * (h / cosHalf);
      out.AddTriangle(centre, {p + nIn * h, c, {u, vEdge}}, {tip, c, {u, vEdge}});
      out.AddTriangle(centre, {tip, c, {u, vEdge}}, {p + nOut * h, c, {u, vEdge}});
      return;
    }
    float a0 = std::atan2(nIn.y, nIn.x);
    // Brought into half a turn either way below, so the fan takes the short way: from 170 to -170
    // degrees the raw -340 becomes 20.
    float delta = std::atan2(nOut.y, nOut.x) - a0;
    while (delta > kPi) delta -= 2 * kPi;
    while (delta < -kPi) delta += 2 * kPi;
    // Steps of at most 15 degrees: a 50 degree bend takes 4.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(delta) / (kPi / 12))));
    Vec2 last = p + nIn * h;
    for (int k = 1; k <= steps; ++k) {
      const float a = a0 + delta * static_cast<float>(k) / steps;
      const Vec2 point = p + Vec2(std::cos(a), std::sin(a)) * h;
      out.AddTriangle(centre, {last, c, {u, vEdge}}, {point, c, {u, vEdge}});
      last = point;
    }
  };
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) fillJoint(i - 1, i, i + 1);
  // The last entry repeats point 0, so the segment arriving there starts at the entry before it.
  if (closed) fillJoint(pts.size() - 2, 0, 1);
}

void LineRenderer::Draw(RenderContext& ctx) {
  scratch.Clear();
  BuildMesh(scratch);
  if (scratch.Empty()) return;
  ctx.DrawMesh(scratch, nullptr, material.get(), scratch.Bounds());
}

}  // namespace wf
