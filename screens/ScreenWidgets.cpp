/*
 * Builds small UI trees in code: pictures, sliders, toggles, tab strips, the card picture and icon
 * frames. Each builder creates nodes under the given parent, adds components and points their
 * fields at the nodes it just made, so a caller gets a wired but still empty widget to fill. Slot
 * is the base for images whose sprite comes later, and Picture extends it by loading one at once.
 * The only state kept between calls is the grey material that fetter icons share.
 */
#include "screens/ScreenWidgets.h"

#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UITheme.h"
#include "screens/Card_UI.h"
#include "screens/FetterIcon.h"
#include "screens/OptionButtonGroup.h"
#include "screens/TextLinkHandler.h"

wf::GameObject* ScreenWidgets::Root(wf::GameObject* parent, const std::string& name) {
  return UITheme::Node(parent, name, {0.0f, 0.0f}, kScreen);
}

// Starts from Slot, so the picture ignores the pointer and keeps its aspect. A caller can test the
// returned image's sprite to learn whether the key was found, as MakeToggle does.
wf::Image* ScreenWidgets::Picture(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size,
                                  std::string_view key, wf::Color tint) {
  wf::Image* image = Slot(parent, name, centre, size);
  image->color = tint;
  image->sprite = SpriteAssets::LoadNow(key);
  // The tint is dropped when there is no sprite, so the empty image stays invisible. A caller that
  // sets its own sprite afterwards must also set the colour again.
  if (!image->sprite) image->color = wf::Color::Clear();
  return image;
}

wf::Image* ScreenWidgets::Slot(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, wf::Vec2 size) {
  wf::Image* image = UITheme::Node(parent, name, centre, size)->AddComponent<wf::Image>();
  // The image takes no pointer input, so a press on it is left to the framed object around it,
  // such as the fetter frame or the flag button.
  image->raycastTarget = false;
  image->preserveAspect = true;
  return image;
}

// Layers track, fill and handle under one object and hands the last two to the Slider, which moves
// them. The range is left to the caller; SliderRow sets it for the settings screen.
wf::Slider* ScreenWidgets::MakeSlider(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float width) {
  wf::GameObject* object = UITheme::Node(parent, name, centre, {width, 48.0f});
  // An invisible surface 48 units high, so the slider offers more to press than its 14-unit track.
  wf::Image* hit = object->AddComponent<wf::Image>();
  hit->color = wf::Color::Clear();
  UITheme::Rounded(object, "Track", {0.0f, 0.0f}, {width, 14.0f}, UITheme::Well, 7);
  wf::Image* fill = UITheme::Rounded(object, "Fill", {0.0f, 0.0f}, {0.0f, 14.0f}, UITheme::Gold, 7);
  // With the pivot on the left edge, a change of width leaves that edge in place and the fill
  // grows to the right.
  fill->GetRectTransform()->SetPivot({0.0f, 0.5f});
  wf::Image* handle = UITheme::FramedPanel(object, "Handle", {0.0f, 0.0f}, {40.0f, 40.0f}, UITheme::DeepGold,
                                           UITheme::Cream, 20, 3.0f);
  UITheme::DropShadow(handle->GetGameObject(), {0.0f, -4.0f}, 0.5f);
  wf::Slider* slider = object->AddComponent<wf::Slider>();
  slider->targetGraphic = handle;
  slider->fillRect = fill->GetRectTransform();
  slider->handleRect = handle->GetRectTransform();
  return slider;
}

// The check mark takes 0.7 of the side, so a box of 40 holds a mark of 28.
wf::Toggle* ScreenWidgets::MakeToggle(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size) {
  wf::GameObject* object = UITheme::Node(parent, name, centre, {size, size});
  wf::Image* box = object->AddComponent<wf::Image>();
  box->sprite = UITheme::FramedSprite(12, 3, UITheme::Gold, UITheme::Well);
  box->type = wf::ImageType::Sliced;
  wf::Image* mark = Picture(object, "Check", {0.0f, 0.0f}, {size * 0.7f, size * 0.7f}, "UI/Icon_Check.png", UITheme::Gold);
  // Without the icon the mark becomes a plain rounded square. Its colour has to be set again
  // because Picture has cleared it.
  if (!mark->sprite) {
    mark->sprite = wf::Sprite::RoundedRect(6);
    mark->type = wf::ImageType::Sliced;
    mark->color = UITheme::Gold;
  }
  wf::Toggle* toggle = object->AddComponent<wf::Toggle>();
  toggle->targetGraphic = box;
  toggle->graphic = mark;
  return toggle;
}

