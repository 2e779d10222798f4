#pragma once
// Building blocks of the screens' templates: the framed dialog with its title ribbon and close
// button, pictures, sliders, toggles, tab strips and the card picture, all in the shared
// dark-and-gold look.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Button.h"

class FetterIcon;
class OptionButtonGroup;

namespace wf {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace wf

class ScreenWidgets {
 public:
  static constexpr wf::Vec2 kScreen{1920.0f, 1080.0f};
  static constexpr wf::Vec2 kCardSize{150.0f, 200.0f};

  // Calls the view's method on a click, if the view is still there.
  template <class V, class Method>
  static void OnClick(wf::Button* button, V* view, Method method) {
    const wf::ObjectRef<V> self = view;
    button->onClick.Subscribe([self, method] {
      if (V* target = self.Get()) (target->*method)();
    });
  }

  // A full-screen root named name under parent.
  static wf::GameObject* Root(wf::GameObject* parent, const std::string& name);
  // A picture of the catalog's sprite under key, drawn at once; clear when the catalog has none.
  static wf::Image* Picture(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                            std::string_view key, wf::Color tint);
  // A picture that receives a sprite later (card icons, flags).
  static wf::Image* Slot(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size);
  static wf::Slider* MakeSlider(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float width);
  // A check box of side size.
  static wf::Toggle* MakeToggle(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size);
  // A thin gold rule with a diamond in its middle.
  static void Ornament(wf::GameObject* parent, wf::Vec2 centre, float width);
  // A strip of tabs under parent, each a rounded plate with a caption, and the sliding
  // indicator under them; the group's colour event paints the plate and the caption.
  static OptionButtonGroup* Tabs(wf::GameObject* parent, wf::Vec2 centre, float tabWidth, int count,
                                 std::vector<wf::Text*>& captions);
  // A fetter set's icon in a framed square that takes the press for its tooltip.
  static FetterIcon* FetterSlot(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size);
  // Lets the player hold the buff links of a rich-text label for their description.
  static void HoldableLinks(wf::Text* label);
  // The card picture (template "UI/Card_UI").
  static wf::GameObject* BuildCardUI(wf::GameObject* parent);
};
