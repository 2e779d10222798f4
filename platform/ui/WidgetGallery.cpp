/*
 * Assembles a 1920 x 1080 demonstration screen in code: a drifting backdrop, a title, and panels
 * with live controls, a scrolling list, and pictures with rich text. Small helpers create a node,
 * give it an image or text and return the component; the panel builders combine them and attach
 * callbacks. The callbacks share one StatusLine, which begins without a label and receives it in
 * BuildControls, so messages sent before that are dropped. Scene objects that callbacks change are
 * held through ObjectRef and checked on use, since they may be gone when an event arrives.
 */
#include "platform/ui/WidgetGallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RectMask.h"
#include "platform/render/Shadow.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace wf {
namespace {

namespace palette {
constexpr Color Background = Color::FromRgb(0x121722);
constexpr Color Panel = Color::FromRgb(0x1f2634);
constexpr Color PanelEdge = Color::FromRgb(0x2d3648);
constexpr Color Well = Color::FromRgb(0x161c27);
constexpr Color Slate = Color::FromRgb(0x3a4558);
constexpr Color Gold = Color::FromRgb(0xe8b04a);
constexpr Color Teal = Color::FromRgb(0x4fb3a9);
constexpr Color Cream = Color::FromRgb(0xf3e6c8);
constexpr Color Ink = Color::FromRgb(0x1b1f27);
constexpr Color Body = Color::FromRgb(0xd8dde6);
constexpr Color Muted = Color::FromRgb(0x8892a6);
// Indexed by Item::quality (0 to 5) and by i % 6 in the grid, while the column and the badge read
// entry 5 directly. Removing an entry would send those reads past the end.
constexpr Color Quality[] = {Color::FromRgb(0x9aa3ad), Color::FromRgb(0x5cb85c), Color::FromRgb(0x4a90d9),
                             Color::FromRgb(0xa066d3), Color::FromRgb(0xf0a030), Color::FromRgb(0xe05050)};
}  // namespace palette

// Fills a transparent square texture with the pixels covered by a shape given as a signed
// distance (negative inside), with a one-pixel soft edge.
template <class Shade>
std::shared_ptr<Sprite> DrawnSprite(const std::string& name, int side, const Shade& shade) {
  std::shared_ptr<Texture> texture = Texture::Solid(side, side, Color::Clear(), name);
  if (!texture) return nullptr;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Centred coordinates in [-1, 1], y up.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side) * 2.0f - 1.0f;
      // Row 0 gets the largest v, so shapes are written with y up. With side 64, x = 0 gives u =
      // -0.984 and y = 0 gives v = 0.984. The third argument of shade is the width of one pixel in
      // these units, 2 / 64 = 0.03125.
      const float v = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(side) * 2.0f;
      texture->SetPixel(x, y, shade(u, v, 2.0f / static_cast<float>(side)));
    }
  }
  return Sprite::Create(texture, {}, {0.5f, 0.5f}, {}, name);
}

// Turns a signed distance into alpha: 1 from half a pixel inside, 0.5 on the edge, 0 from half a
// pixel outside. With pixel 0.03125, a distance of 0.0078125 gives 0.5 - 0.25 = 0.25. pixel must
// be above zero.
float Coverage(float distance, float pixel) { return std::clamp(0.5f - distance / pixel, 0.0f, 1.0f); }

// Looks up an inline sprite by name for the <sprite=...> tags. The first call draws the three
// pictures, whichever name it asks for, and later calls share them; an unknown name gives null.
std::shared_ptr<Sprite> GallerySprite(std::string_view name) {
  static const std::shared_ptr<Sprite> coin = DrawnSprite("coin", 64, [](float u, float v, float px) {
    const float d = std::sqrt(u * u + v * v);
    const float a = Coverage(d - 0.92f, px);
    const bool rim = d > 0.72f;
    // Light falls from the upper left: at u = -0.5, v = 0.5 the factor is 0.85 + 0.125 = 0.975, at
    // the opposite point 0.725. The rim keeps one flat colour.
    const float light = std::clamp(0.85f + 0.25f * (v - u) * 0.5f, 0.0f, 1.0f);
    const Color base = rim ? Color(0.78f, 0.52f, 0.12f) : Color(0.98f * light, 0.78f * light, 0.25f * light);
    return base.WithAlpha(a);
  });
  static const std::shared_ptr<Sprite> gem = DrawnSprite("gem", 64, [](float u, float v, float px) {
    // A diamond whose tips lie at v = 0.95 on the vertical axis and at u = 0.95 / 1.15 = 0.83 on
    // the horizontal one. The facet factor then darkens the half below the diagonal u + v = 0.
    const float d = std::abs(u) * 1.15f + std::abs(v) - 0.95f;
    const float facet = u + v > 0.0f ? 1.0f : 0.72f;
    return Color(0.35f * facet, 0.85f * facet, 0.95f * facet, Coverage(d, px));
  });
  static const std::shared_ptr<Sprite> heart = DrawnSprite("heart", 64, [](float u, float v, float px) {
    const float x = u * 1.25f;
    const float y = v * 1.25f + 0.25f;
    // The implicit heart curve (x² + y² - 1)³ = x²y³, negative inside. f has the right sign but is
    // not a true distance, so the factors in the Coverage call below set how soft the edge looks.
    // The scale of 1.25 and shift of 0.25 above fit the curve into the texture, with its lower tip
    // (y = -1) at v = -1.
    const float f = std::pow(x * x + y * y - 1.0f, 3.0f) - x * x * y * y * y;
    return Color(0.9f, 0.28f, 0.32f, Coverage(f * 4.0f, px * 2.0f));
  });
  if (name == "coin") return coin;
  if (name == "gem") return gem;
  if (name == "heart") return heart;
  return nullptr;
}

