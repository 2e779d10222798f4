/*
 * Compares the software rasterizer's pictures pixel by pixel with computed colours or with a
 * second picture that must match. Meshes come in two forms: Quad, which can take the rectangle
 * path, and Fan, which covers the same area but forces the triangle path. Draw only hands a mesh
 * over; painting may wait until Picture returns the finished SDL surface, so pixels are read after
 * that call. Where two rasterizers are compared they have the same size and are cleared to the
 * same colour, so a difference can come only from the draws or the thread count.
 */
#include "platform/render/SoftwareRasterizer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/services/Random.h"

namespace wf::test {
namespace {

struct Px {
  // Channels run from 0 to 255 but are held as int, so that subtracting two of them can go below
  // zero.
  int r, g, b, a;
  bool operator==(const Px&) const = default;
};

// Reads four bytes in the order red, green, blue, alpha. Rows are pitch bytes apart, which may be
// more than width * 4, and the coordinates are not checked, so they must lie inside the surface.
Px PixelOf(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// GoogleTest prints a Px in failure messages through this operator. It is found by
// argument-dependent lookup, so it has to stay in the namespace of Px.
std::ostream& operator<<(std::ostream& out, const Px& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// A quad as the canvas sends it: corners counter-clockwise from the one at (x0, y1), two
// triangles sharing the diagonal.
Mesh Quad(float x0, float y0, float x1, float y1, Rect uv, Color color) {
  Mesh m;
  const Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  // Entry i belongs to corner i. The smaller v goes with y0, so the first texture row lands at the
  // top of the rectangle.
  const Vec2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
  m.AddQuad(corners, uvs, color);
  return m;
}

// The same rectangle as a fan of four triangles around its centre, which no rectangle test
// recognises: the general triangle path.
Mesh Fan(float x0, float y0, float x1, float y1, Rect uv, Color color) {
  Mesh m;
  // The centre takes the mean of the corner positions and texture coordinates, so the fan maps the
  // texture exactly as the quad does.
  const Vertex c{{(x0 + x1) / 2, (y0 + y1) / 2}, color, {uv.x + uv.width / 2, uv.y + uv.height / 2}};
  const Vertex k[4] = {{{x0, y0}, color, {uv.x, uv.y}},
                       {{x1, y0}, color, {uv.XMax(), uv.y}},
                       {{x1, y1}, color, {uv.XMax(), uv.YMax()}},
                       {{x0, y1}, color, {uv.x, uv.YMax()}}};
  // The modulo closes the fan: the fourth triangle joins the last corner to the first.
  for (int i = 0; i < 4; ++i) m.AddTriangle(c, k[i], k[(i + 1) % 4]);
  return m;
}

// A null texture paints with the vertex colours alone.
void Draw(SoftwareRasterizer& r, const Mesh& m, const Texture* t = nullptr, BlendMode blend = BlendMode::Alpha) {
  r.DrawTriangles(t, m.vertices, m.indices, blend);
}

// 8 x 8 texels, each a different colour, with some alpha.
std::shared_ptr<Texture> Checker() {
  auto t = Texture::Solid(8, 8, Color::White());
  // Red grows with x, green with y, and blue alternates, so a shifted or swapped texel shows up.
  // Alpha is 1 where x and y are both odd and 0.5 elsewhere.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->SetPixel(x, y, Color(x / 7.0f, y / 7.0f, (x + y) % 2, 0.5f + 0.5f * ((x * y) % 2)));
  return t;
}

TEST(SoftwareRasterizer, TexelsAtTheirOwnSizeOnWholePixelsAreCopiedOneForOne) {
  SoftwareRasterizer r(32, 32, 1);
  r.Clear(Color::Black());
  const auto tex = Checker();
  Draw(r, Quad(4, 6, 12, 14, Rect(0, 0, 1, 1), Color::White()), tex.get());
  SDL_Surface* s = r.Picture();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Color t = tex->GetPixel(x, y);
      const int a = static_cast<int>(std::lround(t.a * 255));
      // The background is black, so blending leaves just source times alpha, rounded to the
      // nearest level. A full channel at alpha 128 gives (255 * 128 + 127) / 255 = 128.
      auto over = [&](float c) { return (static_cast<int>(std::lround(c * 255)) * a + 127) / 255; };
      const Px got = PixelOf(s, 4 + x, 6 + y);
      EXPECT_NEAR(got.r, over(t.r), 1) << x << "," << y;
      EXPECT_NEAR(got.g, over(t.g), 1) << x << "," << y;
      EXPECT_NEAR(got.b, over(t.b), 1) << x << "," << y;
    }
  }
  // The quad owns columns 4 to 11 and rows 6 to 13. Its right and bottom edges are exclusive, so
  // column 12 and row 14 must keep the background.
  EXPECT_EQ(PixelOf(s, 3, 6), (Px{0, 0, 0, 255}));
  EXPECT_EQ(PixelOf(s, 12, 6), (Px{0, 0, 0, 255}));
  EXPECT_EQ(PixelOf(s, 4, 14), (Px{0, 0, 0, 255}));
}

struct PathCase {
  const char* name;
  // Corners in picture pixels, (x0, y0) at the upper left. They may be fractional or lie outside
  // the picture.
  float x0, y0, x1, y1;
  Rect uv;
  bool textured;
};

class RectPathTest : public ::testing::TestWithParam<PathCase> {};

// The rectangle path is only a faster way to the triangle path's picture.
TEST_P(RectPathTest, PaintsWhatTheTrianglePathPaints) {
  const PathCase& c = GetParam();
  const auto tex = Checker();
  const Texture* t = c.textured ? tex.get() : nullptr;
  const Color tint(0.9f, 0.7f, 1.0f, 0.8f);
  SoftwareRasterizer quad(48, 48, 1), fan(48, 48, 1);
  // The background is not black, so that a mistake in the destination part of the blend shows as
  // well.
  for (SoftwareRasterizer* r : {&quad, &fan}) r->Clear(Color(0.2f, 0.3f, 0.4f, 1));
  Draw(quad, Quad(c.x0, c.y0, c.x1, c.y1, c.uv, tint), t);
  Draw(fan, Fan(c.x0, c.y0, c.x1, c.y1, c.uv, tint), t);
  SDL_Surface* a = quad.Picture();
  SDL_Surface* b = fan.Picture();
  // The largest difference in any channel over the whole picture. Pixels outside the shape count
  // too, so a rectangle that covers one row more than the fan also fails. Two levels of 255 are
  // left for rounding.
  int worst = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      const Px p = PixelOf(a, x, y), q = PixelOf(b, x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
    }
  }
  EXPECT_LE(worst, 2) << c.name;
}

// The texture has 8 x 8 texels, so a size of 8 pixels is one for one, and 7 pixels with u up to 7
// / 8 = 0.875 is the same at an odd width. Negative uv sizes run backwards and mirror the texture,
// and a zero size samples a single column or row for the whole shape. The others mix stretching
// and shrinking per axis, fractional positions and a shape that reaches past the picture on the
// left, top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RectPathTest,
    ::testing::Values(PathCase{"solid", 3.3f, 5.5f, 40.2f, 30.7f, Rect(0, 0, 1, 1), false},
                      PathCase{"oneForOne", 10, 10, 18, 18, Rect(0, 0, 1, 1), true},
                      PathCase{"oneForOneOddWidth", 10, 10, 17, 18, Rect(0, 0, 0.875f, 1), true},
                      PathCase{"oneForOneOffHalf", 10.5f, 10.25f, 18.5f, 18.25f, Rect(0, 0, 1, 1), true},
                      PathCase{"stretched", 2.7f, 3.1f, 45.2f, 40.9f, Rect(0, 0, 1, 1), true},
                      PathCase{"shrunk", 5.2f, 5.6f, 9.9f, 8.3f, Rect(0, 0, 1, 1), true},
                      PathCase{"stretchedFar", 1.3f, 2.7f, 46.6f, 44.1f, Rect(0.25f, 0.25f, 0.25f, 0.25f), true},
                      PathCase{"stretchedAcrossOnly", 2.6f, 10, 45.1f, 18, Rect(0, 0, 1, 1), true},
                      PathCase{"shrunkAcrossStretchedDown", 20.2f, 1.5f, 25.7f, 46.1f, Rect(0, 0, 1, 1), true},
                      PathCase{"mirrored", 4, 4, 36, 30, Rect(1, 1, -1, -1), true},
                      PathCase{"oneColumn", 4, 4, 36, 30, Rect(0.5f, 0, 0, 1), true},
                      PathCase{"oneRow", 4, 4, 36, 30, Rect(0, 0.25f, 1, 0), true},
                      PathCase{"partlyOutside", -20.5f, -9.3f, 20.5f, 70.2f, Rect(0, 0, 1, 1), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever path a draw takes, the same picture: a texture of one colour under the draw paints
// exactly what sampling it texel by texel does.
TEST(SoftwareRasterizer, TexelsAllAlikePaintWhatSamplingThemPaints) {
  // Texels 2 to 5 in both directions share one colour, and the slice from 0.25 to 0.75 covers
  // exactly those. The texels around them differ, so a sample that reaches past the slice would
  // change the result.
  auto flatMiddle = Checker();
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) flatMiddle->SetPixel(x, y, Color(0.2f, 0.6f, 0.9f, 0.7f));
  const auto white = Texture::Solid(1, 1, Color::White());
  const struct {
    const char* name;
    const Texture* texture;
    Rect uv;
  } cases[] = {{"white", white.get(), Rect(0, 0, 1, 1)}, {"flatSlice", flatMiddle.get(), Rect(0.25f, 0.25f, 0.5f, 0.5f)}};
  for (const auto& c : cases) {
    for (const BlendMode mode : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
      SoftwareRasterizer quad(48, 48, 1), fan(48, 48, 1);
      for (SoftwareRasterizer* r : {&quad, &fan}) r->Clear(Color(0.2f, 0.3f, 0.4f, 1));
      const Color tint(0.9f, 0.5f, 1.0f, 0.8f);
      Draw(quad, Quad(-3.3f, 5.5f, 40.2f, 30.7f, c.uv, tint), c.texture, mode);
      Draw(fan, Fan(-3.3f, 5.5f, 40.2f, 30.7f, c.uv, tint), c.texture, mode);
      SDL_Surface* a = quad.Picture();
      SDL_Surface* b = fan.Picture();
      // (51, 77, 102) is the clear colour, 0.2, 0.3 and 0.4 of 255. Without this check two draws
      // that both painted nothing would pass as equal.
      EXPECT_NE(PixelOf(a, 20, 20), (Px{51, 77, 102, 255})) << c.name;
      for (int y = 0; y < 48; ++y) {
        // Rows are compared one at a time, and just their 48 * 4 pixel bytes, because what lies
        // between the rows of a surface is not part of the picture. No tolerance here, unlike the
        // comparison of textured shapes.
        ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                              static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, 48 * 4),
                  0)
            << c.name << " " << static_cast<int>(mode) << " row " << y;
      }
    }
  }
}

