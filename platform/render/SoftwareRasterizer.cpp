#include "platform/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/render/Texture.h"

namespace wf {
namespace {

// Positions are snapped to 1/256 pixel, as GPUs do: coverage becomes exact integer tests.
constexpr std::int64_t kSub = 256;
constexpr std::int64_t kHalf = kSub / 2;
// Far outside any picture, and small enough that edge products stay well inside 64 bits.
constexpr float kCoordLimit = 1 << 20;
// Texture coordinates of rectangles step in 1/65536 texel.
constexpr std::int64_t kTexelOne = 65536;
// Rows painted together: a band of a 1920-pixel picture stays within a core's cache.
constexpr int kBandRows = 32;

// x / 255 rounded, for x up to 255 * 255 + 255. Kept in 16 bits so that loops over pixels turn
// into wide vector arithmetic.
inline std::uint16_t Div255(std::uint16_t x) {
  x = static_cast<std::uint16_t>(x + 128);
  return static_cast<std::uint16_t>((x + (x >> 8)) >> 8);
}

inline std::uint8_t Mix(int source, int sourceAlpha, std::uint8_t dest, int inverseAlpha) {
  return static_cast<std::uint8_t>(Div255(static_cast<std::uint16_t>(source * sourceAlpha + dest * inverseAlpha)));
}

inline std::uint8_t Saturate(int v) { return static_cast<std::uint8_t>(std::min(v, 255)); }

inline int ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<int>(v * 255.0f + 0.5f);
}

// A source of alpha 0 leaves the picture as it is, except under SDL's multiply, which darkens
// by the colour whatever its alpha.
inline bool Invisible(BlendMode blend, int alpha) { return alpha == 0 && blend != BlendMode::Multiply; }

// floor(x) for x well inside the 64-bit range, without a library call.
inline std::int64_t FloorToInt(double x) {
  const auto i = static_cast<std::int64_t>(x);
  return static_cast<double>(i) > x ? i - 1 : i;
}

inline std::int64_t Snap(float v) {
  return FloorToInt(static_cast<double>(std::clamp(v, -kCoordLimit, kCoordLimit)) * kSub + 0.5);
}

inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// The first pixel whose centre lies at or after the snapped coordinate.
inline std::int64_t FirstPixel(std::int64_t snapped) { return CeilDiv(snapped - kHalf, kSub); }

// A texel coordinate in 1/65536 texel, bounded so that stepping it across a picture cannot overflow.
// Not-a-number (from degenerate input) becomes 0.
inline std::int64_t ToTexelFixed(double t) {
  if (!(t == t)) return 0;
  return FloorToInt(std::clamp(t, -1e7, 1e7) * kTexelOne + 0.5);
}

struct TexView {
  const std::uint8_t* pixels;
  int pitch;
  int width;
  int height;
  const std::uint8_t* At(int x, int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch + x * 4; }
};

inline TexView View(const Texture& texture) {
  const SDL_Surface* s = texture.Surface();
  return {static_cast<const std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

// The texels a draw may sample along one axis. Bilinear taps are held inside the part of the
// texture the draw shows, so a sliced frame's pieces, a cut fill or a sprite of a sheet never
// pick up colour from the texels next to them.
struct TexelRange {
  int lo, hi;
};

// Texels covering texture coordinates a..b (0..1) of size texels. A range that covers no
// whole texel (a zero-width slice) keeps the two texels its coordinate falls between.
inline TexelRange RangeOf(double a, double b, int size) {
  if (a > b) std::swap(a, b);
  constexpr double kSlack = 1e-4;
  const double from = std::clamp(a * size, -1.0, size + 1.0), to = std::clamp(b * size, -1.0, size + 1.0);
  int lo = static_cast<int>(std::floor(from + kSlack));
  int hi = static_cast<int>(std::ceil(to - kSlack)) - 1;
  if (hi < lo) {
    lo = static_cast<int>(std::floor((from + to) * 0.5 - 0.5));
    hi = lo + 1;
  }
  return {std::clamp(lo, 0, size - 1), std::clamp(hi, 0, size - 1)};
}

// The two texels around a fixed-point coordinate (held in range) and the second's weight of 256.
struct Tap {
  int first, second, weight;
};

inline Tap TapOf(std::int64_t fixed, const TexelRange& range) {
  const std::int64_t fine = (fixed + 128) >> 8;  // in 1/256 texel
  const std::int64_t whole = std::clamp<std::int64_t>(fine >> 8, range.lo - 1, range.hi);
  const int first = std::clamp(static_cast<int>(whole), range.lo, range.hi);
  const int second = std::clamp(static_cast<int>(whole) + 1, range.lo, range.hi);
  return {first, second, first == second ? 0 : static_cast<int>(fine & 255)};
}

template <typename Pixel>
inline void Store(Pixel& out, const std::uint8_t* p) {
  out = {p[0], p[1], p[2], p[3]};
}

// Rows mixed first, then columns, rounding in between: the same numbers SampleAcross gives.
template <typename Pixel>
inline Pixel Bilerp(const TexView& t, const Tap& cx, const Tap& cy) {
  const std::uint8_t* p00 = t.At(cx.first, cy.first);
  Pixel out;
  if (cx.weight == 0 && cy.weight == 0) {
    Store(out, p00);
    return out;
  }
  const std::uint8_t* p01 = t.At(cx.second, cy.first);
  const std::uint8_t* p10 = t.At(cx.first, cy.second);
  const std::uint8_t* p11 = t.At(cx.second, cy.second);
  const int ix = 256 - cx.weight, iy = 256 - cy.weight;
  int v[4];
  for (int k = 0; k < 4; ++k) {
    const int left = (p00[k] * iy + p10[k] * cy.weight + 128) >> 8;
    const int right = (p01[k] * iy + p11[k] * cy.weight + 128) >> 8;
    v[k] = (left * ix + right * cx.weight + 128) >> 8;
  }
  out = {v[0], v[1], v[2], v[3]};
  return out;
}

template <typename Pixel>
inline Pixel Modulate(const Pixel& t, const Pixel& c) {
  auto mul = [](int a, int b) { return static_cast<int>(Div255(static_cast<std::uint16_t>(a * b))); };
  return {mul(t.r, c.r), mul(t.g, c.g), mul(t.b, c.b), mul(t.a, c.a)};
}

// SDL's equations: BLEND rgb = s * sa + d * (1 - sa), a = sa + da * (1 - sa); ADD rgb = s * sa + d;
// MUL rgb = s * d + d * (1 - sa); ADD and MUL keep the destination alpha.
template <BlendMode M, typename Pixel>
inline void Blend(std::uint8_t* d, const Pixel& s) {
  const int ia = 255 - s.a;
  if constexpr (M == BlendMode::Alpha) {
    d[0] = Mix(s.r, s.a, d[0], ia);
    d[1] = Mix(s.g, s.a, d[1], ia);
    d[2] = Mix(s.b, s.a, d[2], ia);
    d[3] = Mix(255, s.a, d[3], ia);
  } else if constexpr (M == BlendMode::Additive) {
    d[0] = Saturate(d[0] + Div255(static_cast<std::uint16_t>(s.r * s.a)));
    d[1] = Saturate(d[1] + Div255(static_cast<std::uint16_t>(s.g * s.a)));
    d[2] = Saturate(d[2] + Div255(static_cast<std::uint16_t>(s.b * s.a)));
  } else {
    d[0] = Saturate(Div255(static_cast<std::uint16_t>(s.r * d[0])) + Div255(static_cast<std::uint16_t>(d[0] * ia)));
    d[1] = Saturate(Div255(static_cast<std::uint16_t>(s.g * d[1])) + Div255(static_cast<std::uint16_t>(d[1] * ia)));
    d[2] = Saturate(Div255(static_cast<std::uint16_t>(s.b * d[2])) + Div255(static_cast<std::uint16_t>(d[2] * ia)));
  }
}

// Four pixels at a time: their sixteen channels widened to 16 bits. With SSE2 (every x86-64)
// these are two vector registers; elsewhere plain arrays the compiler may vectorise.
#if defined(__SSE2__)
struct Quad {
  __m128i lo, hi;
};

inline Quad Load(const std::uint8_t* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(v, zero), _mm_unpackhi_epi8(v, zero)};
}
inline void Store(std::uint8_t* p, const Quad& q) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(q.lo, q.hi));
}
inline Quad Splat(int r, int g, int b, int a) {
  const __m128i v = _mm_setr_epi16(static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                                   static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                                   static_cast<short>(b), static_cast<short>(a));
  return {v, v};
}
inline Quad operator+(const Quad& x, const Quad& y) { return {_mm_add_epi16(x.lo, y.lo), _mm_add_epi16(x.hi, y.hi)}; }
inline Quad operator-(const Quad& x, const Quad& y) { return {_mm_sub_epi16(x.lo, y.lo), _mm_sub_epi16(x.hi, y.hi)}; }
inline Quad operator*(const Quad& x, const Quad& y) {
  return {_mm_mullo_epi16(x.lo, y.lo), _mm_mullo_epi16(x.hi, y.hi)};
}
inline Quad ShiftDown8(const Quad& x) { return {_mm_srli_epi16(x.lo, 8), _mm_srli_epi16(x.hi, 8)}; }
// Each pixel's alpha in all four of its channels.
inline Quad AlphaOf(const Quad& x) {
  return {_mm_shufflehi_epi16(_mm_shufflelo_epi16(x.lo, 0xFF), 0xFF),
          _mm_shufflehi_epi16(_mm_shufflelo_epi16(x.hi, 0xFF), 0xFF)};
}
#else
struct Quad {
  std::uint16_t v[16];
};

