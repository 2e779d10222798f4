/*
 * Draws the board's card pictures, plates, backgrounds and icons in code, and lets pictures from
 * the assets take their place where a key is given. A shape is a signed distance function; Painter
 * samples it at each pixel, blends the layers in call order and turns the result into a sprite.
 * The public getters keep their sprites in static slots through Cached, so painting happens on
 * first use and later callers share one sprite. The slots are filled without a lock, so the
 * getters have to be called from one thread at a time. The large background writes its texture
 * directly, because it has no shapes to layer.
 */
#include "board/BoardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteAssets.h"

namespace {

using wf::Color;
using wf::Vec2;

// Signed distances in a 100 x 100 drawing box (y up); negative inside.
float Circle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

// Measures from an inner box shrunk by radius, then takes radius off again, which rounds the
// corners. With centre 50, half size 30 and radius 8, the point (90, 50) has q = (18, -22) and
// distance 18 - 8 = 10; the centre has -22 - 8 = -30. The radius should not exceed the smaller
// half size.
float Box(Vec2 p, Vec2 c, Vec2 half, float radius = 0.0f) {
  const Vec2 q{std::abs(p.x - c.x) - half.x + radius, std::abs(p.y - c.y) - half.y + radius};
  const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A line with round ends: the distance to the nearest point between a and b, less r. The two ends
// must differ, or the projection divides zero by zero.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(Vec2::Dot(pa, ba) / Vec2::Dot(ba, ba), 0.0f, 1.0f);
  return (pa - ba * h).Length() - r;
}

// Works for convex and concave outlines in either winding, and closes the outline itself. At least
// one point is required, and neighbouring points must differ because each edge is divided by its
// squared length.
float Polygon(Vec2 p, std::initializer_list<Vec2> points) {
  const std::vector<Vec2> v(points);
  float d = Vec2::Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  // j trails i by one and starts at the last point, so the first edge joins the last point to the
  // first.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * std::clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.0f, 1.0f);
    // Squared distances are compared, so a single square root at the end is enough.
    d = std::min(d, Vec2::Dot(b, b));
    // Counts the edges that a ray to the right of p crosses; each crossing flips the sign, so an
    // odd count means inside. All three true is an edge crossed one way, all three false the other
    // way. Using >= at one end and < at the other counts a corner at the height of p only once.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// The clamp lets callers pass gradients that run past 0 and 1.
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

// Positive amounts go towards white, negative ones towards black. The target takes the alpha of c,
// so shading leaves transparency alone.
Color Shade(Color c, float amount) {
  return amount >= 0 ? Mix(c, Color(1, 1, 1, c.a), amount) : Mix(c, Color(0, 0, 0, c.a), -amount);
}

// Paints shapes into a straight-alpha picture with one pixel of soft edge.
class Painter {
 public:
  // Starts fully transparent, so whatever no shape covers stays see-through.
  Painter(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), Color::Clear()) {}

  // Unit of the 100-box per pixel.
  float Pixel() const { return 100.0f / static_cast<float>(std::min(width, height)); }

  // The sdf is asked at every pixel, paint only where the shape has coverage. Both get coordinates
  // in box units, not pixels.
  void Fill(const std::function<float(Vec2)>& sdf, const std::function<Color(Vec2)>& paint) {
    const float px = Pixel();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Samples pixel centres and flips y, as row 0 is the top of the picture: at 96 x 96, row 0
        // lies at y = 99.48 and row 95 at 0.52.
        const Vec2 p{(static_cast<float>(x) + 0.5f) * px, (static_cast<float>(height - y) - 0.5f) * px};
        // The edge itself gets half coverage; half a pixel outside gives 0 and half a pixel inside
        // gives 1. This holds only for distances in box units, so a scaled sdf would change the
        // softness.
        const float coverage = std::clamp(0.5f - sdf(p) / px, 0.0f, 1.0f);
        if (coverage <= 0.0f) continue;
        Color src = paint(p);
        src.a *= coverage;
        Over(pixels[static_cast<std::size_t>(y * width + x)], src);
      }
    }
  }
  void Fill(const std::function<float(Vec2)>& sdf, Color color) {
    Fill(sdf, [color](Vec2) { return color; });
  }
  // A shape with a dark rim and a light-to-dark gradient, the look of every card picture.
  void Piece(const std::function<float(Vec2)>& sdf, Color color, float rim = 2.6f) {
    // Subtracting rim grows the shape by that many units. It is painted first, so the body covers
    // all but a ring; a translucent body lets this dark layer show through.
    Fill([&](Vec2 p) { return sdf(p) - rim; }, Color(0.13f, 0.09f, 0.07f, 0.9f));
    // Height 50 keeps the colour as given; height 100 is 50 / 160 = 0.31 of the way to white, and
    // height 0 as far towards black.
    Fill(sdf, [color](Vec2 p) { return Shade(color, (p.y - 50.0f) / 160.0f); });
  }

  // Copies the pixels into a new texture, so the painter can be dropped afterwards. The same
  // border applies to all four sides. Returns null if the texture can't be made.
  std::shared_ptr<wf::Sprite> Make(const std::string& name, float border = 0.0f) const {
    std::shared_ptr<wf::Texture> texture = wf::Texture::Solid(width, height, Color::Clear(), name);
    if (!texture) return nullptr;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) texture->SetPixel(x, y, pixels[static_cast<std::size_t>(y * width + x)]);
    }
    return wf::Sprite::Create(texture, {}, {0.5f, 0.5f}, {border, border, border, border}, name);
  }

 private:
  // Source-over for colours not multiplied by their alpha, hence the division by the resulting
  // alpha. White at 0.5 over black at 0.5 gives alpha 0.75 and channels 0.5 / 0.75 = 0.67. The
  // early return avoids dividing by zero where both are transparent.
  static void Over(Color& dst, Color src) {
    const float a = src.a + dst.a * (1.0f - src.a);
    if (a <= 0.0f) return;
    const float keep = dst.a * (1.0f - src.a);
    dst = {(src.r * src.a + dst.r * keep) / a, (src.g * src.a + dst.g * keep) / a, (src.b * src.a + dst.b * keep) / a,
           a};
  }

  int width;
  int height;
  // Row by row from the top; x in row y is at y * width + x.
  std::vector<Color> pixels;
};

