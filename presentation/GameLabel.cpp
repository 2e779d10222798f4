/*
 * Shows a short-lived text such as a damage number, moves it with a tween and then gives it back
 * to the UI manager's pool. ConvertDamageLabel and ConvertHealLabel build the rich text and also
 * set outlineColor, so they have to run on the same label before Init, which places it, starts the
 * motion and applies that colour. OnEnable and OnDisable keep the list of shown labels, which
 * prompts use to stack at one spot.
 */
#include "presentation/GameLabel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/render/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "presentation/UIManager.h"

namespace {

// Compared with a squared distance, so it stands for about 0.00001 world units between two
// prompts.
constexpr float kSamePlace = 9.9999994e-11f;

// The jumps draw from a generator of their own, so showing numbers never changes a battle.
std::mt19937& JumpGenerator() {
  static std::mt19937 generator(0x6A756D70u);
  return generator;
}

// Gives -159 to -100 or 100 to 159, so a number lands clearly to one side and not where it began.
int JumpOffset() {
  std::mt19937& g = JumpGenerator();
  const bool right = std::uniform_int_distribution<int>(0, 1)(g) == 1;
  const int size = std::uniform_int_distribution<int>(100, 159)(g);
  return right ? size : -size;
}

struct DamageColors {
  const char* text = nullptr;
  const char* outline = nullptr;
};

// By DmgType value; a null entry leaves that colour as it stands.
constexpr DamageColors kDamageColors[] = {
    {nullptr, nullptr},      // Melee
    {nullptr, nullptr},      // Range
    {"#FF4500", nullptr},    // Physical
    {"#FF5E3A", nullptr},    // Fire
    {"#1E90FF", nullptr},    // Water
    {"#8B5A2B", "#D2B48C"},  // Earth
    {"#9932CC", "#FFFFFF"},  // Thunder
    {"#87CEEB", nullptr},    // Wind
    {"#FFFFF0", "#FFD700"},  // Light
    {"#2F004F", "#4B0082"},  // Dark
    {"#32CD32", "#006400"},  // Poison
    {"#00CED1", "#9370DB"},  // Psychic
};
constexpr int kPhysical = 2;

// "#RRGGBB", opaque.
wf::Color FromHex(const char* hex) {
  std::uint32_t rgb = 0;
  for (const char* c = hex + 1; *c != '\0'; ++c) {
    const int digit = *c >= '0' && *c <= '9' ? *c - '0' : (*c | 0x20) - 'a' + 10;
    // Each digit moves the value up by four bits, so "#D2B48C" becomes 0xD2B48C. Digits are not
    // checked here, so pass well-formed constants.
    rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
  }
  return wf::Color::FromRgb(rgb);
}

std::string Format(const std::string& color, const char* size, char sign, int amount, const std::string& icon) {
  return "<color=" + color + "><size=" + size + ">" + sign + std::to_string(amount) + icon + "</size></color>";
}

}  // namespace

void GameLabel::Init(std::string_view content, wf::Vec3 pos, GameLabelType type) {
  labelType = type;
  sourcePos = pos;
  wf::Transform* transform = GetTransform();
  const wf::GameObject* parent = GetGameObject()->GetParent();
  const wf::Vec2 design = wf::Camera::CurrentWorldToDesign(pos);
  const wf::Vec2 local = parent != nullptr ? wf::Canvas::DesignToLocal(*parent).Apply(design) : design;
  transform->SetLocalPosition({local.x, local.y, 0.0f});
  // Begin starts the motion from the local position and compares labelType and sourcePos with
  // other prompts, so these are set first.
  Begin(type);
  if (text != nullptr) text->SetText(content);
  SetOutlineColor(outlineColor);
}

void GameLabel::OnEnable() {
  if (std::find(shown.begin(), shown.end(), this) == shown.end()) shown.push_back(this);
}

void GameLabel::OnDisable() { std::erase(shown, this); }

