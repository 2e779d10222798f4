/*
 * Turns a passive skill id into a tinted frame and a rich-text description, joining the
 * configuration's data with the current language's name for it.
 */
#include "screens/PassiveBoard.h"

#include <algorithm>
#include <string>

#include "core/ConfigManager.h"
#include "core/GameManager.h"
#include "core/Language.h"
#include "core/LanguageManager.h"
#include "platform/render/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr wf::Color kGoodFrames[] = {wf::Color::FromRgb(0xE8FEB8), wf::Color::FromRgb(0xC6F6FE),
                                     wf::Color::FromRgb(0xEED5FE), wf::Color::FromRgb(0xFEEEB2)};
constexpr wf::Color kBadFrame = wf::Color::FromRgb(0xFED5D8);

}  // namespace

wf::Color PassiveBoard::FrameColor(bool isGood, int quality) {
  if (!isGood) return kBadFrame;
  // Clamping keeps the index within the four colours: quality -1 takes the first and quality 7 the
  // last.
  return kGoodFrames[std::clamp(quality, 0, 3)];
}

void PassiveBoard::Init(int id) {
  const GameManager& root = *GameManager::instance;
  // The same id indexes the skills here and their names below, so both tables must keep the same
  // order.
  const PassiveSkill& passive = root.configManager->passiveSkills.at(static_cast<std::size_t>(id));
  boardFrame->color = FrameColor(passive.isGood, passive.quality);
  const std::string& name = root.languageManager->GetLanguageText().passiveSkill.at(static_cast<std::size_t>(id));
  des->SetText("<#43536c><size=110%>" + name + "</size></color>\n" + root.GetAffixsDes(passive.affixes));
}