// Repeatable noise from 0 to 1 inclusive: the same coordinates give the same value, so the picture
// is identical on each run. The arithmetic is unsigned because it relies on wrapping around.
float Hash(int x, int y) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// The length of 6 is repeated in QualityColor and QualityBackground; a new entry needs both
// changed.
constexpr Color kQuality[] = {Color::FromRgb(0x8d949c), Color::FromRgb(0x4f9d5a), Color::FromRgb(0x3f7cc6),
                              Color::FromRgb(0x8b57c8), Color::FromRgb(0xe1902b), Color::FromRgb(0xcc4a3f)};

// Layers go from back to front, so reordering calls changes what hides what. In the shapes, min
// joins two areas, max keeps their overlap, and max with a negated distance cuts one out of the
// other.
std::shared_ptr<wf::Sprite> PaintPicture(int type) {
  Painter p(192, 192);
  const std::string name = "board:picture:" + std::to_string(type);
  switch (type) {
    case 0: {  // a hero's bust
      // A circle centred near the bottom edge, cut off below y = 10, leaves only the shoulders.
      p.Piece([](Vec2 q) { return std::max(Circle(q, {50, 2}, 40), 10.0f - q.y); },
              Color::FromRgb(0x4a78c8));
      p.Piece([](Vec2 q) { return Circle(q, {50, 58}, 17); }, Color::FromRgb(0xf0c48c));
      // The part of a slightly larger circle above y = 64, laid over the head as hair.
      p.Fill([](Vec2 q) { return std::max(Circle(q, {50, 62}, 18), 64.0f - q.y); }, Color::FromRgb(0x6b4326));
      p.Fill([](Vec2 q) { return Box(q, {50, 24}, {5, 6}, 2); }, Color::FromRgb(0xf2c14e));
      break;
    }
    case 1: {  // mountains and a sun
      p.Fill([](Vec2 q) { return Circle(q, {74, 76}, 10); }, Color::FromRgb(0xf2c14e));
      // The farther mountain comes first so that the nearer one overlaps its slope.
      p.Piece([](Vec2 q) { return Polygon(q, {{38, 22}, {64, 62}, {92, 22}}); }, Color::FromRgb(0x5d7f55));
      p.Piece([](Vec2 q) { return Polygon(q, {{8, 22}, {40, 74}, {72, 22}}); }, Color::FromRgb(0x7c9a6a));
      // The top point is the peak of the nearer mountain, so the two must move together.
      p.Fill([](Vec2 q) { return Polygon(q, {{31, 60}, {40, 74}, {49, 60}, {44, 63}, {40, 58}, {36, 63}}); },
             Color::FromRgb(0xf4f1e8));
      p.Piece([](Vec2 q) { return Box(q, {50, 17}, {44, 6}, 3); }, Color::FromRgb(0x4e8a3e));
      break;
    }
    case 2: {  // a sword
      p.Piece([](Vec2 q) { return Polygon(q, {{30, 36}, {36, 30}, {84, 78}, {88, 88}, {78, 84}}); },
              Color::FromRgb(0xd3dae2));
      p.Piece([](Vec2 q) { return Segment(q, {20, 44}, {44, 20}, 5); }, Color::FromRgb(0xd9a441));
      p.Piece([](Vec2 q) { return Segment(q, {31, 31}, {19, 19}, 4); }, Color::FromRgb(0x70492a));
      p.Piece([](Vec2 q) { return Circle(q, {15, 15}, 6); }, Color::FromRgb(0xd9a441));
      break;
    }
    case 3: {  // an anvil and a hammer
      p.Piece([](Vec2 q) { return Segment(q, {62, 58}, {84, 88}, 4); }, Color::FromRgb(0x8a5a32));
      p.Piece([](Vec2 q) { return Box(q, {54, 62}, {15, 8}, 2); }, Color::FromRgb(0x8d99a6));
      p.Piece(
          [](Vec2 q) {
            // The parts are joined into one distance before painting, so the dark rim follows the
            // whole outline and doesn't cross the places where they meet.
            const float top = Box(q, {48, 44}, {28, 7}, 2);
            const float horn = Polygon(q, {{74, 50}, {94, 48}, {74, 38}});
            const float waist = Box(q, {48, 30}, {11, 8});
            const float base = Box(q, {48, 18}, {22, 6}, 2);
            return std::min(std::min(top, horn), std::min(waist, base));
          },
          Color::FromRgb(0x5f6a76));
      break;
    }
    case 4: {  // a star of fortune
      p.Piece(
          [](Vec2 q) {
            return Polygon(q, {{50, 92}, {58, 58}, {92, 50}, {58, 42}, {50, 8}, {42, 42}, {8, 50}, {42, 58}});
          },
          Color::FromRgb(0xf2c14e));
      p.Fill([](Vec2 q) { return Circle(q, {50, 50}, 6); }, Color::FromRgb(0xfff6d8));
      p.Piece([](Vec2 q) { return Polygon(q, {{80, 92}, {83, 83}, {92, 80}, {83, 77}, {80, 68}, {77, 77}, {68, 80}, {77, 83}}); },
              Color::FromRgb(0xffe08a), 1.5f);
      break;
    }
    case 5: {  // a horned skull
      // The horns come before the skull, which then hides their roots.
      p.Piece([](Vec2 q) { return Polygon(q, {{28, 62}, {12, 92}, {40, 72}}); }, Color::FromRgb(0x8c3b2e));
      p.Piece([](Vec2 q) { return Polygon(q, {{72, 62}, {88, 92}, {60, 72}}); }, Color::FromRgb(0x8c3b2e));
      p.Piece([](Vec2 q) { return std::min(Circle(q, {50, 54}, 27), Box(q, {50, 28}, {16, 11}, 4)); },
              Color::FromRgb(0xebe3cf));
      p.Fill([](Vec2 q) { return std::min(Circle(q, {39, 54}, 7.5f), Circle(q, {61, 54}, 7.5f)); },
             Color::FromRgb(0x7a1c1c));
      p.Fill([](Vec2 q) { return Polygon(q, {{46, 40}, {54, 40}, {50, 47}}); }, Color::FromRgb(0x5a2a22));
      p.Fill([](Vec2 q) { return std::min(Box(q, {43, 24}, {1.6f, 6}), Box(q, {57, 24}, {1.6f, 6})); },
             Color::FromRgb(0x5a2a22));
      break;
    }
    case 6: {  // a potion
      p.Piece([](Vec2 q) { return Box(q, {50, 84}, {10, 5}, 2); }, Color::FromRgb(0x9a6b3f));
      p.Piece([](Vec2 q) { return std::min(Circle(q, {50, 38}, 27), Box(q, {50, 66}, {8, 12}, 2)); },
              Color(0.80f, 0.90f, 0.98f, 0.85f));
      // The liquid is a circle 4 units smaller than the flask, cut off above y = 44. Its shade is
      // neutral at 30 and lightens to 14 / 60 = 0.23 at the surface.
      p.Fill([](Vec2 q) { return std::max(Circle(q, {50, 38}, 23), q.y - 44.0f); },
             [](Vec2 q) { return Shade(Color::FromRgb(0xd8403c), (q.y - 30.0f) / 60.0f); });
      p.Fill([](Vec2 q) { return Circle(q, {40, 46}, 5); }, Color(1, 1, 1, 0.7f));
      break;
    }
    case 7: {  // a book of skills
      p.Piece([](Vec2 q) { return std::min(Box(q, {30, 50}, {20, 30}, 4), Box(q, {70, 50}, {20, 30}, 4)); },
              Color::FromRgb(0x7b4fc0));
      p.Fill([](Vec2 q) { return std::min(Box(q, {31, 51}, {15, 25}, 2), Box(q, {69, 51}, {15, 25}, 2)); },
             Color::FromRgb(0xf6ead0));
      p.Fill([](Vec2 q) { return Box(q, {50, 50}, {1.5f, 30}); }, Color::FromRgb(0x4b2d7c));
      for (int line = 0; line < 4; ++line) {
        // The four lines sit at heights 64, 55, 46 and 37, mirrored on both pages.
        const float y = 64.0f - 9.0f * static_cast<float>(line);
        p.Fill([y](Vec2 q) { return std::min(Box(q, {31, y}, {10, 1.3f}), Box(q, {69, y}, {10, 1.3f})); },
               Color::FromRgb(0xa892cf));
      }
      break;
    }
    case 8: {  // a chest
      p.Piece([](Vec2 q) { return Box(q, {50, 36}, {38, 22}, 4); }, Color::FromRgb(0x8b5a2b));
      p.Piece([](Vec2 q) { return Box(q, {50, 64}, {38, 12}, 9); }, Color::FromRgb(0xa86b34));
      // The bands run from 14 to 78, over body and lid alike, so they are painted after both.
      p.Fill([](Vec2 q) { return std::min(Box(q, {26, 46}, {3.5f, 32}), Box(q, {74, 46}, {3.5f, 32})); },
             Color::FromRgb(0xe0b04a));
      p.Piece([](Vec2 q) { return Box(q, {50, 50}, {7, 9}, 2); }, Color::FromRgb(0xf2c14e), 2.0f);
      p.Fill([](Vec2 q) { return Circle(q, {50, 51}, 2.2f); }, Color::FromRgb(0x3a2412));
      break;
    }
    case 9: {  // a merchant's purse
      p.Piece([](Vec2 q) { return std::min(Circle(q, {50, 38}, 30), Polygon(q, {{38, 62}, {62, 62}, {72, 84}, {28, 84}})); },
              Color::FromRgb(0xb98a4e));
      p.Fill([](Vec2 q) { return Box(q, {50, 64}, {15, 3.5f}, 1.5f); }, Color::FromRgb(0x5a3a1e));
      p.Piece([](Vec2 q) { return Circle(q, {50, 36}, 12); }, Color::FromRgb(0xf2c14e), 2.0f);
      p.Fill([](Vec2 q) { return Box(q, {50, 36}, {2, 7}); }, Color::FromRgb(0xa8771e));
      break;
    }
    default: {
      p.Piece([](Vec2 q) { return Box(q, {50, 50}, {30, 30}, 8); }, Color::FromRgb(0x8d949c));
      break;
    }
  }
  return p.Make(name);
}