// Shows what the last control did, so the gallery answers every press.
class StatusLine {
 public:
  explicit StatusLine(Text* label) : label(label) {}
  void Show(const std::string& message) const {
    // Does nothing while the label is null, which is the state Build starts with, or once the
    // label is gone.
    if (Text* shown = label.Get()) shown->SetText("<color=#8892a6>最近 Last:</color>  " + message);
  }

 private:
  ObjectRef<Text> label;
};

// Reports which link of its label was clicked.
class LinkReader : public Component, public IPointerClickHandler {
 public:
  explicit LinkReader(std::shared_ptr<StatusLine> status) : status(std::move(status)) {}
  void OnPointerClick(PointerEventData& eventData) override {
    // The Text is looked up on the reader's own object, so both components must sit on the same
    // GameObject, as BuildPictures arranges. A missing Text is treated like an empty link, and
    // neither changes the status line.
    Text* label = GetGameObject()->GetComponent<Text>();
    const std::string link = label != nullptr ? label->GetLinkAt(eventData.position) : std::string();
    if (!link.empty()) status->Show("链接 Link <color=#6fc3ff>" + link + "</color>");
  }

 private:
  std::shared_ptr<StatusLine> status;
};

// Apart from the root, the objects created in this code come through here. Children of a layout
// group pass {0, 0}, because the group places them.
GameObject* Node(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  obj->GetRectTransform()->SetSize(size);
  obj->GetRectTransform()->SetAnchoredPosition(centre);
  return obj;
}

// Slicing keeps the corners at their radius while the middle stretches, so one rounded sprite
// serves boxes of any size. Callers keep the radius within half the height, as the 12-high slider
// track does with 6; beyond that the upper and lower corners would no longer fit.
Image* Rounded(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, Color color, int radius) {
  Image* image = Node(parent, name, centre, size)->AddComponent<Image>();
  image->sprite = Sprite::RoundedRect(radius);
  image->type = ImageType::Sliced;
  image->color = color;
  return image;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 centre, Vec2 size,
            float fontSize, Color color, HorizontalAlignment align = HorizontalAlignment::Left) {
  Text* label = Node(parent, name, centre, size)->AddComponent<Text>();
  label->SetFontSize(fontSize);
  label->SetAlignment(align, VerticalAlignment::Middle);
  label->SetText(text);
  label->color = color;
  // Labels lie on top of buttons, toggles and rows, so they must let the pointer through to the
  // control beneath. The rich text block turns this back on for its links.
  label->raycastTarget = false;
  label->SetSpriteSheet(&GallerySprite);
  return label;
}

void DropShadow(GameObject* obj, Vec2 offset, float alpha) {
  Shadow* shadow = obj->AddComponent<Shadow>();
  shadow->effectDistance = offset;
  shadow->effectColor = Color(0.0f, 0.0f, 0.0f, alpha);
}

// Returns the outer edge, not the face, and builders attach their contents to it with coordinates
// measured from the panel's middle. The face is 4 units smaller each way, which leaves a 2-unit
// border. In an 880-high panel the title sits at y = 396 and the rule at 360, so contents have to
// start below that.
Image* PanelBox(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, const std::string& title) {
  Image* edge = Rounded(parent, name, centre, size, palette::PanelEdge, 22);
  edge->raycastTarget = false;
  DropShadow(edge->GetGameObject(), {0, -12}, 0.45f);
  Image* face = Rounded(edge->GetGameObject(), "Face", {0, 0}, size - Vec2(4, 4), palette::Panel, 20);
  face->raycastTarget = false;
  Text* heading = Label(edge->GetGameObject(), "Title", title, {0, size.y * 0.5f - 44}, {size.x - 60, 50}, 34,
                        palette::Cream);
  heading->SetFontStyle(FontStyle::Bold);
  Image* rule = Rounded(edge->GetGameObject(), "Rule", {0, size.y * 0.5f - 80}, {size.x - 60, 3}, palette::Gold, 1);
  rule->color.a = 0.6f;
  rule->raycastTarget = false;
  return edge;
}

Text* SectionLabel(GameObject* parent, const std::string& text, Vec2 centre, float width) {
  return Label(parent, "Section", text, centre, {width, 36}, 24, palette::Muted);
}

Button* MakeButton(GameObject* parent, const std::string& caption, Color face, Color ink, Vec2 size) {
  Image* image = Rounded(parent, "Button " + caption, {0, 0}, size, face, 14);
  DropShadow(image->GetGameObject(), {0, -5}, 0.4f);
  Text* text = Label(image->GetGameObject(), "Caption", caption, {0, 2}, size - Vec2(12, 0), 24, ink,
                     HorizontalAlignment::Center);
  text->SetFontStyle(FontStyle::Bold);
  // A caption wider than the face stays on one line instead of breaking into a second.
  text->SetWrapping(false);
  return image->GetGameObject()->AddComponent<Button>();
}