void GameLabel::Begin(GameLabelType type) {
  wf::Transform* transform = GetTransform();
  // The callbacks test this reference because the label may be gone when the tween ends.
  const wf::ObjectRef<GameLabel> self = this;
  auto getter = [transform] { return transform->GetLocalPosition(); };
  auto setter = [transform](wf::Vec3 value) { transform->SetLocalPosition(value); };
  const wf::Vec3 from = transform->GetLocalPosition();
  switch (type) {
    case GameLabelType::Other:
      wf::Tween::To(transform, getter, setter, from + wf::Vec3{0.0f, kRise, 0.0f}, kMotionSeconds)
          .SetEase(wf::Ease::InQuad)
          .OnComplete([self] {
            if (GameLabel* label = self.Get()) label->Recover();
          });
      return;
    case GameLabelType::Prompt: {
      int n = 0;
      for (const GameLabel* other : shown) {
        if (other->labelType != GameLabelType::Prompt) continue;
        const wf::Vec3 gap = other->sourcePos - sourcePos;
        // An enabled label counts itself, hence n - 1 below: the first prompt at a spot stays put
        // and the third rises two steps.
        if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < kSamePlace) ++n;
      }
      wf::Tween::To(transform, getter, setter, from + wf::Vec3{0.0f, kPromptStep * static_cast<float>(n - 1), 0.0f},
                    kPromptRiseSeconds)
          .OnComplete([self] {
            // A prompt stays for kMotionSeconds after its rise, while the other types recover as
            // soon as their motion ends.
            if (GameLabel* label = self.Get()) label->StartRoutine(label->RecoverLater());
          });
      return;
    }
    case GameLabelType::Dmg:
    default: {
      const int offset = JumpOffset();
      wf::Tween::Jump(transform, getter, setter, {from.x + static_cast<float>(offset), from.y, 0.0f}, kJumpHeight, 1,
                      kMotionSeconds)
          .SetEase(wf::Ease::OutQuad)
          .OnComplete([self] {
            if (GameLabel* label = self.Get()) label->Recover();
          });
      return;
    }
  }
}

wf::Routine GameLabel::RecoverLater() {
  co_await wf::WaitSeconds(kMotionSeconds);
  Recover();
}

void GameLabel::SetOutlineColor(wf::Color color) {
  if (text == nullptr) return;
  // Rounds a channel to steps of 1/255: 0.5 becomes 128 / 255, about 0.502.
  const auto byte = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; };
  text->SetOutlineColor({byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
  text->SetOutlineWidth(kOutlineWidth);
}

void GameLabel::Recover() {
  UIManager* ui = GetGameObject()->GetComponentInParent<UIManager>();
  if (ui != nullptr) {
    ui->labelPool.Put(GetGameObject());
  } else {
    GetGameObject()->SetActive(false);
  }
}

std::string GameLabel::ConvertUrlLabel(UrlLabel input) {
  std::string tag = "<sprite name=\"?\">";
  const std::string number = std::to_string(static_cast<int>(input));
  for (std::size_t at = tag.find('?'); at != std::string::npos; at = tag.find('?', at + number.size())) {
    tag.replace(at, 1, number);
  }
  return tag;
}

std::string GameLabel::ConvertDamageLabel(int dmg, std::span<const int> dmgTypes, bool isCrit) {
  // Set anew on each call, because a reused label still holds the outline of its last text.
  outlineColor = wf::Color::Black();
  std::string color = "white";
  bool physical = false;
  // Later types overwrite earlier ones colour by colour: 5 followed by 2 gives the text #FF4500
  // but keeps the outline #D2B48C. A single type 2 anywhere selects the physical crit icon.
  for (const int type : dmgTypes) {
    physical = physical || type == kPhysical;
    if (type < 0 || type >= static_cast<int>(std::size(kDamageColors))) continue;
    const DamageColors& row = kDamageColors[type];
    if (row.text != nullptr) color = row.text;
    if (row.outline != nullptr) outlineColor = FromHex(row.outline);
  }
  const std::string icon = isCrit ? ConvertUrlLabel(physical ? UrlLabel::Crit : UrlLabel::MagicCrit) : std::string();
  return Format(color, isCrit ? "130%" : "100%", '-', dmg, icon);
}

std::string GameLabel::ConvertHealLabel(int heal, bool isCrit) {
  outlineColor = FromHex("#F5F5DC");
  const std::string icon = isCrit ? ConvertUrlLabel(UrlLabel::HealCrit) : std::string();
  return Format("#66BB6A", isCrit ? "130%" : "100%", '+', heal, icon);
}