// The half size of 49 leaves one unit free around the shape, so its soft edge isn't cut by the
// picture's border. The rounded corner ends about 26 pixels in, within the border of 30; a larger
// radius needs a larger border.
std::shared_ptr<wf::Sprite> PaintBackground(int quality) {
  const Color base = BoardArt::QualityColor(quality);
  Painter p(96, 96);
  const auto shape = [](Vec2 q) { return Box(q, {50, 50}, {49, 49}, 26); };
  p.Fill(shape, [base](Vec2 q) { return Shade(base, (q.y - 50.0f) / 140.0f); });
  // Keeps the points whose distance lies between -4 and 0: a pale band 4 units wide just inside
  // the edge.
  p.Fill([&](Vec2 q) { return std::max(shape(q), -(shape(q) + 4.0f)); }, Color(1, 1, 1, 0.28f));
  return p.Make("board:bg:" + std::to_string(quality), 30.0f);
}

// The slot is the caller's static variable, so paint runs only while it is empty. A null result is
// not remembered: the next call tries again.
template <class Paint>
std::shared_ptr<wf::Sprite> Cached(std::shared_ptr<wf::Sprite>& slot, const Paint& paint) {
  if (!slot) slot = paint();
  return slot;
}


}  // namespace

Color BoardArt::QualityColor(int quality) {
  return quality >= 0 && quality < 6 ? kQuality[quality] : kQuality[0];
}