Toggle* MakeCheckbox(GameObject* parent, const std::string& caption, Vec2 centre, bool on,
                     const std::shared_ptr<StatusLine>& status) {
  GameObject* row = Node(parent, "Toggle " + caption, centre, {170, 48});
  Image* hit = row->AddComponent<Image>();
  // The clear image makes the whole 170 x 48 row a pointer target. The box, the mark and the
  // caption are taken out of raycasting, so a press on any of them reaches the Toggle on the row.
  hit->color = Color::Clear();
  Image* box = Rounded(row, "Box", {-64, 0}, {40, 40}, palette::Slate, 10);
  box->raycastTarget = false;
  Image* mark = Rounded(box->GetGameObject(), "Check", {0, 0}, {24, 24}, palette::Teal, 6);
  mark->raycastTarget = false;
  Label(row, "Caption", caption, {22, 0}, {126, 44}, 24, palette::Body);
  Toggle* toggle = row->AddComponent<Toggle>();
  toggle->targetGraphic = box;
  toggle->graphic = mark;
  // Comes before Subscribe and without notification, so the initial state is not reported as a
  // user's action. For on = false Toggle::Set returns early, since isOn already is false, and the
  // mark stays visible until Toggle::Start hides it.
  toggle->SetIsOnWithoutNotify(on);
  // The capture copies the caption, although the parameter is a reference, so the callback does
  // not depend on the caller's string.
  toggle->onValueChanged.Subscribe([status, caption](bool value) {
    status->Show(caption + (value ? "  <color=#4fb3a9>开 On</color>" : "  <color=#e05050>关 Off</color>"));
  });
  return toggle;
}

Slider* MakeSlider(GameObject* parent, Vec2 centre, float width, Color fillColor) {
  GameObject* obj = Node(parent, "Slider", centre, {width, 44});
  Image* hit = obj->AddComponent<Image>();
  // The visible track is 12 units high; this clear image widens the area that takes the pointer to
  // 44. The track, fill and handle ignore raycasts so that the object with the Slider gets the
  // press.
  hit->color = Color::Clear();
  Rounded(obj, "Track", {0, 0}, {width, 12}, palette::Slate, 6)->raycastTarget = false;
  Image* fill = Rounded(obj, "Fill", {0, 0}, {0, 12}, fillColor, 6);
  fill->raycastTarget = false;
  // The fill starts with zero width, and a pivot on its left edge makes any width it is given
  // extend to the right only.
  fill->GetRectTransform()->SetPivot({0.0f, 0.5f});
  Image* handle = Rounded(obj, "Handle", {0, 0}, {34, 34}, palette::Cream, 16);
  handle->raycastTarget = false;
  DropShadow(handle->GetGameObject(), {0, -4}, 0.5f);
  Slider* slider = obj->AddComponent<Slider>();
  slider->targetGraphic = handle;
  slider->fillRect = fill->GetRectTransform();
  slider->handleRect = handle->GetRectTransform();
  return slider;
}

