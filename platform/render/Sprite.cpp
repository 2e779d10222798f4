/*
 * Makes sprites by tying a shared texture to a region, a pivot and a border. Load, White and
 * RoundedRect all end in Create, which forces the region inside the texture; UvRect later divides
 * that region by the texture size. White and RoundedRect keep their results in function statics.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <map>

#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace wf {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       SpriteBorder border, std::string name) {
  if (!texture) return nullptr;
  auto sprite = std::shared_ptr<Sprite>(new Sprite());
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  if (rect.width <= 0 || rect.height <= 0) rect = Rect(0, 0, w, h);
  // A region reaching outside the texture would sample garbage: keep it inside.
  rect.x = std::clamp(rect.x, 0.0f, w);
  rect.y = std::clamp(rect.y, 0.0f, h);
  // The origin is clamped first because the room left depends on it: at x 60 in a 64-pixel
  // texture, a width of 10 becomes 4.
  rect.width = std::clamp(rect.width, 0.0f, w - rect.x);
  rect.height = std::clamp(rect.height, 0.0f, h - rect.y);
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->border = border;
  // Read through the sprite, since the texture parameter was moved from above.
  sprite->name = name.empty() ? sprite->texture->Name() : std::move(name);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, SpriteBorder border, Vec2 pivot) {
  return Create(TextureCache::Get(path), {}, pivot, border, path);
}

std::shared_ptr<Sprite> Sprite::White() {
  static const std::shared_ptr<Sprite> white = Create(Texture::Solid(1, 1, Color::White(), "white"), {}, {0.5f, 0.5f}, {}, "white");
  return white;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(int radius) {
  static std::map<int, std::shared_ptr<Sprite>> made;
  radius = std::max(radius, 1);
  auto& sprite = made[radius];
  // A failed creation leaves a null entry, so the next call for that radius tries again.
  if (!sprite) {
    const float b = static_cast<float>(radius + 1);
    sprite = Create(Texture::RoundedRect(radius), {}, {0.5f, 0.5f}, {b, b, b, b}, "rounded:" + std::to_string(radius));
  }
  return sprite;
}

Rect Sprite::UvRect() const {
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace wf
