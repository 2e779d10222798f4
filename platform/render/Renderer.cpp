/*
 * Paints a frame of fixed design size and shows it letterboxed in a window, or keeps it as a
 * picture when offscreen. Between BeginFrame and EndFrame, DrawTriangles converts vertices to
 * frame pixels, gives them to the CPU rasteriser if there is one, and records them in a draw list
 * if there is an SDL renderer. EndFrame compares that list with the last one presented and skips
 * the work when they match; otherwise it uploads the CPU picture or replays the list on the GPU.
 * Both routes take their clip from the same stack, whose top is already the intersection of all
 * its levels.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/render/DesktopWindow.h"
#include "platform/render/SoftwareRasterizer.h"
#include "platform/render/Texture.h"
#include "platform/services/Log.h"

namespace wf {
namespace {

// Rises once when Init has settled on an SDL renderer and once when Shutdown destroys it, so
// textures made for an earlier renderer can be told from current ones.
std::uint64_t generation = 1;

constexpr float kHalfWidth = Renderer::kDesignWidth * 0.5f;
constexpr float kHalfHeight = Renderer::kDesignHeight * 0.5f;

std::uint8_t ToByte(float v) {
  // Clamping comes first because a value past 255 would wrap in the cast. Rounding is to nearest:
  // 0.5 gives 127.5, which becomes 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  // Rectangles that do not meet get size 0, never a negative one: spans 0 to 10 and 20 to 30 give
  // x 20 and width 0. DrawTriangles tests for that to skip draws.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

const Rect kFullFrame(-kHalfWidth, -kHalfHeight, static_cast<float>(Renderer::kDesignWidth),
                      static_cast<float>(Renderer::kDesignHeight));

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

Renderer& Renderer::Instance() {
  static Renderer renderer;
  return renderer;
}

std::uint64_t Renderer::Generation() { return generation; }

namespace {

// The GL driver's name when renderer draws through a GL driver that rasterises on the CPU and
// nobody asked for that renderer by name; empty otherwise.
std::string CpuGlDriver(SDL_Renderer* renderer) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info{};
  // A driver hint that is set ends the check at once, which keeps a renderer asked for by name.
  // The six-letter prefix also matches SDL's OpenGL ES drivers.
  if ((asked != nullptr && *asked != '\0') || SDL_GetRendererInfo(renderer, &info) != 0 ||
      std::string_view(info.name).substr(0, 6) != "opengl") {
    return {};
  }
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looking the function up at run time avoids linking against GL. It needs a current GL context,
  // which comes from the SDL renderer just created.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
  if (name == nullptr) return {};
  const std::string driver(reinterpret_cast<const char*>(name));
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
    if (driver.find(cpu) != std::string::npos) return driver;
  }
  return {};
}

}  // namespace

bool Renderer::Init(const RendererOptions& opts) {
  // Starting from a full Shutdown lets Init be called again with other options without leaking the
  // earlier window or renderer.
  Shutdown();
  lastError.clear();
  options = opts;
  headlessScreen = {static_cast<float>(std::max(opts.windowWidth, 1)), static_cast<float>(std::max(opts.windowHeight, 1))};
  // With no backend nothing is created, so BeginFrame never opens a frame and draws are dropped,
  // while ScreenSize still answers from headlessScreen.
  if (opts.backend == RenderBackend::None) return true;

  const bool offscreen = opts.backend == RenderBackend::Offscreen;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    // SDL reads this hint only when the video subsystem starts, so it has to be set before the
    // call below.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      lastError = DesktopWindow::WhyNoVideo(SDL_GetError());
      Log::Error("Renderer: " + lastError);
      return false;
    }
    // Remembers that video was started here; Shutdown leaves the subsystem running when someone
    // else started it.
    ownsVideo = true;
  }
  if (!offscreen) {
    // A window nobody can see is worse than none: the player would wait on an invisible game.
    if (std::string why = opts.allowInvisibleWindow ? std::string() : DesktopWindow::WhyNoWindow(); !why.empty()) {
      Log::Error("Renderer: " + why);
      Shutdown();
      lastError = std::move(why);
      return false;
    }
  } else {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string(driver) != "offscreen") {
      Log::Warning(std::string("Renderer: offscreen requested but SDL video already runs on ") + (driver ? driver : "?"));
    }
  }
  // Asking for a particular renderer turns SDL's command batching off unless this says otherwise.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");

  const Uint32 windowFlags = offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  WindowSize size{opts.windowWidth, opts.windowHeight};
  if (!offscreen && opts.fitDesktop) {
    // A width of 0 means there is no desktop size to use, and the size from the options stands.
    if (const WindowSize desktop = DesktopWindow::DefaultSizeForDesktop(); desktop.width > 0) size = desktop;
  }
  window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            std::max(size.width, 1), std::max(size.height, 1), windowFlags);
  if (window == nullptr) {
    Log::Error(std::string("Renderer: cannot create window: ") + SDL_GetError());
    Shutdown();
    return false;
  }
  if (!offscreen) {
    // Target texture support is required because Replay draws into the frame texture before it is
    // scaled to the window.
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (opts.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    sdlRenderer = SDL_CreateRenderer(window, -1, flags);
    if (sdlRenderer == nullptr) {
      Log::Warning(std::string("Renderer: no accelerated renderer, using software: ") + SDL_GetError());
      sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    } else if (const std::string gl = CpuGlDriver(sdlRenderer); !gl.empty()) {
      // A GL driver that rasterises on the CPU (llvmpipe on a machine without a GPU) spends more
      // than the painter below on every frame; only a renderer asked for by name is kept.
      Log::Info("Renderer: " + gl + " draws on the CPU; painting the frames here instead");
      SDL_DestroyRenderer(sdlRenderer);
      sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (sdlRenderer == nullptr) {
      Log::Error(std::string("Renderer: cannot create renderer: ") + SDL_GetError());
      Shutdown();
      return false;
    }
    ++generation;
  }
  // SDL's software renderer pays a slow generic path for every blended triangle and samples
  // textures a texel off, so without a GPU the frame is painted on the CPU here; a window then
  // only shows the finished frame through SDL.
  SDL_RendererInfo info{};
  // Offscreen has no SDL renderer, so it must be tested first; the query then runs only with a
  // renderer that exists.
  const bool software = offscreen || (SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
  if (software) {
    raster = std::make_unique<SoftwareRasterizer>(kDesignWidth, kDesignHeight, opts.paintThreads);
    if (!raster->Valid()) {
      Log::Error(std::string("Renderer: cannot create the design frame: ") + SDL_GetError());
      Shutdown();
      return false;
    }
  }
  if (sdlRenderer != nullptr) {
    // The CPU picture is copied into a streaming texture with SDL_UpdateTexture, while the GPU
    // route needs one it can render into.
    frame = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_RGBA32,
                              software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET, kDesignWidth,
                              kDesignHeight);
    if (frame == nullptr) {
      Log::Error(std::string("Renderer: cannot create the design frame: ") + SDL_GetError());
      Shutdown();
      return false;
    }
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
  }
  // Set last, so that after a failure the backend still reads None, as Shutdown left it.
  backend = opts.backend;
  return true;
}

// Works on a half-built state too, since each resource is checked before it is released; Init uses
// it on its failure paths. The order matters: the frame texture goes before its renderer, the
// renderer before its window, and the video subsystem last.
void Renderer::Shutdown() {
  inFrame = false;
  clipStack.clear();
  current.Clear();
  presented.Clear();
  // No earlier picture exists after this, so the first frame of a new window must be presented
  // whatever its draw list holds.
  invalidated = true;
  raster.reset();
  if (frame != nullptr) SDL_DestroyTexture(frame);
  frame = nullptr;
  if (sdlRenderer != nullptr) {
    // Destroying the renderer frees every texture made with it; the generation tells them.
    SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = nullptr;
    ++generation;
  }
  if (window != nullptr) SDL_DestroyWindow(window);
  window = nullptr;
  if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ownsVideo = false;
  backend = RenderBackend::None;
}

Vec2 Renderer::ScreenSize() const {
  if (window == nullptr) return headlessScreen;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Renderer::SetScreenSize(int width, int height) {
  // A size of at least 1 keeps the viewport scale above 0, which ScreenToDesign divides by.
  width = std::max(width, 1);
  height = std::max(height, 1);
  headlessScreen = {static_cast<float>(width), static_cast<float>(height)};
  if (window != nullptr) SDL_SetWindowSize(window, width, height);
}

Rect Renderer::ViewportFor(Vec2 screen) {
  // The smaller ratio makes the whole frame fit. A screen twice the design width and exactly the
  // design height gives scale 1 and a bar of half the design width on each side.
  const float scale = std::min(screen.x / kDesignWidth, screen.y / kDesignHeight);
  const float w = kDesignWidth * scale, h = kDesignHeight * scale;
  return {(screen.x - w) * 0.5f, (screen.y - h) * 0.5f, w, h};
}

// Design units have their origin in the centre with y up, frame pixels at the top left with y
// down. Design (0, 0) lands in the middle of the frame, and design y of kHalfHeight lands on row
// 0.
Vec2 Renderer::DesignToFrame(Vec2 design) { return {design.x + kHalfWidth, kHalfHeight - design.y}; }

Vec2 Renderer::FrameToDesign(Vec2 frame) { return {frame.x - kHalfWidth, kHalfHeight - frame.y}; }

Vec2 Renderer::DesignToScreen(Vec2 design, Vec2 screen) {
  const Rect vp = ViewportFor(screen);
  const float scale = vp.width / kDesignWidth;
  const Vec2 f = DesignToFrame(design);
  return {vp.x + f.x * scale, vp.y + f.y * scale};
}

Vec2 Renderer::ScreenToDesign(Vec2 screen, Vec2 screenSize) {
  const Rect vp = ViewportFor(screenSize);
  const float scale = vp.width / kDesignWidth;
  // A screen with a zero side gives scale 0, and the division below would produce infinities or
  // NaN.
  if (scale <= 0.0f) return {};
  return FrameToDesign({(screen.x - vp.x) / scale, (screen.y - vp.y) / scale});
}

Rect Renderer::Viewport() const { return ViewportFor(ScreenSize()); }

Vec2 Renderer::DesignToScreen(Vec2 design) const { return DesignToScreen(design, ScreenSize()); }

Vec2 Renderer::ScreenToDesign(Vec2 screen) const { return ScreenToDesign(screen, ScreenSize()); }

// Compares vertices as raw bytes, which is quick and errs towards drawing: 0 and -0 count as
// different and cost one more presented frame. The list of texture owners is left out, because
// each draw record carries its texture's address and version.
bool Renderer::DrawList::operator==(const DrawList& other) const {
  auto sameBytes = [](const auto& a, const auto& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
  };
  return clearColor == other.clearColor && draws == other.draws && sameBytes(vertices, other.vertices) &&
         sameBytes(indices, other.indices);
}

// The vectors keep their capacity, so steady frames need no new memory. Clearing textures also
// drops the shared ownership that kept them alive.
void Renderer::DrawList::Clear() {
  draws.clear();
  vertices.clear();
  indices.clear();
  textures.clear();
}

void Renderer::BeginFrame() {
  // With neither painter inFrame stays false, and that flag alone makes the later draw calls and
  // EndFrame return early.
  if (raster == nullptr && sdlRenderer == nullptr) return;
  clipStack.clear();
  current.Clear();
  current.clearColor = options.clearColor.WithAlpha(1.0f);
  if (raster != nullptr) {
    raster->ResetClip();
    raster->Clear(current.clearColor);
  }
  // The GPU frame is drawn at its end, once it is known to differ from the last.
  inFrame = true;
}

void Renderer::EndFrame() {
  if (!inFrame) return;
  inFrame = false;
  clipStack.clear();
  if (sdlRenderer == nullptr) {
    // Offscreen: the frame is the picture itself, nothing to scale or present. Unless every
    // frame is wanted, its draws wait until the picture is read; the next frame's clear drops
    // them unpainted.
    if (options.paintEveryFrame) raster->Flush();
    raster->ResetClip();
    ++framesDrawn;
    return;
  }
  // Output pixels can differ from window coordinates on high-density screens; the letterbox is
  // the same shape in both.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer, &w, &h);
  // The size belongs in the test because a resize moves the letterbox even when the draws are the
  // same. A skipped frame never reaches SDL_RenderPresent, so it does not wait for vsync and is
  // not counted in framesDrawn.
  if (!invalidated && w == presentedWidth && h == presentedHeight && current == presented) {
    // Nothing new: the window keeps the last frame (and the CPU's draws are dropped unpainted).
    current.Clear();
    return;
  }
  invalidated = false;
  presentedWidth = w;
  presentedHeight = h;
  if (raster != nullptr) {
    raster->ResetClip();
    const SDL_Surface* picture = raster->Picture();
    SDL_UpdateTexture(frame, nullptr, picture->pixels, picture->pitch);
  } else {
    Replay(current);
  }
  const Color bar = options.barColor;
  SDL_SetRenderDrawColor(sdlRenderer, ToByte(bar.r), ToByte(bar.g), ToByte(bar.b), 255);
  // Clears the whole output to the bar colour; the frame then covers the middle, so only the bars
  // keep it.
  SDL_RenderClear(sdlRenderer);
  const Rect vp = ViewportFor({static_cast<float>(w), static_cast<float>(h)});
  const SDL_FRect dst{vp.x, vp.y, vp.width, vp.height};
  // The frame replaces what lies under it, so alpha left in its pixels by the draws cannot let the
  // bar colour through.
  SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
  SDL_RenderCopyF(sdlRenderer, frame, nullptr, &dst);
  SDL_RenderPresent(sdlRenderer);
  ++framesDrawn;
  // Swapping makes this frame the new reference without a copy and recycles the old buffers. The
  // owners held in presented keep its textures alive, so no new texture can take one of their
  // addresses while they are compared.
  std::swap(current, presented);
  current.Clear();
}

// A window painted on the CPU takes both steps at the end: the record serves the comparison in
// EndFrame, the rasteriser makes the pixels. Positions arrive in design units and leave in frame
// pixels.
void Renderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                             std::span<const int> indices, BlendMode blend) {
  if (!inFrame || vertices.empty()) return;
  // SDL treats an empty clip rectangle as no clip at all, so a fully clipped draw is skipped here.
  if (!clipStack.empty() && (clipStack.back().width <= 0.0f || clipStack.back().height <= 0.0f)) return;
  scratchVertices.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    scratchVertices[i] = {DesignToFrame(vertices[i].position), vertices[i].color, vertices[i].uv};
  }
  if (sdlRenderer != nullptr) Remember(texture, scratchVertices, indices, blend);
  if (raster != nullptr) raster->DrawTriangles(texture, scratchVertices, indices, blend);
}

void Renderer::Remember(const Texture* texture, std::span<const Vertex> frameVertices, std::span<const int> indices,
                        BlendMode blend) {
  // The offsets are read before anything is appended, so they mark where this draw starts: after
  // one quad of 4 vertices and 6 indices the next record begins at vertex 4 and index 6. Indices
  // stay relative to their own draw. The version lets a texture altered in place count as a
  // change, and an unclipped draw keeps a zeroed clip so equal draws compare equal.
  DrawRecord draw{texture, texture != nullptr ? texture->Version() : 0, blend, !clipStack.empty(), {0, 0, 0, 0},
                  current.vertices.size(), frameVertices.size(), current.indices.size(), indices.size()};
  if (draw.clipped) ClipPixels(draw.clip);
  // Only neighbouring repeats are folded: draws with A, A, B, A store three owners. The extra
  // entry costs little and avoids a search.
  if (texture != nullptr && (current.textures.empty() || current.textures.back().get() != texture)) {
    std::shared_ptr<const Texture> owner = texture->weak_from_this().lock();
    // A texture nobody holds cannot be told from a later one at its address.
    if (!owner) invalidated = true;
    current.textures.push_back(std::move(owner));
  }
  current.draws.push_back(draw);
  current.vertices.insert(current.vertices.end(), frameVertices.begin(), frameVertices.end());
  current.indices.insert(current.indices.end(), indices.begin(), indices.end());
}

void Renderer::Replay(const DrawList& list) {
  SDL_SetRenderTarget(sdlRenderer, frame);
  SDL_RenderSetClipRect(sdlRenderer, nullptr);
  SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdlRenderer, ToByte(list.clearColor.r), ToByte(list.clearColor.g), ToByte(list.clearColor.b),
                         255);
  SDL_RenderClear(sdlRenderer);
  const std::span<const Vertex> vertices(list.vertices);
  const std::span<const int> indices(list.indices);
  for (const DrawRecord& draw : list.draws) {
    const SDL_Rect clip{draw.clip[0], draw.clip[1], draw.clip[2], draw.clip[3]};
    // SDL keeps the clip from one draw to the next, so it is set for each record, and null
    // switches it off for an unclipped one.
    SDL_RenderSetClipRect(sdlRenderer, draw.clipped ? &clip : nullptr);
    Submit(draw.texture, vertices.subspan(draw.firstVertex, draw.vertexCount),
           indices.subspan(draw.firstIndex, draw.indexCount), draw.blend);
  }
  // Clip and target must be put back, or the bars and the scaled copy in EndFrame would go into
  // the frame texture instead of the window.
  SDL_RenderSetClipRect(sdlRenderer, nullptr);
  SDL_SetRenderTarget(sdlRenderer, nullptr);
}

void Renderer::Submit(const Texture* texture, std::span<const Vertex> frameVertices, std::span<const int> indices,
                      BlendMode blend) {
  SDL_Texture* sdlTexture = texture != nullptr ? texture->GetSdlTexture(sdlRenderer) : nullptr;
  // Without its SDL texture the draw is dropped, since SDL would otherwise fill the triangles with
  // plain vertex colour.
  if (texture != nullptr && sdlTexture == nullptr) return;

  const std::size_t n = frameVertices.size();
  scratchXY.resize(n * 2);
  scratchUV.resize(n * 2);
  // Four bytes per vertex in r, g, b, a order match the layout of SDL_Color, which the cast in the
  // draw call depends on.
  scratchColor.resize(n * 4);
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& v = frameVertices[i];
    scratchXY[i * 2] = v.position.x;
    scratchXY[i * 2 + 1] = v.position.y;
    scratchUV[i * 2] = v.uv.x;
    scratchUV[i * 2 + 1] = v.uv.y;
    scratchColor[i * 4] = ToByte(v.color.r);
    scratchColor[i * 4 + 1] = ToByte(v.color.g);
    scratchColor[i * 4 + 2] = ToByte(v.color.b);
    scratchColor[i * 4 + 3] = ToByte(v.color.a);
  }
  const SDL_BlendMode mode = ToSdl(blend);
  // SDL takes the blend mode from the texture when there is one and from the renderer's draw state
  // when there is none.
  if (sdlTexture != nullptr) {
    SDL_SetTextureBlendMode(sdlTexture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(sdlRenderer, mode);
  }
  // Strides are in bytes: two floats for positions and texture coordinates, 4 for colours. With
  // null indices SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometryRaw(sdlRenderer, sdlTexture, scratchXY.data(), 2 * sizeof(float),
                        reinterpret_cast<const SDL_Color*>(scratchColor.data()), 4, scratchUV.data(),
                        2 * sizeof(float), static_cast<int>(n), indices.empty() ? nullptr : indices.data(),
                        static_cast<int>(indices.size()), sizeof(int));
}

void Renderer::FillRect(const Rect& design, Color color) {
  // Corners run from bottom left round to top left. The second texture coordinate is 1 at the
  // bottom because it grows downward while design y grows upward.
  const Vertex quad[4] = {{{design.x, design.y}, color, {0, 1}},
                          {{design.XMax(), design.y}, color, {1, 1}},
                          {{design.XMax(), design.YMax()}, color, {1, 0}},
                          {{design.x, design.YMax()}, color, {0, 0}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(nullptr, quad, indices, BlendMode::Alpha);
}

void Renderer::PushClip(const Rect& design) {
  // Storing the intersection means the top entry alone is the clip in force, and PopClip restores
  // the outer one just by removing it. Each push needs its own pop, though BeginFrame and EndFrame
  // empty the stack as well.
  clipStack.push_back(Intersect(CurrentClip(), design));
  ApplyClip();
}

void Renderer::PopClip() {
  if (!clipStack.empty()) clipStack.pop_back();
  ApplyClip();
}

Rect Renderer::CurrentClip() const { return clipStack.empty() ? kFullFrame : clipStack.back(); }

// Needs a non-empty stack, which both callers check first.
void Renderer::ClipPixels(int (&out)[4]) const {
  const Rect c = clipStack.back();
  const Vec2 topLeft = DesignToFrame({c.x, c.YMax()});
  const int x0 = static_cast<int>(std::lround(topLeft.x)), y0 = static_cast<int>(std::lround(topLeft.y));
  // Both edges are rounded, not the width, so clips that share an edge also share it in pixels: x
  // 10.4 with width 10.2 runs from 10 to 21, 11 pixels.
  const int x1 = static_cast<int>(std::lround(topLeft.x + c.width));
  const int y1 = static_cast<int>(std::lround(topLeft.y + c.height));
  out[0] = x0;
  out[1] = y0;
  // A thin clip can round to nothing, as 10.1 to 10.3 does, and SDL would read size 0 as no clip,
  // so at least one pixel remains.
  out[2] = std::max(x1 - x0, 1);
  out[3] = std::max(y1 - y0, 1);
}

void Renderer::ApplyClip() const {
  // The GPU's draws take their clip with them (see Remember).
  if (!inFrame || raster == nullptr) return;
  if (clipStack.empty()) {
    raster->ResetClip();
    return;
  }
  const Rect c = clipStack.back();
  // The rasteriser keeps its earlier clip here; it goes unused, because DrawTriangles drops draws
  // while the top clip is empty.
  if (c.width <= 0.0f || c.height <= 0.0f) return;
  int px[4];
  ClipPixels(px);
  raster->SetClip(px[0], px[1], px[2], px[3]);
}

std::shared_ptr<Texture> Renderer::CaptureFrame() const {
  if (raster != nullptr) return Texture::FromSurface(raster->Picture(), "frame");
  // From here on the picture comes from the GPU frame texture, which changes only in EndFrame; a
  // capture taken between BeginFrame and EndFrame shows the last replayed frame.
  if (sdlRenderer == nullptr || frame == nullptr) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDesignWidth, kDesignHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  // Reading pixels works on the current render target, so the frame is made the target for the
  // read and the previous one is restored whether or not it succeeds.
  SDL_Texture* previous = SDL_GetRenderTarget(sdlRenderer);
  SDL_SetRenderTarget(sdlRenderer, frame);
  const int ok = SDL_RenderReadPixels(sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
  SDL_SetRenderTarget(sdlRenderer, previous);
  std::shared_ptr<Texture> texture;
  if (ok == 0) {
    texture = Texture::FromSurface(surface, "frame");
  } else {
    Log::Error(std::string("Renderer: cannot read the frame: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return texture;
}

bool Renderer::SaveScreenshot(const std::string& path) const {
  // A null capture, from a missing backend or a failed read, is logged and reported as false
  // before any file is written.
  auto captured = CaptureFrame();
  if (!captured) {
    Log::Error("Renderer: no frame to save as " + path);
    return false;
  }
  if (IMG_SavePNG(captured->Surface(), path.c_str()) != 0) {
    Log::Error("Renderer: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace wf
