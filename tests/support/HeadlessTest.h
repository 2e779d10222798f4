#pragma once
// Base fixture of the game's tests: a fresh engine stepped at a fixed 1/60 s, a seeded platform
// generator, a temporary data folder with its own preferences, the silent audio backend, an
// optional offscreen renderer, and a capture of the log. Pointer helpers act at design
// coordinates (origin at the centre, y up), exactly as the mouse would.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace wf {
class GameObject;
class SilentAudioBackend;
}  // namespace wf

namespace wf::test {

class HeadlessTest : public ::testing::Test {
 public:
  static constexpr float kFrameStep = 1.0f / 60.0f;
  static constexpr unsigned kSeed = 20261231;

  // A reset that a layer above the engine needs after every test (caches of its own), run in
  // TearDown before the renderer closes. Registered once, at program start.
  static void AddTearDownStep(void (*step)());

  // Where an object shows in the picture (see DrawnAreas).
  struct DrawnArea {
    Rect box;
    // How many pixels (of the 1920 x 1080 frame, one per design unit squared) it changes.
    float pixels = 0.0f;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the offscreen renderer at the design resolution (for screenshots and pixel checks).
  void UseOffscreenRenderer();
  // Reads the game's shipped catalog (assets/catalog.json) or one of a test's own.
  bool UseCatalog(const std::filesystem::path& catalogFile);
  bool UseShippedCatalog();

  void StepFrames(int frames);
  // Steps whole frames until at least this much unscaled time has passed.
  void AdvanceSeconds(float seconds);

  void Press(Vec2 design);
  void MoveTo(Vec2 design);
  void Release(Vec2 design);
  void Click(Vec2 design);
  // Press at from, move there in steps frames (one frame each), release at to.
  void Drag(Vec2 from, Vec2 to, int steps = 6);

  GameObject* FindObject(std::string_view name) const;
  bool Logged(std::string_view text) const;
  const std::vector<std::string>& LogLines() const { return logged; }
  SilentAudioBackend& Audio() const;
  // Names of the clips played so far, in order.
  std::vector<std::string> PlayedClips() const;
  bool SaveScreenshot(const std::filesystem::path& file) const;
  // How many of a grid of 20 x 11 samples of the frame now drawn differ from its corner; a
  // blank or flat picture gives 0.
  int SamplesUnlikeTheCorner() const;

  // Where each object shows in the picture: the box (design units) of the pixels that change
  // when that object (with everything under it) alone is not drawn for one frame, against the
  // frames before and after it; nullopt when leaving it out changes nothing. Needs the offscreen
  // renderer and a picture that holds still (nothing moving where the objects are). Each object
  // costs two frames.
  std::vector<std::optional<DrawnArea>> DrawnAreas(const std::vector<GameObject*>& objects);
  // The object's rectangle in design units.
  static Rect DesignRect(const GameObject& object);
  // The drawn area lies inside the object's rectangle widened by margin design units on each
  // side and spans at least `covered` of its width and of its height.
  static ::testing::AssertionResult DrawnOver(const std::optional<DrawnArea>& drawn, const Rect& place, float margin,
                                              float covered);

  const std::filesystem::path& DataFolder() const { return dataFolder; }

 private:
  std::filesystem::path dataFolder;
  std::vector<std::string> logged;
  bool rendererOpened = false;
};

}  // namespace wf::test
