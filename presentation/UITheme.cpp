/*
 * Builds the common look of screens made in code: panels, labels, buttons and whole dialogs. Node
 * creates and places the objects, Rounded and Label put a picture or a text on them, and the
 * larger builders combine these. Dialog frames are drawn pixel by pixel in FramedSprite and shown
 * at once; UseSprite then swaps in catalog art when it loads. Rounded and Label make parts that
 * ignore the pointer, so the button builders turn raycastTarget on again for their plate.
 */
#include "presentation/UITheme.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/render/Image.h"
#include "platform/render/Shadow.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteAssets.h"

wf::ColorBlock UITheme::ControlColors() {
  wf::ColorBlock block;
  // Normal sits below full white, which leaves room for the highlight to brighten the control.
  block.normalColor = wf::Color(0.88f, 0.88f, 0.88f, 1.0f);
  block.highlightedColor = wf::Color::White();
  block.pressedColor = wf::Color(0.68f, 0.68f, 0.68f, 1.0f);
  block.disabledColor = wf::Color(0.55f, 0.55f, 0.55f, 0.6f);
  block.fadeDuration = 0.1f;
  return block;
}

void UITheme::InstallControlColors() { wf::Selectable::SetDefaultColors(ControlColors()); }

wf::GameObject* UITheme::Node(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size) {
  wf::GameObject* object = wf::GameObject::CreateUI(name, parent);
  object->GetRectTransform()->SetSize(size);
  object->GetRectTransform()->SetAnchoredPosition(centre);
  return object;
}

wf::Image* UITheme::Rounded(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                            wf::Color color, int radius) {
  wf::Image* image = Node(parent, name, centre, size)->AddComponent<wf::Image>();
  image->sprite = wf::Sprite::RoundedRect(radius);
  image->type = wf::ImageType::Sliced;
  image->color = color;
  image->raycastTarget = false;
  return image;
}

wf::Text* UITheme::Label(wf::GameObject* parent, const std::string& name, const std::string& text, wf::Vec2 centre,
                         wf::Vec2 size, float fontSize, wf::Color color, wf::HorizontalAlignment align) {
  wf::Text* label = Node(parent, name, centre, size)->AddComponent<wf::Text>();
  label->SetFontSize(fontSize);
  label->SetAlignment(align, wf::VerticalAlignment::Middle);
  label->SetText(text);
  label->color = color;
  label->raycastTarget = false;
  return label;
}

void UITheme::DropShadow(wf::GameObject* object, wf::Vec2 offset, float alpha) {
  wf::Shadow* shadow = object->AddComponent<wf::Shadow>();
  shadow->effectDistance = offset;
  shadow->effectColor = wf::Color(0.0f, 0.0f, 0.0f, alpha);
}

wf::Image* UITheme::FramedPanel(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                                wf::Color edge, wf::Color face, int radius, float frame) {
  wf::Image* outer = Rounded(parent, name, centre, size, edge, radius);
  // The inner corner shrinks by the frame so that both curves share a centre: radius 14 with frame
  // 3 gives 11. A radius no larger than the frame is kept, as subtracting would leave nothing. The
  // face loses the frame on both sides, so 100 x 60 becomes 94 x 54.
  const int innerRadius = radius > static_cast<int>(frame) ? radius - static_cast<int>(frame) : radius;
  Rounded(outer->GetGameObject(), "Face", {0.0f, 0.0f}, size - wf::Vec2(2.0f * frame, 2.0f * frame), face, innerRadius);
  return outer;
}