// The fallback goes in first, because setting it after Apply would overwrite whatever picture
// Apply had put there.
void BoardArt::ApplySprite(wf::Image* image, const std::string& key, std::shared_ptr<wf::Sprite> fallback) {
  if (image == nullptr) return;
  image->sprite = std::move(fallback);
  SpriteAssets::Apply(image, key);
}

// The fallback is an argument, so the caller has already made it even when the key loads.
std::shared_ptr<wf::Sprite> BoardArt::UiSprite(const std::string& key, std::shared_ptr<wf::Sprite> fallback) {
  std::shared_ptr<wf::Sprite> sprite = SpriteAssets::LoadNow(key);
  return sprite != nullptr ? sprite : fallback;
}

// Shrinks a long name in proportion to the room: at 200 wide, a name that needs 250 gets size 40 *
// 200 / 250 = 32. One that needs 400 would get 20 and is held at 24, so it may still be too wide.
void BoardArt::SetTitle(wf::Text* label, std::string_view name) {
  if (label == nullptr) return;
  constexpr float kFullSize = 40.0f;
  constexpr float kSmallest = 24.0f;
  // Back to full size before measuring, since the label may still be small from an earlier name
  // and the ratio assumes a width taken at 40.
  label->SetFontSize(kFullSize);
  label->SetText(name);
  // Without a rect or a width the room is 0 and the name keeps its full size.
  const float room = label->GetRectTransform() != nullptr ? label->GetRectTransform()->GetSize().x : 0.0f;
  const float needed = label->GetPreferredSize(0.0f).x;
  if (room > 0.0f && needed > room) label->SetFontSize(std::max(kSmallest, kFullSize * room / needed));
}