// A draw whose colour is fully transparent changes nothing, on any path (multiply aside, whose
// equation darkens whatever the alpha).
TEST(SoftwareRasterizer, ClearDrawsLeaveThePictureAsItIs) {
  const auto tex = Checker();
  // Red, green and blue are not zero, so an additive draw that forgot to scale its source by alpha
  // would be caught.
  const Color clear(1, 0.5f, 0.2f, 0);
  SoftwareRasterizer r(32, 32, 1), untouched(32, 32, 1);
  for (SoftwareRasterizer* p : {&r, &untouched}) {
    p->Clear(Color(0.2f, 0.3f, 0.4f, 1));
    // Both pictures get the same half-transparent pattern first, so the later draws meet varied
    // pixels rather than one flat colour.
    Draw(*p, Quad(4, 4, 20, 20, Rect(0, 0, 1, 1), Color(0.5f, 0.5f, 0.5f, 0.5f)), tex.get());
  }
  for (const BlendMode mode : {BlendMode::Alpha, BlendMode::Additive}) {
    Draw(r, Quad(1.5f, 2.5f, 30.2f, 29.9f, Rect(0, 0, 1, 1), clear), nullptr, mode);
    Draw(r, Quad(1.5f, 2.5f, 30.2f, 29.9f, Rect(0, 0, 1, 1), clear), tex.get(), mode);
    Draw(r, Fan(1.5f, 2.5f, 30.2f, 29.9f, Rect(0, 0, 1, 1), clear), tex.get(), mode);
  }
  SDL_Surface* a = r.Picture();
  SDL_Surface* b = untouched.Picture();
  for (int y = 0; y < 32; ++y) {
    ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                          static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, 32 * 4),
              0)
        << "row " << y;
  }
}

