#pragma once
// The look every screen shares: a dark slate palette with gold accents, rounded panels with a
// soft drop shadow, and the helpers that build them. Pictures are drawn with the engine's
// rounded-rectangle sprite, so the screens need no image files of their own.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/TextLayout.h"

namespace wf {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace wf

class UITheme {
 public:
  static constexpr wf::Color Backdrop = wf::Color::FromRgb(0x0b0f16);
  static constexpr wf::Color Panel = wf::Color::FromRgb(0x1f2634);
  static constexpr wf::Color PanelEdge = wf::Color::FromRgb(0x2d3648);
  static constexpr wf::Color Well = wf::Color::FromRgb(0x161c27);
  static constexpr wf::Color Slate = wf::Color::FromRgb(0x3a4558);
  static constexpr wf::Color Gold = wf::Color::FromRgb(0xe8b04a);
  static constexpr wf::Color DeepGold = wf::Color::FromRgb(0xa87a2c);
  static constexpr wf::Color Cream = wf::Color::FromRgb(0xf3e6c8);
  static constexpr wf::Color Parchment = wf::Color::FromRgb(0xf7efdc);
  static constexpr wf::Color Ink = wf::Color::FromRgb(0x1b1f27);
  static constexpr wf::Color Body = wf::Color::FromRgb(0xd8dde6);
  static constexpr wf::Color Muted = wf::Color::FromRgb(0x8892a6);

  // How every button and toggle shows its state: a little dimmed at rest so that the pointer
  // can lift it to full brightness (a tint never brightens a picture), darker when pressed,
  // greyed and faded when disabled, each change in a short fade.
  static wf::ColorBlock ControlColors();
  // Makes ControlColors the colours of every control made from now on.
  static void InstallControlColors();

  // A UI object of this size, centred at centre in its parent.
  static wf::GameObject* Node(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size);
  // A rounded, nine-sliced rectangle that lets the pointer through.
  static wf::Image* Rounded(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                            wf::Color color, int radius);
  // A label that lets the pointer through, vertically centred.
  static wf::Text* Label(wf::GameObject* parent, const std::string& name, const std::string& text, wf::Vec2 centre,
                         wf::Vec2 size, float fontSize, wf::Color color,
                         wf::HorizontalAlignment align = wf::HorizontalAlignment::Center);
  static void DropShadow(wf::GameObject* object, wf::Vec2 offset, float alpha);
  // A framed panel: the edge colour shows as a border of `frame` units around the face.
  // Returns the edge; the face is its child "Face".
  static wf::Image* FramedPanel(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                                wf::Color edge, wf::Color face, int radius, float frame);
  // A nine-sliced rounded rectangle of face colour inside an edge `frame` pixels wide, so one
  // image can be resized freely and keep its frame. Made once per set of values.
  static std::shared_ptr<wf::Sprite> FramedSprite(int radius, int frame, wf::Color edge, wf::Color face);
  // Shows the catalog's sprite under key on image once it has loaded, untinted, sliced when the
  // sprite has a border, and at loadedSize when one is given. Until then, and for good when the
  // catalog has no such sprite, the image keeps what it shows: templates draw a fallback first.
  static void UseSprite(wf::Image* image, std::string_view key, std::optional<wf::Vec2> loadedSize = std::nullopt);
  // A dialog on root: the dimmed screen, the framed panel with its drop shadow and the title
  // ribbon on its top edge, whose label is title. Returns the panel.
  static wf::GameObject* Dialog(wf::GameObject* root, wf::Vec2 size, wf::Text*& title);
  // A round button with an icon, its face a framed disc.
  static wf::Button* RoundButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size,
                                 std::string_view icon);
  // A round close button on the panel's top-right corner.
  static wf::Button* CloseButton(wf::GameObject* box, wf::Vec2 panelSize);
  // A rounded button with a centred bold caption (the child "Caption").
  static wf::Button* MakeButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                                wf::Color face, wf::Color ink);
};
