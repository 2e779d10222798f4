/*
 * Loads the screen templates, opens views from them and hands out small pooled widgets. Control
 * starts in Awake, which installs two hooks; the start hook leads to Init, whose chain of
 * asynchronous loads fills the template and pool maps and ends by opening the game menu. From then
 * on CreatePopupView looks a view up in both maps, reuses or builds its object, initialises it and
 * refreshes the pop-up layer, whose child count decides whether input is blocked. Toasts, tooltips
 * and labels bypass those maps and go through TakeWidget, each kind with its own pool.
 */
#include "presentation/UIManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "core/ScreenHooks.h"
#include "platform/assets/AssetLoader.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"
#include "presentation/AffixDes.h"
#include "presentation/GameLabel.h"
#include "presentation/PausableBoard.h"
#include "presentation/RemindBoard.h"

namespace {

constexpr wf::Vec2 kDesignSize{1920.0f, 1080.0f};

wf::GameObject* Layer(wf::GameObject* canvas, const char* name) {
  wf::GameObject* layer = wf::GameObject::CreateUI(name, canvas);
  layer->GetRectTransform()->SetSize(kDesignSize);
  return layer;
}

// Throws when there is no pack to read, so a caller that can do without texts must return before
// asking for it.
const Language& CurrentPack() {
  if (GameManager::instance == nullptr || GameManager::instance->languageManager == nullptr) {
    throw std::logic_error("No language manager to read texts from");
  }
  return GameManager::instance->languageManager->GetLanguageText();
}

// "加载进度: {0:P0}": the fraction as a whole percentage, halves rounded away from zero.
std::string ProgressLine(int loaded, int total) {
  // A total of zero counts as 0 %, which avoids the division; 1 of 8 is 12.5 % and prints as "13%
  // (1/8)".
  const double fraction = total > 0 ? static_cast<double>(loaded) / static_cast<double>(total) : 0.0;
  const long percent = std::lround(fraction * 100.0);
  return "加载进度: " + std::to_string(percent) + "% (" + std::to_string(loaded) + "/" + std::to_string(total) + ")";
}

}  // namespace

UIManager* UIManager::CreateInScene() {
  wf::GameObject* canvas = wf::GameObject::CreateUI("UIManager");
  canvas->GetRectTransform()->SetSize(kDesignSize);
  canvas->AddComponent<wf::Canvas>()->sortingOrder = 10;
  // The layers stack in the order they are created here, so moving one of these calls changes what
  // covers what.
  wf::GameObject* battle = Layer(canvas, "BattleParent");
  wf::GameObject* gameInfo = Layer(canvas, "GameInfoParent");
  wf::GameObject* popup = Layer(canvas, "PopupWindowParent");
  wf::Image* blocker = popup->AddComponent<wf::Image>();
  // The clear colour keeps the full-screen image unseen. raycastTarget alone decides whether it
  // catches the pointer, and it starts off because no pop-up is open yet.
  blocker->color = wf::Color::Clear();
  blocker->raycastTarget = false;
  wf::GameObject* remind = Layer(canvas, "RemindParent");

  UIManager* manager = canvas->AddComponent<UIManager>();
  manager->battleParent = battle;
  manager->gameInfoParent = gameInfo;
  manager->popupWindowParent = popup;
  manager->remindParent = remind;
  return manager;
}

void UIManager::Awake() {
  // The hook captures nothing and looks the root up when it is called, so it can be installed
  // before GameManager has its uIManager.
  ScreenHooks::startScreens = [] {
    GameManager* root = GameManager::instance;
    if (root != nullptr && root->uIManager != nullptr) root->uIManager->Init();
  };
  ScreenHooks::remind = &UIManager::Remind;
}