void BuildControls(GameObject* root, const std::shared_ptr<StatusLine>& status) {
  const Vec2 size{600, 880};
  GameObject* panel = PanelBox(root, "Controls", {-630, -50}, size, "控件  Controls")->GetGameObject();
  // Leaves a margin of 30 on both sides: left is -270, width is 540, and x, the centre of a
  // full-width row, comes out as 0.
  const float left = -size.x * 0.5f + 30;
  const float width = size.x - 60;
  const float x = left + width * 0.5f;

  SectionLabel(panel, "按钮 Buttons", {x, 300}, width);
  GameObject* buttons = Node(panel, "Buttons", {x, 245}, {width, 66});
  HorizontalLayoutGroup* row = buttons->AddComponent<HorizontalLayoutGroup>();
  // Three buttons of 172 and two gaps of 12 take exactly the 540 units of the row, so a fourth
  // button or a longer gap needs narrower buttons.
  row->spacing = 12;
  row->childAlignment = ChildAlignment::MiddleLeft;
  struct Spec {
    const char* caption;
    Color face;
    Color ink;
    bool enabled;
  };
  const Spec specs[] = {{"开始 Start", palette::Gold, palette::Ink, true},
                        {"设置 Settings", palette::Slate, palette::Body, true},
                        {"锁定 Locked", palette::Slate, palette::Body, false}};
  for (const Spec& spec : specs) {
    Button* button = MakeButton(buttons, spec.caption, spec.face, spec.ink, {172, 62});
    button->SetInteractable(spec.enabled);
    const std::string caption = spec.caption;
    button->onClick.Subscribe([status, caption] { status->Show("按钮 Button  " + caption); });
  }

  SectionLabel(panel, "开关 Toggles", {x, 180}, width);
  // The 170-wide boxes start at 0, 185 and 370 from the left margin, which leaves gaps of 15 and
  // ends the last one at 540.
  MakeCheckbox(panel, "音乐 Music", {left + 85, 135}, true, status);
  MakeCheckbox(panel, "音效 Sound", {left + 270, 135}, true, status);
  MakeCheckbox(panel, "快速 Fast", {left + 455, 135}, false, status);

  Image* tabs = Rounded(panel, "Tabs", {x, 65}, {width, 62}, palette::Well, 16);
  tabs->raycastTarget = false;
  ToggleGroup* group = tabs->GetGameObject()->AddComponent<ToggleGroup>();
  const char* tabNames[] = {"属性 Stats", "技能 Skills", "装备 Gear"};
  // Keeps 6 units free at either end of the strip: (540 - 12) / 3 = 176, so the tabs are centred
  // at -176, 0 and 176. Each is drawn 170 wide, leaving 6 units between neighbours.
  const float tabWidth = (width - 12) / 3.0f;
  for (int i = 0; i < 3; ++i) {
    GameObject* tab = Node(tabs->GetGameObject(), std::string("Tab ") + tabNames[i],
                           {-width * 0.5f + 6 + tabWidth * (i + 0.5f), 0}, {tabWidth - 6, 50});
    Image* hit = tab->AddComponent<Image>();
    hit->color = Color::Clear();
    Image* lit = Rounded(tab, "Selected", {0, 0}, {tabWidth - 6, 50}, palette::Teal, 12);
    lit->raycastTarget = false;
    Label(tab, "Caption", tabNames[i], {0, 1}, {tabWidth - 12, 46}, 24, palette::Cream, HorizontalAlignment::Center);
    Toggle* toggle = tab->AddComponent<Toggle>();
    toggle->graphic = lit;
    // The first tab is switched on before it joins the group and before anyone listens, so
    // building the strip reports nothing. The group keeps allowSwitchOff false, so clicking the
    // lit tab cannot leave the strip without a selection.
    toggle->SetIsOnWithoutNotify(i == 0);
    toggle->SetGroup(group);
    const std::string name = tabNames[i];
    toggle->onValueChanged.Subscribe([status, name](bool on) {
      // A change of tab raises two events, first false from the tab being left and then true from
      // the new one. Reporting only the second gives one message per change.
      if (on) status->Show("标签 Tab  " + name);
    });
  }

  SectionLabel(panel, "滑块 Sliders", {x, -5}, width);
  struct SliderSpec {
    const char* caption;
    float min;
    float max;
    float value;
    bool whole;
    Color fill;
    // A printf pattern that receives one double, so it must hold exactly one floating-point
    // conversion. -12 with the first pattern prints "-12.0 dB", 35 with the second prints "35%".
    const char* format;
  };
  const SliderSpec sliders[] = {{"音乐 Music", -80, 0, -12, false, palette::Teal, "%.1f dB"},
                                {"卡牌 Card", 20, 60, 35, true, palette::Gold, "%.0f%%"}};
  for (int i = 0; i < 2; ++i) {
    const SliderSpec& spec = sliders[i];
    // The two rows sit at y = -55 and -117. Within a row the caption covers 0 to 140 from the left
    // margin, the slider 160 to 440 and the value 440 to 540.
    const float y = -55.0f - 62.0f * i;
    Label(panel, "Caption", spec.caption, {left + 70, y}, {140, 40}, 24, palette::Body);
    Slider* slider = MakeSlider(panel, {left + 300, y}, 280, spec.fill);
    Text* value = Label(panel, "Value", "", {left + 490, y}, {100, 40}, 24, palette::Cream, HorizontalAlignment::Right);
    slider->SetRange(spec.min, spec.max);
    slider->SetWholeNumbers(spec.whole);
    const std::string format = spec.format;
    const std::string caption = spec.caption;
    const ObjectRef<Text> valueRef = value;
    slider->onValueChanged.Subscribe([valueRef, format, status, caption](float v) {
      // The longest text the two specs produce is "-80.0 dB", well within 32 bytes; snprintf would
      // cut a longer one rather than write past the end.
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, format.c_str(), static_cast<double>(v));
      if (Text* shown = valueRef.Get()) shown->SetText(buffer);
      status->Show("滑块 Slider  " + caption + "  " + buffer);
    });
    // The value text starts empty and is written only by the callback above, so this call has to
    // follow both Subscribe and the range settings. A Show that it triggers is dropped, because
    // the status label does not exist yet.
    slider->SetValue(spec.value);
  }

  SectionLabel(panel, "输入框 Input field", {x, -180}, width);
  Image* border = Rounded(panel, "Field", {x, -230}, {width, 68}, Color::FromRgb(0x4a5670), 14);
  Rounded(border->GetGameObject(), "Inner", {0, 0}, {width - 4, 64}, palette::Well, 12)->raycastTarget = false;
  InputField* field = border->GetGameObject()->AddComponent<InputField>();
  // The inner box is 4 units smaller each way, so of the border image just a 2-unit ring remains
  // visible, and that ring is what the field tints as its state changes.
  field->targetGraphic = border;
  Text* typed = Label(border->GetGameObject(), "Text", "", {0, 0}, {width - 40, 56}, 28, palette::Body);
  // The placeholder has the same rectangle, size and alignment as the typed text, so the first
  // typed letter appears where the hint began.
  Text* hint = Label(border->GetGameObject(), "Placeholder", "输入昵称 Type a nickname", {0, 0}, {width - 40, 56},
                     28, palette::Muted);
  field->textComponent = typed;
  field->placeholder = hint;
  field->caretColor = palette::Gold;
  field->SetCharacterLimit(12);
  field->onEndEdit.Subscribe([status](const std::string& text) {
    status->Show("输入 Input  “" + text + "”");
  });

  Image* strip = Rounded(panel, "StatusStrip", {x, -402}, {width, 56}, palette::Well, 14);
  strip->raycastTarget = false;
  Text* line = Label(strip->GetGameObject(), "Status", "", {0, 0}, {width - 30, 50}, 22, palette::Body);
  // Show puts colour tags into each message, so this label has to interpret them.
  line->SetRichText(true);
  *status = StatusLine(line);
  // The assignment above replaces the StatusLine inside the shared object, not the pointer. The
  // callbacks subscribed earlier therefore see the new label, and this is the first message that
  // can appear. Resetting the pointer instead would leave them with the empty one.
  status->Show("点击任意控件 Press any control");

  // The tints every control shows, side by side, as the live ones above fade between them.
  SectionLabel(panel, "状态 States", {x, -296}, width);
  const ColorBlock& colors = Selectable::DefaultColors();
  const struct {
    const char* caption;
    Color tint;
  } states[] = {{"常态 Normal", colors.normalColor},
                {"高亮 Hover", colors.highlightedColor},
                {"按下 Pressed", colors.pressedColor},
                {"禁用 Disabled", colors.disabledColor}};
  // Four swatches and three gaps of 10 fill the row: (540 - 30) / 4 = 127.5. The centres run from
  // -206.25 to 206.25, evenly about the middle of the panel.
  const float swatchWidth = (width - 3 * 10) / 4.0f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 centre{left + swatchWidth * (i + 0.5f) + 10.0f * i, -336};
    // Multiplies the face colour by the state's tint. The caption below takes just the tint's
    // alpha, so a translucent state fades the text together with its swatch while the ink keeps
    // its hue.
    Image* swatch = Rounded(panel, std::string("State ") + states[i].caption, centre, {swatchWidth, 38},
                            palette::Gold * states[i].tint, 12);
    swatch->raycastTarget = false;
    Label(swatch->GetGameObject(), "Caption", states[i].caption, {0, 1}, {swatchWidth - 8, 34}, 19,
          palette::Ink * Color(1, 1, 1, states[i].tint.a), HorizontalAlignment::Center)
        ->SetFontStyle(FontStyle::Bold);
  }
}

