#pragma once
// A region of a texture with a pivot and an optional nine-slice border. Sprites are shared
// (std::shared_ptr) and immutable once made, so many images can show the same one.
#include <memory>
#include <string>

#include "platform/math/Vec.h"

namespace wf {

class Texture;

// Nine-slice border widths in texture pixels.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  // Pixels per world unit for sprites drawn in world space (1 unit = 100 design units).
  static constexpr float kPixelsPerUnit = 100.0f;

  // rect is in texture pixels with the origin at the top-left; an empty rect means the whole
  // texture. pivot is normalised (0, 0) bottom-left .. (1, 1) top-right. Returns nullptr when
  // texture is null.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {},
                                        std::string name = {});
  // The whole texture at path, through the texture cache; nullptr (logged) when it cannot load.
  static std::shared_ptr<Sprite> Load(const std::string& path, SpriteBorder border = {},
                                      Vec2 pivot = {0.5f, 0.5f});
  // A shared 1 x 1 white sprite: plain rectangles.
  static std::shared_ptr<Sprite> White();
  // A shared white rounded rectangle of the given corner radius in pixels, nine-sliced so that
  // it stretches to any size with round corners (sliced images).
  static std::shared_ptr<Sprite> RoundedRect(int radius);

  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  // Texture pixels, origin top-left.
  const Rect& GetRect() const { return rect; }
  Vec2 GetPivot() const { return pivot; }
  const SpriteBorder& GetBorder() const { return border; }
  const std::string& GetName() const { return name; }
  // Size in texture pixels.
  Vec2 Size() const { return {rect.width, rect.height}; }
  // The rect as texture coordinates (u right, v down, as SDL samples), in [0, 1].
  Rect UvRect() const;

 private:
  Sprite() = default;

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  std::string name;
};

}  // namespace wf
