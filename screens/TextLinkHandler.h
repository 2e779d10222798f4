#pragma once
// Shows a buff's name and description while the player holds a buff link ("buff_N") inside the
// rich-text label on the same object.
#include "platform/scene/Component.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {
class GameObject;
class Text;
}  // namespace wf

class TextLinkHandler : public wf::Component, public wf::IPointerDownHandler, public wf::IPointerUpHandler {
 public:
  wf::Text* m_TextComponent = nullptr;
  wf::GameObject* affixDes = nullptr;

  void Awake() override;
  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;
};