void UIManager::Init() {
  // The maps are emptied before loading, so until the answers come CreatePopupView finds no
  // template and shows its toast instead.
  viewPfbDic.clear();
  viewPoolDic.clear();
  remindBoardPool = {};
  labelPool = {};
  actorPool = {};
  buffPool = {};
  affixDesPool = {};
  uiCardPool = {};
  fetterGroupPool = {};
  totalCount = 0;
  loadedCount = 0;

  // The loads answer on later frames, when this manager may be gone; the callbacks that touch it
  // therefore ask self again instead of using this.
  const wf::ObjectRef<UIManager> self = this;
  wf::AssetLoader::Instance().LoadLocations(
      "PopUpView", wf::AssetType::Template,
      [self](const std::vector<wf::AssetEntry>& locations) {
        UIManager* manager = self.Get();
        if (manager == nullptr) return;
        // Set before the templates load, since each progress report divides by it.
        manager->totalCount = static_cast<int>(locations.size());
        wf::AssetLoader::Instance().LoadTemplates(
            locations,
            [self](const wf::AssetEntry&, const wf::TemplateAsset& asset) {
              UIManager* loading = self.Get();
              if (loading == nullptr) return;
              loading->RegisterTemplate(asset);
              ++loading->loadedCount;
              loading->LoadProgress.Raise(loading->loadedCount, loading->totalCount);
              wf::Log::Info(ProgressLine(loading->loadedCount, loading->totalCount));
            },
            [self](const wf::AssetLoader::BatchResult& result) {
              UIManager* loaded = self.Get();
              if (loaded == nullptr) return;
              // After a failed batch the menu is not opened, though templates registered before
              // the failure stay in the maps.
              if (!result.succeeded) {
                wf::Log::Error("弹窗加载失败: " + result.error);
                return;
              }
              wf::Log::Info("所有弹窗加载完成");
              loaded->CreatePopupView(View::GameMenu);
            });
      },
      [](const std::string& error) { wf::Log::Error("获取资源定位失败: " + error); });
}

void UIManager::RegisterTemplate(const wf::TemplateAsset& asset) {
  // The key lives on the template's PopUpView, so a copy is built, read and thrown away. Built
  // under an inactive holder, its components never wake up.
  wf::GameObject* holder = wf::GameObject::Create("TemplateProbe");
  holder->SetActive(false);
  const wf::GameObject* probe = asset.Build(holder);
  const PopUpView* view = probe != nullptr ? probe->GetComponent<PopUpView>() : nullptr;
  if (view != nullptr) {
    // Both maps are written together because CreatePopupView needs an entry in each. A second
    // template with the same viewName replaces the first and starts with an empty pool.
    viewPfbDic[view->viewName] = asset;
    viewPoolDic[view->viewName] = GameObjPool();
  }
  // The probe goes with its holder; the registry keeps the asset, not this copy.
  wf::GameObject::Destroy(holder);
}

PopUpView* UIManager::CreatePopupView(View view, const ViewArgs& args) {
  const auto pfb = viewPfbDic.find(view);
  const auto pool = viewPoolDic.find(view);
  if (pfb == viewPfbDic.end() || pool == viewPoolDic.end()) {
    CreateRemindBoard("找不到UI");
    return nullptr;
  }
  // The board goes to its own layer, so it does not add to the child count that blocks input and
  // pauses the board.
  wf::GameObject* parent = view == View::MainGame ? battleParent : popupWindowParent;
  return CreateCommonView(pool->second, pfb->second, parent, args);
}

PopUpView* UIManager::CreateCommonView(GameObjPool& pool, const wf::TemplateAsset& pfb, wf::GameObject* parent,
                                       const ViewArgs& args) {
  // An empty pool answers with nullptr, and that is what marks the object as fresh.
  wf::GameObject* object = pool.Get(parent);
  const bool fresh = object == nullptr;
  if (fresh) object = pfb.Build(parent);
  PopUpView* view = object != nullptr ? object->GetComponent<PopUpView>() : nullptr;
  if (view == nullptr) {
    wf::Log::Error("Template " + pfb.key + " makes no PopUpView");
    wf::GameObject::Destroy(object);
    return nullptr;
  }
  object->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  // OnCreate runs once per built object, while BindEvent and Init run at each opening, because a
  // pooled view comes back with new arguments.
  if (fresh) view->OnCreate();
  view->BindEvent();
  view->Init(args);
  UpdatePopUpwindowChildren();
  return view;
}

void UIManager::UpdatePopUpwindowChildren() {
  if (popupWindowParent == nullptr) return;
  // The count is taken afresh at each call, so the same method serves after opening and after
  // closing: with no child left, the blocker is released.
  const int n = popupWindowParent->GetChildCount();
  if (n > 0) popupWindowParent->GetChild(n - 1)->SetActive(true);
  InputSwitch(n > 0);
  // A pop-up over the bare board stops its clock; during a battle the battle keeps it. Closing
  // the last pop-up leaves it paused: the player resumes the board.
  PausableBoard* board = PausableBoard::Current();
  if (board != nullptr && n > 0 && !board->ShowsBattle()) board->SetIsPaused(true);
}

