#pragma once
// The one renderer of the game. Everything is drawn into a frame of the design resolution
// (1920 x 1080, origin at the centre, y up); the frame is then scaled to fit the window and
// letterboxed. Three backends:
// - Window: a resizable SDL window with an accelerated renderer. When none works, or the only GL
//   driver rasterises on the CPU (llvmpipe), SDL's software renderer only shows the frame, which
//   SoftwareRasterizer paints as for offscreen.
// - Offscreen: SDL's "offscreen" video driver (a hidden window for sizes and input) and the
//   frame painted on the CPU by SoftwareRasterizer, for tests and screenshots without a display.
// - None: nothing is created and nothing is drawn; textures, sprites and components still work.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Vertex.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace wf {

class SoftwareRasterizer;
class Texture;

enum class RenderBackend { Window, Offscreen, None };

struct RendererOptions {
  RenderBackend backend = RenderBackend::Window;
  std::string title = "Wrenfold";
  // Initial window size in screen pixels (also the offscreen window's size).
  int windowWidth = 1280;
  int windowHeight = 720;
  // Window: open at the desktop's default size (DesktopWindow::DefaultSize) instead.
  bool fitDesktop = false;
  // Window: open even on a video driver that shows no window (SDL's offscreen one), which the
  // game refuses; tests of the window's own drawing path use it.
  bool allowInvisibleWindow = false;
  bool vsync = false;
  // Fills the design frame before anything is drawn.
  Color clearColor = Color(0.08f, 0.09f, 0.11f, 1.0f);
  // Fills the letterbox bars around the design frame.
  Color barColor = Color::Black();
  // Offscreen: paint every frame as it ends. Otherwise a frame's draws are only recorded and
  // painted when the picture is read (CaptureFrame, SaveScreenshot), which gives the same
  // picture while the scene, its layout and its texts still update every frame.
  bool paintEveryFrame = false;
  // Threads painting a frame on the CPU (the caller's included); 0 picks from the machine.
  int paintThreads = 0;
};

class Renderer {
 public:
  static constexpr int kDesignWidth = 1920;
  static constexpr int kDesignHeight = 1080;

  static Renderer& Instance();

  // Opens the backend. On failure the renderer logs why, stays in None mode and returns false,
  // so the game can still run headless. Calling it again first shuts the old backend down.
  // A Window backend fails when SDL could only start a driver that shows no window.
  bool Init(const RendererOptions& options);
  // Why the last Init failed, in words for the player; empty after a success.
  const std::string& LastError() const { return lastError; }
  // Releases the window and renderer; the GPU copies of all textures die with it.
  void Shutdown();

  RenderBackend Backend() const { return backend; }
  // True when frames are really drawn (Window or Offscreen opened successfully).
  bool IsDrawing() const { return sdlRenderer != nullptr || raster != nullptr; }
  SDL_Window* Window() const { return window; }
  // Null for the offscreen backend, which draws without SDL's renderer.
  SDL_Renderer* SdlRenderer() const { return sdlRenderer; }
  // Changes whenever an SDL renderer is made or destroyed; textures use it to spot stale copies.
  static std::uint64_t Generation();

  // Screen = window pixels, origin top-left, y down. The design frame is scaled by the largest
  // factor that fits and centred; the rest are bars.
  Vec2 ScreenSize() const;
  // Resizes the window (Window and Offscreen); in None mode only the mapping changes.
  void SetScreenSize(int width, int height);
  // The letterboxed frame within the screen: top-left corner and size, in screen pixels.
  Rect Viewport() const;
  Vec2 DesignToScreen(Vec2 design) const;
  Vec2 ScreenToDesign(Vec2 screen) const;
  // Pure form of the mapping, for any screen size.
  static Rect ViewportFor(Vec2 screenSize);
  static Vec2 DesignToScreen(Vec2 design, Vec2 screenSize);
  static Vec2 ScreenToDesign(Vec2 screen, Vec2 screenSize);
  // Design units to frame pixels (origin top-left of the 1920 x 1080 frame, y down) and back.
  static Vec2 DesignToFrame(Vec2 design);
  static Vec2 FrameToDesign(Vec2 frame);