void ScreenWidgets::Ornament(wf::GameObject* parent, wf::Vec2 centre, float width) {
  wf::Image* rule = UITheme::Rounded(parent, "Rule", centre, {width, 3.0f}, UITheme::Gold, 1);
  rule->color.a = 0.75f;
  UITheme::Rounded(parent, "RuleGem", centre, {16.0f, 16.0f}, UITheme::Gold, 4)->GetRectTransform()->SetLocalRotation(45.0f);
}

// Captions are appended and the vector is not emptied first, so a caller that wants captions[i] to
// belong to tab i must pass it in empty. The texts start blank and are the caller's to fill.
OptionButtonGroup* ScreenWidgets::Tabs(wf::GameObject* parent, wf::Vec2 centre, float tabWidth, int count,
                                       std::vector<wf::Text*>& captions) {
  const float height = 64.0f;
  wf::GameObject* strip = UITheme::Node(parent, "Tabs", centre, {tabWidth * static_cast<float>(count), height + 12.0f});
  OptionButtonGroup* group = strip->AddComponent<OptionButtonGroup>();
  group->selectColor = UITheme::Gold;
  group->defaultColor = UITheme::Muted;
  wf::Image* track = UITheme::Rounded(strip, "Track", {0.0f, -height * 0.5f - 2.0f},
                                      {tabWidth * static_cast<float>(count), 3.0f}, UITheme::PanelEdge, 1);
  track->color.a = 0.9f;
  for (int i = 0; i < count; ++i) {
    // Centres the row on the strip: with 3 tabs of width 200 the centres are -200, 0 and 200. The
    // plates are 12 narrower than tabWidth, which leaves a gap of 12 between neighbours.
    const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1.0f) * 0.5f) * tabWidth;
    wf::Image* plate = UITheme::Node(strip, "Tab" + std::to_string(i), {x, 0.0f}, {tabWidth - 12.0f, height})
                           ->AddComponent<wf::Image>();
    // The frame is white so that the image's own colour decides how the rim looks.
    plate->sprite = UITheme::FramedSprite(14, 3, wf::Color::White(), UITheme::Well);
    plate->type = wf::ImageType::Sliced;
    plate->color = UITheme::Slate;
    // The rim over the plate: the screens that colour a tab's first child light it up.
    wf::Image* rim = UITheme::Node(plate->GetGameObject(), "Rim", {0.0f, 0.0f}, {tabWidth - 12.0f, height})
                         ->AddComponent<wf::Image>();
    // White rim with a clear middle, so lighting it up does not cover the plate.
    rim->sprite = UITheme::FramedSprite(14, 3, wf::Color::White(), wf::Color::Clear());
    rim->type = wf::ImageType::Sliced;
    rim->color = wf::Color::Clear();
    rim->raycastTarget = false;
    // Created after the rim, which must remain the plate's first child for the screens that look
    // it up by position.
    wf::Text* caption = UITheme::Label(plate->GetGameObject(), "Caption", "", {0.0f, 2.0f}, {tabWidth - 24.0f, height},
                                       28.0f, UITheme::Muted);
    caption->SetFontStyle(wf::FontStyle::Bold);
    caption->SetWrapping(false);
    captions.push_back(caption);
    // Plates are added in index order, so element[i] is the tab whose button reports i.
    group->element.push_back(plate->GetGameObject());
    // The button holds an ObjectRef rather than a raw pointer, so a click after the group is gone
    // does nothing. The index is captured by value because the loop variable does not outlive the
    // loop.
    const wf::ObjectRef<OptionButtonGroup> self = group;
    plate->GetGameObject()->AddComponent<wf::Button>()->onClick.Subscribe([self, i] {
      if (OptionButtonGroup* target = self.Get()) target->OnClick(i);
    });
  }
  group->trigger = UITheme::Rounded(strip, "Indicator", {0.0f, -height * 0.5f - 2.0f}, {tabWidth - 40.0f, 6.0f},
                                    UITheme::Gold, 3)
                       ->GetGameObject();
  return group;
}

