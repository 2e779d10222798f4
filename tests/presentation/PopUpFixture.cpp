/*
 * Builds a headless copy of the game's interface for the presentation tests and supplies screens
 * that record what is done to them. SetUp writes a small catalog to the data folder, registers the
 * templates, assembles the root with its managers and adds two language packs directly. Tests then
 * call LoadViews before they open screens. The recording goes through a static pointer to the
 * running fixture's list, set in SetUp and cleared in TearDown.
 */
#include "tests/presentation/PopUpFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/storage/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/PresentationTemplates.h"
#include "presentation/RemindBoard.h"
#include "presentation/SoundManager.h"
#include "presentation/UIManager.h"

namespace fs = std::filesystem;

namespace wf::test {
namespace {

const fs::path kFixture = fs::path(WF_SOURCE_DIR) / "tests/presentation/popup";

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string, so
// the failure shows up in the parser that receives it.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Joins the event and the number of the view, as in "init:4" for a view whose enum value is 4.
std::string Tag(const NoteView& view, const char* what) {
  return std::string(what) + ":" + std::to_string(static_cast<int>(view.viewName));
}

// A screen with a close button, an inactive button and a toggle, so that the click sounds of
// the creation step can be heard.
GameObject* BuildNote(GameObject* parent, View view) {
  GameObject* object = GameObject::CreateUI("Note" + std::to_string(static_cast<int>(view)), parent);
  object->GetRectTransform()->SetSize({600, 400});
  object->AddComponent<Image>()->color = Color(0.2f, 0.2f, 0.3f, 1.0f);
  NoteView* note = object->AddComponent<NoteView>();
  note->viewName = view;
  GameObject* close = GameObject::CreateUI("CloseButton", object);
  close->GetRectTransform()->SetSize({120, 60});
  close->AddComponent<Image>();
  close->AddComponent<Button>();
  GameObject* hidden = GameObject::CreateUI("HiddenButton", object);
  hidden->AddComponent<Image>();
  hidden->AddComponent<Button>();
  hidden->SetActive(false);
  GameObject* toggle = GameObject::CreateUI("Toggle", object);
  toggle->GetRectTransform()->SetAnchoredPosition({200, 0});
  toggle->AddComponent<Image>();
  toggle->AddComponent<Toggle>();
  return object;
}

}  // namespace

void NoteView::Init(const ViewArgs& args) {
  ++inits;
  lastArgs = args;
  if (notes != nullptr) notes->push_back(Tag(*this, "init"));
}

void NoteView::DrawText() {
  ++draws;
  if (notes != nullptr) notes->push_back(Tag(*this, "draw"));
}

void NoteView::OnCreate() {
  ++creations;
  // Noted before the base class runs, so "create" stands ahead of anything the base step sets off.
  if (notes != nullptr) notes->push_back(Tag(*this, "create"));
  PopUpView::OnCreate();
}

void NoteView::Close() {
  // Noted first here too, so the record does not depend on what closing does to the object.
  if (notes != nullptr) notes->push_back(Tag(*this, "close"));
  PopUpView::Close();
}

void PopUpFixture::SetUp() {
  HeadlessTest::SetUp();
  // Screens are built by templates that know nothing of the fixture, so they reach its list
  // through this static pointer.
  NoteView::notes = &notes;
  WriteCatalog();
  ASSERT_TRUE(UseCatalog(DataFolder() / "catalog/catalog.json"));

  PresentationTemplates::Register();
  TemplateRegistry& registry = TemplateRegistry::Instance();
  registry.Register("Test/NoteA", [](GameObject* parent) { return BuildNote(parent, View::CharDetail); });
  registry.Register("Test/NoteB", [](GameObject* parent) { return BuildNote(parent, View::GameSetting); });
  registry.Register("Test/Board", [](GameObject* parent) { return BuildNote(parent, View::MainGame); });
  // Carries the screen label in the catalog but has no PopUpView component, which gives the
  // registration a template that is no screen.
  registry.Register("Test/Plain", [](GameObject* parent) { return GameObject::CreateUI("Plain", parent); });

  GameObject* rootObject = GameObject::Create("GameManager");
  root = rootObject->AddComponent<GameManager>();
  // A manager that the root already has is kept; one is added only where the field is still null.
  if (root->languageManager == nullptr) root->languageManager = rootObject->AddComponent<LanguageManager>();
  if (root->soundManager == nullptr) root->soundManager = rootObject->AddComponent<SoundManager>();
  ui = UIManager::CreateInScene();
  root->uIManager = ui;
  // The parking object that a GameObjPool looks for by this name; without it, parked objects would
  // wait among the scene's roots.
  GameObject::Create("GameObjPool");

  for (const char* file : {"zh.json", "en.json"}) {
    std::string error;
    std::optional<Language> pack = Language::FromJsonText(ReadFile(kFixture / file), error);
    ASSERT_TRUE(pack.has_value()) << file << ": " << error;
    root->languageManager->AddLanguage(std::move(*pack));
  }
  // Set directly and not through SetLanguageId, which would also store the choice and redraw the
  // subscribers. Every test therefore begins with the zh pack.
  root->languageManager->languageId = 0;
  // The root's own start-up (configuration and packs through the catalog) runs and fails
  // quietly here: this catalog carries neither.
  StepFrames(2);
}

void PopUpFixture::TearDown() {
  // The list is a member of this fixture, so the pointer must not outlive it; screens that are
  // torn down later find null and note nothing.
  NoteView::notes = nullptr;
  HeadlessTest::TearDown();
}

void PopUpFixture::WriteCatalog() {
  const fs::path folder = DataFolder() / "catalog";
  fs::create_directories(folder / "sounds");
  fs::copy_file(fs::path(WF_SOURCE_DIR) / "assets/sounds/click.wav", folder / "sounds/click.wav",
                fs::copy_options::overwrite_existing);
  // The click sound is always the first entry, so each later one can simply put a comma in front
  // of itself, and the array stays valid with none, some or all of them.
  std::string entries = R"({"key": "Sound/Click sound 1.wav", "type": "audio", "file": "sounds/click.wav"})";
  if (withFixtureScreens) {
    for (const char* key : {"Warning", "Test/NoteA", "Test/Plain", "Test/NoteB", "Test/Board"}) {
      entries += std::string(R"(, {"key": ")") + key + R"(", "type": "template", "labels": ["PopUpView"]})";
    }
  }
  for (const std::string& entry : extraEntries) entries += ", " + entry;
  // The temporary stream closes with the statement, so the catalog is complete on disk when
  // UseCatalog reads it.
  std::ofstream(folder / "catalog.json") << R"({"assets": [)" << entries << "]}";
}

void PopUpFixture::RewriteCatalog() {
  WriteCatalog();
  ASSERT_TRUE(UseCatalog(DataFolder() / "catalog/catalog.json"));
}

void PopUpFixture::UseShippedAssets(const std::vector<std::string>& keys) {
  const fs::path shipped = fs::path(WF_SOURCE_DIR) / "assets";
  const Json catalog = Json::parse(ReadFile(shipped / "catalog.json"));
  for (const Json& entry : catalog.at("assets")) {
    // A key that the shipped catalog does not have is passed over silently; the test notices only
    // when it asks for the asset.
    if (std::find(keys.begin(), keys.end(), entry.value("key", "")) == keys.end()) continue;
    // The copy keeps its relative path below the fixture's catalog folder, so the entry's "file"
    // value can be taken over unchanged.
    const fs::path file = DataFolder() / "catalog" / entry.at("file").get<std::string>();
    fs::create_directories(file.parent_path());
    fs::copy_file(shipped / entry.at("file").get<std::string>(), file, fs::copy_options::overwrite_existing);
    // Entries add up over several calls, so a second call keeps the assets of the first.
    extraEntries.push_back(entry.dump());
  }
  RewriteCatalog();
}

void PopUpFixture::LoadViews() {
  ui->Init();
  // Waits for either outcome, loaded or failed, and gives up after ten frames without reporting an
  // error, so a test has to check the result it needs.
  for (int i = 0; i < 10 && !Logged("所有弹窗加载完成") && !Logged("弹窗加载失败"); ++i) StepFrames(1);
}

PopUpView* PopUpFixture::Open(View view, const ViewArgs& args) { return ui->CreatePopupView(view, args); }

// Gives null both when no screen was opened and when the opened one is not a NoteView, for example
// the Warning dialog.
NoteView* PopUpFixture::OpenNote(View view) { return dynamic_cast<NoteView*>(Open(view)); }

std::vector<GameObject*> PopUpFixture::Toasts() const {
  std::vector<GameObject*> toasts;
  for (GameObject* child : ui->remindParent->GetChildren()) {
    // The layer may hold other children, so a toast is recognised by its RemindBoard component.
    // The order is that of the children.
    if (child->GetComponent<RemindBoard>() != nullptr) toasts.push_back(child);
  }
  return toasts;
}

std::vector<std::string> PopUpFixture::ToastTexts() const {
  std::vector<std::string> texts;
  for (GameObject* toast : Toasts()) texts.push_back(toast->GetComponent<RemindBoard>()->label->GetText());
  return texts;
}

}  // namespace wf::test