// Stretched draws repeated from frame to frame reuse their sampled rows, also between draws at
// whole-pixel offsets and across threads; the picture is the one a first painting gives, and a
// texel changed in between shows at once.
TEST(SoftwareRasterizer, RepeatedStretchedDrawsPaintLikeAFirstPainting) {
  const auto tex = Checker();
  auto frame = [&](SoftwareRasterizer& r) {
    r.Clear(Color(0.1f, 0.1f, 0.2f, 1));
    const Color tint(1, 0.8f, 0.6f, 0.9f);
    // The two quads are exactly 150 pixels apart, so their pixels fall on the same fractions of a
    // texel and sampled rows can serve both. The third draw has another slice and another
    // fraction, and must not pick up those rows.
    for (const float dx : {0.0f, 150.0f}) Draw(r, Quad(3.3f + dx, 5.6f, 120.7f + dx, 190.2f, Rect(0, 0, 1, 1), tint), tex.get());
    Draw(r, Quad(40.45f, 60.1f, 260.9f, 140.3f, Rect(0.1f, 0.2f, 0.7f, 0.6f), Color::White()), tex.get());
  };
  auto firstPainting = [&] {
    // A new rasterizer on one thread has no rows from earlier frames, which makes its picture the
    // reference. The rows are packed without gaps, 300 * 4 = 1200 bytes each, and matches relies
    // on that when it finds row y at y * 1200.
    SoftwareRasterizer fresh(300, 200, 1);
    frame(fresh);
    std::vector<std::uint8_t> rows;
    SDL_Surface* s = fresh.Picture();
    for (int y = 0; y < 200; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      rows.insert(rows.end(), row, row + 300 * 4);
    }
    return rows;
  };
  auto matches = [](SDL_Surface* s, const std::vector<std::uint8_t>& rows) {
    for (int y = 0; y < 200; ++y) {
      if (std::memcmp(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, rows.data() + y * 300 * 4, 300 * 4) != 0) {
        return false;
      }
    }
    return true;
  };
  // This one lives through all the frames, so from the second frame on it can meet rows it sampled
  // before.
  SoftwareRasterizer r(300, 200, 4);
  const std::vector<std::uint8_t> expected = firstPainting();
  for (int i = 0; i < 3; ++i) {
    frame(r);
    EXPECT_TRUE(matches(r.Picture(), expected)) << "frame " << i;
  }
  // The texture object stays the same and one texel changes, so reuse that looked at the texture's
  // address alone would give the old picture.
  tex->SetPixel(3, 3, Color(1, 0, 0, 1));
  frame(r);
  const std::vector<std::uint8_t> changed = firstPainting();
  // Makes sure the changed texel is visible at all; otherwise the last check could pass on stale
  // rows.
  EXPECT_NE(changed, expected);
  EXPECT_TRUE(matches(r.Picture(), changed));
}