inline Quad Load(const std::uint8_t* p) {
  Quad q;
  for (int i = 0; i < 16; ++i) q.v[i] = p[i];
  return q;
}
inline void Store(std::uint8_t* p, const Quad& q) {
  for (int i = 0; i < 16; ++i) p[i] = static_cast<std::uint8_t>(std::min<std::uint16_t>(q.v[i], 255));
}
inline Quad Splat(int r, int g, int b, int a) {
  Quad q;
  for (int i = 0; i < 16; i += 4) {
    q.v[i] = static_cast<std::uint16_t>(r);
    q.v[i + 1] = static_cast<std::uint16_t>(g);
    q.v[i + 2] = static_cast<std::uint16_t>(b);
    q.v[i + 3] = static_cast<std::uint16_t>(a);
  }
  return q;
}
template <typename Op>
inline Quad Lanes(const Quad& x, const Quad& y, Op op) {
  Quad q;
  for (int i = 0; i < 16; ++i) q.v[i] = static_cast<std::uint16_t>(op(x.v[i], y.v[i]));
  return q;
}
inline Quad operator+(const Quad& x, const Quad& y) { return Lanes(x, y, [](int a, int b) { return a + b; }); }
inline Quad operator-(const Quad& x, const Quad& y) { return Lanes(x, y, [](int a, int b) { return a - b; }); }
inline Quad operator*(const Quad& x, const Quad& y) { return Lanes(x, y, [](int a, int b) { return a * b; }); }
inline Quad ShiftDown8(const Quad& x) { return Lanes(x, x, [](int a, int) { return a >> 8; }); }
inline Quad AlphaOf(const Quad& x) {
  Quad q;
  for (int i = 0; i < 16; ++i) q.v[i] = x.v[(i & ~3) + 3];
  return q;
}
#endif

// Four pixels picked from a row by index.
inline Quad Gather(const std::uint8_t* row, const int* index) {
#if defined(__SSE2__)
  std::uint32_t v[4];
  for (int k = 0; k < 4; ++k) std::memcpy(&v[k], row + static_cast<std::ptrdiff_t>(index[k]) * 4, 4);
  const __m128i packed = _mm_setr_epi32(static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                                        static_cast<int>(v[3]));
  const __m128i zero = _mm_setzero_si128();
  return {_mm_unpacklo_epi8(packed, zero), _mm_unpackhi_epi8(packed, zero)};
#else
  Quad q;
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 4; ++c) q.v[k * 4 + c] = row[static_cast<std::ptrdiff_t>(index[k]) * 4 + c];
  }
  return q;
#endif
}

// Sixteen 16-bit lanes read as they are (four pixels' channel weights).
inline Quad LoadWide(const std::uint16_t* p) {
#if defined(__SSE2__)
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8))};
#else
  Quad q;
  for (int i = 0; i < 16; ++i) q.v[i] = p[i];
  return q;
#endif
}

// x / 255 rounded in every lane (x up to 255 * 255 + 255).
inline Quad Div255(const Quad& x) {
  const Quad y = x + Splat(128, 128, 128, 128);
  return ShiftDown8(y + ShiftDown8(y));
}

// a and b mixed by weight (of 256) towards b, rounded: (a * (256 - w) + b * w + 128) / 256.
inline Quad Lerp(const Quad& a, const Quad& b, const Quad& weight) {
  return ShiftDown8(a * (Splat(256, 256, 256, 256) - weight) + b * weight + Splat(128, 128, 128, 128));
}

// Straight-alpha sources over destinations: rgb = s * a + d * (1 - a), alpha = a + d * (1 - a).
inline Quad BlendQuad(const Quad& d, const Quad& s) {
  const Quad a = AlphaOf(s);
  const Quad colour = s - a * Splat(0, 0, 0, 1) + Splat(0, 0, 0, 255);
  return Div255(colour * a + d * (Splat(255, 255, 255, 255) - a));
}