wf::Button* UITheme::MakeButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                                wf::Color face, wf::Color ink) {
  wf::Image* image = Rounded(parent, name, centre, size, face, 14);
  // The plate has to catch the pointer for the button; the caption above it stays transparent to
  // it.
  image->raycastTarget = true;
  DropShadow(image->GetGameObject(), {0.0f, -5.0f}, 0.4f);
  // The caption starts empty for the caller to fill, and is 16 units narrower than the button,
  // which leaves 8 at either side.
  wf::Text* caption = Label(image->GetGameObject(), "Caption", "", {0.0f, 2.0f}, size - wf::Vec2(16.0f, 0.0f), 28.0f, ink);
  caption->SetFontStyle(wf::FontStyle::Bold);
  caption->SetWrapping(false);
  return image->GetGameObject()->AddComponent<wf::Button>();
}

// Puts a dimming veil on root and a panel with a title ribbon inside it. The returned object is
// the panel, to which the caller adds its content; title receives the empty heading label.
wf::GameObject* UITheme::Dialog(wf::GameObject* root, wf::Vec2 size, wf::Text*& title) {
  wf::Image* veil = root->AddComponent<wf::Image>();
  veil->color = Backdrop.WithAlpha(0.72f);
  wf::Image* panel = Node(root, "Panel", {0.0f, -10.0f}, size)->AddComponent<wf::Image>();
  // This drawn frame is what shows until UI/Panel.png has loaded, and it stays if the catalog
  // lacks that sprite.
  panel->sprite = FramedSprite(24, 3, Gold.WithAlpha(0.9f), Panel);
  panel->type = wf::ImageType::Sliced;
  UseSprite(panel, "UI/Panel.png");
  wf::GameObject* box = panel->GetGameObject();
  DropShadow(box, {0.0f, -14.0f}, 0.55f);
  // The ribbon straddles the panel's top edge: for a height of 600 its centre is at 294 and its
  // top at 336, 36 above the panel.
  wf::Image* ribbon = Node(box, "TitleRibbon", {0.0f, size.y * 0.5f - 6.0f}, {470.0f, 84.0f})->AddComponent<wf::Image>();
  ribbon->sprite = FramedSprite(18, 2, Gold, PanelEdge);
  ribbon->type = wf::ImageType::Sliced;
  ribbon->raycastTarget = false;
  UseSprite(ribbon, "UI/PanelHeader.png");
  title = Label(ribbon->GetGameObject(), "Title", "", {0.0f, 6.0f}, {380.0f, 56.0f}, 38.0f, Cream);
  title->SetFontStyle(wf::FontStyle::Bold);
  title->SetWrapping(false);
  return box;
}

wf::Button* UITheme::RoundButton(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size,
                                 std::string_view icon) {
  // A corner radius of half the size turns the square into a disc: size 76 gives radius 38, with a
  // face 70 wide of radius 35 inside it.
  wf::Image* plate = FramedPanel(parent, name, centre, {size, size}, Gold.WithAlpha(0.9f), PanelEdge,
                                 static_cast<int>(size * 0.5f), 3.0f);
  plate->raycastTarget = true;
  DropShadow(plate->GetGameObject(), {0.0f, -5.0f}, 0.45f);
  wf::Image* image = Node(plate->GetGameObject(), "Icon", {0.0f, 0.0f}, {size * 0.52f, size * 0.52f})->AddComponent<wf::Image>();
  image->raycastTarget = false;
  image->preserveAspect = true;
  image->color = Cream;
  // Read at once, so the button does not appear without its icon first.
  image->sprite = SpriteAssets::LoadNow(icon);
  // An image without a sprite would fill its box with plain colour, so a missing icon is made
  // invisible and the plate stays usable.
  if (!image->sprite) image->color = wf::Color::Clear();
  return plate->GetGameObject()->AddComponent<wf::Button>();
}

wf::Button* UITheme::CloseButton(wf::GameObject* box, wf::Vec2 panelSize) {
  // The centre lies 18 units inside the corner: on an 800 x 600 panel that is (382, 282), and the
  // 76-unit button reaches 20 past both edges.
  return RoundButton(box, "Close", {panelSize.x * 0.5f - 18.0f, panelSize.y * 0.5f - 18.0f}, 76.0f, "UI/Icon_Close.png");
}