void UIManager::UpdatePopUpwindowChildrenCover() {
  if (popupWindowParent == nullptr) return;
  const int n = popupWindowParent->GetChildCount();
  // Only the top two children are touched: with three open, index 1 is hidden and index 2 shown,
  // while index 0 keeps the state it had.
  if (n > 1) popupWindowParent->GetChild(n - 2)->SetActive(false);
  if (n >= 1) popupWindowParent->GetChild(n - 1)->SetActive(true);
  InputSwitch(n > 0);
}

wf::Image* UIManager::Blocker() const {
  return popupWindowParent != nullptr ? popupWindowParent->GetComponent<wf::Image>() : nullptr;
}

void UIManager::InputSwitch(bool isSwitch) {
  if (wf::Image* blocker = Blocker()) blocker->raycastTarget = isSwitch;
}

void UIManager::ClearPopUpwindow() {
  closePopup.Raise();
  // The tooltip sits in remindParent, not among the views, so it is returned to its pool
  // separately.
  if (wf::GameObject* tooltip = wf::GameObject::FindWithTag(kAffixDesTag)) affixDesPool.Put(tooltip);
}

PopUpView* UIManager::FindOpenView(View view) const {
  if (popupWindowParent == nullptr) return nullptr;
  for (wf::GameObject* child : popupWindowParent->GetChildren()) {
    // A pop-up hidden under another one is skipped, so it counts as not found even while it is
    // still open.
    if (!child->IsActiveSelf()) continue;
    PopUpView* found = child->GetComponent<PopUpView>();
    if (found != nullptr && found->viewName == view && found->IsOpen()) return found;
  }
  return nullptr;
}

// A recycled widget may still carry the text, position and sibling order of its last use, which is
// why the factories set these again after taking one.
wf::GameObject* UIManager::TakeWidget(GameObjPool& pool, std::string_view pfb, wf::GameObject* parent) {
  if (pool.Size() > 0) return pool.Get(parent);
  return wf::TemplateRegistry::Instance().Build(pfb, parent);
}

void UIManager::CreateRemindBoard(std::string_view content) {
  wf::GameObject* toast = TakeWidget(remindBoardPool, remindBoardPfb, remindParent);
  if (toast == nullptr) return;
  toast->SetAsLastSibling();
  toast->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  RemindBoard* board = toast->GetComponent<RemindBoard>();
  // When the board names no label, the first text found on the toast or below it is used.
  if (wf::Text* label = board != nullptr && board->label != nullptr ? board->label
                                                                    : toast->GetComponentInChildren<wf::Text>()) {
    label->SetText(content);
  }
  if (board == nullptr) return;
  // The text must already be set here, as the fit depends on it.
  board->FitToText();
  board->Init();
}

void UIManager::Remind(std::string_view content) {
  if (GameManager::instance != nullptr && GameManager::instance->uIManager != nullptr) {
    GameManager::instance->uIManager->CreateRemindBoard(content);
  }
}

void UIManager::CreateRemindBoard(int contentIdx, std::string_view content) {
  const Language::Table& remind = CurrentPack().remind;
  // The sign is tested before the cast, since -1 turned into an unsigned index would be huge.
  std::string text = contentIdx >= 0 && static_cast<std::size_t>(contentIdx) < remind.size()
                         ? remind[static_cast<std::size_t>(contentIdx)]
                         : std::string("超出索引");
  std::string filled;
  filled.reserve(text.size());
  // One pass over the pattern, so a "?" inside content is not replaced again: "?/?" with "3" gives
  // "3/3".
  for (const char c : text) {
    if (c == '?') {
      filled += content;
    } else {
      filled += c;
    }
  }
  CreateRemindBoard(filled);
}