// 1 in the channels of the first valid pixels of a block of four, 0 in the others.
inline Quad PixelMask(int valid) {
  const int p0 = valid > 0, p1 = valid > 1, p2 = valid > 2, p3 = valid > 3;
  Quad mask = Splat(p0, p0, p0, p0);
  const Quad second = Splat(p1, p1, p1, p1), third = Splat(p2, p2, p2, p2), fourth = Splat(p3, p3, p3, p3);
#if defined(__SSE2__)
  mask.lo = _mm_unpacklo_epi64(mask.lo, second.lo);
  mask.hi = _mm_unpacklo_epi64(third.lo, fourth.lo);
#else
  for (int i = 4; i < 8; ++i) mask.v[i] = second.v[i];
  for (int i = 8; i < 12; ++i) mask.v[i] = third.v[i];
  for (int i = 12; i < 16; ++i) mask.v[i] = fourth.v[i];
#endif
  return mask;
}

// Runs f(p, q, valid) over count pixels four at a time, valid being how many of the four belong
// to the run. The last block runs in place when room (pixels usable from d, and from src when
// given) allows, f leaving the extra pixels as they are; otherwise it goes through scratch
// blocks, so that nothing past the end of a row is read or written.
template <typename F>
inline void ForEachQuad(std::uint8_t* d, const std::uint8_t* src, int count, int room, F&& f) {
  int i = 0;
  for (; i + 4 <= count; i += 4) f(d + i * 4, src != nullptr ? src + i * 4 : nullptr, 4);
  if (i == count) return;
  const int valid = count - i;
  if (i + 4 <= room) {
    f(d + i * 4, src != nullptr ? src + i * 4 : nullptr, valid);
    return;
  }
  const auto rest = static_cast<std::size_t>(valid) * 4;
  std::uint8_t block[16] = {}, sourceBlock[16] = {};
  std::memcpy(block, d + i * 4, rest);
  if (src != nullptr) std::memcpy(sourceBlock, src + i * 4, rest);
  f(block, src != nullptr ? sourceBlock : nullptr, valid);
  std::memcpy(d + i * 4, block, rest);
}

// One colour over count pixels (room as for ForEachQuad): the factors are worked out once.
template <BlendMode M, typename Pixel>
void BlendSolid(std::uint8_t* d, int count, int room, const Pixel& s) {
  if constexpr (M == BlendMode::Alpha) {
    if (s.a == 0) return;
    const Quad source = Splat(s.r * s.a, s.g * s.a, s.b * s.a, 255 * s.a);
    const Quad inverse = Splat(255 - s.a, 255 - s.a, 255 - s.a, 255 - s.a);
    ForEachQuad(d, nullptr, count, room, [&](std::uint8_t* p, const std::uint8_t*, int valid) {
      if (valid == 4) {
        Store(p, Div255(source + Load(p) * inverse));
        return;
      }
      // Pixels past the run get no colour and keep all of their own: d * 255 / 255.
      const Quad keep = PixelMask(valid), full = Splat(255, 255, 255, 255);
      Store(p, Div255(source * keep + Load(p) * (full - (full - inverse) * keep)));
    });
  } else {
    for (int i = 0; i < count; ++i, d += 4) Blend<M>(d, s);
  }
}

// src holds count straight-alpha RGBA pixels followed by a block of clear ones.
template <BlendMode M, typename Pixel>
void BlendRow(std::uint8_t* d, int count, int room, const std::uint8_t* src) {
  if constexpr (M == BlendMode::Alpha) {
    ForEachQuad(d, src, count, room, [](std::uint8_t* p, const std::uint8_t* q, int) {
      // Opaque pixels cover what is there: the blend would give them back exactly.
      if ((q[3] & q[7] & q[11] & q[15]) == 255) {
        std::memcpy(p, q, 16);
        return;
      }
      Store(p, BlendQuad(Load(p), Load(q)));
    });
  } else {
    for (int i = 0; i < count; ++i, d += 4, src += 4) Blend<M>(d, Pixel{src[0], src[1], src[2], src[3]});
  }
}

// Multiplies count pixels of a scratch row (with a spare block at its end) by one colour.
inline void TintRow(std::uint8_t* p, int count, int r, int g, int b, int a) {
  const Quad tint = Splat(r, g, b, a);
  ForEachQuad(p, nullptr, count, count + 4,
              [&](std::uint8_t* q, const std::uint8_t*, int) { Store(q, Div255(Load(q) * tint)); });
}

// Texels over count pixels, tinted when tint is given; runs of four clear texels are skipped.
// room counts the pixels usable both from d and from texels.
template <typename Pixel>
void BlendFromTexture(std::uint8_t* d, const std::uint8_t* texels, int count, int room, const Pixel* tint) {
  const Quad factor = tint != nullptr ? Splat(tint->r, tint->g, tint->b, tint->a) : Splat(255, 255, 255, 255);
  auto blend = [&](std::uint8_t* p, const std::uint8_t* t, int valid) {
    if ((t[3] | t[7] | t[11] | t[15]) == 0) return;
    Quad s = Load(t);
    if (tint != nullptr) s = Div255(s * factor);
    // Texels past the run count as clear.
    if (valid < 4) s = s * PixelMask(valid);
    Store(p, BlendQuad(Load(p), s));
  };
  ForEachQuad(d, texels, count, room, blend);
}

// Texels first .. first + count - 1 of a row, each index held in range.
void GatherRow(const TexView& tex, const TexelRange& range, std::int64_t first, int count, int row, std::uint8_t* out) {
  const std::int64_t last = first + count;  // exclusive
  const std::int64_t inFrom = std::clamp<std::int64_t>(first, range.lo, range.hi + 1);
  const std::int64_t inTo = std::clamp<std::int64_t>(last, inFrom, range.hi + 1);
  std::uint8_t* p = out;
  for (std::int64_t i = first; i < std::min(last, inFrom); ++i, p += 4) std::memcpy(p, tex.At(range.lo, row), 4);
  if (inTo > inFrom) {
    std::memcpy(p, tex.At(static_cast<int>(inFrom), row), static_cast<std::size_t>(inTo - inFrom) * 4);
    p += (inTo - inFrom) * 4;
  }
  for (std::int64_t i = std::max(first, inTo); i < last; ++i, p += 4) std::memcpy(p, tex.At(range.hi, row), 4);
}

// columns pixels of a row showing texels firstColumn onwards, one texel per pixel, each mixed
// with the next by weight (of 256) and with the row below by the row tap. top and bottom are
// scratch.
void SampleAcross(const TexView& tex, const TexelRange& range, std::int64_t firstColumn, int weight, const Tap& row,
                  int columns,
                  std::uint8_t* out, std::vector<std::uint8_t>& top, std::vector<std::uint8_t>& bottom) {
  // Rows first: texels firstColumn .. firstColumn + columns.
  const int texels = columns + 1;
  top.resize(static_cast<std::size_t>(texels) * 4 + 16);
  GatherRow(tex, range, firstColumn, texels, row.first, top.data());
  if (row.weight != 0) {
    bottom.resize(top.size());
    GatherRow(tex, range, firstColumn, texels, row.second, bottom.data());
    const Quad wy = Splat(row.weight, row.weight, row.weight, row.weight);
    ForEachQuad(top.data(), bottom.data(), texels, texels + 4,
                [&](std::uint8_t* p, const std::uint8_t* below, int) { Store(p, Lerp(Load(p), Load(below), wy)); });
  }
  // Then columns: each pixel mixes a texel with the next by the one column weight.
  if (weight == 0) {
    std::memcpy(out, top.data(), static_cast<std::size_t>(columns) * 4);
    return;
  }
  const Quad wx = Splat(weight, weight, weight, weight);
  for (int x = 0; x < columns; x += 4) {
    Store(out + x * 4, Lerp(Load(top.data() + x * 4), Load(top.data() + x * 4 + 4), wx));
  }
}

