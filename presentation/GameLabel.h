#pragma once
// The short-lived text over a combatant: damage numbers jump aside, heals float up, prompts stack
// at one spot. Labels are pooled by UIManager (CreateLabel) under the info layer; at the end of
// its motion a label puts itself back into UIManager's labelPool.
//
// A battle number is converted first (ConvertDamageLabel or ConvertHealLabel, which also set the
// shared outline colour) and its label created at once: Init applies the outline colour the last
// conversion left, so a label made without a conversion ("miss") takes the latest one
// (transparent black before any).
//
// The Dmg motion draws its sideways jump from the labels' own generator, never the platform's.
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "presentation/GameLabelType.h"
#include "presentation/UrlLabel.h"

namespace wf {
class Text;
}

class GameLabel : public wf::Component {
 public:
  static constexpr float kMotionSeconds = 1.5f;
  static constexpr float kRise = 100.0f;
  static constexpr float kPromptStep = 35.0f;
  static constexpr float kPromptRiseSeconds = 0.25f;
  static constexpr float kJumpHeight = 75.0f;
  static constexpr float kOutlineWidth = 0.1f;

  // Wired in the template.
  wf::Text* text = nullptr;
  GameLabelType labelType = GameLabelType::Dmg;
  // World units, as given to Init.
  wf::Vec3 sourcePos;
  // Shared by every label; set by the conversions.
  static inline wf::Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};

  // Places the label over pos (world units) in its parent's space, starts the type's motion and
  // shows content with the shared outline colour.
  void Init(std::string_view content, wf::Vec3 pos, GameLabelType type);
  void OnEnable() override;
  void OnDisable() override;
  void SetOutlineColor(wf::Color color);
  // Back into UIManager's labelPool (parked, inactive).
  void Recover();

  // The inline icon tag of a UrlLabel: "<sprite name=\"1\">" for Crystal.
  static std::string ConvertUrlLabel(UrlLabel input);
  // "<color=C><size=S>-N[icon]</size></color>": the text colour and the outline from the damage
  // types (DmgType values, the last that sets each wins), 130% and the crit icon when critical.
  static std::string ConvertDamageLabel(int dmg, std::span<const int> dmgTypes, bool isCrit);
  template <class Enum>
    requires std::is_enum_v<Enum>
  static std::string ConvertDamageLabel(int dmg, const std::vector<Enum>& dmgTypes, bool isCrit) {
    std::vector<int> values;
    values.reserve(dmgTypes.size());
    for (const Enum type : dmgTypes) values.push_back(static_cast<int>(type));
    return ConvertDamageLabel(dmg, std::span<const int>(values), isCrit);
  }
  // "<color=#66BB6A><size=S>+N[icon]</size></color>" with the beige outline.
  static std::string ConvertHealLabel(int heal, bool isCrit);

 private:
  void Begin(GameLabelType type);
  wf::Routine RecoverLater();

  // The labels shown now (active), for the stacking of prompts.
  static inline std::vector<GameLabel*> shown;
};