std::shared_ptr<wf::Sprite> BoardArt::QualityBackground(int quality) {
  static std::array<std::shared_ptr<wf::Sprite>, 6> made;
  // Qualities outside 0 to 5 share slot 0, matching the colour that QualityColor gives them.
  const int q = quality >= 0 && quality < 6 ? quality : 0;
  return Cached(made[static_cast<std::size_t>(q)], [q] { return PaintBackground(q); });
}

std::shared_ptr<wf::Sprite> BoardArt::CardPicture(int type) {
  // Ten slots for types 0 to 9 and one more, at index 10, for any other type. That index reaches
  // the default case of PaintPicture, so -1 and 57 share the plain square.
  static std::array<std::shared_ptr<wf::Sprite>, 11> made;
  const int t = type >= 0 && type < 10 ? type : 10;
  return Cached(made[static_cast<std::size_t>(t)], [t] { return PaintPicture(t); });
}

std::shared_ptr<wf::Sprite> BoardArt::PicturePlate() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(64, 64);
    const auto shape = [](Vec2 q) { return Box(q, {50, 50}, {49, 49}, 30); };
    p.Fill(shape, [](Vec2 q) { return Mix(Color::FromRgb(0xe3cfa2), Color::FromRgb(0xf7ecd2), q.y / 100.0f); });
    // A darker band 5 units wide along the inside of the edge, the same construction as in
    // PaintBackground.
    p.Fill([&](Vec2 q) { return std::max(shape(q), -(shape(q) + 5.0f)); }, Color(0.35f, 0.25f, 0.12f, 0.35f));
    return p.Make("board:plate", 22.0f);
  });
}