// True when every texel of columns x0..x1 and rows y0..y1 (inclusive) is the same, which is
// then in out. Only small ranges are looked at, so that looking costs less than it can save.
bool FlatTexels(const TexView& t, int x0, int x1, int y0, int y1, std::uint8_t (&out)[4]) {
  constexpr int kMostTexels = 4096;
  if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMostTexels) return false;
  std::uint32_t first = 0;
  std::memcpy(&first, t.At(x0, y0), 4);
  for (int y = y0; y <= y1; ++y) {
    const std::uint8_t* p = t.At(x0, y);
    for (int x = x0; x <= x1; ++x, p += 4) {
      std::uint32_t texel = 0;
      std::memcpy(&texel, p, 4);
      if (texel != first) return false;
    }
  }
  std::memcpy(out, &first, 4);
  return true;
}

// Which corner of the rectangle a vertex is: bit 0 right, bit 1 bottom.
int Corner(const Vertex& v, float x0, float y0) { return (v.position.x != x0 ? 1 : 0) | (v.position.y != y0 ? 2 : 0); }

}  // namespace

// Threads that run one job together with the caller, each with its own scratch rows.
class SoftwareRasterizer::Workers {
 public:
  explicit Workers(int threads) : scratch(static_cast<std::size_t>(std::max(threads, 1))) {
    for (int i = 1; i < threads; ++i) pool.emplace_back([this, i] { Loop(static_cast<std::size_t>(i)); });
  }
  ~Workers() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : pool) t.join();
  }

  // Runs job on every thread (the caller's too) and returns when all have finished it.
  void Run(const std::function<void(Scratch&)>& task) {
    {
      const std::lock_guard lock(mutex);
      job = &task;
      busy = pool.size();
      ++round;
    }
    wake.notify_all();
    task(scratch[0]);
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return busy == 0; });
    job = nullptr;
  }

 private:
  void Loop(std::size_t index) {
    std::uint64_t seen = 0;
    for (;;) {
      const std::function<void(Scratch&)>* task = nullptr;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [&] { return stopping || round != seen; });
        if (stopping) return;
        seen = round;
        task = job;
      }
      (*task)(scratch[index]);
      {
        const std::lock_guard lock(mutex);
        --busy;
      }
      done.notify_one();
    }
  }

  std::vector<Scratch> scratch;
  std::vector<std::thread> pool;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable done;
  const std::function<void(Scratch&)>* job = nullptr;
  std::size_t busy = 0;
  std::uint64_t round = 0;
  bool stopping = false;
};

SoftwareRasterizer::SoftwareRasterizer(int w, int h, int threads) : width(std::max(w, 1)), height(std::max(h, 1)) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr) SDL_FillRect(surface, nullptr, 0);
  bands.resize(static_cast<std::size_t>((height + kBandRows - 1) / kBandRows));
  if (threads <= 0) {
    // A few helpers are plenty: beyond that the bands are too few to share out evenly.
    threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
  }
  workers = std::make_unique<Workers>(threads);
  ResetClip();
}

SoftwareRasterizer::~SoftwareRasterizer() { SDL_FreeSurface(surface); }

std::uint8_t* SoftwareRasterizer::PixelRow(int y) const {
  return static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
}

SDL_Surface* SoftwareRasterizer::Picture() {
  Flush();
  return surface;
}

void SoftwareRasterizer::Clear(Color color) {
  if (surface == nullptr) return;
  // Everything recorded so far would be painted over.
  commands.clear();
  triangleVertices.clear();
  kept.clear();
  for (auto& band : bands) band.clear();
  Command clear{};
  clear.kind = Kind::Clear;
  clear.x1 = width;
  clear.y1 = height;
  clear.color = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  Record(clear);
}

void SoftwareRasterizer::SetClip(int x, int y, int w, int h) {
  clipX0 = std::clamp(x, 0, width);
  clipY0 = std::clamp(y, 0, height);
  clipX1 = std::clamp(x + std::max(w, 0), clipX0, width);
  clipY1 = std::clamp(y + std::max(h, 0), clipY0, height);
}

void SoftwareRasterizer::ResetClip() {
  clipX0 = clipY0 = 0;
  clipX1 = width;
  clipY1 = height;
}

void SoftwareRasterizer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                       std::span<const int> indices, BlendMode blend) {
  if (surface == nullptr || clipX0 >= clipX1 || clipY0 >= clipY1) return;
  if (texture != nullptr && texture->Surface() == nullptr) return;
  bool paintNow = false;
  if (texture != nullptr && (kept.empty() || kept.back().get() != texture)) {
    std::shared_ptr<const Texture> owner = texture->weak_from_this().lock();
    // A texture nobody shares cannot be kept for later: its draw is painted at once.
    paintNow = owner == nullptr;
    if (owner) kept.push_back(std::move(owner));
  }
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  auto vertexAt = [&](std::size_t i) -> const Vertex* {
    if (indices.empty()) return &vertices[i];
    const int k = indices[i];
    return k >= 0 && static_cast<std::size_t>(k) < vertices.size() ? &vertices[static_cast<std::size_t>(k)] : nullptr;
  };
  staged.clear();
  std::size_t i = 0;
  while (i + 2 < count) {
    if (i + 5 < count) {
      const Vertex* six[6];
      bool valid = true;
      for (std::size_t k = 0; k < 6; ++k) {
        six[k] = vertexAt(i + k);
        valid = valid && six[k] != nullptr;
      }
      Primitive rect{true, {}, {}};
      if (valid && MatchRect(six, rect.shape)) {
        staged.push_back(rect);
        i += 6;
        continue;
      }
    }
    const Primitive triangle{false, {}, {vertexAt(i), vertexAt(i + 1), vertexAt(i + 2)}};
    if (triangle.corners[0] != nullptr && triangle.corners[1] != nullptr && triangle.corners[2] != nullptr) {
      staged.push_back(triangle);
    }
    i += 3;
  }
  if (staged.empty()) return;
  // One surface under one mapping (a quad, a grid, a fan) samples anywhere within all of its
  // texels; pieces mapped differently (a sliced frame) each keep to their own.
  std::optional<UvBox> whole;
  if (texture != nullptr && OneSurface(staged, texture->Width(), texture->Height())) {
    UvBox box = BoxOf(staged.front());
    for (const Primitive& p : staged) {
      const UvBox b = BoxOf(p);
      box = {std::min(box.u0, b.u0), std::min(box.v0, b.v0), std::max(box.u1, b.u1), std::max(box.v1, b.v1)};
    }
    whole = box;
  }
  for (const Primitive& p : staged) {
    const UvBox box = whole ? *whole : BoxOf(p);
    if (p.rect) {
      RecordRect(p.shape, texture, blend, box);
    } else {
      RecordTriangle(*p.corners[0], *p.corners[1], *p.corners[2], texture, blend, box);
    }
  }
  if (paintNow) Flush();
}