void BuildList(GameObject* root, const std::shared_ptr<StatusLine>& status) {
  const Vec2 size{480, 880};
  GameObject* panel = PanelBox(root, "List", {-65, -50}, size, "列表  Scroll list")->GetGameObject();
  const Vec2 viewSize{size.x - 60, size.y - 130};
  Image* view = Rounded(panel, "Viewport", {-6, -35}, viewSize, palette::Well, 16);
  // Rows outside the 420 x 750 viewport are clipped; without the mask the long content would be
  // drawn over the rest of the panel.
  view->GetGameObject()->AddComponent<RectMask>();
  ScrollRect* scroll = view->GetGameObject()->AddComponent<ScrollRect>();

  GameObject* content = Node(view->GetGameObject(), "Content", {0, viewSize.y * 0.5f}, {viewSize.x, 100});
  // With the pivot on the top edge, placed at the viewport's top (y = 375), the content grows
  // downward as its height changes, and the first row stays at the top.
  content->GetRectTransform()->SetPivot({0.5f, 1.0f});
  VerticalLayoutGroup* column = content->AddComponent<VerticalLayoutGroup>();
  column->padding = {12, 12, 12, 12};
  column->spacing = 10;
  column->childAlignment = ChildAlignment::UpperCenter;
  ContentSizeFitter* fitter = content->AddComponent<ContentSizeFitter>();
  // The height of 100 given above is a placeholder that the fitter replaces with what the column
  // asks for. At 84 per row, the 14 rows need 1176, plus 130 for gaps and 24 for padding: 1330 in
  // all, against 750 visible.
  fitter->verticalFit = FitMode::PreferredSize;
  scroll->content = content->GetRectTransform();

  struct Item {
    const char* name;
    const char* english;
    // Index into palette::Quality, so it must stay within 0 to 5.
    int quality;
    int price;
  };
  const Item items[] = {
      {"铁剑", "Iron Sword", 0, 4},     {"皮甲", "Leather Armour", 1, 6}, {"治疗药水", "Potion", 1, 3},
      {"猎人弓", "Hunter's Bow", 2, 9}, {"寒冰法杖", "Frost Staff", 3, 16}, {"龙鳞盾", "Dragon Shield", 4, 24},
      {"凤凰羽", "Phoenix Plume", 5, 40}, {"木材", "Timber", 0, 1},       {"铁矿", "Iron Ore", 0, 2},
      {"魔法书", "Spell Book", 2, 12},  {"宝箱钥匙", "Chest Key", 3, 8},   {"旅行商人", "Trader", 4, 0},
      {"幸运金币", "Lucky Coin", 1, 5}, {"古老遗物", "Old Relic", 5, 60},
  };
  // The viewport width less the column's left and right padding of 12: 420 - 24 = 396. Changing
  // the padding means changing this too.
  const float rowWidth = viewSize.x - 24;
  for (const Item& item : items) {
    Image* rowBg = Rounded(content, std::string("Row ") + item.english, {0, 0}, {rowWidth, 84},
                           Color::FromRgb(0x273041), 14);
    GameObject* row = rowBg->GetGameObject();
    const Color quality = palette::Quality[item.quality];
    Image* icon = Rounded(row, "Icon", {-rowWidth * 0.5f + 46, 0}, {60, 60}, quality, 12);
    icon->raycastTarget = false;
    // substr counts bytes. The Chinese characters in these names take three bytes each in UTF-8,
    // so this yields exactly the first one. A name starting with a Latin letter would give up to
    // three letters, and a four-byte character would be cut in the middle.
    Label(icon->GetGameObject(), "Initial", std::string(item.name).substr(0, 3), {0, 1}, {60, 60}, 30,
          palette::Ink, HorizontalAlignment::Center)
        ->SetFontStyle(FontStyle::Bold);
    Label(row, "Name", std::string(item.name) + "  <size=80%><color=#8892a6>" + item.english + "</color></size>",
          {-rowWidth * 0.5f + 86 + 130, 14}, {260, 40}, 26, palette::Body)
        ->SetWrapping(false);
    // The bar and the name label above share a left edge at -198 + 86 = -112, since each centre
    // adds half its own width: 40 here, 130 there.
    Image* pip = Rounded(row, "Quality", {-rowWidth * 0.5f + 86 + 40, -20}, {80, 8}, quality, 4);
    pip->raycastTarget = false;
    // A price of 0 marks an entry that is not for sale by coin: the trader shows a heart, while
    // the iron sword shows "4" and a coin.
    const std::string price = item.price > 0 ? std::to_string(item.price) + " <sprite=coin>" : "<sprite=heart>";
    Label(row, "Price", price, {rowWidth * 0.5f - 56, 0}, {90, 40}, 26, palette::Cream, HorizontalAlignment::Right);
    Button* button = row->AddComponent<Button>();
    const std::string name = std::string(item.name) + " " + item.english;
    button->onClick.Subscribe([status, name] { status->Show("列表 Row  " + name); });
  }

  // A thin thumb beside the list follows the scroll position.
  const float trackHeight = viewSize.y - 40;
  Rounded(panel, "ScrollTrack", {viewSize.x * 0.5f + 6, -35}, {6, trackHeight}, palette::Slate, 3)->raycastTarget =
      false;
  Image* thumb = Rounded(panel, "ScrollThumb", {viewSize.x * 0.5f + 6, -35 + trackHeight * 0.5f - 60}, {8, 120},
                         palette::Gold, 4);
  thumb->raycastTarget = false;
  const ObjectRef<RectTransform> thumbRef = thumb->GetRectTransform();
  scroll->onValueChanged.Subscribe([thumbRef, trackHeight](Vec2 position) {
    if (RectTransform* rect = thumbRef.Get()) {
      Vec3 p = rect->GetLocalPosition();
      // Maps position.y = 1 to the top of the track and 0 to the bottom. The track is 710 high and
      // the thumb 120, so the thumb's centre travels 590 units, from 260 down to -330. The thumb
      // is created at 260, which matches a list that starts at the top. The numbers 120 and -35
      // repeat those used to create it and must change with them.
      p.y = -35 + (position.y - 0.5f) * (trackHeight - 120);
      rect->SetLocalPosition(p);
    }
  });
}

