#pragma once
// A language's flag as a button: the language picker lists them and the settings show the
// current one.
#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"

namespace wf {
class Image;
}

class IconFlag : public wf::Component, public wf::IPointerClickHandler {
 public:
  wf::Image* flagImage = nullptr;
  std::function<void(IconFlag*)> clickAction;
  int fId = 0;

  void Init(int flagId);
  void LoadFlag(int flagId);
  void OnPointerClick(wf::PointerEventData& eventData) override;
};