std::shared_ptr<wf::Sprite> BoardArt::GlowFrame() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    // A constant -1 covers every pixel fully, so the alpha from the paint function alone forms the
    // glow.
    p.Fill([](Vec2) { return -1.0f; },
           [](Vec2 q) {
             const float d = Box(q, {50, 50}, {34, 34}, 16);
             const float edge = std::abs(d);
             // Fades over 5 units inwards and 15 outwards from the outline. Squaring softens it:
             // 7.5 units outside gives 0.5 and then 0.25. The outline ends at 84, so the glow dies
             // at 99, just within the picture.
             const float a = d < 0.0f ? std::clamp(1.0f - edge / 5.0f, 0.0f, 1.0f)
                                      : std::clamp(1.0f - edge / 15.0f, 0.0f, 1.0f);
             return Color(1, 1, 1, a * a);
           });
    return p.Make("board:glow", 44.0f);
  });
}

std::shared_ptr<wf::Sprite> BoardArt::Background() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    constexpr int w = 480, h = 270;
    std::shared_ptr<wf::Texture> texture = wf::Texture::Solid(w, h, Color::Black(), "board:background");
    // The empty pointer is spelled out because both returns of the lambda must have the same type;
    // a bare nullptr would not compile.
    if (!texture) return std::shared_ptr<wf::Sprite>();
    const Color centre = Color::FromRgb(0x49604a);
    const Color edge = Color::FromRgb(0x1b2620);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const float u = (static_cast<float>(x) + 0.5f) / w * 2.0f - 1.0f;
        const float v = (static_cast<float>(y) + 0.5f) / h * 2.0f - 1.0f;
        // Distance from the centre, slightly flattened across. A corner reaches the root of 1.8,
        // about 1.34, so dividing by 1.35 brings the edge colour almost exactly to the corners.
        const float r = std::sqrt(u * u * 0.8f + v * v);
        Color c = Mix(centre, edge, std::pow(std::clamp(r / 1.35f, 0.0f, 1.0f), 1.6f));
        // Fine noise per pixel, up to 0.0175 either way, plus a coarser one in blocks of 6 x 6, up
        // to 0.015. The same amount goes to all three channels, so it mainly changes brightness.
        const float grain = (Hash(x, y) - 0.5f) * 0.035f + (Hash(x / 6, y / 6) - 0.5f) * 0.03f;
        c = {std::clamp(c.r + grain, 0.0f, 1.0f), std::clamp(c.g + grain, 0.0f, 1.0f), std::clamp(c.b + grain, 0.0f, 1.0f),
             1.0f};
        texture->SetPixel(x, y, c);
      }
    }
    return wf::Sprite::Create(texture, {}, {0.5f, 0.5f}, {}, "board:background");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::Sun() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    for (int i = 0; i < 8; ++i) {
      // Eight rays, 45 degrees apart.
      const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
      const Vec2 dir{std::cos(a), std::sin(a)};
      // With its round end a ray starts 31 - 3.5 = 27.5 from the centre, which leaves a gap to the
      // disc of radius 25.
      p.Fill([dir](Vec2 q) { return Segment(q, Vec2{50, 50} + dir * 31.0f, Vec2{50, 50} + dir * 44.0f, 3.5f); },
             Color::FromRgb(0xf7a928));
    }
    // The darker disc shows as a rim 3 units wide around the smaller one painted next.
    p.Fill([](Vec2 q) { return Circle(q, {50, 50}, 25); }, Color::FromRgb(0xc9761a));
    p.Fill([](Vec2 q) { return Circle(q, {50, 50}, 22); },
           [](Vec2 q) { return Mix(Color::FromRgb(0xf59d1e), Color::FromRgb(0xffe27a), (q.y - 30.0f) / 40.0f); });
    return p.Make("board:sun");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::Moon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    // One disc minus a second one shifted up and to the right, which leaves the crescent open on
    // that side.
    const auto crescent = [](Vec2 q) { return std::max(Circle(q, {48, 50}, 36), -Circle(q, {66, 62}, 30)); };
    // The same shape grown by 2.5 units gives a dark halo behind the crescent.
    p.Fill([&](Vec2 q) { return crescent(q) - 2.5f; }, Color(0.10f, 0.12f, 0.25f, 0.6f));
    p.Fill(crescent, [](Vec2 q) { return Mix(Color::FromRgb(0xc9c4a0), Color::FromRgb(0xfaf3c8), q.y / 90.0f); });
    p.Fill([](Vec2 q) { return Circle(q, {80, 24}, 3); }, Color::FromRgb(0xfaf3c8));
    p.Fill([](Vec2 q) { return Circle(q, {88, 40}, 2); }, Color::FromRgb(0xfaf3c8));
    return p.Make("board:moon");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::PauseIcon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    p.Fill([](Vec2 q) { return std::min(Box(q, {35, 50}, {8, 26}, 3), Box(q, {65, 50}, {8, 26}, 3)); },
           Color::White());
    return p.Make("board:pause");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::PlayIcon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    // Subtracting 2 grows the triangle and rounds its corners.
    p.Fill([](Vec2 q) { return Polygon(q, {{32, 22}, {32, 78}, {78, 50}}) - 2.0f; }, Color::White());
    return p.Make("board:play");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::ExitIcon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    p.Fill([](Vec2 q) {
      // A hollow frame whose right side is then opened between heights 38 and 62. The shaft of the
      // arrow, 8 units thick, passes through that gap without touching the frame.
      const float frame = std::max(Box(q, {34, 50}, {20, 32}, 4), -Box(q, {34, 50}, {13, 25}, 2));
      return std::max(frame, -Box(q, {54, 50}, {6, 12}));
    }, Color::White());
    p.Fill([](Vec2 q) { return std::min(Segment(q, {44, 50}, {74, 50}, 4), Polygon(q, {{68, 36}, {68, 64}, {88, 50}})); },
           Color::White());
    return p.Make("board:exit");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::GuideIcon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    p.Fill([](Vec2 q) {
      const float pages = std::min(Box(q, {30, 50}, {18, 28}, 3), Box(q, {70, 50}, {18, 28}, 3));
      return std::max(pages, -Box(q, {50, 50}, {2, 30}));
    }, Color::White());
    // Translucent black over the white page gives a grey of 0.45 and leaves the page opaque.
    p.Fill([](Vec2 q) { return std::min(Box(q, {30, 58}, {10, 2}), Box(q, {70, 58}, {10, 2})); }, Color(0, 0, 0, 0.55f));
    p.Fill([](Vec2 q) { return std::min(Box(q, {30, 48}, {10, 2}), Box(q, {70, 48}, {10, 2})); }, Color(0, 0, 0, 0.55f));
    p.Fill([](Vec2 q) { return std::min(Box(q, {30, 38}, {7, 2}), Box(q, {70, 38}, {7, 2})); }, Color(0, 0, 0, 0.55f));
    return p.Make("board:guide");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::HintArrow() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(80, 100);
    // Taller than wide: the shorter side spans the 100 units, so the box is w x h.
    const float s = p.Pixel();
    // One pixel is 100 / 80 = 1.25 units here, so the box is 100 wide and 125 high. The points are
    // given as fractions of it.
    const float w = 80.0f * s, h = 100.0f * s;
    const auto arrow = [w, h](Vec2 q) {
      // y runs upwards, so the tip at 0.04 of the height makes the arrow point down. The shaft
      // reaches slightly below the head's base and the two join without a seam.
      const float head = Polygon(q, {{w * 0.06f, h * 0.46f}, {w * 0.94f, h * 0.46f}, {w * 0.5f, h * 0.04f}});
      return std::min(head, Box(q, {w * 0.5f, h * 0.70f}, {w * 0.17f, h * 0.27f}, 4.0f)) - 3.0f;
    };
    p.Piece(arrow, Color::FromRgb(0xf2c14e), 4.0f);
    return p.Make("board:hint-arrow");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::ConsoleIcon() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(96, 96);
    p.Fill([](Vec2 q) { return std::max(Box(q, {50, 50}, {40, 32}, 6), -Box(q, {50, 50}, {34, 26}, 3)); },
           Color::White());
    // Two strokes that meet at (40, 50) form the prompt sign; the bar painted after them is the
    // cursor.
    p.Fill([](Vec2 q) { return std::min(Segment(q, {28, 62}, {40, 50}, 3.5f), Segment(q, {40, 50}, {28, 38}, 3.5f)); },
           Color::White());
    p.Fill([](Vec2 q) { return Box(q, {60, 38}, {12, 3}); }, Color::White());
    return p.Make("board:console");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::Hourglass() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(64, 64);
    p.Fill([](Vec2 q) { return std::min(Polygon(q, {{24, 84}, {76, 84}, {52, 50}, {48, 50}}), Polygon(q, {{48, 50}, {52, 50}, {76, 16}, {24, 16}})) - 2.0f; },
           Color(0.92f, 0.88f, 0.78f, 1.0f));
    // The sand lies inside the glass painted before it: the upper part is filled only to height
    // 66, the lower one has its base at 20.
    p.Fill([](Vec2 q) { return std::min(Polygon(q, {{36, 66}, {64, 66}, {51, 52}, {49, 52}}), Polygon(q, {{49, 48}, {51, 48}, {70, 20}, {30, 20}})); },
           Color::FromRgb(0xe0a640));
    // The caps come last and hide the flat ends of the glass.
    p.Fill([](Vec2 q) { return std::min(Box(q, {50, 88}, {32, 5}, 2), Box(q, {50, 12}, {32, 5}, 2)); },
           Color::FromRgb(0x7a5230));
    return p.Make("board:hourglass");
  });
}

std::shared_ptr<wf::Sprite> BoardArt::Coin() {
  static std::shared_ptr<wf::Sprite> made;
  return Cached(made, [] {
    Painter p(64, 64);
    p.Fill([](Vec2 q) { return Circle(q, {50, 50}, 44); }, Color::FromRgb(0xa8771e));
    p.Fill([](Vec2 q) { return Circle(q, {50, 50}, 38); },
           [](Vec2 q) { return Mix(Color::FromRgb(0xe6a93a), Color::FromRgb(0xffe08a), q.y / 100.0f); });
    // A ring between radius 23 and 28, made by cutting the smaller disc out of the larger.
    p.Fill([](Vec2 q) { return std::max(Circle(q, {50, 50}, 28), -Circle(q, {50, 50}, 23)); }, Color::FromRgb(0xc48a2a));
    return p.Make("board:coin");
  });
}