// The root carries the Card_UI and the slot image, and has two children: the content with front
// and back, and the extra line. Front and back fill the same rectangle and both are left active
// here, so choosing the visible side is up to Card_UI and its users.
wf::GameObject* ScreenWidgets::BuildCardUI(wf::GameObject* parent) {
  wf::GameObject* root = UITheme::Node(parent, "Card_UI", {0.0f, 0.0f}, kCardSize);
  // The empty slot, seen when an owner hides the content; it also takes the pointer over the
  // whole rectangle.
  wf::Image* slot = root->AddComponent<wf::Image>();
  slot->sprite = UITheme::FramedSprite(14, 2, UITheme::PanelEdge, UITheme::Backdrop.WithAlpha(0.35f));
  slot->type = wf::ImageType::Sliced;
  Card_UI* card = root->AddComponent<Card_UI>();
  wf::GameObject* content = UITheme::Node(root, "Content", {0.0f, 0.0f}, kCardSize);
  UITheme::DropShadow(content, {0.0f, -6.0f}, 0.45f);

  card->front = UITheme::Node(content, "Front", {0.0f, 0.0f}, kCardSize);
  card->cardFrame = card->front->AddComponent<wf::Image>();
  card->cardFrame->sprite = UITheme::FramedSprite(14, 3, UITheme::Slate, UITheme::Panel);
  card->cardFrame->type = wf::ImageType::Sliced;
  card->cardFrame->raycastTarget = false;
  // The card's half height, 100. The name is centred at 78 and spans 63 to 93, while the picture
  // spans -72 to 40, so the two do not overlap.
  const float top = kCardSize.y * 0.5f;
  card->cardName = UITheme::Label(card->front, "Name", "", {0.0f, top - 22.0f}, {kCardSize.x - 18.0f, 30.0f}, 19.0f,
                                  UITheme::Cream);
  card->cardName->SetFontStyle(wf::FontStyle::Bold);
  card->cardName->SetWrapping(false);
  card->cardImage = Slot(card->front, "Picture", {0.0f, -16.0f}, {112.0f, 112.0f});
  // Invisible until a sprite and a colour are set, so an unfilled card shows no blank square.
  card->cardImage->color = wf::Color::Clear();

  card->back = UITheme::Node(content, "Back", {0.0f, 0.0f}, kCardSize);
  wf::Image* backFace = card->back->AddComponent<wf::Image>();
  backFace->sprite = UITheme::FramedSprite(14, 4, UITheme::DeepGold, UITheme::Well);
  backFace->type = wf::ImageType::Sliced;
  backFace->raycastTarget = false;
  UITheme::Rounded(card->back, "Inlay", {0.0f, 0.0f}, kCardSize - wf::Vec2(34.0f, 34.0f), UITheme::PanelEdge, 10);
  Picture(card->back, "Lock", {0.0f, 0.0f}, {56.0f, 56.0f}, "UI/Icon_Lock.png", UITheme::DeepGold);
  // A bare one-unit node that gives Card_UI's adBt an object to point at; it is switched off and
  // draws nothing.
  card->adBt = UITheme::Node(content, "AdBt", {0.0f, 0.0f}, {1.0f, 1.0f});
  card->adBt->SetActive(false);

  // The extra line stays outside the content, so that a sold-out card still shows its price.
  card->otherSign = UITheme::Rounded(root, "OtherSign", {0.0f, -top - 4.0f}, {120.0f, 42.0f},
                                     UITheme::Backdrop.WithAlpha(0.92f), 18)
                        ->GetGameObject();
  UITheme::Rounded(card->otherSign, "Rim", {0.0f, 20.0f}, {96.0f, 2.0f}, UITheme::Gold, 1)->color.a = 0.7f;
  card->otherInfo = UITheme::Label(card->otherSign, "Info", "", {0.0f, 1.0f}, {112.0f, 38.0f}, 26.0f, UITheme::Gold);
  card->otherInfo->SetFontStyle(wf::FontStyle::Bold);
  card->otherInfo->SetWrapping(false);
  // Hidden at first, so a card without an extra line shows no empty plate.
  card->otherSign->SetActive(false);
  return root;
}

FetterIcon* ScreenWidgets::FetterSlot(wf::GameObject* parent, const std::string& name, wf::Vec2 centre, float size) {
  wf::Image* frame = UITheme::FramedPanel(parent, name, centre, {size, size}, UITheme::DeepGold, UITheme::Well, 12, 2.0f);
  // The frame has to receive the press itself, since the icon inside it comes from Slot and
  // ignores the pointer.
  frame->raycastTarget = true;
  FetterIcon* fetter = frame->GetGameObject()->AddComponent<FetterIcon>();
  fetter->icon = Slot(frame->GetGameObject(), "Icon", {0.0f, 0.0f}, {size - 12.0f, size - 12.0f});
  fetter->icon->color = wf::Color::Clear();
  // Created on the first call and then shared by the fetters built here, so a change to this
  // material shows on all of them.
  static const std::shared_ptr<wf::Material> grey = wf::Material::Create("FetterGrey", wf::MaterialLook::Greyscale);
  fetter->greyMt = grey;
  return fetter;
}

// The label must be a raycast target, or the handler on its object would get no presses. Each call
// adds another handler, so call it once per label.
void ScreenWidgets::HoldableLinks(wf::Text* label) {
  label->raycastTarget = true;
  label->GetGameObject()->AddComponent<TextLinkHandler>()->m_TextComponent = label;
}