namespace {

// The share of a pixel inside a rounded rectangle of the given inset and corner radius, from
// 4 x 4 samples.
float Coverage(int x, int y, int side, float inset, float radius) {
  int inside = 0;
  const float low = inset + radius;
  const float high = static_cast<float>(side) - inset - radius;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const float px = static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f;
      const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f;
      // Distance to the nearest point of the core square between low and high. Beside a straight
      // edge one of the two parts is zero, so the test is a plain limit; near a corner both count
      // and give the arc. Radius 24 without inset on side 50 gives a core from 24 to 26.
      const float dx = px - std::clamp(px, low, high);
      const float dy = py - std::clamp(py, low, high);
      if (dx * dx + dy * dy <= radius * radius) ++inside;
    }
  }
  return static_cast<float>(inside) / 16.0f;
}

}  // namespace

std::shared_ptr<wf::Sprite> UITheme::FramedSprite(int radius, int frame, wf::Color edge, wf::Color face) {
  static std::map<std::string, std::shared_ptr<wf::Sprite>> made;
  radius = std::max(radius, 2);
  // Keeping the frame below the radius leaves the inner corner a radius of at least 1.
  frame = std::clamp(frame, 0, radius - 1);
  char key[160];
  // The key holds everything that shapes the picture. Colours enter with three decimals, so two
  // that differ by less can share one sprite.
  std::snprintf(key, sizeof key, "framed:%d:%d:%.3f,%.3f,%.3f,%.3f:%.3f,%.3f,%.3f,%.3f", radius, frame,
                static_cast<double>(edge.r), static_cast<double>(edge.g), static_cast<double>(edge.b),
                static_cast<double>(edge.a), static_cast<double>(face.r), static_cast<double>(face.g),
                static_cast<double>(face.b), static_cast<double>(face.a));
  if (const auto found = made.find(key); found != made.end()) return found->second;

  // Two corners and a middle of 2 pixels: radius 24 gives 50. The border set below equals the
  // radius, so slicing stretches only that middle and the corners keep their shape.
  const int side = 2 * radius + 2;
  std::shared_ptr<wf::Texture> texture = wf::Texture::Solid(side, side, wf::Color::Clear(), key);
  // Returns before the cache is written, so the next call tries again.
  if (!texture) return nullptr;
  const float r = static_cast<float>(radius);
  const float f = static_cast<float>(frame);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float outer = Coverage(x, y, side, 0.0f, r);
      // Without a frame the inner share is 1 everywhere, which paints the whole shape in the face
      // colour.
      const float inner = frame > 0 ? Coverage(x, y, side, f, r - f) : 1.0f;
      wf::Color color = wf::Color::Lerp(edge, face, inner);
      // The outer share scales only alpha, which smooths the rim: a pixel with 8 of 16 samples
      // inside keeps half its opacity.
      color.a *= outer;
      texture->SetPixel(x, y, color);
    }
  }
  const wf::SpriteBorder border{r, r, r, r};
  std::shared_ptr<wf::Sprite> sprite = wf::Sprite::Create(texture, {}, {0.5f, 0.5f}, border, key);
  made.emplace(key, sprite);
  return sprite;
}

void UITheme::UseSprite(wf::Image* image, std::string_view key, std::optional<wf::Vec2> loadedSize) {
  // loadedSize is copied into the callback, which runs after this call has returned.
  SpriteAssets::Apply(image, key, [loadedSize](wf::Image& shown) {
    // Art with a border is sliced so its corners survive resizing. The colour goes to white so
    // that a tint chosen for the earlier picture does not stain the loaded one.
    shown.type = shown.sprite->GetBorder().IsZero() ? wf::ImageType::Simple : wf::ImageType::Sliced;
    shown.color = wf::Color::White();
    if (loadedSize && shown.GetRectTransform() != nullptr) shown.GetRectTransform()->SetSize(*loadedSize);
  });
}