bool SoftwareRasterizer::MatchRect(const Vertex* const (&six)[6], RectShape& out) {
  const Color& color = six[0]->color;
  float xa = six[0]->position.x, ya = six[0]->position.y;
  float xb = xa, yb = ya;
  for (const Vertex* v : six) {
    if (!(v->color == color)) return false;
    const float x = v->position.x, y = v->position.y;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    if (x != xa) {
      if (xb == xa) {
        xb = x;
      } else if (x != xb) {
        return false;
      }
    }
    if (y != ya) {
      if (yb == ya) {
        yb = y;
      } else if (y != yb) {
        return false;
      }
    }
  }
  if (xa == xb || ya == yb) return false;
  if (xa > xb) std::swap(xa, xb);
  if (ya > yb) std::swap(ya, yb);

  // Texture coordinates must follow the axes: u fixed by x alone, v by y alone.
  float u[2] = {0, 0}, v[2] = {0, 0};
  bool haveU[2] = {false, false}, haveV[2] = {false, false};
  int corners[6];
  for (int k = 0; k < 6; ++k) {
    const Vertex& vert = *six[k];
    const int corner = Corner(vert, xa, ya);
    corners[k] = corner;
    const int cx = corner & 1, cy = corner >> 1;
    if (!haveU[cx]) {
      u[cx] = vert.uv.x;
      haveU[cx] = true;
    } else if (u[cx] != vert.uv.x) {
      return false;
    }
    if (!haveV[cy]) {
      v[cy] = vert.uv.y;
      haveV[cy] = true;
    } else if (v[cy] != vert.uv.y) {
      return false;
    }
  }
  if (!std::isfinite(u[0]) || !std::isfinite(u[1]) || !std::isfinite(v[0]) || !std::isfinite(v[1])) return false;
  // Two triangles of three different corners each, sharing the diagonal: together they cover
  // the rectangle once. Corners 0 and 3, or 1 and 2, are opposite.
  const unsigned t1 = (1u << corners[0]) | (1u << corners[1]) | (1u << corners[2]);
  const unsigned t2 = (1u << corners[3]) | (1u << corners[4]) | (1u << corners[5]);
  if (std::popcount(t1) != 3 || std::popcount(t2) != 3 || (t1 | t2) != 0xFu) return false;
  const unsigned shared = t1 & t2;
  if (shared != 0b1001u && shared != 0b0110u) return false;
  out = {xa, ya, xb, yb, u[0], v[0], u[1], v[1], color};
  return true;
}

SoftwareRasterizer::UvBox SoftwareRasterizer::BoxOf(const Primitive& p) {
  if (p.rect) {
    return {std::min(p.shape.u0, p.shape.u1), std::min(p.shape.v0, p.shape.v1), std::max(p.shape.u0, p.shape.u1),
            std::max(p.shape.v0, p.shape.v1)};
  }
  const auto [u0, u1] = std::minmax({p.corners[0]->uv.x, p.corners[1]->uv.x, p.corners[2]->uv.x});
  const auto [v0, v1] = std::minmax({p.corners[0]->uv.y, p.corners[1]->uv.y, p.corners[2]->uv.y});
  return {u0, v0, u1, v1};
}

bool SoftwareRasterizer::OneSurface(const std::vector<Primitive>& primitives, int textureWidth, int textureHeight) {
  if (primitives.size() < 2) return true;
  // The first primitive's map: u = a x + b y + c, v = d x + e y + f.
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  const Primitive& first = primitives.front();
  if (first.rect) {
    const RectShape& r = first.shape;
    a = (static_cast<double>(r.u1) - r.u0) / (static_cast<double>(r.x1) - r.x0);
    c = r.u0 - a * r.x0;
    e = (static_cast<double>(r.v1) - r.v0) / (static_cast<double>(r.y1) - r.y0);
    f = r.v0 - e * r.y0;
  } else {
    const Vertex& p0 = *first.corners[0];
    const Vertex& p1 = *first.corners[1];
    const Vertex& p2 = *first.corners[2];
    const double x1 = p1.position.x - p0.position.x, y1 = p1.position.y - p0.position.y;
    const double x2 = p2.position.x - p0.position.x, y2 = p2.position.y - p0.position.y;
    const double det = x1 * y2 - x2 * y1;
    if (!(std::fabs(det) > 1e-9)) return false;
    const double u1 = p1.uv.x - p0.uv.x, u2 = p2.uv.x - p0.uv.x, v1 = p1.uv.y - p0.uv.y, v2 = p2.uv.y - p0.uv.y;
    a = (u1 * y2 - u2 * y1) / det;
    b = (u2 * x1 - u1 * x2) / det;
    d = (v1 * y2 - v2 * y1) / det;
    e = (v2 * x1 - v1 * x2) / det;
    c = p0.uv.x - a * p0.position.x - b * p0.position.y;
    f = p0.uv.y - d * p0.position.x - e * p0.position.y;
  }
  // Every other corner must land within a hundredth of a texel of where that map puts it.
  auto follows = [&](double x, double y, double u, double v) {
    return std::fabs(a * x + b * y + c - u) * textureWidth <= 0.01 &&
           std::fabs(d * x + e * y + f - v) * textureHeight <= 0.01;
  };
  for (const Primitive& p : primitives) {
    if (p.rect) {
      const RectShape& r = p.shape;
      if (!follows(r.x0, r.y0, r.u0, r.v0) || !follows(r.x1, r.y1, r.u1, r.v1) || !follows(r.x0, r.y1, r.u0, r.v1) ||
          !follows(r.x1, r.y0, r.u1, r.v0)) {
        return false;
      }
    } else {
      for (const Vertex* v : p.corners) {
        if (!follows(v->position.x, v->position.y, v->uv.x, v->uv.y)) return false;
      }
    }
  }
  return true;
}

void SoftwareRasterizer::Record(const Command& command) {
  const auto index = static_cast<std::uint32_t>(commands.size());
  commands.push_back(command);
  const int first = command.y0 / kBandRows, last = (command.y1 - 1) / kBandRows;
  for (int b = first; b <= last; ++b) bands[static_cast<std::size_t>(b)].push_back(index);
}

