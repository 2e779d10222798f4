/*
 * Holds pixels in an SDL surface and derives other forms from them on demand. Factories fill a
 * surface through SetPixel or a format conversion; SetPixel is also where derived data is marked
 * out of date. Greyscale and GetSdlTexture are const but cache their results in mutable members,
 * reused until the pixels change or, for the GPU copy, the renderer does.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

// Clamps before rounding, so out-of-range channels saturate instead of wrapping: 1.2 gives 255,
// 0.5 gives 128.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// RGBA32 lays the bytes out as R, G, B, A in memory whatever the machine's endianness.
std::uint8_t* PixelAt(SDL_Surface* surface, int x, int y) {
  // Rows are pitch bytes apart, which may be more than width * 4.
  return static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
}

SDL_Surface* NewSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

// Takes ownership of the surface, which must not be null because its size is read here.
Texture::Texture(SDL_Surface* owned, std::string name_)
    : surface(owned), width(owned->w), height(owned->h), name(std::move(name_)) {}

Texture::~Texture() {
  // A texture of a renderer that has since been destroyed died with it; freeing it again would
  // touch freed memory.
  if (gpu != nullptr && gpuGeneration == Renderer::Generation()) SDL_DestroyTexture(gpu);
  SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* source, std::string name) {
  if (source == nullptr) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
  if (converted == nullptr) {
    Log::Error("Texture: cannot convert surface " + name + ": " + SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(converted, std::move(name)));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) {
    Log::Error("Texture: cannot load " + path + ": " + IMG_GetError());
    return nullptr;
  }
  auto texture = FromSurface(loaded, path);
  SDL_FreeSurface(loaded);
  return texture;
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name) {
  SDL_Surface* surface = NewSurface(width, height);
  if (surface == nullptr) return nullptr;
  auto texture = std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
  // Uses the texture's size, since NewSurface may have raised the requested one to 1.
  for (int y = 0; y < texture->height; ++y)
    for (int x = 0; x < texture->width; ++x) texture->SetPixel(x, y, color);
  return texture;
}

std::shared_ptr<Texture> Texture::RoundedRect(int radius) {
  radius = std::max(radius, 1);
  const int side = 2 * radius + 2;
  auto texture = Solid(side, side, Color::Clear(), "rounded:" + std::to_string(radius));
  if (!texture) return nullptr;
  // Distance to the nearest corner centre decides coverage; 4 x 4 samples per pixel smooth the arc.
  const float r = static_cast<float>(radius);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const float px = x + (sx + 0.5f) / 4.0f;
          const float py = y + (sy + 0.5f) / 4.0f;
          // Between the corner centres the clamp returns the sample itself, so the distance on
          // that axis is zero and the straight edges stay full. At radius 1, pixel (0, 0) measures
          // from (1, 1): 13 of 16 samples fall inside, giving alpha 0.8125.
          const float cx = std::clamp(px, r, side - r);
          const float cy = std::clamp(py, r, side - r);
          const float dx = px - cx, dy = py - cy;
          if (dx * dx + dy * dy <= r * r) ++inside;
        }
      }
      texture->SetPixel(x, y, Color(1, 1, 1, inside / 16.0f));
    }
  }
  return texture;
}

std::shared_ptr<Texture> Texture::SoftCircle(int size) {
  size = std::max(size, 2);
  auto texture = Solid(size, size, Color::Clear(), "softcircle:" + std::to_string(size));
  if (!texture) return nullptr;
  const float half = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Smoothstep flattens the slope at centre and rim: halfway out a is 0.5 and alpha 0.5; at
      // three quarters a is 0.25 and alpha about 0.16.
      texture->SetPixel(x, y, Color(1, 1, 1, a * a * (3.0f - 2.0f * a)));
    }
  }
  return texture;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width - 1);
  y = std::clamp(y, 0, height - 1);
  const std::uint8_t* p = PixelAt(surface, x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = PixelAt(surface, x, y);
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
  // Each copy learns of the edit its own way: the GPU copy by flag, outside copies by version, the
  // grey one by being dropped. Anyone still holding the old grey texture keeps the old picture.
  gpuDirty = true;
  ++version;
  grey.reset();
}

Color Texture::Sample(float u, float v) const {
  const int column = static_cast<int>(std::floor(u * width));
  const int rowFromBottom = static_cast<int>(std::floor(v * height));
  // Clamped before the flip, so v = 1 stays in the picture: with 4 rows it floors to 4, becomes 3
  // and reads row 0, the top. GetPixel clamps the column.
  const int clampedRow = std::clamp(rowFromBottom, 0, height - 1);
  return GetPixel(column, height - 1 - clampedRow);
}

std::shared_ptr<Texture> Texture::Greyscale() const {
  if (grey) return grey;
  SDL_Surface* copy = NewSurface(width, height);
  if (copy == nullptr) return nullptr;
  grey = std::shared_ptr<Texture>(new Texture(copy, name + ":grey"));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Color c = GetPixel(x, y);
      const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
      // Writing here clears only the copy's own cache, not the grey member being filled.
      grey->SetPixel(x, y, Color(l, l, l, c.a));
    }
  }
  return grey;
}

SDL_Texture* Texture::GetSdlTexture(SDL_Renderer* renderer) const {
  if (renderer == nullptr) return nullptr;
  // The generation is compared too, because a new renderer can be given the address of a destroyed
  // one.
  const bool stale = gpu == nullptr || gpuOwner != renderer || gpuGeneration != Renderer::Generation();
  if (stale) {
    if (gpu != nullptr && gpuGeneration == Renderer::Generation()) SDL_DestroyTexture(gpu);
    gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    gpuOwner = renderer;
    gpuGeneration = Renderer::Generation();
    gpuDirty = false;
    // gpu stays null here, so the next call tries the upload again.
    if (gpu == nullptr) {
      Log::Error("Texture: cannot upload " + name + ": " + SDL_GetError());
      return nullptr;
    }
    SDL_UpdateTexture(gpu, nullptr, surface->pixels, surface->pitch);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
  } else if (gpuDirty) {
    SDL_UpdateTexture(gpu, nullptr, surface->pixels, surface->pitch);
    gpuDirty = false;
  }
  return gpu;
}

}  // namespace wf