std::string UIManager::AffixDesText(std::string_view str) {
  static constexpr std::string_view kPrefix = "buff_";
  std::vector<std::string_view> seen;
  std::vector<std::size_t> numbers;
  for (std::size_t at = str.find(kPrefix); at != std::string_view::npos; at = str.find(kPrefix, at + 1)) {
    // Taking the whole run of digits keeps buff_1 and buff_12 apart. "buff_3 buff_12 buff_3"
    // yields 3 and 12, and a prefix with no digit after it is skipped.
    std::size_t end = at + kPrefix.size();
    while (end < str.size() && str[end] >= '0' && str[end] <= '9') ++end;
    if (end == at + kPrefix.size()) continue;
    const std::string_view match = str.substr(at, end - at);
    if (std::find(seen.begin(), seen.end(), match) != seen.end()) continue;
    std::size_t number = 0;
    const auto [ptr, error] = std::from_chars(match.data() + kPrefix.size(), match.data() + match.size(), number);
    // Only digits reach the parser, so a failure here means the number does not fit std::size_t.
    if (error != std::errc() || ptr != match.data() + match.size()) {
      throw std::out_of_range("Buff number out of range in tooltip text: " + std::string(match));
    }
    seen.push_back(match);
    numbers.push_back(number);
  }
  std::string text(str);
  // Text that names no buff returns before the language pack is needed, so it works without a
  // language manager.
  if (numbers.empty()) return text;
  const Language& pack = CurrentPack();
  for (const std::size_t number : numbers) {
    text += "\n<#43536c>—————————————————</color>\n";
    // at() throws for a number past the table, so a half-built glossary is not returned.
    text += pack.buffName.at(number);
    text += "：";
    text += pack.buffDes.at(number);
  }
  return text;
}

wf::GameObject* UIManager::CreateAffixDes(std::string_view str, wf::Vec2 screenPoint) {
  // Built first because it can throw: the tooltip on screen then stays as it was.
  const std::string text = AffixDesText(str);
  // Put back before TakeWidget runs, which can then hand out the same object again.
  if (wf::GameObject* shown = wf::GameObject::FindWithTag(kAffixDesTag)) affixDesPool.Put(shown);
  wf::GameObject* tooltip = TakeWidget(affixDesPool, affixDesPfb, remindParent);
  if (tooltip == nullptr) return nullptr;
  tooltip->SetAsLastSibling();
  if (AffixDes* box = tooltip->GetComponent<AffixDes>()) {
    box->SetText(text);
  } else if (wf::Text* label = tooltip->GetComponentInChildren<wf::Text>()) {
    label->SetText(text);
  }

  const wf::Vec2 p = wf::Canvas::DesignToLocal(*remindParent).Apply(screenPoint);
  const wf::Vec2 layer = remindParent->GetRectTransform()->GetSize();
  // Measured only after the new text is set, since the placement below depends on this size.
  const wf::Vec2 box = tooltip->GetRectTransform()->GetSize();
  // A box wider than the layer cannot fit either way; it stays centred.
  const float reach = std::max(0.0f, layer.x * 0.5f - box.x * 0.5f);
  // reach is half the free width: a layer 1920 wide and a box 400 wide give 760, so a pointer at x
  // = 900 puts the centre at 760 and the box ends at the layer's edge. Keeping reach at zero or
  // more also keeps the bounds of std::clamp in order.
  const float x = std::clamp(p.x, -reach, reach);
  const float lift = box.y * 0.5f + kAffixDesOffset;
  // The box goes above the pointer unless its top would leave the layer. With a layer 1080 high
  // and a box of 200 the limit is 540 - 240 = 300 and lift is 140: a pointer at y = 100 puts the
  // centre at 240, one at y = 350 puts it below, at 210.
  const float y = p.y > layer.y * 0.5f - (box.y + kAffixDesOffset) ? p.y - lift : p.y + lift;
  tooltip->GetTransform()->SetLocalPosition({x, y, 0.0f});
  return tooltip;
}

GameLabel* UIManager::CreateLabel(std::string_view content, wf::Vec3 pos, GameLabelType type) {
  wf::GameObject* object = TakeWidget(labelPool, labelPfb, gameInfoParent);
  if (object == nullptr) return nullptr;
  object->SetAsLastSibling();
  GameLabel* label = object->GetComponent<GameLabel>();
  if (label == nullptr) {
    wf::Log::Error("Template " + labelPfb + " makes no GameLabel");
    labelPool.Put(object);
    return nullptr;
  }
  // Runs for recycled labels as well as new ones, so each use passes its own content, position and
  // type.
  label->Init(content, pos, type);
  return label;
}