  void SetClearColor(Color color) { options.clearColor = color; }

  // A frame: BeginFrame clears the design frame, the draws go into it, EndFrame scales it into
  // the window and presents. Draw calls outside a frame, or in None mode, do nothing. A window
  // frame whose draws (textures, vertices, colours, blends, clips) equal those of the frame last
  // presented is neither drawn nor presented: the window keeps showing that one.
  void BeginFrame();
  void EndFrame();
  bool InFrame() const { return inFrame; }
  // Frames drawn: every offscreen frame, and the window frames really presented.
  int FrameCount() const { return framesDrawn; }
  // The next window frame is drawn and presented even if it equals the last (the window was
  // uncovered, or the GPU lost what it held).
  void Invalidate() { invalidated = true; }

  // Triangles in design units. texture may be null (plain colour). indices are taken three at a
  // time; an empty index list draws the vertices as consecutive triangles.
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                     std::span<const int> indices, BlendMode blend = BlendMode::Alpha);
  // An axis-aligned filled rectangle in design units.
  void FillRect(const Rect& design, Color color);

  // Clipping: each pushed rectangle (design units) is intersected with the current one; pop
  // restores the previous one. The stack is emptied at BeginFrame.
  void PushClip(const Rect& design);
  void PopClip();
  bool HasClip() const { return !clipStack.empty(); }
  // The current clip in design units; the whole frame when nothing is pushed.
  Rect CurrentClip() const;

  // The last drawn frame (design resolution) as a texture; nullptr when nothing can be read. In
  // the middle of a window frame drawn by the GPU, that is the frame presented last.
  std::shared_ptr<Texture> CaptureFrame() const;
  // Writes the last drawn frame as a PNG. False (and a log line) in None mode or on failure.
  bool SaveScreenshot(const std::string& path) const;

 private:
  Renderer();
  ~Renderer();
  // One draw of a window frame, in frame pixels, kept to tell whether the next frame differs.
  struct DrawRecord {
    const Texture* texture;
    std::uint64_t textureVersion;
    BlendMode blend;
    bool clipped;
    int clip[4];
    std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    bool operator==(const DrawRecord&) const = default;
  };
  struct DrawList {
    Color clearColor;
    std::vector<DrawRecord> draws;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Held while the list is, so that no new texture can take the address of one in it.
    std::vector<std::shared_ptr<const Texture>> textures;
    bool operator==(const DrawList& other) const;
    void Clear();
  };

  void ApplyClip() const;
  // The clip in frame pixels (left, top, width, height), at least one pixel each way.
  void ClipPixels(int (&out)[4]) const;
  void Remember(const Texture* texture, std::span<const Vertex> frameVertices, std::span<const int> indices,
                BlendMode blend);
  // Draws the frame's list through SDL's renderer into the design frame.
  void Replay(const DrawList& list);
  void Submit(const Texture* texture, std::span<const Vertex> frameVertices, std::span<const int> indices,
              BlendMode blend);

  RendererOptions options;
  std::string lastError;
  RenderBackend backend = RenderBackend::None;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  SDL_Texture* frame = nullptr;
  std::unique_ptr<SoftwareRasterizer> raster;
  std::vector<Vertex> scratchVertices;
  bool ownsVideo = false;
  bool inFrame = false;
  int framesDrawn = 0;
  Vec2 headlessScreen{1920.0f, 1080.0f};
  std::vector<Rect> clipStack;
  // Window frames: the one being built and the one on screen.
  DrawList current;
  DrawList presented;
  bool invalidated = true;
  int presentedWidth = 0;
  int presentedHeight = 0;
  std::vector<float> scratchXY;
  std::vector<std::uint8_t> scratchColor;
  std::vector<float> scratchUV;
};

}  // namespace wf
