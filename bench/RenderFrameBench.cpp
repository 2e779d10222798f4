// One offscreen frame at 1920 x 1080 under a busy screen: 2,000 sprites and 300 rich-text labels
// (colours, a size tag, Chinese and English, an inline icon). BM_RenderFrame_Static draws it
// unchanged, where labels must cost no layout and no raster; BM_RenderFrame_ChangingText gives
// 50 of the labels a new text every frame, as damage numbers and timers do.
//
// Counters: ms_per_frame, text_ms_per_frame (layout and raster of labels, measured by the
// labels themselves), text_share (of the frame), layouts_per_frame and rasters_per_frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextStats.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 300;
constexpr int kChangingLabels = 50;

// The labels are plain pointers into the scene, so they must not be used once the engine is reset.
struct Screen {
  std::vector<wf::Text*> labels;
  std::vector<std::shared_ptr<wf::Sprite>> icons;
};

// Sets up the renderer first, then the scene, and draws one frame before returning, so that
// callers begin with labels already laid out.
Screen BuildScreen() {
  // SDL reads this variable when its video part starts, so it has to be set before the renderer's
  // Init.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  wf::Engine::Instance().Reset();
  wf::RendererOptions options;
  options.backend = wf::RenderBackend::Offscreen;
  options.paintEveryFrame = true;
  options.windowWidth = wf::Renderer::kDesignWidth;
  options.windowHeight = wf::Renderer::kDesignHeight;
  wf::Renderer::Instance().Init(options);
  wf::Random::Seed(7);

  Screen screen;
  // A strip of nine 32-pixel cells. The sprites cut from it are named "0" to "8", the names that
  // the labels' sprite tags ask for.
  const auto sheet = wf::Texture::Solid(9 * 32, 32, wf::Color::White());
  for (int i = 0; i < 9; ++i) {
    screen.icons.push_back(wf::Sprite::Create(sheet, wf::Rect(static_cast<float>(i * 32), 0, 32, 32), {0.5f, 0.5f}, {},
                                              std::to_string(i)));
  }
  // The closure holds its own copy of the list, so it keeps working after the Screen is gone. An
  // unknown name yields null.
  wf::Text::SetDefaultSpriteSheet([icons = screen.icons](std::string_view name) -> std::shared_ptr<wf::Sprite> {
    for (const auto& icon : icons) {
      if (icon->GetName() == name) return icon;
    }
    return nullptr;
  });

  wf::GameObject* canvas = wf::GameObject::CreateUI("Canvas");
  canvas->GetRectTransform()->SetSize({1920, 1080});
  canvas->AddComponent<wf::Canvas>();
  const auto card = wf::Sprite::RoundedRect(8);
  for (int i = 0; i < kSprites; ++i) {
    wf::GameObject* obj = wf::GameObject::CreateUI("Sprite", canvas);
    obj->GetRectTransform()->SetSize({64, 64});
    obj->GetRectTransform()->SetAnchoredPosition({wf::Random::Range(-930.0f, 930.0f), wf::Random::Range(-510.0f, 510.0f)});
    auto* image = obj->AddComponent<wf::Image>();
    image->sprite = card;
    image->type = wf::ImageType::Sliced;
    // An alpha of 0.8 makes overlapping sprites blend instead of simply covering each other.
    image->color = wf::Color(wf::Random::Value(), wf::Random::Value(), wf::Random::Value(), 0.8f);
  }
  for (int i = 0; i < kLabels; ++i) {
    wf::GameObject* obj = wf::GameObject::CreateUI("Label", canvas);
    obj->GetRectTransform()->SetSize({260, 60});
    // Ten columns 180 apart and thirty rows 34 apart: label 57 is in column 7, row 5, at x = -810
    // + 1260 = 450 and y = 500 - 170 = 330. The labels are larger than these steps, so
    // neighbouring boxes overlap.
    obj->GetRectTransform()->SetAnchoredPosition({-810.0f + static_cast<float>(i % 10) * 180.0f,
                                                  500.0f - static_cast<float>(i / 10) * 34.0f});
    auto* text = obj->AddComponent<wf::Text>();
    text->SetFontSize(24.0f);
    // Every third label has an outline, 100 of the 300.
    text->SetOutlineWidth(i % 3 == 0 ? 0.1f : 0.0f);
    text->SetText("<color=#FF5E3A>" + std::to_string(i) + "</color> 伤害 <size=120%>dmg</size><sprite name=\"" +
                  std::to_string(i % 9) + "\">");
    screen.labels.push_back(text);
  }
  // The first frame lays out and draws every label once; the measured frames are the steady state.
  wf::SceneRenderer::RenderFrame();
  return screen;
}

// Turns totals over the whole run into averages per frame. The share is 0 when no frame time was
// measured, which avoids a division by zero.
void Report(benchmark::State& state, std::chrono::nanoseconds frameTime, std::uint64_t layouts,
            std::uint64_t rasters, std::chrono::nanoseconds textTime) {
  const double frames = static_cast<double>(state.iterations());
  const double frameMs = std::chrono::duration<double, std::milli>(frameTime).count() / frames;
  const double textMs = std::chrono::duration<double, std::milli>(textTime).count() / frames;
  state.counters["ms_per_frame"] = frameMs;
  state.counters["text_ms_per_frame"] = textMs;
  state.counters["text_share"] = frameMs > 0.0 ? textMs / frameMs : 0.0;
  state.counters["layouts_per_frame"] = static_cast<double>(layouts) / frames;
  state.counters["rasters_per_frame"] = static_cast<double>(rasters) / frames;
}

// Shared by both benchmarks; changing is the number of labels, counted from the first, that get a
// new text per frame. It must not exceed kLabels, as it indexes the list directly.
void RunFrames(benchmark::State& state, int changing) {
  Screen screen = BuildScreen();
  // Reset after BuildScreen, so that the first layout and raster of each label stay out of the
  // averages.
  wf::TextStats::Reset();
  std::chrono::nanoseconds frameTime{0};
  int frame = 0;
  for (auto _ : state) {
    // The clock starts before the texts are set, so whatever work SetText does itself counts
    // towards the frame.
    const auto started = std::chrono::steady_clock::now();
    for (int i = 0; i < changing; ++i) {
      // The number rises by 7 per frame, so a label never repeats its previous text: label 3 shows
      // 10 in frame 1 and 17 in frame 2.
      screen.labels[static_cast<std::size_t>(i)]->SetText("<color=#FF5E3A><size=130%>-" + std::to_string(frame * 7 + i) +
                                                          "</size></color> 暴击<sprite name=\"5\">");
    }
    wf::SceneRenderer::RenderFrame();
    frameTime += std::chrono::steady_clock::now() - started;
    ++frame;
  }
  Report(state, frameTime, wf::TextStats::Layouts(), wf::TextStats::Rasters(),
         wf::TextStats::LayoutTime() + wf::TextStats::RasterTime());
  // Dropping the closure releases its references to the icons before the renderer shuts down.
  wf::Text::SetDefaultSpriteSheet(nullptr);
  wf::Engine::Instance().Reset();
  wf::Renderer::Instance().Shutdown();
}

void BM_RenderFrame_Static(benchmark::State& state) { RunFrames(state, 0); }
void BM_RenderFrame_ChangingText(benchmark::State& state) { RunFrames(state, kChangingLabels); }

}  // namespace

BENCHMARK(BM_RenderFrame_Static)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrame_ChangingText)->Unit(benchmark::kMillisecond);
