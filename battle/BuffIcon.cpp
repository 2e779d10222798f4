/*
 * Builds, fills and animates a single buff icon. Create takes an object from the UI manager's
 * pool, and Init then gives it a buff's background, picture and count, so a reused icon carries
 * nothing over from its previous buff. Later changes go through UpdateBuffCount alone, which also
 * decides whether the icon is visible. A press borrows a description box from the UI manager, and
 * the release gives it back.
 */
#include "battle/BuffIcon.h"

#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/IconPath.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UIManager.h"
#include "presentation/UITheme.h"

namespace {

constexpr wf::Vec2 kIconSize{88.0f, 88.0f};

wf::GameObject* BuildBuffIcon(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "BuffIcon", {0.0f, 0.0f}, kIconSize);
  BuffIcon* buffIcon = root->AddComponent<BuffIcon>();
  // The order matters: Init picks index 0 for a buff and 1 for a debuff. The background has no
  // sprite until then.
  buffIcon->bgSprites = {UITheme::FramedSprite(10, 3, UITheme::DeepGold, UITheme::Panel),
                         UITheme::FramedSprite(10, 3, wf::Color::FromRgb(0x8a2d2d), UITheme::Panel)};
  buffIcon->bg = root->AddComponent<wf::Image>();
  buffIcon->bg->type = wf::ImageType::Sliced;
  wf::GameObject* picture = UITheme::Node(root, "Icon", {0.0f, 0.0f}, {72.0f, 72.0f});
  buffIcon->icon = picture->AddComponent<wf::Image>();
  buffIcon->icon->preserveAspect = true;
  // Presses pass through the picture to the root, which carries the component that handles them.
  buffIcon->icon->raycastTarget = false;
  buffIcon->num = UITheme::Label(root, "Num", "", {22.0f, -24.0f}, {60.0f, 40.0f}, 36.0f, UITheme::Cream);
  buffIcon->num->SetFontStyle(wf::FontStyle::Bold);
  buffIcon->num->SetOutlineColor(UITheme::Ink);
  buffIcon->num->SetOutlineWidth(2.0f);
  return root;
}

}  // namespace

void BuffIcon::RegisterTemplate() {
  // The key must be the string Create later passes to TakeWidget, so it is read from the UI
  // manager when there is one. The literal only serves when registration runs earlier, and must
  // then match buffObj.
  const std::string key = GameManager::instance != nullptr && GameManager::instance->uIManager != nullptr
                              ? GameManager::instance->uIManager->buffObj
                              : std::string("UI/BuffIcon");
  wf::TemplateRegistry::Instance().Register(key, &BuildBuffIcon);
}

BuffIcon* BuffIcon::Create(int buffId, int amount, wf::GameObject* parent) {
  if (GameManager::instance == nullptr || GameManager::instance->uIManager == nullptr) return nullptr;
  UIManager& ui = *GameManager::instance->uIManager;
  wf::GameObject* object = UIManager::TakeWidget(ui.buffPool, ui.buffObj, parent);
  BuffIcon* buffIcon = object != nullptr ? object->GetComponent<BuffIcon>() : nullptr;
  if (buffIcon == nullptr) return nullptr;
  // A pooled object may come back at any position among its siblings; moving it to the end keeps
  // the row in order of creation.
  object->SetAsLastSibling();
  buffIcon->Init(buffId, amount);
  return buffIcon;
}

void BuffIcon::Init(int id, int amount) {
  currId = id;
  const std::vector<Buff>& buffs = GameManager::Config().buffs;
  // The sign is tested before the cast, as a negative id would turn into a huge index. An id
  // outside the list gets the plain buff background.
  const bool debuff = id >= 0 && static_cast<std::size_t>(id) < buffs.size() && buffs[static_cast<std::size_t>(id)].isDebuff;
  if (bg != nullptr) bg->sprite = bgSprites[debuff ? 1 : 0];
  if (icon != nullptr) SpriteAssets::Apply(icon, IconPath::Key(IconPath::buffIcon, id));
  UpdateBuffCount(amount);
}

void BuffIcon::UpdateBuffCount(int amount) {
  wf::GameObject* object = GetGameObject();
  wf::Transform* transform = GetTransform();
  // Stops a pop that is still running, so two sequences never drive the scale at once. This
  // happens on every first show, because BuffManager calls this method again right after Create.
  // An icon stopped at scale 1.2 starts the next pop from there and still ends at 1.
  wf::TweenManager::Instance().Kill(transform);
  if (num != nullptr) num->SetText(std::to_string(amount));
  object->SetActive(amount != 0);
  if (amount == 0) return;
  auto getter = [transform] { return transform->GetLocalScale(); };
  auto setter = [transform](wf::Vec3 scale) { transform->SetLocalScale(scale); };
  // Grows to 1.3 and returns to 1, 0.15 each way, 0.3 in total. The sequence is tied to the
  // transform, which is how the Kill above finds it.
  wf::Sequence::Create(transform)
      .Append(wf::Tween::To(transform, getter, setter, {kPopScale, kPopScale, kPopScale}, kPopTime).SetEase(wf::Ease::Linear))
      .Append(wf::Tween::To(transform, getter, setter, {1.0f, 1.0f, 1.0f}, kPopTime).SetEase(wf::Ease::Linear));
}

void BuffIcon::OnPointerDown(wf::PointerEventData& eventData) {
  if (currId < 0 || GameManager::instance == nullptr || GameManager::instance->uIManager == nullptr ||
      GameManager::instance->languageManager == nullptr) {
    return;
  }
  const Language& pack = GameManager::instance->languageManager->GetLanguageText();
  const auto id = static_cast<std::size_t>(currId);
  // Names and descriptions are separate lists in the language pack and may differ in length, so
  // the id must fit both.
  if (id >= pack.buffName.size() || id >= pack.buffDes.size()) return;
  detailBd = GameManager::instance->uIManager->CreateAffixDes(pack.buffName[id] + "：" + pack.buffDes[id],
                                                              eventData.position);
}

void BuffIcon::OnPointerUp(wf::PointerEventData&) {
  if (detailBd == nullptr) return;
  if (GameManager::instance != nullptr && GameManager::instance->uIManager != nullptr) {
    GameManager::instance->uIManager->affixDesPool.Put(detailBd);
  }
  // Cleared even if the UI manager is gone, so a second release cannot return the same box twice.
  detailBd = nullptr;
}