void SoftwareRasterizer::RecordRect(const RectShape& rect, const Texture* texture, BlendMode blend, const UvBox& box) {
  Command c{};
  c.kind = Kind::Rect;
  c.blend = blend;
  c.x0 = static_cast<int>(std::max<std::int64_t>(clipX0, FirstPixel(Snap(rect.x0))));
  c.x1 = static_cast<int>(std::min<std::int64_t>(clipX1, FirstPixel(Snap(rect.x1))));
  c.y0 = static_cast<int>(std::max<std::int64_t>(clipY0, FirstPixel(Snap(rect.y0))));
  c.y1 = static_cast<int>(std::min<std::int64_t>(clipY1, FirstPixel(Snap(rect.y1))));
  if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
  c.texture = texture;
  c.color = {ToByte(rect.color.r), ToByte(rect.color.g), ToByte(rect.color.b), ToByte(rect.color.a)};
  if (texture != nullptr) {
    // Texel coordinate at a pixel centre: u * size - 1/2, u linear between the rectangle's edges.
    const double w = texture->Width(), h = texture->Height();
    const double du = (static_cast<double>(rect.u1) - rect.u0) / (static_cast<double>(rect.x1) - rect.x0);
    const double dv = (static_cast<double>(rect.v1) - rect.v0) / (static_cast<double>(rect.y1) - rect.y0);
    c.u = ToTexelFixed((rect.u0 + (c.x0 + 0.5 - rect.x0) * du) * w - 0.5);
    c.v = ToTexelFixed((rect.v0 + (c.y0 + 0.5 - rect.y0) * dv) * h - 0.5);
    c.du = ToTexelFixed(du * w);
    c.dv = ToTexelFixed(dv * h);
    const TexelRange across = RangeOf(box.u0, box.u1, texture->Width());
    const TexelRange down = RangeOf(box.v0, box.v1, texture->Height());
    c.texelX0 = across.lo;
    c.texelX1 = across.hi;
    c.texelY0 = down.lo;
    c.texelY1 = down.hi;
    // Texels all alike (the white sprite, a flat slice) give every pixel the same colour.
    std::uint8_t flat[4];
    if (FlatTexels(View(*texture), across.lo, across.hi, down.lo, down.hi, flat)) {
      c.texture = nullptr;
      c.color = Modulate(Rgba{flat[0], flat[1], flat[2], flat[3]}, c.color);
    }
  }
  if (Invisible(blend, c.color.a)) return;
  Record(c);
}

void SoftwareRasterizer::RecordTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                                        BlendMode blend, const UvBox& box) {
  const Vertex* v[3] = {&a, &b, &c};
  std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int k = 0; k < 3; ++k) {
    if (!std::isfinite(v[k]->position.x) || !std::isfinite(v[k]->position.y)) return;
    if (texture != nullptr && (!std::isfinite(v[k]->uv.x) || !std::isfinite(v[k]->uv.y))) return;
    const std::int64_t x = Snap(v[k]->position.x), y = Snap(v[k]->position.y);
    minX = k == 0 ? x : std::min(minX, x);
    maxX = k == 0 ? x : std::max(maxX, x);
    minY = k == 0 ? y : std::min(minY, y);
    maxY = k == 0 ? y : std::max(maxY, y);
  }
  if (Invisible(blend, ToByte(a.color.a)) && Invisible(blend, ToByte(b.color.a)) && Invisible(blend, ToByte(c.color.a))) {
    return;
  }
  Command cmd{};
  cmd.kind = Kind::Triangle;
  cmd.blend = blend;
  cmd.x0 = static_cast<int>(std::max<std::int64_t>(clipX0, FirstPixel(minX)));
  cmd.x1 = static_cast<int>(std::min<std::int64_t>(clipX1, FirstPixel(maxX + 1)));
  cmd.y0 = static_cast<int>(std::max<std::int64_t>(clipY0, FirstPixel(minY)));
  cmd.y1 = static_cast<int>(std::min<std::int64_t>(clipY1, FirstPixel(maxY + 1)));
  if (cmd.x0 >= cmd.x1 || cmd.y0 >= cmd.y1) return;
  cmd.texture = texture;
  if (texture != nullptr) {
    const TexelRange across = RangeOf(box.u0, box.u1, texture->Width());
    const TexelRange down = RangeOf(box.v0, box.v1, texture->Height());
    cmd.texelX0 = across.lo;
    cmd.texelX1 = across.hi;
    cmd.texelY0 = down.lo;
    cmd.texelY1 = down.hi;
  }
  cmd.firstVertex = static_cast<std::uint32_t>(triangleVertices.size());
  triangleVertices.push_back(a);
  triangleVertices.push_back(b);
  triangleVertices.push_back(c);
  Record(cmd);
}

std::size_t SoftwareRasterizer::SampledKeyHash::operator()(const SampledKey& k) const {
  std::size_t h = std::hash<const void*>()(k.texture);
  auto mix = [&](std::uint64_t v) { h ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  for (const std::int64_t v : {k.u, k.du, k.v, k.dv}) mix(static_cast<std::uint64_t>(v));
  mix(k.version);
  mix((static_cast<std::uint64_t>(k.columns) << 32) | static_cast<std::uint32_t>(k.rows));
  mix((static_cast<std::uint64_t>(k.texelX0) << 48) ^ (static_cast<std::uint64_t>(k.texelX1) << 32) ^
      (static_cast<std::uint64_t>(k.texelY0) << 16) ^ static_cast<std::uint64_t>(k.texelY1));
  mix((static_cast<std::uint64_t>(k.color.r) << 24) | (static_cast<std::uint64_t>(k.color.g) << 16) |
      (static_cast<std::uint64_t>(k.color.b) << 8) | static_cast<std::uint64_t>(k.color.a));
  return h;
}

SoftwareRasterizer::Sampled* SoftwareRasterizer::KeepSampled(const Command& c) {
  // Smaller draws cost more to look up than to sample; the bound keeps memory to a few frames.
  constexpr std::int64_t kLeastPixels = 2048;
  constexpr std::size_t kMostBytes = std::size_t{64} << 20;
  const int columns = c.x1 - c.x0, rows = c.y1 - c.y0;
  if (c.kind != Kind::Rect || c.texture == nullptr || c.du == 0 || c.du == kTexelOne || c.dv == 0 ||
      static_cast<std::int64_t>(columns) * rows < kLeastPixels) {
    return nullptr;
  }
  const SampledKey key{c.texture, c.texture->Version(), c.u,       c.du,      c.v,       c.dv,     columns,
                       rows,      c.texelX0,            c.texelX1, c.texelY0, c.texelY1, c.color};
  const auto found = sampled.find(key);
  if (found == sampled.end()) {
    // Rows are kept from the second time on: a draw seen once may never come back.
    std::shared_ptr<const Texture> owner = c.texture->weak_from_this().lock();
    if (!owner) return nullptr;
    auto entry = std::make_unique<Sampled>();
    entry->texture = std::move(owner);
    entry->rowBytes = static_cast<std::size_t>(columns) * 4 + 16;
    entry->lastFlush = flushes;
    sampled.emplace(key, std::move(entry));
    return nullptr;
  }
  Sampled& s = *found->second;
  s.lastFlush = flushes;
  if (s.pixels.empty()) {
    const std::size_t bytes = s.rowBytes * static_cast<std::size_t>(rows);
    if (sampledBytes + bytes > kMostBytes) return nullptr;
    s.pixels.resize(bytes);
    s.state = std::make_unique<std::atomic<std::uint8_t>[]>(static_cast<std::size_t>(rows));
    sampledBytes += bytes;
  }
  return &s;
}

void SoftwareRasterizer::Flush() {
  if (commands.empty()) return;
  ++flushes;
  for (Command& c : commands) c.sampled = KeepSampled(c);
  std::atomic<std::size_t> next{0};
  workers->Run([&](Scratch& scratch) {
    for (std::size_t b = next++; b < bands.size(); b = next++) PaintBand(b, scratch);
  });
  for (auto& band : bands) band.clear();
  commands.clear();
  triangleVertices.clear();
  kept.clear();
  // Rows not shown in this painting or the one before are let go.
  std::erase_if(sampled, [&](const auto& entry) {
    if (entry.second->lastFlush + 1 >= flushes) return false;
    sampledBytes -= entry.second->pixels.size();
    return true;
  });
}

void SoftwareRasterizer::PaintBand(std::size_t band, Scratch& scratch) const {
  const int top = static_cast<int>(band) * kBandRows, bottom = std::min(height, top + kBandRows);
  for (const std::uint32_t index : bands[band]) {
    const Command& c = commands[index];
    Paint(c, std::max(top, c.y0), std::min(bottom, c.y1), scratch);
  }
}

void SoftwareRasterizer::Paint(const Command& c, int y0, int y1, Scratch& scratch) const {
  if (c.kind == Kind::Clear) {
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* d = PixelRow(y);
      const std::uint8_t px[4] = {static_cast<std::uint8_t>(c.color.r), static_cast<std::uint8_t>(c.color.g),
                                  static_cast<std::uint8_t>(c.color.b), static_cast<std::uint8_t>(c.color.a)};
      for (int x = 0; x < width; ++x, d += 4) std::memcpy(d, px, 4);
    }
    return;
  }
  const bool rect = c.kind == Kind::Rect;
  switch (c.blend) {
    case BlendMode::Additive:
      rect ? PaintRect<BlendMode::Additive>(c, y0, y1, scratch) : PaintTriangle<BlendMode::Additive>(c, y0, y1);
      return;
    case BlendMode::Multiply:
      rect ? PaintRect<BlendMode::Multiply>(c, y0, y1, scratch) : PaintTriangle<BlendMode::Multiply>(c, y0, y1);
      return;
    case BlendMode::Alpha:
      break;
  }
  rect ? PaintRect<BlendMode::Alpha>(c, y0, y1, scratch) : PaintTriangle<BlendMode::Alpha>(c, y0, y1);
}