// Triangles sharing edges paint every pixel once: additive blending of one step per draw leaves
// exactly one step everywhere inside a rotated, fanned polygon.
TEST(SoftwareRasterizer, SharedEdgesPaintEachPixelOnce) {
  SoftwareRasterizer r(64, 64, 1);
  r.Clear(Color::Black());
  Mesh m;
  // Additive blending of 1 / 255 at full alpha adds one level, so a pixel painted twice would read
  // 2.
  const Color step(1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 1);
  const Vertex centre{{31.3f, 32.6f}, step, {}};
  constexpr int kSides = 11;
  for (int i = 0; i < kSides; ++i) {
    // The end angle of one side and the start angle of the next come from the same formula, so
    // neighbouring triangles share their vertices. The offset of 0.3 turns the polygon so that its
    // edges cross pixels at varied slopes.
    const float a0 = 0.3f + 6.2831853f * i / kSides, a1 = 0.3f + 6.2831853f * (i + 1) / kSides;
    m.AddTriangle(centre, {{31.3f + 25 * std::cos(a0), 32.6f + 25 * std::sin(a0)}, step, {}},
                  {{31.3f + 25 * std::cos(a1), 32.6f + 25 * std::sin(a1)}, step, {}});
  }
  Draw(r, m, nullptr, BlendMode::Additive);
  SDL_Surface* s = r.Picture();
  int painted = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const Px p = PixelOf(s, x, y);
      ASSERT_LE(p.r, 1) << x << "," << y;
      // A pixel is 0 or 1 here, so the sum is the number of painted pixels.
      painted += p.r;
    }
  }
  // All eleven triangles meet in this pixel, and exactly one of them has to claim its centre.
  EXPECT_EQ(PixelOf(s, 31, 32).r, 1);
  // A regular 11-gon of radius 25 covers about 1,900 pixel centres.
  EXPECT_NEAR(painted, 0.5 * kSides * 25 * 25 * std::sin(6.2831853 / kSides), 40);
}

