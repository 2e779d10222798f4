#pragma once
// The picture of one card inside a screen: face or back, name, picture, quality frame and an
// extra line. The owner decides what a click, press or release does; the picture itself only
// plays the click sound. Pictures are pooled in UIManager.uiCardPool and shared by every screen.
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace wf {
class GameObject;
class Image;
class Text;
}  // namespace wf

class Card_UI : public wf::Component,
                public wf::IPointerClickHandler,
                public wf::IPointerDownHandler,
                public wf::IPointerUpHandler {
 public:
  wf::Text* cardName = nullptr;
  wf::Image* cardImage = nullptr;
  wf::Image* cardFrame = nullptr;
  wf::GameObject* front = nullptr;
  wf::GameObject* back = nullptr;
  wf::GameObject* adBt = nullptr;
  wf::Text* otherInfo = nullptr;
  wf::GameObject* otherSign = nullptr;

  bool isUnlock = false;
  int cId = 0;
  int quality = 0;

  std::function<void(Card_UI*)> clickAction;
  std::function<void(Card_UI*)> pointUpAction;
  std::function<void(Card_UI*, wf::PointerEventData&)> pointDownAction;

  // A picture from UIManager.uiCardPool (or a new one) under parent, set up by Init. Its
  // callbacks are those of its last owner until the new owner replaces them.
  static Card_UI* CreateUICard(int cardId, int quality, bool unlocked, wf::GameObject* parent);
  // Puts the picture back into UIManager.uiCardPool.
  static void Recover(Card_UI* card);
  // Puts every picture under parent back into the pool.
  static void RecoverAll(wf::GameObject* parent);

  // A locked picture keeps whatever name and pictures it had and shows its back.
  void Init(int cardId, bool unlock, int qua);
  void LoadCardInfo(int cardId);
  void DisplayImage();
  void HideImage();
  void WriteOtherMes(const std::string& text);
  // The first child, which holds the visible content; owners show or hide it themselves.
  wf::GameObject* Content() const;
  void SetCallbacks(std::function<void(Card_UI*)> click, std::function<void(Card_UI*, wf::PointerEventData&)> down,
                    std::function<void(Card_UI*)> up);

  void OnPointerClick(wf::PointerEventData& eventData) override;
  void OnPointerDown(wf::PointerEventData& eventData) override;
  void OnPointerUp(wf::PointerEventData& eventData) override;
};