void BuildPictures(GameObject* root, const std::shared_ptr<StatusLine>& status) {
  const Vec2 size{720, 880};
  GameObject* panel = PanelBox(root, "Pictures", {560, -50}, size, "图片与富文本  Images & rich text")->GetGameObject();
  const float left = -size.x * 0.5f + 30;
  const float width = size.x - 60;

  SectionLabel(panel, "图片 Images", {left + width * 0.5f, 300}, width);
  // Nine-sliced frame.
  Image* frame = Rounded(panel, "Sliced", {left + 80, 200}, {150, 120}, palette::Gold, 22);
  frame->raycastTarget = false;
  Rounded(frame->GetGameObject(), "Inside", {0, 0}, {138, 108}, palette::Slate, 18)->raycastTarget = false;
  Label(frame->GetGameObject(), "Caption", "九宫格\nSliced", {0, 0}, {130, 100}, 22, palette::Cream,
        HorizontalAlignment::Center);
  // Horizontal and vertical fills.
  const float barX = left + 290;
  Rounded(panel, "BarTrack", {barX, 225}, {220, 26}, palette::Well, 8)->raycastTarget = false;
  Image* bar = Node(panel, "Bar", {barX, 225}, {212, 18})->AddComponent<Image>();
  // Built with Node rather than Rounded, because the type here has to be Filled and Rounded sets
  // Sliced. The bar is 8 units smaller than its track in both directions, which leaves a rim of 4.
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // Shows 0.65 of 212 units, about 138. The caption below states 65% as plain text, so the two
  // have to be changed together.
  bar->fillAmount = 0.65f;
  bar->color = palette::Teal;
  bar->raycastTarget = false;
  Label(panel, "BarCaption", "填充 Filled 65%", {barX, 185}, {220, 34}, 22, palette::Muted,
        HorizontalAlignment::Center);
  const float columnX = left + 450;
  Rounded(panel, "ColumnTrack", {columnX, 200}, {40, 120}, palette::Well, 8)->raycastTarget = false;
  Image* column = Node(panel, "Column", {columnX, 200}, {30, 110})->AddComponent<Image>();
  column->type = ImageType::Filled;
  column->fillMethod = FillMethod::Vertical;
  column->fillAmount = 0.4f;
  column->color = palette::Quality[5];
  column->raycastTarget = false;
  // A card with a drop shadow that flips when pressed.
  Image* card = Rounded(panel, "Card", {left + 590, 200}, {100, 136}, palette::Cream, 14);
  DropShadow(card->GetGameObject(), {6, -10}, 0.5f);
  Image* gem = Node(card->GetGameObject(), "Gem", {0, 12}, {64, 64})->AddComponent<Image>();
  gem->sprite = GallerySprite("gem");
  gem->preserveAspect = true;
  gem->raycastTarget = false;
  Label(card->GetGameObject(), "Caption", "翻转 Flip", {0, -44}, {96, 30}, 20, palette::Ink,
        HorizontalAlignment::Center);
  Animator* flipper = card->GetGameObject()->AddComponent<Animator>();
  AnimationClip flip;
  // The two halves run one after the other: the card narrows to nothing in the first 0.15 seconds,
  // and the second track waits 0.15 before widening it again. If that delay differed from the
  // first duration, the halves would overlap or leave a pause.
  flip.tracks.push_back({AnimatedProperty::ScaleX, 1.0f, 0.0f, 0.15f, 0.0f, Ease::InQuad});
  flip.tracks.push_back({AnimatedProperty::ScaleX, 0.0f, 1.0f, 0.15f, 0.15f, Ease::OutQuad});
  flipper->AddClip("flip", flip);
  Button* flipButton = card->GetGameObject()->AddComponent<Button>();
  const ObjectRef<Animator> flipRef = flipper;
  flipButton->onClick.Subscribe([flipRef, status] {
    // The trigger has to match the name given to AddClip above. The animator is looked up on each
    // click, and the status message appears even if it is gone.
    if (Animator* animator = flipRef.Get()) animator->SetTrigger("flip");
    status->Show("动画 Animator  flip");
  });

  SectionLabel(panel, "网格 Grid", {left + width * 0.5f, 110}, width);
  GameObject* grid = Node(panel, "Grid", {left + width * 0.5f, 40}, {width, 100});
  GridLayoutGroup* cells = grid->AddComponent<GridLayoutGroup>();
  // Eight cells of 72 and seven gaps of 10 make 646, which fits the width of 660. Two rows of 40
  // with a gap of 12 make 92, within the height of 100.
  cells->cellSize = {72, 40};
  cells->spacing = {10, 12};
  cells->constraint = GridConstraint::FixedColumnCount;
  cells->constraintCount = 8;
  cells->childAlignment = ChildAlignment::MiddleCenter;
  for (int i = 0; i < 16; ++i) {
    // Six colours repeat over sixteen cells: cell 6 starts again at entry 0, and cell 8, the first
    // of the second row, takes entry 2. The second row is then mixed 45% towards the panel colour
    // to look dimmer.
    Color tint = palette::Quality[i % 6];
    if (i >= 8) tint = Color::Lerp(tint, palette::Panel, 0.45f);
    Image* cell = Rounded(grid, "Cell", {0, 0}, {72, 40}, tint, 10);
    cell->raycastTarget = false;
  }

  SectionLabel(panel, "富文本 Rich text  (点击链接 click the links)", {left + width * 0.5f, -40}, width);
  Image* page = Rounded(panel, "Page", {left + width * 0.5f, -245}, {width, 350}, palette::Well, 16);
  page->raycastTarget = false;
  Text* rich = Label(page->GetGameObject(), "RichText", "", {0, 0}, {width - 40, 322}, 25, palette::Body);
  rich->SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
  rich->SetLineSpacing(6);
  // Label switched raycasts off; the links need them back on, or LinkReader would get no clicks.
  rich->raycastTarget = true;
  // The Chinese and English words for burning carry the same id, buff_3, so a click on either
  // shows the same message. The sprite names must be ones that GallerySprite knows.
  rich->SetText(
      "<size=140%><b><color=#e8b04a>传说之剑</color></b></size>  <color=#8892a6>Legendary Blade</color>\n"
      "造成 <color=#ff6b6b><b>120</b></color> 点火焰伤害，并施加 "
      "<link=buff_3><u><color=#6fc3ff>灼烧</color></u></link> 三回合。\n"
      "Deals <color=#ff6b6b><b>120</b></color> fire damage and applies "
      "<link=buff_3><u><color=#6fc3ff>Burn</color></u></link> for three turns.\n"
      "价格 Price  25 <sprite=coin>    宝石 Gems  3 <sprite=gem>    生命 Life <sprite=heart>\n"
      "<i>斜体 Italic</i>   <b>粗体 Bold</b>   <s>删除线 Strike</s>   <u>下划线 Underline</u>\n"
      "<size=70%>小字 small print</size>  <size=160%><color=#4fb3a9>大字 BIG</color></size>  "
      "<link=buff_5><u><color=#c58cff>冰冻 Frozen</color></u></link>");
  rich->GetGameObject()->AddComponent<LinkReader>(status);
}