// A stretched draw of part of a texture shows only that part, however far it is stretched:
// slices of a frame, a cut fill bar and a sprite of a sheet do not bleed.
TEST(SoftwareRasterizer, SamplingStaysInsideTheDrawnTexels) {
  auto sheet = Texture::Solid(2, 1, Color(1, 0, 0, 1));
  sheet->SetPixel(1, 0, Color(0, 0, 1, 1));
  SoftwareRasterizer r(64, 8, 1);
  r.Clear(Color::Black());
  // One red texel is stretched over 32 pixels. Smoothing that looked at the neighbouring blue
  // texel would tint the columns near x = 32, so the check is for exact colours.
  Draw(r, Quad(0, 0, 32, 8, Rect(0, 0, 0.5f, 1), Color::White()), sheet.get());
  Draw(r, Quad(32, 0, 64, 8, Rect(0.5f, 0, 0.5f, 1), Color::White()), sheet.get());
  SDL_Surface* s = r.Picture();
  for (int x = 0; x < 64; ++x) EXPECT_EQ(PixelOf(s, x, 4), x < 32 ? (Px{255, 0, 0, 255}) : (Px{0, 0, 255, 255})) << x;
}

TEST(SoftwareRasterizer, StretchedTexturesAreSmoothedBetweenTexelCentres) {
  auto ramp = Texture::Solid(2, 1, Color::Black());
  ramp->SetPixel(1, 0, Color::White());
  SoftwareRasterizer r(40, 4, 1);
  // The picture is not cleared first: the ramp is opaque and covers all of it.
  Draw(r, Quad(0, 0, 40, 4, Rect(0, 0, 1, 1), Color::White()), ramp.get());
  SDL_Surface* s = r.Picture();
  // Texel centres fall at pixels 10 and 30; between them the colour climbs steadily.
  EXPECT_LE(PixelOf(s, 9, 2).r, 3);
  EXPECT_GE(PixelOf(s, 30, 2).r, 252);
  // The centre of pixel 20 is at 20.5, which is 10.5 of the 20 pixels between the two texel
  // centres: 255 * 0.525 is about 134.
  EXPECT_NEAR(PixelOf(s, 20, 2).r, 134, 3);
  // The climb is 255 / 20, about 12.75 levels per pixel, so rounding cannot make two neighbours
  // equal.
  for (int x = 11; x < 30; ++x) EXPECT_GT(PixelOf(s, x, 2).r, PixelOf(s, x - 1, 2).r) << x;
}

// A grid of cells under one mapping (the radial reveal's mesh) is one surface: no seams where
// the cells meet.
TEST(SoftwareRasterizer, GridUnderOneMappingShowsNoSeams) {
  auto ramp = Texture::Solid(4, 1, Color::Black());
  for (int x = 1; x < 4; ++x) ramp->SetPixel(x, 0, Color(x / 3.0f, x / 3.0f, x / 3.0f, 1));
  SoftwareRasterizer quad(64, 16, 1), grid(64, 16, 1);
  Draw(quad, Quad(0, 0, 64, 16, Rect(0, 0, 1, 1), Color::White()), ramp.get());
  Mesh cells;
  // A cell covers just a slice of the ramp. If a cell sampled only its own texels, as a sprite cut
  // from a sheet does, the ramp would turn into steps, so triangles under one mapping have to be
  // sampled as one surface.
  cells.AddGrid(Rect(0, 0, 64, 16), Rect(0, 0, 1, 1), Color::White(), 16, 2);
  Draw(grid, cells, ramp.get());
  SDL_Surface* a = quad.Picture();
  SDL_Surface* b = grid.Picture();
  for (int x = 0; x < 64; ++x) EXPECT_NEAR(PixelOf(a, x, 8).r, PixelOf(b, x, 8).r, 1) << x;
}

