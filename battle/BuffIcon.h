#pragma once
// One buff icon in a combatant's row: the buff's picture on a buff or debuff background and its
// stack count; pressing it shows the buff's name and description until the release. Icons are
// pooled (UIManager::buffPool) and made from the "UI/BuffIcon" template.
#include <array>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace wf

class BuffIcon : public wf::Component, public wf::IPointerDownHandler, public wf::IPointerUpHandler {
 public:
  wf::Image* icon = nullptr;
  int currId = -1;
  wf::GameObject* detailBd = nullptr;
  wf::Text* num = nullptr;
  wf::Image* bg = nullptr;
  // [0] behind a buff, [1] behind a debuff.
  std::array<std::shared_ptr<wf::Sprite>, 2> bgSprites;

  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopTime = 0.15f;

  // An icon from the pool (or the template) under parent, showing buffId with amount; nullptr
  // when there is no UI manager or no template.
  static BuffIcon* Create(int buffId, int amount, wf::GameObject* parent);
  // Registers the "UI/BuffIcon" template.
  static void RegisterTemplate();

  void Init(int id, int amount);
  // Shows the amount; the icon is shown only while the amount is not 0, with a short pop.
  void UpdateBuffCount(int amount);

  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;
};