template <BlendMode M>
void SoftwareRasterizer::PaintRect(const Command& c, int y0, int y1, Scratch& scratch) const {
  const int columns = c.x1 - c.x0;
  // Pixels from the left edge of the draw to the end of the picture's row.
  const int room = width - c.x0;
  if (c.texture == nullptr) {
    for (int y = y0; y < y1; ++y) BlendSolid<M>(PixelRow(y) + c.x0 * 4, columns, room, c.color);
    return;
  }
  const TexView tex = View(*c.texture);
  const bool tinted = !(c.color == Rgba{255, 255, 255, 255});
  auto shade = [&](const Rgba& texel) { return tinted ? Modulate(texel, c.color) : texel; };
  const TexelRange across{c.texelX0, c.texelX1}, down{c.texelY0, c.texelY1};
  auto rowTap = [&](int y) { return TapOf(c.v + c.dv * (y - c.y0), down); };

  if (c.du == 0) {
    // Every pixel of a row shows the same texel mix.
    const Tap column = TapOf(c.u, across);
    Rgba solid;
    for (int y = y0; y < y1; ++y) {
      if (y == y0 || c.dv != 0) solid = shade(Bilerp<Rgba>(tex, column, rowTap(y)));
      BlendSolid<M>(PixelRow(y) + c.x0 * 4, columns, room, solid);
    }
    return;
  }

  // Texels one per pixel across (corners of sliced frames, pictures at their own size) share
  // one horizontal weight, so a row is sampled in two straight passes: rows mixed, then columns.
  const std::int64_t fineU = (c.u + 128) >> 8;  // in 1/256 texel
  const std::int64_t firstColumn = fineU >> 8;
  const int columnWeight = static_cast<int>(fineU & 255);
  const bool acrossOneForOne = c.du == kTexelOne;
  const bool exactlyOnTexels = acrossOneForOne && columnWeight == 0 && firstColumn >= across.lo &&
                               firstColumn + columns <= across.hi + 1;
  std::vector<std::uint8_t>& rowPixels = scratch.pixels;
  rowPixels.resize(static_cast<std::size_t>(columns) * 4 + 16);
  // Stretched or shrunk across: each column's texel pair and weight hold on every row, so they
  // are found once; indices count from spanLo, the first texel any column takes.
  int spanLo = 0, span = 0;
  bool columnsFound = false;
  auto findColumns = [&] {
    if (columnsFound) return;
    columnsFound = true;
    const auto padded = static_cast<std::size_t>((columns + 3) & ~3);
    scratch.first.resize(padded);
    scratch.second.resize(padded);
    scratch.weights.resize(padded * 4);
    int lo = across.hi, hi = across.lo;
    std::int64_t u = c.u;
    for (int x = 0; x < columns; ++x, u += c.du) {
      const Tap t = TapOf(u, across);
      const auto i = static_cast<std::size_t>(x);
      scratch.first[i] = t.first;
      scratch.second[i] = t.second;
      std::fill_n(scratch.weights.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, static_cast<std::uint16_t>(t.weight));
      lo = std::min(lo, t.first);
      hi = std::max(hi, t.second);
    }
    // Columns past the end of a last block of four take the first texel and are cleared later.
    for (std::size_t i = static_cast<std::size_t>(columns); i < padded; ++i) {
      scratch.first[i] = scratch.second[i] = lo;
      std::fill_n(scratch.weights.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, std::uint16_t{0});
    }
    for (std::size_t i = 0; i < padded; ++i) {
      scratch.first[i] -= lo;
      scratch.second[i] -= lo;
    }
    spanLo = lo;
    span = hi - lo + 1;
  };
  auto sampleRow = [&](const Tap& row, std::uint8_t* out) {
    if (acrossOneForOne) {
      SampleAcross(tex, across, firstColumn, columnWeight, row, columns, out, scratch.texels, scratch.texelsBelow);
      if (tinted) TintRow(out, columns, c.color.r, c.color.g, c.color.b, c.color.a);
      // The block after the row stays clear, so that blending it changes nothing.
      std::memset(out + columns * 4, 0, 16);
      return;
    }
    // The two rows first (once per texel when texels are wider than pixels), then each
    // pixel's pair of columns, four pixels at a time.
    findColumns();
    const bool mixRowsFirst = span <= columns + 2;
    const std::uint8_t* top = tex.At(spanLo, row.first);
    const std::uint8_t* bottom = tex.At(spanLo, row.second);
    const Quad wy = Splat(row.weight, row.weight, row.weight, row.weight);
    if (mixRowsFirst && row.weight != 0) {
      const auto bytes = static_cast<std::size_t>(span) * 4;
      scratch.texels.resize(bytes + 16);
      scratch.texelsBelow.resize(bytes + 16);
      std::memcpy(scratch.texels.data(), top, bytes);
      std::memcpy(scratch.texelsBelow.data(), bottom, bytes);
      ForEachQuad(scratch.texels.data(), scratch.texelsBelow.data(), span, span + 4,
                  [&](std::uint8_t* p, const std::uint8_t* below, int) { Store(p, Lerp(Load(p), Load(below), wy)); });
      top = scratch.texels.data();
    }
    const bool mixEachPixel = !mixRowsFirst && row.weight != 0;
    for (int x = 0; x < columns; x += 4) {
      const int* left = scratch.first.data() + x;
      const int* right = scratch.second.data() + x;
      Quad a = Gather(top, left), b = Gather(top, right);
      if (mixEachPixel) {
        a = Lerp(a, Gather(bottom, left), wy);
        b = Lerp(b, Gather(bottom, right), wy);
      }
      Store(out + x * 4, Lerp(a, b, LoadWide(scratch.weights.data() + x * 4)));
    }
    if (tinted) TintRow(out, columns, c.color.r, c.color.g, c.color.b, c.color.a);
    std::memset(out + columns * 4, 0, 16);
  };
  if (c.dv == 0) {
    // Every row is the same: sample it once.
    sampleRow(rowTap(y0), rowPixels.data());
    for (int y = y0; y < y1; ++y) BlendRow<M, Rgba>(PixelRow(y) + c.x0 * 4, columns, room, rowPixels.data());
    return;
  }
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* d = PixelRow(y) + c.x0 * 4;
    const Tap row = rowTap(y);
    if (M == BlendMode::Alpha && exactlyOnTexels && row.weight == 0) {
      // Texels land on pixels exactly (labels): blend straight from the texture, skipping
      // stretches of clear texels, which change nothing.
      const int textureRoom = static_cast<int>(std::min<std::int64_t>(room, tex.width - firstColumn));
      BlendFromTexture(d, tex.At(static_cast<int>(firstColumn), row.first), columns, textureRoom,
                       tinted ? &c.color : nullptr);
      continue;
    }
    if (c.sampled != nullptr) {
      Sampled& kept = *c.sampled;
      const auto at = static_cast<std::size_t>(y - c.y0);
      std::uint8_t* cached = kept.pixels.data() + at * kept.rowBytes;
      std::atomic<std::uint8_t>& state = kept.state[at];
      std::uint8_t empty = 0;
      if (state.load(std::memory_order_acquire) == 2) {
        BlendRow<M, Rgba>(d, columns, room, cached);
        continue;
      }
      if (state.compare_exchange_strong(empty, 1, std::memory_order_acquire)) {
        sampleRow(row, cached);
        state.store(2, std::memory_order_release);
        BlendRow<M, Rgba>(d, columns, room, cached);
        continue;
      }
      // Another band is filling this row right now: sample it here too.
    }
    sampleRow(row, rowPixels.data());
    BlendRow<M, Rgba>(d, columns, room, rowPixels.data());
  }
}