struct BlendCase {
  const char* name;
  BlendMode mode;
  Color source;
  Px expected;  // over a destination of (100, 150, 200, 255)
};

class BlendTest : public ::testing::TestWithParam<BlendCase> {};

// The quad and the fan cover the same pixels one after the other, so one inner pixel tests both
// paths. For additive, 0.2 is 51, scaled by alpha 128 / 255 it adds 26, and 100 + 26 + 26 = 152.
// For half alpha, red goes from 100 to 178 and then to 217.
TEST_P(BlendTest, UsesSdlsEquations) {
  const BlendCase& c = GetParam();
  SoftwareRasterizer r(4, 4, 1);
  r.Clear(Color(100 / 255.0f, 150 / 255.0f, 200 / 255.0f, 1));
  const Mesh quad = Quad(0, 0, 4, 4, Rect(0, 0, 1, 1), c.source);
  Draw(r, quad, nullptr, c.mode);
  Draw(r, Fan(0, 0, 4, 4, Rect(0, 0, 1, 1), c.source), nullptr, c.mode);  // the triangle path, on the next pixel row
  SDL_Surface* s = r.Picture();
  EXPECT_EQ(PixelOf(s, 1, 1), c.expected) << c.name;
}

// Each case draws twice, so the expected value is the equation applied twice.
INSTANTIATE_TEST_SUITE_P(
    Modes, BlendTest,
    ::testing::Values(BlendCase{"alphaHalf", BlendMode::Alpha, Color(1, 0, 0, 0.5f), {217, 37, 50, 255}},
                      BlendCase{"alphaOpaque", BlendMode::Alpha, Color(0, 1, 0, 1), {0, 255, 0, 255}},
                      BlendCase{"alphaClear", BlendMode::Alpha, Color(0, 1, 0, 0), {100, 150, 200, 255}},
                      BlendCase{"additive", BlendMode::Additive, Color(0.2f, 0.2f, 0.2f, 0.5f), {152, 202, 252, 255}},
                      BlendCase{"multiply", BlendMode::Multiply, Color(0.5f, 0.5f, 0.5f, 1), {25, 38, 50, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoftwareRasterizer, ClipLeavesEveryPixelOutsideIt) {
  SoftwareRasterizer r(16, 16, 1);
  r.Clear(Color::Black());
  // The arguments are x, y, width and height: columns 4 to 9 and rows 5 to 7 stay open, 6 * 3 = 18
  // pixels.
  r.SetClip(4, 5, 6, 3);
  Draw(r, Quad(0, 0, 16, 16, Rect(0, 0, 1, 1), Color::White()));
  Draw(r, Fan(0, 0, 16, 16, Rect(0, 0, 1, 1), Color(1, 0, 0, 1)));
  // A clip of zero width lets nothing through; it does not mean that clipping is off. It also must
  // not touch the two earlier draws, which keep the clip that was set when they were made.
  r.SetClip(2, 2, 0, 9);
  Draw(r, Quad(0, 0, 16, 16, Rect(0, 0, 1, 1), Color(0, 1, 0, 1)));
  r.ResetClip();
  SDL_Surface* s = r.Picture();
  int red = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool inside = x >= 4 && x < 10 && y >= 5 && y < 8;
      EXPECT_EQ(PixelOf(s, x, y), inside ? (Px{255, 0, 0, 255}) : (Px{0, 0, 0, 255})) << x << "," << y;
      red += inside ? 1 : 0;
    }
  }
  EXPECT_EQ(red, 18);
}

TEST(SoftwareRasterizer, BrokenInputPaintsNothingAndDoesNotCrash) {
  SoftwareRasterizer r(16, 16, 1);
  r.Clear(Color::Black());
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Mesh bad = Quad(nan, 0, 8, 8, Rect(0, 0, 1, 1), Color::White());
  Draw(r, bad);
  // The fan's centre is the mean of its corners and so infinite as well, which gives all four
  // triangles an unusable vertex.
  Draw(r, Fan(0, 0, inf, 8, Rect(0, 0, 1, 1), Color::White()));
  // The texture is a temporary that ends with this statement, so a painter that runs later must
  // not depend on the pointer passed here.
  Draw(r, Quad(2, 2, 8, 8, Rect(nan, 0, 1, 1), Color::White()), Checker().get());
  const std::vector<Vertex> three = {{{0, 0}, Color::White(), {}}, {{8, 0}, Color::White(), {}}, {{0, 8}, Color::White(), {}}};
  // Each triangle holds a bad index: 7 is past the three vertices and -1 lies before them. Neither
  // may be read, and neither triangle is painted.
  const std::vector<int> outOfRange = {0, 1, 7, -1, 1, 2};
  r.DrawTriangles(nullptr, three, outOfRange, BlendMode::Alpha);
  // Two indices do not make a triangle, so an incomplete group at the end is ignored.
  const std::vector<int> partial = {0, 1};
  r.DrawTriangles(nullptr, three, partial, BlendMode::Alpha);
  // Far beyond the picture in every direction, and degenerate.
  Draw(r, Quad(-1e30f, -1e30f, 1e30f, -1e29f, Rect(0, 0, 1, 1), Color::White()));
  // Both sides are at x = 3, so the rectangle has no width and covers no pixel centre.
  Draw(r, Quad(3, 3, 3, 9, Rect(0, 0, 1, 1), Color::White()));
  SDL_Surface* s = r.Picture();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(PixelOf(s, x, y), (Px{0, 0, 0, 255})) << x << "," << y;
}

// Draws are painted later, band by band and on several threads: the texture must outlive its
// owner's last reference, a clear drops what it covers, and the picture does not depend on the
// number of threads.
TEST(SoftwareRasterizer, DeferredPaintingGivesTheSamePictureOnAnyNumberOfThreads) {
  auto paint = [](SoftwareRasterizer& r) {
    // Seeding inside the lambda gives both rasterizers the same sequence, and with it the same 300
    // draws.
    Random::Seed(42);
    r.Clear(Color(0, 1, 0, 1));
    // The second clear covers this quad and the green below it, so neither may show in the
    // picture.
    Draw(r, Quad(0, 0, 200, 150, Rect(0, 0, 1, 1), Color::White()));
    r.Clear(Color(0.1f, 0.1f, 0.2f, 1));
    for (int i = 0; i < 300; ++i) {
      // Each texture loses its owner at the end of its round, before Picture is called, so draws
      // still waiting need a reference of their own.
      auto tex = Checker();
      const float x = Random::Range(-20.0f, 200.0f), y = Random::Range(-20.0f, 150.0f);
      const float w = Random::Range(1.0f, 60.0f), h = Random::Range(1.0f, 60.0f);
      const Color tint(Random::Value(), Random::Value(), Random::Value(), Random::Value());
      // The order of the tests matters: a round divisible by both 7 and 11, such as 77, is
      // additive.
      const BlendMode mode = i % 7 == 0 ? BlendMode::Additive : i % 11 == 0 ? BlendMode::Multiply : BlendMode::Alpha;
      // Clips start at the random corner, which may be negative, so they can hang over the edge of
      // the picture. They are reset after the draw, so each one applies to its own round.
      if (i % 5 == 0) r.SetClip(static_cast<int>(x), static_cast<int>(y), 80, 50);
      Draw(r, i % 3 == 0 ? Fan(x, y, x + w, y + h, Rect(0, 0, 1, 1), tint) : Quad(x, y, x + w, y + h, Rect(0, 0, 1, 1), tint),
           i % 4 == 0 ? nullptr : tex.get(), mode);
      r.ResetClip();
    }
  };
  SoftwareRasterizer one(200, 150, 1), four(200, 150, 4);
  paint(one);
  paint(four);
  SDL_Surface* a = one.Picture();
  SDL_Surface* b = four.Picture();
  // Pixel (0, 0) must no longer be the green of the first clear.
  EXPECT_NE(PixelOf(a, 0, 0), (Px{0, 255, 0, 255}));
  for (int y = 0; y < 150; ++y) {
    // Overlapping blends depend on their order, so equal bytes also show that each thread keeps to
    // the order of the draws.
    ASSERT_EQ(std::memcmp(static_cast<const std::uint8_t*>(a->pixels) + y * a->pitch,
                          static_cast<const std::uint8_t*>(b->pixels) + y * b->pitch, 200 * 4),
              0)
        << "row " << y;
  }
}

}  // namespace
}  // namespace wf::test
