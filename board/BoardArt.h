#pragma once
// The board's pictures. Each piece of art is a sprite asset when the catalog lists one and
// otherwise a picture painted here once, so that the board and every card look finished before
// (and without) their drawn sprites: quality backgrounds, a picture per card type, the day
// bar's sun and moon, the buttons' icons and the board's background.
#include <memory>
#include <string>
#include <string_view>

#include "platform/math/Vec.h"

namespace wf {
class Image;
class Sprite;
class Text;
}  // namespace wf

class BoardArt {
 public:
  // Palette of the board.
  static constexpr wf::Color Cream = wf::Color::FromRgb(0xf6ead0);
  static constexpr wf::Color Gold = wf::Color::FromRgb(0xf2c14e);

  // Quality 0..5: grey, green, blue, purple, orange, red; outside that range grey.
  static wf::Color QualityColor(int quality);

  // Shows the sprite asset `key` when the catalog has it (loaded on a later frame, the
  // fallback meanwhile); otherwise the fallback.
  static void ApplySprite(wf::Image* image, const std::string& key, std::shared_ptr<wf::Sprite> fallback);
  // The catalog's sprite `key` read at once (templates keep their pictures in fields), or the
  // fallback when the catalog has none or its file cannot be read.
  static std::shared_ptr<wf::Sprite> UiSprite(const std::string& key, std::shared_ptr<wf::Sprite> fallback);

  // A card's name on its title bar: shrunk to fit the bar's width.
  static void SetTitle(wf::Text* label, std::string_view name);

  // Nine-sliced card background in the quality's colours.
  static std::shared_ptr<wf::Sprite> QualityBackground(int quality);
  // The picture of a card type (CardType), shown when the card's own picture is missing.
  static std::shared_ptr<wf::Sprite> CardPicture(int type);
  // Nine-sliced parchment plate behind the picture.
  static std::shared_ptr<wf::Sprite> PicturePlate();
  // A soft glow ring, nine-sliced, for frames and the precious card's shine.
  static std::shared_ptr<wf::Sprite> GlowFrame();
  static std::shared_ptr<wf::Sprite> Background();
  static std::shared_ptr<wf::Sprite> Sun();
  static std::shared_ptr<wf::Sprite> Moon();
  static std::shared_ptr<wf::Sprite> PauseIcon();
  static std::shared_ptr<wf::Sprite> PlayIcon();
  static std::shared_ptr<wf::Sprite> ExitIcon();
  static std::shared_ptr<wf::Sprite> GuideIcon();
  static std::shared_ptr<wf::Sprite> ConsoleIcon();
  static std::shared_ptr<wf::Sprite> Hourglass();
  static std::shared_ptr<wf::Sprite> Coin();
  // The hint arrow, pointing down: a gold head and shaft with a dark rim.
  static std::shared_ptr<wf::Sprite> HintArrow();
};
