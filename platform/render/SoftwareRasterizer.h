#pragma once
// Triangles painted on the CPU into an RGBA32 picture: the frame of the offscreen backend and of
// a window without a GPU. It keeps the rules a GPU follows, so offscreen pictures look like the
// window's: a pixel belongs to a triangle when its centre does (ties go to top and left edges,
// so triangles sharing an edge never both paint a pixel), textures are sampled bilinearly at
// pixel centres, vertex colours modulate the texel, and the blend modes use SDL's equations.
// Unlike a GPU it never samples outside the texels under a draw's texture coordinates, so a cut
// fill bar and a sprite of a sheet keep clean edges when stretched; pieces of one draw mapped
// differently (a sliced frame) each keep to their own texels.
//
// Speed comes from two things. A canvas draws almost nothing but axis-aligned rectangles of
// one colour (images, nine-slice pieces, labels); two triangles forming one are painted as a
// rectangle, which covers the same pixels, steps through the texture in fixed point and reuses
// a sample along a row or a column where the texture coordinate does not move. And draws are
// only recorded until the picture is needed; then the picture is painted one band of rows at a
// time, every draw touching the band in order, so the pixels being blended stay in the cache
// instead of being fetched from memory again by every overlapping draw. Bands are independent,
// so a few worker threads paint them side by side; each band still sees its draws in order,
// so the picture is the same whatever the number of threads.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Vertex.h"

struct SDL_Surface;

namespace wf {

class Texture;

class SoftwareRasterizer {
 public:
  // A width x height picture (sizes below 1 become 1), cleared to transparent black. threads
  // is how many threads paint (the caller's included); 0 picks from the machine's cores.
  explicit SoftwareRasterizer(int width, int height, int threads = 0);
  ~SoftwareRasterizer();
  SoftwareRasterizer(const SoftwareRasterizer&) = delete;
  SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

  // False only when the picture could not be allocated (then nothing is drawn).
  bool Valid() const { return surface != nullptr; }
  // Paints every recorded draw.
  void Flush();
  // The picture with every recorded draw painted into it; null when not Valid.
  SDL_Surface* Picture();

  // Fills the whole picture, ignoring the clip and blending.
  void Clear(Color color);

  // Only pixels inside the clip (pixel rectangle) are painted. The clip is always inside the
  // picture; an empty one paints nothing.
  void SetClip(int x, int y, int w, int h);
  void ResetClip();

  // Positions are in picture pixels (x right, y down); uv in [0, 1] with v = 0 the top row of
  // the texture. indices are taken three at a time (an index outside vertices drops its
  // triangle); an empty list takes the vertices three at a time. Null texture: plain colour.
  // The texture is kept alive until the draw is painted; changing its pixels before then
  // changes what this draw shows.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                     BlendMode blend);

 private:
  struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
  };
  // A rectangle as found among the triangles: corners and texture coordinates along each axis
  // (u0 at x0, v0 at y0).
  struct RectShape {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color color;
  };
  enum class Kind : std::uint8_t { Clear, Rect, Triangle };
  struct Sampled;
  // One recorded draw. Pixels x0..x1, y0..y1 (half-open) bound what it may touch, clip applied.
  struct Command {
    Kind kind;
    BlendMode blend;
    int x0, y0, x1, y1;
    const Texture* texture;
    Rgba color;
    // Rectangles: texture coordinates, in 1/65536 texel with texel centres at whole texels, at
    // the centre of pixel (x0, y0), and their change per pixel along x and per row along y.
    std::int64_t u, du, v, dv;
    // Texels it may sample (inclusive): those under its texture coordinates.
    int texelX0, texelX1, texelY0, texelY1;
    // Triangles: the first of their three vertices in triangleVertices; the clip.
    std::uint32_t firstVertex;
    int clipX0, clipY0, clipX1, clipY1;
    // Stretched rectangles: their sampled rows, kept from frame to frame.
    Sampled* sampled;
  };
  // What a stretched rectangle's sampled rows depend on: not its place, so that a card moved
  // by whole pixels, or two cards of one look at the same phase, share them.
  struct SampledKey {
    const Texture* texture;
    std::uint64_t version;
    std::int64_t u, du, v, dv;
    int columns, rows;
    int texelX0, texelX1, texelY0, texelY1;
    Rgba color;
    bool operator==(const SampledKey&) const = default;
  };
  struct SampledKeyHash {
    std::size_t operator()(const SampledKey& k) const;
  };
  // A stretched rectangle drawn the same way frame after frame keeps its rows as sampled, so
  // that later frames only blend them. A row is filled by whichever band needs it first.
  struct Sampled {
    std::shared_ptr<const Texture> texture;
    std::size_t rowBytes = 0;
    std::vector<std::uint8_t> pixels;
    // Per row: 0 empty, 1 being filled, 2 ready.
    std::unique_ptr<std::atomic<std::uint8_t>[]> state;
    std::uint64_t lastFlush = 0;
  };

  // A rectangle or a triangle of one draw, before it is recorded.
  struct Primitive {
    bool rect;
    RectShape shape;
    const Vertex* corners[3];
  };
  // Texture coordinates a primitive may sample within.
  struct UvBox {
    float u0, v0, u1, v1;
  };

  static bool MatchRect(const Vertex* const (&six)[6], RectShape& out);
  static UvBox BoxOf(const Primitive& primitive);
  // True when one affine map from positions to texture coordinates fits every primitive.
  static bool OneSurface(const std::vector<Primitive>& primitives, int textureWidth, int textureHeight);
  void RecordRect(const RectShape& rect, const Texture* texture, BlendMode blend, const UvBox& box);
  void RecordTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture, BlendMode blend,
                      const UvBox& box);
  void Record(const Command& command);
  // The kept rows for a rectangle drawn alike before (in this painting or the last); null
  // otherwise.
  Sampled* KeepSampled(const Command& command);
  // Paints the rows y0..y1 of a command.
  // Rows being sampled, with room past the end for a last block of four pixels; one per thread.
  struct Scratch {
    std::vector<std::uint8_t> pixels;
    std::vector<std::uint8_t> texels;
    std::vector<std::uint8_t> texelsBelow;
    // Per column of a stretched rectangle: the two texels it mixes and the second's weight
    // (in all four channels).
    std::vector<int> first;
    std::vector<int> second;
    std::vector<std::uint16_t> weights;
  };
  class Workers;

  void PaintBand(std::size_t band, Scratch& scratch) const;
  void Paint(const Command& command, int y0, int y1, Scratch& scratch) const;
  template <BlendMode M>
  void PaintRect(const Command& command, int y0, int y1, Scratch& scratch) const;
  template <BlendMode M>
  void PaintTriangle(const Command& command, int y0, int y1) const;
  std::uint8_t* PixelRow(int y) const;

  SDL_Surface* surface = nullptr;
  int width = 1;
  int height = 1;
  int clipX0 = 0, clipY0 = 0, clipX1 = 1, clipY1 = 1;
  std::vector<Primitive> staged;
  std::vector<Command> commands;
  std::vector<Vertex> triangleVertices;
  // Command indices per band of rows, in drawing order.
  std::vector<std::vector<std::uint32_t>> bands;
  // Textures of recorded draws, held until they are painted.
  std::vector<std::shared_ptr<const Texture>> kept;
  std::unordered_map<SampledKey, std::unique_ptr<Sampled>, SampledKeyHash> sampled;
  std::size_t sampledBytes = 0;
  std::uint64_t flushes = 0;
  std::unique_ptr<Workers> workers;
};

}  // namespace wf
