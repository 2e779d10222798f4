#pragma once
// The game's interface in a headless scene: the root with its managers, the interface canvas
// and its layers, the presentation templates and a few test screens, over a catalog of the
// fixture's own and two small language packs (zh id 0, en id 1). The screens' registry is
// empty until LoadViews.
#include <string>
#include <vector>

#include "presentation/PopUpView.h"
#include "tests/support/HeadlessTest.h"

class GameManager;
class UIManager;

namespace wf {
class GameObject;
}

namespace wf::test {

// A test screen that notes what the framework did to it.
class NoteView : public PopUpView {
 public:
  // Where every NoteView notes what happened to it.
  static inline std::vector<std::string>* notes = nullptr;
  int draws = 0;
  int inits = 0;
  int creations = 0;
  ViewArgs lastArgs;

  void Init(const ViewArgs& args) override;
  void DrawText() override;
  void OnCreate() override;
  void Close() override;
};

class PopUpFixture : public HeadlessTest {
 protected:
  // Catalog entries a test adds before SetUp writes the catalog (raw JSON objects).
  std::vector<std::string> extraEntries;
  bool withFixtureScreens = true;

  void SetUp() override;
  void TearDown() override;

  // Writes the catalog again from withFixtureScreens and extraEntries, and reads it.
  void RewriteCatalog();
  // Adds the shipped catalog's entries under these keys, with copies of their files, and
  // rewrites the catalog.
  void UseShippedAssets(const std::vector<std::string>& keys);
  // Registers the screens and waits for the main-menu attempt that ends the start-up.
  void LoadViews();
  PopUpView* Open(View view, const ViewArgs& args = {});
  NoteView* OpenNote(View view);

  // The texts of the toasts in the toast layer, oldest first.
  std::vector<std::string> ToastTexts() const;
  // The toasts in the toast layer, oldest first.
  std::vector<GameObject*> Toasts() const;

  UIManager* ui = nullptr;
  GameManager* root = nullptr;
  // What every NoteView did, in order ("create:4", "init:4", "draw:4", "close:4").
  std::vector<std::string> notes;

 private:
  void WriteCatalog();
};

}  // namespace wf::test
