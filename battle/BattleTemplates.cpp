/*
 * Builds the object trees for a combatant and for the battle panel in code, and hands the two
 * builder functions to the template registry under their keys. Each of the two adds its controller
 * component first, then creates the visual children and stores pointers to them in the
 * controller's fields, so that battle logic can drive them without searching the tree. Art,
 * Picture and BarLayer hold the shared rules for sprites, stretching and pointer input. The result
 * is a starting state: full HP bars, a hidden gauge line and a hidden boss banner.
 */
#include "battle/BattleTemplates.h"

#include <memory>
#include <string>

#include "battle/ActorController.h"
#include "battle/BattleManager.h"
#include "battle/BuffIcon.h"
#include "battle/BuffVFXManager.h"
#include "battle/CombatStatistics.h"
#include "battle/Link.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Image.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/SpriteAssets.h"
#include "presentation/UITheme.h"
#include "presentation/WavyLine.h"

namespace {

using wf::Color;
using wf::GameObject;
using wf::Vec2;

constexpr Vec2 kScreen{1920.0f, 1080.0f};
constexpr Vec2 kHpBar{380.0f, 56.0f};
constexpr float kBuffIcon = 88.0f;
// Room for two rows of icons with one gap: 2 * 88 + 4 = 180 high. Four columns take 4 * 88 + 3 * 4
// = 364, plus the grid's left padding of 8, so 372 of the 380 available. Check both sums again
// when the icon size or the grid's spacing changes.
constexpr Vec2 kBuffArea{380.0f, 2.0f * kBuffIcon + 4.0f};
constexpr Color kEnemyBar = Color::FromRgb(0xd9544f);
constexpr Color kPlayerBar = Color::FromRgb(0x62c462);
constexpr float kSlideTabX = -700.0f;
constexpr Color kTrail = Color::FromRgb(0xf4efe4);

// A null result from LoadNow selects the fallback, which may itself be null, so a caller passing
// nullptr must cope with an empty sprite.
std::shared_ptr<wf::Sprite> Art(std::string_view key, std::shared_ptr<wf::Sprite> fallback) {
  std::shared_ptr<wf::Sprite> sprite = SpriteAssets::LoadNow(key);
  return sprite != nullptr ? sprite : std::move(fallback);
}

// The image ignores pointer input, so a decorative layer does not block a press meant for
// something beneath it. Callers that need presses set raycastTarget again afterwards, as the card
// background and the row panel do.
wf::Image* Picture(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size, std::shared_ptr<wf::Sprite> sprite,
                   bool sliced) {
  wf::Image* image = UITheme::Node(parent, name, centre, size)->AddComponent<wf::Image>();
  image->sprite = std::move(sprite);
  // Sliced drawing needs a border, so a null or borderless sprite becomes Simple even when sliced
  // was requested. preserveAspect follows the request, not the resulting type, so such an image
  // still stretches to the given size.
  image->type = sliced && image->sprite != nullptr && !image->sprite->GetBorder().IsZero() ? wf::ImageType::Sliced
                                                                                           : wf::ImageType::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

// One bar of the HP display: a fill child stretched to the value.
wf::Slider* BarLayer(GameObject* parent, const std::string& name, Color color) {
  // Eight units smaller than the well in both directions, 372 by 48, which leaves a rim of 4 units
  // visible around the bar.
  GameObject* root = UITheme::Node(parent, name, {0.0f, 0.0f}, kHpBar - Vec2(8.0f, 8.0f));
  wf::Image* fill = Picture(root, "Fill", {0.0f, 0.0f}, kHpBar - Vec2(8.0f, 8.0f), wf::Sprite::RoundedRect(12), true);
  fill->preserveAspect = false;
  fill->color = color;
  wf::Slider* slider = root->AddComponent<wf::Slider>();
  slider->fillRect = fill->GetRectTransform();
  // The bar only displays a value, so the player must not be able to drag it. With a range of 0 to
  // 1, a value of 0.25 fills a quarter of the length.
  slider->SetInteractable(false);
  slider->SetRange(0.0f, 1.0f);
  slider->SetValue(1.0f);
  return slider;
}

GameObject* BuildActor(GameObject* parent) {
  const Vec2 card = BattleTemplates::kCardSize;
  // The controller sits on the root while everything visible hangs under View, so the view can be
  // hidden or moved without switching the controller off.
  GameObject* root = UITheme::Node(parent, "Actor", {0.0f, 0.0f}, card);
  ActorController* actor = root->AddComponent<ActorController>();
  actor->buffVFXManager = root->AddComponent<BuffVFXManager>();
  actor->hpBarColor = {kEnemyBar, kPlayerBar};

  GameObject* view = UITheme::Node(root, "View", {0.0f, 0.0f}, card);
  UITheme::DropShadow(view, {0.0f, -10.0f}, 0.5f);
  wf::Image* bg = Picture(view, "Background", {0.0f, 0.0f}, card,
                          UITheme::FramedSprite(26, 6, UITheme::Gold, UITheme::Panel), true);
  bg->preserveAspect = false;
  // Picture turned this off. The button added to the background further down needs it to receive
  // clicks.
  bg->raycastTarget = true;
  actor->bgImg = bg;

  wf::Image* plate = Picture(view, "Plate", {0.0f, 34.0f}, {352.0f, 352.0f},
                             UITheme::FramedSprite(18, 3, UITheme::DeepGold, UITheme::Parchment.WithAlpha(0.92f)), true);
  plate->preserveAspect = false;
  // Only place and size are fixed here; the sprite is supplied later through charImg. The aspect
  // is kept, so a picture that is not square is fitted into the 320 by 320 area instead of
  // distorted.
  actor->charImg = Picture(view, "Picture", {0.0f, 34.0f}, {320.0f, 320.0f}, nullptr, false);

  wf::Image* title = Picture(view, "Title", {0.0f, -196.0f}, {368.0f, 84.0f},
                             Art("UI/CardTitle.png", UITheme::FramedSprite(16, 2, UITheme::DeepGold, UITheme::Ink)), true);
  title->preserveAspect = false;
  actor->charName = UITheme::Label(title->GetGameObject(), "Name", "", {0.0f, 0.0f}, {340.0f, 72.0f}, 40.0f, UITheme::Cream);
  actor->charName->SetFontStyle(wf::FontStyle::Bold);
  actor->charName->SetWrapping(false);

  // The gauge: the mask covers the card from the top while the gauge is empty and withdraws
  // upwards as it fills; the line rides its edge.
  wf::Image* mask = Picture(view, "Mask", {0.0f, 0.0f}, card - Vec2(12.0f, 12.0f), wf::Sprite::RoundedRect(22), true);
  mask->preserveAspect = false;
  mask->color = UITheme::Backdrop.WithAlpha(0.55f);
  // Replaces the type Picture chose. With the origin at the top, fillAmount is the covered share
  // measured downwards: 1 covers the whole card, 0.25 only its top quarter.
  mask->type = wf::ImageType::Filled;
  mask->fillMethod = wf::FillMethod::Vertical;
  mask->fillOrigin = wf::FillOrigin::Top;
  mask->fillAmount = 1.0f;
  actor->maskImg = mask;

  // Starts at y = -520 / 2 = -260, the card's lower edge, matching a mask that is still at
  // fillAmount 1.
  GameObject* line = UITheme::Node(view, "Line", {0.0f, -card.y * 0.5f}, {card.x - 8.0f, 14.0f});
  wf::Image* glow = line->AddComponent<wf::Image>();
  glow->sprite = wf::Sprite::RoundedRect(7);
  glow->type = wf::ImageType::Sliced;
  glow->color = UITheme::Gold;
  actor->lineMt = wf::Material::Create("GaugeLine");
  // Set before Clone, so the copy the image draws with starts from the same value. The two
  // materials are separate afterwards: changing lineMt does not change glow->material.
  actor->lineMt->SetFloat(wf::Material::kYValue, 0.5f);
  glow->material = actor->lineMt->Clone();
  actor->lineImg = glow;
  actor->line2 = line;
  line->SetActive(false);

  // HP above an enemy's card, below a player-side card; the battle places it.
  GameObject* hp = UITheme::Node(view, "Hp", {0.0f, -ActorController::kHpGroupOffset}, kHpBar);
  wf::Image* well = Picture(hp, "Back", {0.0f, 0.0f}, kHpBar, Art("UI/BarBack.png", wf::Sprite::RoundedRect(14)), true);
  well->preserveAspect = false;
  if (well->sprite != nullptr && well->sprite->GetBorder().IsZero()) well->color = Color(0.04f, 0.05f, 0.07f, 0.9f);
  actor->whiteHpSlider = BarLayer(hp, "Trail", kTrail);
  actor->hpSlider = BarLayer(hp, "Bar", kPlayerBar);
  // BarLayer returns only the slider, so the fill image is reached through its fillRect. Keeping
  // it lets the bar be recoloured after the build.
  actor->hpBarFill = actor->hpSlider->fillRect->GetGameObject()->GetComponent<wf::Image>();
  actor->hpValue = UITheme::Label(hp, "Value", "", {0.0f, 0.0f}, kHpBar, 42.0f, UITheme::Parchment);
  actor->hpValue->SetFontStyle(wf::FontStyle::Bold);
  actor->hpValue->SetOutlineColor(UITheme::Ink);
  actor->hpValue->SetOutlineWidth(0.12f);
  actor->hpGroup = hp;

  actor->otherInfo = UITheme::Label(view, "OtherInfo", "", {120.0f, 214.0f}, {150.0f, 56.0f}, 34.0f, UITheme::Cream);
  actor->otherInfo->GetGameObject()->SetActive(false);

  // The buff icons over the foot of the picture, in the order their buffs first changed in
  // the battle; a fifth starts a second row.
  GameObject* buffs = UITheme::Node(view, "Buffs", {0.0f, -36.0f}, kBuffArea);
  auto* grid = buffs->AddComponent<wf::GridLayoutGroup>();
  grid->cellSize = {kBuffIcon, kBuffIcon};
  grid->spacing = {4.0f, 4.0f};
  grid->constraint = wf::GridConstraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = wf::ChildAlignment::LowerLeft;
  grid->padding.left = 8.0f;
  // The buff manager arranges the row (see BuffManager::ArrangeIcons).
  grid->SetEnabled(false);
  // Without a parent the buff manager still keeps its batches but makes no icons.
  actor->buffManager.buffParent = buffs;

  actor->CharGroup = {view};

  wf::Button* open = bg->GetGameObject()->AddComponent<wf::Button>();
  // The handler captures a reference that yields null once the actor is gone, so a late click does
  // nothing instead of reaching a dead object.
  const wf::ObjectRef<ActorController> self = actor;
  open->onClick.Subscribe([self] {
    if (ActorController* a = self.Get()) a->OpenCharacterDetail();
  });
  return root;
}

// A link line: a thin glowing wave that reads at the rows' scale.
GameObject* BuildLinkLine(GameObject* parent) {
  GameObject* root = GameObject::Create("Link", parent);
  auto* renderer = root->AddComponent<wf::LineRenderer>();
  renderer->startColor = Color::FromRgb(0xff8a5c).WithAlpha(0.9f);
  renderer->endColor = Color::FromRgb(0xffd27a).WithAlpha(0.9f);
  renderer->join = wf::LineJoin::Round;
  // Each line gets a material of its own, so the blend mode set next stays with this line.
  // Additive blending adds the line's colour to what is behind it, which gives the glow.
  renderer->material = wf::Material::Create();
  renderer->material->SetBlend(wf::BlendMode::Additive);
  auto* wavy = root->AddComponent<WavyLine>();
  wavy->points = 40;
  wavy->amplitude = 0.08f;
  wavy->frequency = 6.0f;
  wavy->speed = 6.0f;
  wavy->curveHeight = 0.3f;
  wavy->lineWidth = 0.07f;
  return root;
}

GameObject* BuildBattleNode(GameObject* parent) {
  GameObject* root = UITheme::Node(parent, "BattleNode", {0.0f, 0.0f}, kScreen);
  // Added first because the link and the slide handler below both need this pointer. Card size and
  // scale come from the constants BuildActor also relies on: at 0.35, a 400 by 520 card takes 140
  // by 182 in the rows.
  BattleManager* battle = root->AddComponent<BattleManager>();
  battle->statistics = root->AddComponent<CombatStatistics>();
  battle->cardSize = BattleTemplates::kCardSize;
  battle->cardScale = BattleTemplates::kCardScale;
  battle->minHeight = BattleTemplates::kMinHeight;
  Link* link = root->AddComponent<Link>();
  link->battle = battle;
  // This passes the function itself, not a finished object, so no line exists until the link calls
  // it.
  link->linkObj = BuildLinkLine;
  link->buff = BuffGuide::DamageLink;

  // The row area is the panel itself; the battle sizes it to its rows at the start.
  const Vec2 area{1840.0f, static_cast<float>(BattleTemplates::kMinHeight)};
  wf::Image* panel = Picture(root, "Panel", {0.0f, 0.0f}, area,
                             Art("UI/Panel.png", UITheme::FramedSprite(30, 4, UITheme::Gold.WithAlpha(0.85f), UITheme::Panel)),
                             true);
  panel->preserveAspect = false;
  panel->raycastTarget = true;
  UITheme::DropShadow(panel->GetGameObject(), {0.0f, -12.0f}, 0.55f);
  battle->cardContainer = panel->GetRectTransform();
  GameObject* rows = panel->GetGameObject();

  wf::Image* divider = Picture(rows, "Divider", {0.0f, 0.0f}, {area.x - 160.0f, 6.0f}, wf::Sprite::RoundedRect(3), true);
  divider->preserveAspect = false;
  divider->color = UITheme::Gold.WithAlpha(0.35f);
  wf::Image* crest = Picture(rows, "Crest", {0.0f, 0.0f}, {64.0f, 64.0f},
                             Art("UI/Icon_Battle.png", UITheme::FramedSprite(32, 3, UITheme::Gold, UITheme::Ink)), false);
  crest->color = UITheme::Gold;

  // The tab on the panel's lower edge slides the panel away; once away, the edge with the tab
  // stays in sight at the top of the screen to bring it back, left of the board's clock.
  wf::Button* slide = UITheme::MakeButton(rows, "Slide", {kSlideTabX, -area.y * 0.5f - 6.0f}, {180.0f, 52.0f},
                                          UITheme::Slate, UITheme::Cream);
  // Depends on MakeButton naming its label child "Caption"; renaming it there breaks this lookup.
  wf::Text* caption = slide->GetGameObject()->FindChild("Caption")->GetComponent<wf::Text>();
  caption->SetText("︽");
  const wf::ObjectRef<BattleManager> self = battle;
  const wf::ObjectRef<wf::Text> label = caption;
  slide->onClick.Subscribe([self, label] {
    BattleManager* b = self.Get();
    if (b == nullptr) return;
    // Read before the call, since showing or hiding may change isHide. The caption below is chosen
    // from this earlier state: a panel that was away is now back, so it gets the sign for sliding
    // away. The label is checked separately, so the panel still moves if the text is gone.
    const bool away = b->isHide;
    if (away) {
      b->DisplayBattle();
    } else {
      b->HideBattle();
    }
    if (wf::Text* text = label.Get()) text->SetText(away ? "︽" : "︾");
  });

  // A child of the root, not of the panel, so moving the panel does not carry the banner along.
  wf::Image* banner = Picture(root, "Image_Boss", {0.0f, 0.0f}, {560.0f, 150.0f},
                              UITheme::FramedSprite(24, 5, UITheme::Gold, Color::FromRgb(0x7a1f1f)), true);
  banner->preserveAspect = false;
  UITheme::DropShadow(banner->GetGameObject(), {0.0f, -8.0f}, 0.5f);
  // There is no drawn substitute for this icon: without the art, the image simply has no sprite,
  // which Picture accepts.
  Picture(banner->GetGameObject(), "Skull", {-190.0f, 0.0f}, {96.0f, 96.0f}, Art("UI/Icon_Skull.png", nullptr), false);
  wf::Text* boss = UITheme::Label(banner->GetGameObject(), "Title", "BOSS", {40.0f, 0.0f}, {360.0f, 120.0f}, 88.0f,
                                  UITheme::Gold);
  boss->SetFontStyle(wf::FontStyle::Bold);
  boss->SetOutlineColor(UITheme::Ink);
  boss->SetOutlineWidth(0.08f);
  battle->Image_Boss = banner->GetGameObject();
  battle->Image_Boss->SetActive(false);
  return root;
}

}  // namespace

// The buff icon template is registered along with the other two because a combatant's buff manager
// creates icons from it during the battle.
void BattleTemplates::Register() {
  wf::TemplateRegistry& registry = wf::TemplateRegistry::Instance();
  registry.Register(std::string(kActor), &BuildActor);
  registry.Register(std::string(kBattleNode), &BuildBattleNode);
  BuffIcon::RegisterTemplate();
}