void BuildTitle(GameObject* root) {
  Text* title = Label(root, "Title", "WRENFOLD", {-560, 465}, {700, 90}, 72, palette::Cream);
  title->SetFontStyle(FontStyle::Bold);
  title->SetOutlineColor(Color::FromRgb(0x5a3a10));
  title->SetOutlineWidth(0.06f);
  DropShadow(title->GetGameObject(), {0, -5}, 0.6f);
  Label(root, "Subtitle", "控件一览  ·  Widget gallery", {-20, 458}, {600, 60}, 34, palette::Gold);
  Label(root, "Hint", "拖动列表或滚动滚轮  Drag or wheel the list", {660, 458}, {560, 50}, 24, palette::Muted,
        HorizontalAlignment::Right);

  // A badge that breathes, to show a looping animator.
  Image* badge = Rounded(root, "Badge", {290, 470}, {96, 40}, palette::Quality[5], 12);
  badge->raycastTarget = false;
  Label(badge->GetGameObject(), "Caption", "NEW", {0, 1}, {90, 36}, 22, palette::Cream, HorizontalAlignment::Center)
      ->SetFontStyle(FontStyle::Bold);
  Animator* pulse = badge->GetGameObject()->AddComponent<Animator>();
  AnimationClip breathe;
  breathe.loop = true;
  breathe.loopType = LoopType::Yoyo;
  // The badge keeps pulsing when game time is slowed or stopped; the backdrop glows do not set
  // this.
  breathe.ignoreTimeScale = true;
  // Scale and tilt both take 0.7 seconds, so they stay in step. Yoyo plays them back the same way,
  // which makes one full breath 1.4 seconds long.
  breathe.tracks.push_back({AnimatedProperty::Scale, 1.0f, 1.12f, 0.7f, 0.0f, Ease::InOutSine});
  breathe.tracks.push_back({AnimatedProperty::Rotation, -3.0f, 3.0f, 0.7f, 0.0f, Ease::InOutSine});
  pulse->AddClip("breathe", breathe);
  // Nothing sets a trigger for this clip, unlike the card's flip, so it depends on being the
  // default.
  pulse->SetDefaultClip("breathe");
}

