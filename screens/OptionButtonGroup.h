#pragma once
// A tab selector: options side by side, a sliding indicator under the selected one, and the
// selected and unselected colours handed to the owner, which paints the options itself.
#include <vector>

#include "platform/event/Event.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace wf {
class GameObject;
}

class OptionButtonGroup : public wf::Component {
 public:
  static constexpr float kSlideTime = 0.2f;

  // Option objects; the index is the option number.
  std::vector<wf::GameObject*> element;
  wf::GameObject* trigger = nullptr;
  wf::Color selectColor = wf::Color::White();
  wf::Color defaultColor = wf::Color::White();
  int currIdx = 0;
  // False while the indicator slides: a click then is ignored.
  bool isComplete = true;
  wf::Event<wf::GameObject*, wf::Color> ReplaceColorEvent;
  wf::Event<int> ReplaceIdxEvent;

  void Start() override;
  void OnClick(int idx);
  void SetDefaultPos(int idx);
  void SetColor(wf::GameObject* object, wf::Color color);

 private:
  wf::Routine PlaceAfterLayout();
  float OptionX(int idx) const;
};
