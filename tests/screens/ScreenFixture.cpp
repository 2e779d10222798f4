/*
 * Builds a real game scene over a catalog written into the test's data folder, then gives the
 * tests ways to look into it. The order matters: the catalog is written, then loaded, and only
 * then is the scene built, since start-up needs the content. Flags set before SetUp decide whether
 * the small fixture content or the shipped content is copied and whether the game starts at once.
 * The lookups read the live scene, so their answers hold only for the moment of the call.
 */
#include "tests/screens/ScreenFixture.h"

#include <filesystem>
#include <fstream>

#include "app/GameSceneBuilder.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Json.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "presentation/PopUpView.h"
#include "presentation/RemindBoard.h"
#include "presentation/UIManager.h"

namespace fs = std::filesystem;

namespace wf::test {
namespace {

// Built from the source folder given at compile time, so the tests do not depend on the directory
// they are started from.
const fs::path kFixture = fs::path(WF_SOURCE_DIR) / "tests/screens/fixture";
const fs::path kSounds = fs::path(WF_SOURCE_DIR) / "assets/sounds";

}  // namespace

void ScreenFixture::SetUp() {
  HeadlessTest::SetUp();
  WriteCatalog();
  // A fatal failure leaves SetUp here, so no scene is built over a catalog that did not load.
  ASSERT_TRUE(UseCatalog(DataFolder() / "catalog/catalog.json"));
  if (startAtOnce) StartGame();
}

// Called by SetUp, or by a test that first has to prepare stored values. Until it has run, root
// and ui are not set by the fixture, so the lookups below must wait for it.
void ScreenFixture::StartGame() {
  root = GameSceneBuilder::Build(GameManager::version);
  ui = root->uIManager;
  // Start-up is spread over several frames; the check after it makes a start that got stuck fail
  // here and not later in a test.
  StepFrames(12);
  ASSERT_NE(OpenView(View::GameMenu), nullptr) << "the start-up did not reach the main menu";
}

void ScreenFixture::WriteCatalog() {
  const fs::path folder = DataFolder() / "catalog";
  // Makes the catalog folder itself as well as its sounds folder, both of which are copied into
  // below.
  fs::create_directories(folder / "sounds");
  const fs::path assets = fs::path(WF_SOURCE_DIR) / "assets";
  // Overwriting lets the catalog be written again into a folder that already has one.
  fs::copy_file(shippedContent ? assets / "config/config.json" : kFixture / "config.json", folder / "config.json",
                fs::copy_options::overwrite_existing);
  for (const char* file : {"zh.json", "en.json"}) {
    fs::copy_file(shippedContent ? assets / "lang" / file : kFixture / file, folder / file,
                  fs::copy_options::overwrite_existing);
  }
  for (const char* file : {"click.wav", "win-9.wav"}) {
    fs::copy_file(kSounds / file, folder / "sounds" / file, fs::copy_options::overwrite_existing);
  }
  // The shipped pictures, so the screens look as they will.
  std::error_code ignored;
  // The pictures are linked, not copied. A failure, such as a link that already exists, is ignored
  // on purpose and does not stop the test.
  fs::create_directory_symlink(fs::path(WF_SOURCE_DIR) / "assets/sprites", folder / "sprites", ignored);
  std::string sprites;
  std::ifstream fragment(fs::path(WF_SOURCE_DIR) / "tools/catalog/parts/50-sprites.json");
  if (fragment) {
    for (const Json& entry : Json::parse(fragment, nullptr, false).value("assets", Json::array())) {
      // Each entry ends in a comma because the fixed entries always follow. Without the fragment
      // the text stays empty and the list is still valid JSON.
      sprites += entry.dump() + ",\n";
    }
  }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before SetUp loads it. The menu music points at the short click sound, as the tests check only
  // the clip's name. A view or widget that a test needs must have its template listed here.
  std::ofstream(folder / "catalog.json") << R"({"assets": [)" << sprites << R"(
    {"key": "config", "type": "text", "file": "config.json"},
    {"key": "lang/zh", "type": "text", "file": "zh.json", "labels": ["Language"]},
    {"key": "lang/en", "type": "text", "file": "en.json", "labels": ["Language"]},
    {"key": "Sound/Click sound 1.wav", "type": "audio", "file": "sounds/click.wav"},
    {"key": "Sound/Win sound 9.wav", "type": "audio", "file": "sounds/win-9.wav"},
    {"key": "Sound/BGM_0.mp3", "type": "audio", "file": "sounds/click.wav"},
    {"key": "GameMenu", "type": "template", "labels": ["PopUpView"]},
    {"key": "GameOver", "type": "template", "labels": ["PopUpView"]},
    {"key": "CreateCharacter", "type": "template", "labels": ["PopUpView"]},
    {"key": "Warning", "type": "template", "labels": ["PopUpView"]},
    {"key": "UI/RemindBoard", "type": "template"},
    {"key": "UI/AffixDes", "type": "template"},
    {"key": "GameSetting", "type": "template", "labels": ["PopUpView"]},
    {"key": "NameChange", "type": "template", "labels": ["PopUpView"]},
    {"key": "SelectLanguage", "type": "template", "labels": ["PopUpView"]},
    {"key": "CardDetail", "type": "template", "labels": ["PopUpView"]},
    {"key": "CardGuide", "type": "template", "labels": ["PopUpView"]},
    {"key": "CardManual", "type": "template", "labels": ["PopUpView"]},
    {"key": "CharDetail", "type": "template", "labels": ["PopUpView"]},
    {"key": "DebugDetail", "type": "template", "labels": ["PopUpView"]},
    {"key": "SelectCard", "type": "template", "labels": ["PopUpView"]},
    {"key": "UI/PassiveBoard", "type": "template"},
    {"key": "UI/IconFlag", "type": "template"},
    {"key": "UI/Card_UI", "type": "template"},
    {"key": "UI/StatRow", "type": "template"},
    {"key": "UI/SkillBoard", "type": "template"},
    {"key": "UI/EquipmentBoard", "type": "template"},
    {"key": "UI/FetterGroup", "type": "template"}
  ]})";
}

// Finds the first view of this kind that is active and reports itself open. Closed views can
// remain as children, so finding the child alone would not be enough. Returns null when there is
// none.
PopUpView* ScreenFixture::OpenView(View view) const {
  for (GameObject* child : ui->popupWindowParent->GetChildren()) {
    if (!child->IsActiveSelf()) continue;
    PopUpView* found = child->GetComponent<PopUpView>();
    if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
  }
  return nullptr;
}

// The texts of the visible toasts in child order. Inactive boards are skipped, so a toast that has
// gone does not count.
std::vector<std::string> ScreenFixture::ToastTexts() const {
  std::vector<std::string> texts;
  for (GameObject* child : ui->remindParent->GetChildren()) {
    const RemindBoard* board = child->IsActiveSelf() ? child->GetComponent<RemindBoard>() : nullptr;
    if (board == nullptr || board->label == nullptr) continue;
    // The menu's advert button asks a cloud server for the time, and there is none here.
    if (board->label->GetText().rfind(kNoServerToast, 0) == 0) continue;
    texts.push_back(board->label->GetText());
  }
  return texts;
}

void ScreenFixture::ClickChild(PopUpView* view, std::string_view name) {
  GameObject* target = view->GetGameObject()->FindChild(name);
  ASSERT_NE(target, nullptr) << name;
  // Clicks at the child's local origin, converted to design coordinates, so the click takes the
  // same way as a pointer's and does not call the button's handler directly.
  Click(EventSystem::LocalToDesign(*target, {0.0f, 0.0f}));
}

}  // namespace wf::test