template <BlendMode M>
void SoftwareRasterizer::PaintTriangle(const Command& cmd, int y0, int y1) const {
  const Vertex* v[3] = {&triangleVertices[cmd.firstVertex], &triangleVertices[cmd.firstVertex + 1],
                        &triangleVertices[cmd.firstVertex + 2]};
  std::int64_t X[3], Y[3];
  for (int k = 0; k < 3; ++k) {
    X[k] = Snap(v[k]->position.x);
    Y[k] = Snap(v[k]->position.y);
  }
  std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
    area = -area;
  }
  // Edge k faces vertex k; its value grows inside the triangle. A pixel centre exactly on an
  // edge belongs to the triangle only for a top edge (horizontal, interior below) or a left
  // edge (interior to the right).
  std::int64_t stepX[3], stepY[3], start[3];
  const std::int64_t cx = cmd.x0 * kSub + kHalf, cy = y0 * kSub + kHalf;
  for (int k = 0; k < 3; ++k) {
    const int a = (k + 1) % 3, b = (k + 2) % 3;
    const std::int64_t dx = X[b] - X[a], dy = Y[b] - Y[a];
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    stepX[k] = -dy * kSub;
    stepY[k] = dx * kSub;
    start[k] = dx * (cy - Y[a]) - dy * (cx - X[a]) - (topLeft ? 0 : 1);
  }

  const Rgba flat{ToByte(v[0]->color.r), ToByte(v[0]->color.g), ToByte(v[0]->color.b), ToByte(v[0]->color.a)};
  const bool sameColor = v[0]->color == v[1]->color && v[0]->color == v[2]->color;
  const bool textured = cmd.texture != nullptr;
  const TexView tex = textured ? View(*cmd.texture) : TexView{};
  const TexelRange across{cmd.texelX0, cmd.texelX1}, down{cmd.texelY0, cmd.texelY1};
  const double invArea = 1.0 / static_cast<double>(area);
  for (int y = y0; y < y1; ++y) {
    std::int64_t w[3];
    for (int k = 0; k < 3; ++k) w[k] = start[k] + stepY[k] * (y - y0);
    std::uint8_t* d = PixelRow(y) + cmd.x0 * 4;
    for (int x = cmd.x0; x < cmd.x1; ++x, d += 4) {
      if ((w[0] | w[1] | w[2]) >= 0) {
        // Weights of vertices 1 and 2 (the tie-break offset is far below a sample's precision).
        const double l1 = static_cast<double>(w[1]) * invArea;
        const double l2 = static_cast<double>(w[2]) * invArea;
        auto lerp = [&](float a0, float a1, float a2) { return a0 + (a1 - a0) * l1 + (a2 - a0) * l2; };
        Rgba color = flat;
        if (!sameColor) {
          color = {ToByte(static_cast<float>(lerp(v[0]->color.r, v[1]->color.r, v[2]->color.r))),
                   ToByte(static_cast<float>(lerp(v[0]->color.g, v[1]->color.g, v[2]->color.g))),
                   ToByte(static_cast<float>(lerp(v[0]->color.b, v[1]->color.b, v[2]->color.b))),
                   ToByte(static_cast<float>(lerp(v[0]->color.a, v[1]->color.a, v[2]->color.a)))};
        }
        if (textured) {
          const Tap tu = TapOf(ToTexelFixed(lerp(v[0]->uv.x, v[1]->uv.x, v[2]->uv.x) * tex.width - 0.5), across);
          const Tap tv = TapOf(ToTexelFixed(lerp(v[0]->uv.y, v[1]->uv.y, v[2]->uv.y) * tex.height - 0.5), down);
          const Rgba texel = Bilerp<Rgba>(tex, tu, tv);
          Blend<M>(d, color == Rgba{255, 255, 255, 255} ? texel : Modulate(texel, color));
        } else {
          Blend<M>(d, color);
        }
      }
      for (int k = 0; k < 3; ++k) w[k] += stepX[k];
    }
  }
}

}  // namespace wf