void BuildBackdrop(GameObject* root) {
  Image* fill = Node(root, "Backdrop", {0, 0}, {1920, 1080})->AddComponent<Image>();
  fill->color = palette::Background;
  fill->raycastTarget = false;
  // One soft circle serves the three glows, which differ in size, tint and drift.
  const std::shared_ptr<Sprite> glow = Sprite::Create(Texture::SoftCircle(256));
  struct Spot {
    Vec2 centre;
    float size;
    Color color;
    float drift;
  };
  const Spot spots[] = {{{-760, 380}, 900, palette::Gold.WithAlpha(0.10f), 30},
                        {{700, -380}, 1100, palette::Teal.WithAlpha(0.10f), -40},
                        {{0, 520}, 1400, Color::FromRgb(0x3b4a8a).WithAlpha(0.18f), 20}};
  for (const Spot& spot : spots) {
    Image* image = Node(root, "Glow", spot.centre, {spot.size, spot.size})->AddComponent<Image>();
    image->sprite = glow;
    image->color = spot.color;
    image->raycastTarget = false;
    Animator* drift = image->GetGameObject()->AddComponent<Animator>();
    AnimationClip clip;
    clip.loop = true;
    // Running backwards after each 6-second pass avoids a jump at the loop point, so a full cycle
    // lasts 12 seconds.
    clip.loopType = LoopType::Yoyo;
    clip.tracks.push_back({AnimatedProperty::PositionX, 0.0f, spot.drift, 6.0f, 0.0f, Ease::InOutSine});
    clip.tracks.push_back({AnimatedProperty::Scale, 1.0f, 1.08f, 6.0f, 0.0f, Ease::InOutSine});
    drift->AddClip("drift", clip);
    drift->SetDefaultClip("drift");
  }
}

}  // namespace

GameObject* WidgetGallery::Build() {
  GameObject* root = GameObject::CreateUI("WidgetGallery");
  root->GetRectTransform()->SetSize({1920, 1080});
  root->AddComponent<Canvas>();
  // Starts without a label because the Text is not created until BuildControls. The callbacks keep
  // copies of this pointer, so the object outlives Build.
  auto status = std::make_shared<StatusLine>(nullptr);
  BuildBackdrop(root);
  BuildTitle(root);
  BuildControls(root, status);
  BuildList(root, status);
  BuildPictures(root, status);
  return root;
}

}  // namespace wf
