#pragma once
// A picture in memory. The pixels always live on the CPU side (RGBA, 8 bits each), so textures
// can be made, sampled and edited without a renderer (headless mode, tests, colour picking). The
// GPU copy is made lazily the first time a renderer draws the texture and is dropped when that
// renderer shuts down.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vec.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace wf {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Copies (and converts) the surface's pixels; the caller keeps ownership of surface.
  // Returns nullptr for a null or unconvertible surface.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name = {});
  // Reads a PNG (or any format SDL_image knows). Logs and returns nullptr when it cannot.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // A width x height texture filled with one colour; sizes below 1 become 1.
  static std::shared_ptr<Texture> Solid(int width, int height, Color color, std::string name = {});
  // A white square of side 2 * radius + 2 with rounded corners of that radius (soft edge of
  // one pixel), meant to be nine-sliced with a border of radius + 1 on every side.
  static std::shared_ptr<Texture> RoundedRect(int radius);
  // A white disc whose alpha falls off toward the edge: the default particle.
  static std::shared_ptr<Texture> SoftCircle(int size);

  int Width() const { return width; }
  int Height() const { return height; }
  const std::string& Name() const { return name; }

  // Pixel at column x and row y counted from the top; out-of-range coordinates are clamped.
  Color GetPixel(int x, int y) const;
  // Out-of-range coordinates are ignored. The GPU copy is refreshed on the next draw.
  void SetPixel(int x, int y, Color color);
  // Changes whenever SetPixel does, so a copy made from the pixels can tell it is stale.
  std::uint64_t Version() const { return version; }
  // u, v in [0, 1] with v = 0 the bottom row and v = 1 the top row (the picture's own y up);
  // column floor(u * width), row floor(v * height), both clamped into the texture.
  Color Sample(float u, float v) const;

  // A grey copy of this texture (luminance, alpha kept), made once and then reused.
  std::shared_ptr<Texture> Greyscale() const;

  // The pixels as an RGBA32 surface owned by the texture.
  SDL_Surface* Surface() const { return surface; }
  // The GPU copy for this renderer, uploaded on first use or after SetPixel; nullptr on failure.
  SDL_Texture* GetSdlTexture(SDL_Renderer* renderer) const;

 private:
  Texture(SDL_Surface* owned, std::string name);

  SDL_Surface* surface = nullptr;
  int width = 0;
  int height = 0;
  std::string name;
  mutable SDL_Texture* gpu = nullptr;
  mutable SDL_Renderer* gpuOwner = nullptr;
  mutable std::uint64_t gpuGeneration = 0;
  mutable bool gpuDirty = false;
  std::uint64_t version = 0;
  mutable std::shared_ptr<Texture> grey;
};

}  // namespace wf
